/*
 * Each frame copies the bike's wheelie charge and state to the ring's fill and colour.
 */
#include "game/ride/controls/WheelieChargeGauge.h"

#include "engine/core/GameObject.h"
#include "engine/render/RenderSettings.h"
#include "engine/ui/Image.h"
#include "game/ride/bike/MotorMover.h"

namespace game {

void WheelieChargeGauge::Update() {
    if (!gauge || !engine::RenderSettings::worldSeen) return;  // only looked at
    // The bike is searched for by tag only while the kept reference is empty; until one is found
    // the gauge is left unchanged.
    MotorMover* bike = bike_.get();
    if (!bike) {
        engine::GameObject* g = engine::GameObject::FindWithTag("Motor");
        bike = g ? g->GetComponent<MotorMover>() : nullptr;
        if (!bike) return;
        bike_ = bike;
    }
    // A charge of 0.5 fills 0.5 * 0.75 = 0.375 of the circle.
    gauge->SetFillAmount(bike->curWheelieCharge * kRing);
    switch (bike->wheelieState) {
        case WheelieState::Wheeling: gauge->color = wheeling; break;
        case WheelieState::Charged: gauge->color = charged; break;
        default: gauge->color = charging; break;
    }
}

}  // namespace game
