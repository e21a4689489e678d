/*
 * Fills one shop slot with an offer and pays its reward out. Load stores the offer, wires the
 * button the first time and writes the texts; a click then goes through BtnOnclick to WatchVideo,
 * whose callback gives the reward to Pay and has the panel raise its reload event. An offer of
 * another type than Ads plays the click sound and does nothing more.
 */
#include "game/menus/ShopItem.h"

#include "engine/core/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/ads/CallAdsManager.h"
#include "game/menus/Master.h"
#include "game/menus/MenuButton.h"
#include "game/menus/MenuSound.h"
#include "game/menus/ShopPanel.h"
#include "game/menus/UiSprites.h"
#include "game/progress/PlayerDataPref.h"
#include "game/menus/LanguageHelper.h"

namespace game {

const char* ShopItem::Placement(ShopItemRewardType type) {
    switch (type) {
        case ShopItemRewardType::Gem: return "free_gem";
        case ShopItemRewardType::Cash: return "free_cash";
    }
    return "";
}

void ShopItem::Load(ShopPanel* owner, const ShopItemData& offer) {
    shop = owner;
    data = offer;
    // Load runs again whenever the panel is initialised, so bound_ keeps the handler from being
    // added twice. The handler reads data at the time of the click and so acts on the newest
    // offer.
    if (!bound_) {
        bound_ = true;
        MenuButton::OnClick(btn, [this] { BtnOnclick(); });
    }
    // The title is a dictionary key; a plain title no dictionary has shows as it stands.
    if (txtTitle) txtTitle->text = LanguageHelper::GetTextFromKey(data.title);
    if (icon) icon->sprite = data.reward.type == ShopItemRewardType::Gem ? UiSprites::kGold : UiSprites::kCash;
    LoadTxt();
}

void ShopItem::LoadTxt() {
    if (data.type == ShopItemType::Ads && txtBtn) {
        txtBtn->text = LanguageHelper::GetWatchAdText() + " <sprite=0>";
        txtBtn->spriteSheet = UiSprites::kAdSheet;
    }
    if (!txtValue) return;
    txtValue->text = "+" + Morrel::Master::AbbreviateNumber(data.reward.value) + " <sprite=0>";
    txtValue->spriteSheet = data.reward.type == ShopItemRewardType::Gem ? UiSprites::kGoldSheet : UiSprites::kCashSheet;
    txtValue->gameObject()->SetActive(true);
}

void ShopItem::BtnOnclick() {
    MenuSound::Click();
    if (data.type == ShopItemType::Ads) WatchVideo();
}

void ShopItem::WatchVideo() {
    // The callback keeps its own copy of the reward, because Load may replace data while the video
    // plays. The panel is held by a Ref and tested before use, so the reward is paid even if the
    // panel has gone.
    const Reward reward = data.reward;
    engine::Ref<ShopPanel> owner(shop);
    CallAdsManager::ShowRewardVideo(Placement(reward.type), [reward, owner] {
        // Paid before the panel is told, so that listeners refreshing their totals read the new
        // amount.
        Pay(reward);
        if (ShopPanel* panel = owner.get()) panel->LoadUI();
    });
}

void ShopItem::Pay(const Reward& reward) {
    if (reward.type == ShopItemRewardType::Cash) PlayerDataPref::SetTotalCash(PlayerDataPref::totalCash() + reward.value);
    else if (reward.type == ShopItemRewardType::Gem) PlayerDataPref::SetTotalGem(PlayerDataPref::totalGem() + reward.value);
}

}  // namespace game
