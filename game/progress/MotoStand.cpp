/*
 * Adds up a yaw angle from time or from drag movement and writes it to the turntable; dragging_
 * stops the timed turn while a drag lasts.
 */
#include "game/progress/MotoStand.h"

#include <cmath>

#include "engine/core/Time.h"
#include "engine/core/Transform.h"

namespace game {

void MotoStand::Update() {
    if (dragging_) return;
    // Real time: the menu may open over a paused game.
    yaw_ += degreesPerSecond * engine::Time::unscaledDeltaTime();
    Apply();
}

void MotoStand::OnBeginDrag(engine::PointerEventData&) { dragging_ = true; }

void MotoStand::OnDrag(engine::PointerEventData& e) {
    yaw_ -= e.delta.x * degreesPerPixel;
    Apply();
}

void MotoStand::OnEndDrag(engine::PointerEventData&) { dragging_ = false; }

void MotoStand::Apply() {
    // Keeps the angle small so the float stays precise over a long stay in the menu; the sign is
    // kept, so -370 becomes -10.
    yaw_ = std::fmod(yaw_, 360.0f);
    if (turntable) turntable->SetLocalEulerAngles({0, yaw_, 0});
}

}  // namespace game
