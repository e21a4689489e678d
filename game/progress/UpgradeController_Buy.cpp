/*
 * Handles paying for bikes and their upgrades, in currency or by watching rewarded videos. A
 * purchase checks its conditions first, then takes the money, changes the bike, saves, and only
 * afterwards refreshes the screen, so that what is stored and shown already includes the change.
 * UpdateMoto and UpdatePrice bring the stand, tabs and labels in line with whichever bike is
 * selected.
 */
#include <memory>

#include "engine/core/GameObject.h"
#include "engine/data/NumberFormat.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "game/ads/CallAdsManager.h"
#include "game/analytics/GameTracking.h"
#include "game/menus/Master.h"
#include "game/menus/MenuSound.h"
#include "game/menus/UiSprites.h"
#include "game/progress/BtnUpgrade.h"
#include "game/progress/MenuMessage.h"
#include "game/progress/MotorManager.h"
#include "game/progress/PlayerDataPref.h"
#include "game/progress/PlayerStats.h"
#include "game/progress/SaveManager.h"
#include "game/progress/UIGarage.h"
#include "game/progress/UpgradeController.h"
#include "game/progress/UpgradePowerItem.h"
#include "game/ride/bike/AudioManager.h"
#include "game/ride/run/GameStateManager.h"
#include "game/menus/LanguageHelper.h"

