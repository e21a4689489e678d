/*
 * Runs a garage slot's display and leaves the differences to its subclasses' overrides. SetUp
 * binds the toggle and draws the plain look; from then on the toggle calls OnHighlight and
 * OnUnhighlight, which redraw the label and looks around the subclass's pick and preview steps.
 * Ownership is not cached but asked through IsOwned() at each redraw.
 */
#include "game/progress/ChoiceItem.h"

#include "engine/core/GameObject.h"
#include "engine/data/NumberFormat.h"
#include "engine/ui/Text.h"
#include "game/ads/CallAdsManager.h"
#include "game/menus/MenuSound.h"
#include "game/progress/BtnUpgrade.h"
#include "game/progress/ToggleHelper.h"
#include "game/progress/UpgradeController.h"
#include "game/menus/LanguageHelper.h"

namespace game {

namespace {
void SetShown(engine::GameObject* g, bool shown) {
    if (g) g->SetActive(shown);
}
}  // namespace

void ChoiceItem::BindToggle() {
    // Repeated set-ups bind once; without a toggle the flag stays false, so a later SetUp can
    // still bind.
    if (bound_ || !toggle) return;
    bound_ = true;
    toggle->ToggleOn = [this] { OnHighlight(); };
    toggle->ToggleOff = [this] { OnUnhighlight(); };
}

void ChoiceItem::SetUp(int newIndex, int price, bool isCurrent) {
    BindToggle();
    // Set before IsOwned(), which the subclasses answer by index; otherwise a reused slot would
    // show its former item's ownership.
    index = newIndex;
    currentPrice = price;
    if (txtPrice) txtPrice->text = engine::Format("{0:#,###0}", price);
    const bool owned = IsOwned();
    ShowLooks(false);
    SetShown(lockBadge, !owned);
    if (txtState)
        txtState->text = owned ? (isCurrent ? LanguageHelper::GetSelectedText() : LanguageHelper::GetOwnedText())
                               : LanguageHelper::GetLockText();
}

// Exactly one of the four looks is on at a time: highlighted but not owned, for example, leaves
// just lockedSelected.
void ChoiceItem::ShowLooks(bool highlighted) {
    const bool owned = IsOwned();
    SetShown(ownedLook, !highlighted && owned);
    SetShown(lockedLook, !highlighted && !owned);
    SetShown(ownedSelected, highlighted && owned);
    SetShown(lockedSelected, highlighted && !owned);
}

void ChoiceItem::SetToggleOn() {
    if (toggle) toggle->SetToggleOn();
}

void ChoiceItem::OnHighlight() {
    UpgradeController* garage = UpgradeController::Instance();
    // Only the click and the ad call wait for MenuReady(); the pick and preview below happen
    // either way.
    if (garage->MenuReady()) {
        MenuSound::Click();
        CallAdsManager::ShowInter(Placement());
    }
    Pick();
    // Drawn after Pick(), so that a set-up run during it cannot leave the plain look in place.
    ShowHighlighted();
    Preview();
}

void ChoiceItem::ResetAction() const {
    if (BtnUpgrade* action = UpgradeController::Instance()->btnUpgrade)
        action->ResetBtn(ActionType(), currentPrice, false, IsOwned(), IsApplied());
}

void ChoiceItem::ShowHighlighted() {
    if (txtState) txtState->text = IsOwned() ? LanguageHelper::GetSelectedText() : LanguageHelper::GetLockText();
    ShowLooks(true);
}

void ChoiceItem::OnUnhighlight() {
    if (txtState) txtState->text = IsOwned() ? LanguageHelper::GetOwnedText() : LanguageHelper::GetLockText();
    ShowLooks(false);
    EndPreview();
}

}  // namespace game
