/*
 * Presents one garage item at a time on a shared button. ResetBtn stores the type and price that
 * the getters return and sets the overlays and label, while a press goes to UpgradeController,
 * which does the buying or applying.
 */
#include "game/progress/BtnUpgrade.h"

#include "engine/core/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "game/menus/Master.h"
#include "game/menus/MenuButton.h"
#include "game/progress/UpgradeController.h"
#include "game/menus/UiSprites.h"
#include "game/menus/LanguageHelper.h"

namespace game {

void BtnUpgrade::Awake() {
    MenuButton::OnClick(button, [] { UpgradeController::Instance()->BtnBuy_OnClick(); });
}

// The two overlays are switched independently of each other; `applied` chooses only the wording of
// the label, not whether the overlay is visible.
void BtnUpgrade::ResetBtn(PropertiesUpgradeType upgradeType, int price, bool isMax, bool canApply, bool applied) {
    upgradeType_ = upgradeType;
    currentPrice_ = price;
    if (txtPrice) {
        txtPrice->text = Morrel::Master::AbbreviateNumber(price) + " <sprite=0>";
        txtPrice->spriteSheet = UiSprites::kCashSheet;
    }
    if (maxedOverlay) maxedOverlay->SetActive(isMax);
    if (applyOverlay) applyOverlay->SetActive(canApply);
    if (txtApply) txtApply->text = applied ? LanguageHelper::GetAppliedText() : LanguageHelper::GetApplyText();
}

// Changes the look alone: upgradeType() and CurrentPrice() keep returning what the last ResetBtn
// stored.
void BtnUpgrade::ChangeApplied() {
    if (maxedOverlay) maxedOverlay->SetActive(false);
    if (applyOverlay) applyOverlay->SetActive(true);
    if (txtApply) txtApply->text = LanguageHelper::GetAppliedText();
}

}  // namespace game
