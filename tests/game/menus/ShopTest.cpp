/*
 * Checks the garage's shop from the outside: what the offers show, what happens when no video is
 * ready, and what a reward pays. The first two tests press the real buttons, the last calls
 * ShopItem::Pay directly and so needs no video. Balances are compared before and after, in cash
 * and in gold.
 */
#include "game/progress/GarageFixture.h"
#include "game/ads/CallAdsManager.h"
#include "game/menus/ShopItem.h"
#include "game/menus/UiSprites.h"

namespace game {
namespace {

using testing::GarageTest;

using ShopTest = GarageTest;

TEST_F(ShopTest, OffersShowWhatTheyPayAndSpareSlotsHide) {
    OpenGarage();
    ASSERT_TRUE(Press("BtnShop"));
    // The authored main list: 1500 cash, 5 gold, 4000 cash.
    EXPECT_EQ(Label("ShopListMAIN/Offer1/txtValue"), "+5 <sprite=0>");
    // Cash and gold use the same tag <sprite=0>; only the sheet set on the text decides which icon
    // appears.
    EXPECT_EQ(FindPath("ShopListMAIN/Offer1/txtValue")->GetComponent<engine::Text>()->spriteSheet, UiSprites::kGoldSheet);
    EXPECT_EQ(Label("ShopListMAIN/Offer0/txtValue"), "+1500 <sprite=0>");
    EXPECT_EQ(FindPath("ShopListMAIN/Offer0/txtValue")->GetComponent<engine::Text>()->spriteSheet, UiSprites::kCashSheet);
    EXPECT_EQ(Label("ShopListMAIN/Offer0/BtnWatch/txtBtn"), "WATCH AD <sprite=0>");
    // The free list has two offers for three slots.
    Press("ShopTabFREE");
    EXPECT_TRUE(Shown("ShopListFREE/Offer1"));
    EXPECT_FALSE(Shown("ShopListFREE/Offer2"));
    EXPECT_FALSE(Shown("ShopListMAIN"));
}

TEST_F(ShopTest, WithNoVideoReadyAnOfferRaisesTheNotReadyPopupAndPaysNothing) {
    int notReady = 0;
    const auto listener = CallAdsManager::rewardNotReadyAction.AddListener([&notReady] { ++notReady; });
    OpenGarage();
    Press("BtnShop");
    // Both balances are noted before the press, so a payment in either currency would show.
    const int cash = PlayerDataPref::totalCash(), gold = PlayerDataPref::totalGem();
    ASSERT_TRUE(Press("ShopListMAIN/Offer1/BtnWatch"));
    CallAdsManager::rewardNotReadyAction.RemoveListener(listener);
    EXPECT_EQ(notReady, 1);
    EXPECT_EQ(PlayerDataPref::totalCash(), cash);
    EXPECT_EQ(PlayerDataPref::totalGem(), gold);
}

TEST_F(ShopTest, AWatchedVideoPaysItsCashOrGoldAndNothingElse) {
    SetCash(100);
    SetGold(1);
    ShopItem::Pay({ShopItemRewardType::Gem, 5, {}});
    EXPECT_EQ(PlayerDataPref::totalGem(), 6);
    ShopItem::Pay({ShopItemRewardType::Cash, 1500, {}});
    EXPECT_EQ(PlayerDataPref::totalCash(), 1600);
    // Type 7 is neither cash nor gold, so its 1000 must go nowhere: cash stays at 100 + 1500 =
    // 1600 and gold at 1 + 5 = 6.
    ShopItem::Pay({static_cast<ShopItemRewardType>(7), 1000, {}});
    EXPECT_EQ(PlayerDataPref::totalCash(), 1600);
    EXPECT_EQ(PlayerDataPref::totalGem(), 6);
}

}  // namespace
}  // namespace game