namespace game {

void UpgradeController::PowerUpgrade() { Upgrade(Rating::Power); }
void UpgradeController::HandlingUp() { Upgrade(Rating::Handling); }
void UpgradeController::BrakingUp() { Upgrade(Rating::Braking); }

void UpgradeController::Upgrade(Rating rating) {
    MotorProperties& bike = MotorManager::Instance()->GetCurrentMotoDataIndex();
    struct Row {
        // A reference, so that raising it below raises the level stored in the bike itself and not
        // a copy.
        int& cur;
        int max;
        PropertiesUpgradeType type;
        const char* word;
    };
    Row row = rating == Rating::Power      ? Row{bike.powerUpgradeCur, bike.powerUpgradeMax, PropertiesUpgradeType::UpgradePower, "Power"}
              : rating == Rating::Handling ? Row{bike.handlingUpgradeCur, bike.handlingUpgradeMax, PropertiesUpgradeType::UpgradeHandling, "Handling"}
                                           : Row{bike.brakingUpgradeCur, bike.brakingUpgradeMax, PropertiesUpgradeType::UpgradeBraking, "Braking"};
    // The price belongs to the level held before the purchase. Going from level 2 to 3 costs
    // GetUpgradePrice(2), and the button afterwards shows GetUpgradePrice(3).
    const int price = bike.GetUpgradePrice(row.cur);
    const int cash = PlayerDataPref::totalCash();
    if (row.cur < row.max && cash >= price) {
        PlayerDataPref::SetTotalCash(cash - price);
        row.cur += 1;
        SaveManager::SaveCurrentMotorStats();
        SaveManager::SavePlayerStats();
        SaveManager::SaveAllGameData();
        AudioManager::Instance()->PlayBuy();
        GameTracking::PlayerUpgradeMoto(bike.newName, row.word);
    }
    // Runs whether or not anything was bought, so the button always ends up with the present
    // level's price and maximum state.
    if (btnUpgrade) btnUpgrade->ResetBtn(row.type, bike.GetUpgradePrice(row.cur), row.max == row.cur, false, false);
    if (uiGarage) uiGarage->OnChangeMotoInfo();
    UpdateUI();
}

void UpgradeController::SetValueUpgradePower() {
    const MotorProperties& bike = MotorManager::Instance()->GetCurrentMotoDataIndex();
    if (itemPower) itemPower->SetUpValue(bike.GetPowerUpgradePrice(), bike.powerUpgradeCur, bike.powerUpgradeMax);
    if (itemHandling) itemHandling->SetUpValue(bike.GetHandlingUpgradePrice(), bike.handlingUpgradeCur, bike.handlingUpgradeMax);
    if (itemBraking) itemBraking->SetUpValue(bike.GetBrakingUpgradePrice(), bike.brakingUpgradeCur, bike.brakingUpgradeMax);
}

// The button serves several tabs, and the type it was last reset to decides what is bought. The
// three ratings leave the switch and have their rows refilled at the end; paint, gloves and decals
// return early, as those rows do not concern them.
void UpgradeController::BtnBuy_OnClick() {
    MenuSound::Click();
    if (!btnUpgrade) return;
    switch (btnUpgrade->upgradeType()) {
        case PropertiesUpgradeType::UpgradePower: PowerUpgrade(); break;
        case PropertiesUpgradeType::UpgradeHandling: HandlingUp(); break;
        case PropertiesUpgradeType::UpgradeBraking: BrakingUp(); break;
        case PropertiesUpgradeType::Paint: BuyColor(); return;
        case PropertiesUpgradeType::Glove: BuyGlove(); return;
        case PropertiesUpgradeType::Decal: BuyDecal(); return;
    }
    SetValueUpgradePower();
}

// Each refusal returns before the balance or the bike is touched. A balance equal to the price is
// enough. When the money falls short, the message for that currency is shown and nothing is saved.
void UpgradeController::BuyMoto_OnClick() {
    MenuSound::Click();
    MotorProperties& bike = MotorManager::Instance()->GetCurrentMotoDataIndex();
    // A bike is paid once: the button may still be on screen for the frame after the purchase.
    if (bike.isOwned || PlayerStats::level < bike.requiredLevel || UnlocksByVideo(bike)) return;
    if (bike.isGold) {
        const int gold = PlayerDataPref::totalGem();
        if (gold < bike.price) {
            MenuMessage::ShowMessageUnlockByGold(bike.price);
            return;
        }
        PlayerDataPref::SetTotalGem(gold - bike.price);
    } else {
        const int cash = PlayerDataPref::totalCash();
        if (cash < bike.price) {
            MenuMessage::ShowMessageUnlockByCash(bike.price);
            return;
        }
        PlayerDataPref::SetTotalCash(cash - bike.price);
    }
    // Set before the saves and before the tabs and buttons are refreshed, because those refreshes
    // read it to bring in the tabs and swap the buy button for the race button.
    bike.isOwned = true;
    if (uiGarage) uiGarage->OnChangeMotoInfo();
    SaveManager::SaveCurrentMotorStats();
    SaveManager::SavePlayerStats();
    SaveManager::SaveSelectedMotorIndex();
    SaveManager::SaveAllGameData();
    AudioManager::Instance()->PlayBuy();
    GameTracking::PlayerBuyMoto(bike.newName);
    FitTogglesTo(bike);
    UpdateUI();
}

void UpgradeController::WatchVideoUnlockMoto() {
    const MotorProperties& bike = MotorManager::Instance()->GetCurrentMotoDataIndex();
    if (bike.isOwned || PlayerStats::level < bike.requiredLevel || !CallAdsManager::RewardedIsReady()) return;
    // Numbers the video about to be watched, counting from 1: with two already watched, the name
    // ends in 3.
    const std::string placement = engine::Format("{0}_{1}_{2}", "unlock_moto", bike.newName, bike.rewardWatched + 1);
    // The index is captured now because another bike may be selected by the time the video ends;
    // the view counts for the bike it was started for.
    const int index = GameStateManager::selectedMotorIndex;
    engine::Ref<UpgradeController> garage(this);
    CallAdsManager::ShowRewardVideo(placement, [index, garage] { CountUnlockVideo(index, garage.get()); });
}

// The count, the unlocking and the saves do not depend on the garage, so a video finished after
// the screen is gone still counts. With a total of 3, the third view brings the count to 3 and
// makes the bike owned.
void UpgradeController::CountUnlockVideo(int index, UpgradeController* garage) {
    MotorProperties* watched = MotorManager::Instance()->GetMotoByIndex(index);
    if (!watched) return;
    watched->rewardWatched += 1;
    if (watched->rewardWatched >= watched->totalReward) {
        watched->isOwned = true;
        SaveManager::SaveSelectedMotorIndex();
    }
    if (garage && garage->uiGarage) garage->uiGarage->OnChangeMotoInfo();
    SaveManager::SaveMotorStatsByIndex(index);
    SaveManager::SavePlayerStats();
    SaveManager::SaveAllGameData();
    // From here on there is only screen work, which needs a living garage.
    if (!garage) return;
    garage->FitTogglesTo(*watched);
    // Fits the tabs once more, this time to the bike now selected, so they match the stand even if
    // that is not the bike of the video.
    garage->UpdateMoto();
    garage->UpdateUI();
}

bool UpgradeController::UnlocksByVideo(const MotorProperties& bike) { return bike.isReward && !CallAdsManager::RewardedOff(); }

// Brings everything in line after the selected index has changed; the callers move the index
// first. The decal is removed last, once LoadSelectedMotor has put the new model on the stand.
void UpgradeController::UpdateMoto() {
    const MotorProperties& bike = MotorManager::Instance()->GetCurrentMotoDataIndex();
    if (MenuReady()) MenuSound::Click();
    FitTogglesTo(bike);
    RefreshBikeButtons();
    UpdatePrice();
    SaveManager::SaveSelectedMotorIndex();
    if (uiGarage) {
        uiGarage->LoadSelectedMotor();
        uiGarage->OnChangeMotoInfo();
    }
    RemoveDecal();
}

void UpgradeController::UpdatePrice() {
    const MotorProperties& bike = MotorManager::Instance()->GetCurrentMotoDataIndex();
    // An owned bike has no price to show, so its labels keep their old text; RefreshBikeButtons
    // hides the buttons they belong to.
    if (bike.isOwned) return;
    const bool locked = PlayerStats::level < bike.requiredLevel;
    if (adsLock) adsLock->SetActive(locked);
    if (buyLock) buyLock->SetActive(locked);
    // While the level is too low, the level needed replaces the price as well, and the method
    // stops before writing a price over it. With a required level of 5, level 4 is locked and
    // level 5 is not.
    if (locked) {
        const std::string level = LanguageHelper::GetLevelXText(bike.requiredLevel);
        for (engine::Text* t : {txtAdsLock, txtBuyLock, txtMotoPrice})
            if (t) t->text = level;
        return;
    }
    if (txtAds) txtAds->text = LanguageHelper::GetWatchProgressText(bike.rewardWatched, bike.totalReward);
    if (txtMotoPrice) {
        txtMotoPrice->text = Morrel::Master::AbbreviateNumber(bike.price) + " <sprite=0>";
        // The sprite tag in the text is the same for both currencies; the sheet chosen here
        // decides which icon it draws.
        txtMotoPrice->spriteSheet = bike.isGold ? UiSprites::kGoldSheet : UiSprites::kCashSheet;
    }
}

}  // namespace game
