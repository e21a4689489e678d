#include "game/modes/InfoUI.h"

#include "engine/core/GameObject.h"
#include "engine/data/NumberFormat.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/ride/bike/MotorMover.h"
#include "game/ride/run/GameManager.h"
#include "game/ride/run/GameStateManager.h"
#include "game/ride/run/Globals.h"
#include "game/ride/run/Utility.h"

namespace game {

void InfoUI::Start() {
    if (!motorMover)
        if (engine::GameObject* bike = engine::GameObject::FindWithTag("Motor")) motorMover = bike->GetComponent<MotorMover>();
}

void InfoUI::FixedUpdate() {
    GameManager* run = GameManager::Instance();
    // The countdown of a continue shows the time it bought.
    if (GameStateManager::gameState != GameState::Running && !run->isCountTime) return;
    const bool mph = Globals::speedUnit == SpeedUnit::Mph;
    if (txtScore) txtScore->text = engine::Format("{0:#,###0}", static_cast<int>(run->GetScore()));
    if (txtDistance) {
        float km = run->distanceInMeters * 0.001f;
        txtDistance->text = engine::NumberFormat::ToString(mph ? Utility::KmToMiles(km) : km, "F2");
    }
    if (txtTime && timeLeftElement && timeLeftElement->activeInHierarchy())
        txtTime->text = engine::NumberFormat::ToString(run->timeLeft, "F1");
    if (!motorMover) return;
    float kmh = motorMover->GetSpeedKmh();
    if (txtSpeed) txtSpeed->text = std::to_string(static_cast<int>(mph ? Utility::KmhToMph(kmh) : kmh));
    if (txtGear) txtGear->text = std::to_string(motorMover->GetGear());
    if (imgSpeed) imgSpeed->SetFillAmount(motorMover->GetRpm() / motorMover->GetMaxRpm() * 0.9f);
}

}  // namespace game
