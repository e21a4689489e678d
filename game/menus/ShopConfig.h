#pragma once
#include <vector>
#include <string>

#include "engine/data/JsonUtility.h"

namespace game {

enum class NewShopTab { Main = 1, Cash = 2, Gem = 3, Free = 4 };
// Free offers keep their authored button and pay nothing here; Ads offers pay per video.
enum class ShopItemType { Free = 0, Ads = 1 };
// Gem is gold. Any other kind pays nothing through the shop.
enum class ShopItemRewardType { Gem = 0, Cash = 1 };

struct RewardCombo {
    ShopItemRewardType type = ShopItemRewardType::Cash;
    int value = 0;
};
ENGINE_JSON_RECORD(RewardCombo, type, value)

struct Reward {
    ShopItemRewardType type = ShopItemRewardType::Cash;
    int value = 0;
    std::vector<RewardCombo> combos;  // listed, not paid by the shop

    const std::vector<RewardCombo>& RewardCombos() const { return combos; }
    bool IsItemCash() const { return type == ShopItemRewardType::Cash; }
};
ENGINE_JSON_RECORD(Reward, type, value, combos)

// One offer of the shop.
struct ShopItemData {
    ShopItemType type = ShopItemType::Ads;
    int id = 0;
    Reward reward;
    std::string title;
};
ENGINE_JSON_RECORD(ShopItemData, type, id, reward, title)

// The shop's offers by tab, authored in data/resources/ShopConfig.json.
struct ShopConfig {
    std::vector<ShopItemData> mainShop;
    std::vector<ShopItemData> gemShop;
    std::vector<ShopItemData> cashShop;
    std::vector<ShopItemData> freeShop;

    const std::vector<ShopItemData>& MainShop() const { return mainShop; }
    const std::vector<ShopItemData>& GemShop() const { return gemShop; }
    const std::vector<ShopItemData>& CashShop() const { return cashShop; }
    const std::vector<ShopItemData>& FreeShop() const { return freeShop; }
};
ENGINE_JSON_RECORD(ShopConfig, mainShop, gemShop, cashShop, freeShop)

}  // namespace game
