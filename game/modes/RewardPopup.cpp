/*
 * Fills the level-up popup and pays its awards once. ShowLevelUp keeps the amounts and opens the
 * claim; Claim adds them to the player's totals, drops the pending record, saves, and asks the
 * panel to hide the popup.
 */
#include "game/modes/RewardPopup.h"

#include "engine/core/GameObject.h"
#include "engine/data/NumberFormat.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "game/menus/LanguageHelper.h"
#include "game/menus/MenuButton.h"
#include "game/menus/MenuSound.h"
#include "game/menus/TitleController.h"
#include "game/modes/RewardPanel.h"
#include "game/progress/PlayerDataPref.h"
#include "game/progress/SaveManager.h"

namespace game {

void RewardPopup::Awake() { MenuButton::OnClick(btnClaim, [this] { Claim(); }); }

std::string RewardPopup::LevelUpText(int gem, int cash, int nextLevel) {
    const std::string head = engine::Format("CONGRATULATIONS!\nYOU HAVE REACHED LEVEL {0}!\n", nextLevel);
    const std::string gold = "#FFD700";
    // Both awards are tested first, since either single test below would also match and leave one
    // out. With neither, only the heading is returned.
    if (gem > 0 && cash > 0)
        return head + engine::Format("You have received <color={0}>{1} <sprite=0></color> & <color={2}>{3} <sprite=1></color>!",
                                     gold, gem, gold, cash);
    if (gem > 0) return head + engine::Format("You have received <color={0}>{1} <sprite=0></color>!", gold, gem);
    if (cash > 0) return head + engine::Format("You have received <color={0}>{1} <sprite=1></color>!", gold, cash);
    return head;
}

void RewardPopup::ShowLevelUp(int gem, int cash, int nextLevel) {
    // Claim pays from these copies, so it pays the same amounts as the text states.
    gem_ = gem;
    cash_ = cash;
    claimed_ = false;
    if (txtContent) txtContent->text = LevelUpText(gem, cash, nextLevel);
    SetNextLevelTxt(nextLevel);
}

void RewardPopup::SetNextLevelTxt(int level) {
    if (txtLevel) txtLevel->text = std::to_string(level);
}

void RewardPopup::Claim() {
    // The button can be pressed again while the popup shrinks away; the flag keeps that from
    // paying twice. It starts out true, so a claim before the first ShowLevelUp pays nothing.
    if (claimed_) return;
    claimed_ = true;
    // The popup says the cash is received, so the claim pays it along with the gold.
    PlayerDataPref::SetTotalGem(PlayerDataPref::totalGem() + gem_);
    PlayerDataPref::SetTotalCash(PlayerDataPref::totalCash() + cash_);
    // The record goes once the awards are paid, or the menu would offer them again. The save
    // follows both steps.
    RewardPanel::ClearPendingLevelUp();
    SaveManager::SaveAllGameData();
    if (auto* title = engine::GameObject::FindObjectOfType<TitleController>()) title->UpdateUI();
    MenuSound::Click();
    if (RewardPanel::Ins) RewardPanel::Ins->HideReward();
}

}  // namespace game
