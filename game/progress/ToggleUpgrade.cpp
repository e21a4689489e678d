/*
 * Ties one garage tab to its panel, highlight and camera view, driven by the two actions of its
 * ToggleHelper. Init must run once `toggle` is set and before the tab is first switched on, or the
 * switch changes nothing here.
 */
#include "game/progress/ToggleUpgrade.h"

#include "engine/core/GameObject.h"
#include "engine/ui/Text.h"
#include "game/ads/CallAdsManager.h"
#include "game/analytics/GameTracking.h"
#include "game/menus/MenuSound.h"
#include "game/progress/ToggleHelper.h"
#include "game/progress/UpgradeController.h"

namespace game {

void ToggleUpgrade::Init() {
    if (!toggle) return;
    // Replaces actions set on the helper earlier. Both hold `this`, so this object must outlive
    // their use.
    toggle->ToggleOn = [this] { OnHighlight(); };
    toggle->ToggleOff = [this] { OnUnhighlight(); };
}

void ToggleUpgrade::SetToggleOn() {
    if (toggle) toggle->SetToggleOn();
}

void ToggleUpgrade::SetToggleOff() {
    if (toggle) toggle->SetToggleOff();
}

bool ToggleUpgrade::isOn() const { return toggle && toggle->isOn(); }

void ToggleUpgrade::OnHighlight() {
    UpgradeController* garage = UpgradeController::Instance();
    // A tab highlighted before the menu is ready makes no click and asks for no ad, but the rest
    // still runs.
    if (garage->MenuReady()) {
        MenuSound::Click();
        CallAdsManager::ShowInter("click_toggle_garage");
    }
    if (panel && !panel->activeSelf()) panel->SetActive(true);
    if (selectedBg) selectedBg->SetActive(true);
    if (selectedIcon) selectedIcon->SetActive(true);
    if (label) label->color = engine::Color::Black();
    garage->ShowAnyItem(type);
    garage->RemoveDecal();
    garage->MoveCameraFor(type);
    GameTracking::ClickToggleUpgrade(type);
}

// The camera and the shown items stay as they are; the next tab's highlight sets them.
void ToggleUpgrade::OnUnhighlight() {
    if (panel) panel->SetActive(false);
    if (selectedBg) selectedBg->SetActive(false);
    if (selectedIcon) selectedIcon->SetActive(false);
    if (label) label->color = engine::Color::White();
}

}  // namespace game
