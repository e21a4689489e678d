/*
 * Links a ToggleHelper to a tab's mark and list, which are shown and hidden together by the two
 * callbacks that Init installs; Init has to run before SetToggleOn, or the helper has no callback
 * of this tab to call.
 */
#include "game/menus/ShopToggle.h"

#include "engine/core/GameObject.h"
#include "game/progress/ToggleHelper.h"

namespace game {

void ShopToggle::Init() {
    if (!toggle) return;
    toggle->ToggleOn = [this] { OnHighlight(); };
    toggle->ToggleOff = [this] { OnUnhighlight(); };
}

void ShopToggle::SetToggleOn() {
    if (toggle) toggle->SetToggleOn();
}

void ShopToggle::OnHighlight() {
    if (selectedMark) selectedMark->SetActive(true);
    if (tabPanel) tabPanel->SetActive(true);
}

void ShopToggle::OnUnhighlight() {
    if (selectedMark) selectedMark->SetActive(false);
    if (tabPanel) tabPanel->SetActive(false);
}

}  // namespace game
