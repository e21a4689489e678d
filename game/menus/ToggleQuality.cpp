/*
 * Ties one toggle to one stored graphics level. A change of the toggle runs the listener added in
 * Awake: switching on stores the level and shows the mark, switching off only hides the mark.
 */
#include "game/menus/ToggleQuality.h"

#include "engine/core/GameObject.h"
#include "engine/ui/Toggle.h"
#include "game/ads/CallAdsManager.h"
#include "game/menus/MenuSound.h"
#include "game/progress/PlayerDataPref.h"

namespace game {

void ToggleQuality::Awake() {
    if (!toggle) return;
    toggle->onValueChanged.AddListener([this](bool on) {
        if (on)
            Highlight();
        else
            Unhighlight();
    });
}

void ToggleQuality::ShowStored() {
    const bool on = PlayerDataPref::GameGraphicSetting() == static_cast<int>(type);
    // Set without notifying, because the listener would otherwise run Highlight, with its click,
    // its interstitial call and its write to the stored setting.
    if (toggle) toggle->SetIsOnWithoutNotify(on);
    if (selectedMark) selectedMark->SetActive(on);
}

void ToggleQuality::Highlight() {
    MenuSound::Click();
    CallAdsManager::ShowInter("click_setting_param");
    PlayerDataPref::SetGameGraphicSetting(static_cast<int>(type));
    if (selectedMark) selectedMark->SetActive(true);
}

void ToggleQuality::Unhighlight() {
    if (selectedMark) selectedMark->SetActive(false);
}

}  // namespace game
