#include "game/modes/InfoUI.h"

#include "engine/core/GameObject.h"
#include "engine/data/NumberFormat.h"
#include "engine/render/RenderSettings.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/menus/LanguageHelper.h"
#include "game/menus/SettingPanel.h"
#include "game/ride/bike/MotorMover.h"
#include "game/ride/run/GameManager.h"
#include "game/ride/run/GameStateManager.h"
#include "game/ride/run/Globals.h"
#include "game/ride/run/Utility.h"

namespace game {

void InfoUI::Start() {
    if (!motorMover)
        if (engine::GameObject* bike = engine::GameObject::FindWithTag("Motor")) motorMover = bike->GetComponent<MotorMover>();
    // A language picked in the pause panel: the captions are written again.
    languageListener_ = SettingPanel::languageChanged.AddListener([this] { unitsShown_ = -1; });
}

void InfoUI::OnDestroy() { SettingPanel::languageChanged.RemoveListener(languageListener_); }

void InfoUI::FixedUpdate() {
    GameManager* run = GameManager::Instance();
    // The countdown of a continue shows the time it bought.
    if (GameStateManager::gameState != GameState::Running && !run->isCountTime) return;
    if (!engine::RenderSettings::worldSeen) return;  // the figures are only looked at
    const bool mph = Globals::speedUnit == SpeedUnit::Mph;
    if (unitsShown_ != static_cast<int>(mph)) WriteUnits(mph);
    // Written in place: the figures change every step, the texts' memory stays.
    if (txtScore) engine::NumberFormat::GroupedInto(txtScore->text, static_cast<int>(run->GetScore()));
    if (txtDistance) {
        float km = run->distanceInMeters * 0.001f;
        engine::NumberFormat::FixedInto(txtDistance->text, mph ? Utility::KmToMiles(km) : km, 2);
    }
    if (txtTime && timeLeftElement && timeLeftElement->activeInHierarchy())
        engine::NumberFormat::FixedInto(txtTime->text, run->timeLeft, 1);
    if (!motorMover) return;
    float kmh = motorMover->GetSpeedKmh();
    if (txtSpeed) txtSpeed->text = std::to_string(static_cast<int>(mph ? Utility::KmhToMph(kmh) : kmh));
    if (txtGear) txtGear->text = std::to_string(motorMover->GetGear());
    if (imgSpeed) imgSpeed->SetFillAmount(motorMover->GetRpm() / motorMover->GetMaxRpm() * 0.9f);
}

// The unit may change in the pause panel's settings; the captions follow it.
void InfoUI::WriteUnits(bool mph) {
    unitsShown_ = static_cast<int>(mph);
    if (lblDistance) lblDistance->text = LanguageHelper::GetTextFromKey(captionDistance) + (mph ? " (MI)" : " (KM)");
    if (lblSpeed) lblSpeed->text = LanguageHelper::GetTextFromKey(captionSpeed) + (mph ? " (MPH)" : " (KM/H)");
}

}  // namespace game
