/*
 * Drives the garage's upgrades, bike purchases, video unlocks and bike selection by tapping named
 * buttons, then checks the live bike data, the stored record, the balances and the labels. Level
 * and money are set before the garage opens, since its labels depend on them. Two selections run
 * through the tests: the bike on the stand, which may be any bike, and the stored one, which
 * follows owned bikes only. Some handlers are called directly to reach a case that the visible
 * buttons do not offer.
 */
#include "GarageFixture.h"
#include "tests/game/ads/NoAdsSession.h"
#include "game/progress/GarageScrollItem.h"
#include "game/progress/SaveConstants.h"
#include "game/progress/SaveHelper.h"
#include "game/progress/SnapScroll.h"
#include "game/progress/ToggleHelper.h"
#include "game/progress/UIGarage.h"

namespace game {
namespace {

using testing::GarageTest;
using testing::NoAdsSession;

// Catalogue bikes the tests use, by index (data/bikes/catalogue.json).
constexpr int kStarter = 0;    // Scoot 125, owned, upgrades from 500
constexpr int kStreet = 1;     // Street 300, 8000 cash from level 2
constexpr int kCafe = 3;       // Cafe 650, three videos from level 3
constexpr int kSport = 5;      // Sport 600, 120 gold from level 8

TEST_F(GarageTest, ThreePowerStepsCostTheLedgerAndTheFourthChangesNothing) {
    SetCash(5000);
    OpenGarage();
    // The ledger below rests on this base price, so another value stops the test here instead of
    // failing at each step.
    ASSERT_EQ(Selected().baseUpgradePrice, 500);
    ASSERT_TRUE(Press("TabUpgrade"));
    EXPECT_EQ(Label("RowPower/LargeView/txtPrice"), "500");
    // The steps cost 500, 750 and 1000, each half the base price more than the last: 5000 - 500 =
    // 4500, - 750 = 3750, - 1000 = 2750.
    const int expectedCash[] = {4500, 3750, 2750};
    for (int step = 0; step < 3; ++step) {
        ASSERT_TRUE(Press("BtnUpgrade"));
        EXPECT_EQ(PlayerDataPref::totalCash(), expectedCash[step]) << "step " << step + 1;
        EXPECT_EQ(Selected().powerUpgradeCur, step + 1);
        // The record is read after each step, so an upgrade has to be stored at once and not on
        // leaving the garage.
        EXPECT_EQ(Stored(kStarter).powerUpgradeCur, step + 1);
    }
    EXPECT_TRUE(Shown("BtnUpgrade/MaxedOverlay"));
    EXPECT_EQ(Label("RowPower/txtProgress"), "3/3");
    EXPECT_EQ(Label("RowPower/LargeView/txtPrice"), "MAX");
    // The result of the tap is not asserted, because it does not matter whether the maxed button
    // can still be reached. Only the unchanged cash and step count matter.
    Press("BtnUpgrade");
    EXPECT_EQ(PlayerDataPref::totalCash(), 2750);
    EXPECT_EQ(Selected().powerUpgradeCur, 3);
    // The rating bars read the new rating: the base + 3 steps of 5.
    EXPECT_EQ(Label("InfoPOWER/txtCurrent"), std::to_string(static_cast<int>(Selected().powerBase) + 15));
}

TEST_F(GarageTest, AnUpgradeTheCashDoesNotCoverChangesNothingAndSaysNothing) {
    // One short of the first step's price of 500.
    SetCash(499);
    OpenGarage();
    Press("TabUpgrade");
    Press("BtnUpgrade");
    EXPECT_EQ(PlayerDataPref::totalCash(), 499);
    EXPECT_EQ(Selected().powerUpgradeCur, 0);
    std::string text;
    EXPECT_FALSE(MessageShown(text));
    // Exactly the price: it goes through and leaves nothing.
    SetCash(500);
    // The garage has stayed open since the cash was changed, so the purchase must read the balance
    // at the tap and not one kept from opening.
    Press("BtnUpgrade");
    EXPECT_EQ(PlayerDataPref::totalCash(), 0);
    EXPECT_EQ(Selected().powerUpgradeCur, 1);
}

// One attempt to buy a bike: the player's level and money before, and what must be left after. A
// null message means that no message may show, which also holds for a refusal over the level.
struct PurchaseCase {
    const char* name;
    int bike;
    int level, cash, gold;
    bool bought;
    int cashAfter, goldAfter;
    const char* message;  // the shortage message, when one shows
};

class BikePurchaseTest : public GarageTest, public ::testing::WithParamInterface<PurchaseCase> {};

TEST_P(BikePurchaseTest, PaysOnceOrSaysWhatIsShort) {
    const PurchaseCase& c = GetParam();
    PlayerStats::level = c.level;
    SetCash(c.cash);
    SetGold(c.gold);
    OpenGarage();
    SelectBike(c.bike);
    // SelectBike gives up after 20 taps without reporting it, so the selection is confirmed before
    // anything is bought.
    ASSERT_EQ(GameStateManager::selectedMotorIndex, c.bike);
    Press("BtnBuyMoto");
    EXPECT_EQ(Bike(c.bike).isOwned, c.bought);
    EXPECT_EQ(Stored(c.bike).isOwned, c.bought);
    EXPECT_EQ(PlayerDataPref::totalCash(), c.cashAfter);
    EXPECT_EQ(PlayerDataPref::totalGem(), c.goldAfter);
    std::string text;
    EXPECT_EQ(MessageShown(text), c.message != nullptr);
    if (c.message) {
        EXPECT_EQ(text, c.message);
    }
    // The stored selection follows owned bikes only.
    EXPECT_EQ(SaveHelper::LoadInt(SaveConstants::lastSelectedMotorIndex, 0), c.bought ? c.bike : kStarter);
    EXPECT_EQ(Shown("BtnRace"), c.bought);
    EXPECT_EQ(Shown("BtnBuyMoto"), !c.bought);
    if (!c.bought) return;
    // Bought once: the button is gone, and a tap that still reaches it pays nothing.
    garage->BuyMoto_OnClick();
    EXPECT_EQ(PlayerDataPref::totalCash(), c.cashAfter);
    EXPECT_EQ(PlayerDataPref::totalGem(), c.goldAfter);
}

// The sums behind the cases: 9000 - 8000 leaves 1000 cash, 8000 - 2500 is 5500 short, 120 - 100 is
// 20 gold short, and 125 - 120 leaves 5. A bike is paid for in one currency, so 999999 cash does
// not help with the gold bike. The last argument names each case in the test output, so the names
// must be unique.
INSTANTIATE_TEST_SUITE_P(
    Garage, BikePurchaseTest,
    ::testing::Values(
        PurchaseCase{"CashBikeAffordable", kStreet, 2, 9000, 5, true, 1000, 5, nullptr},
        PurchaseCase{"CashBikeExactPrice", kStreet, 2, 8000, 0, true, 0, 0, nullptr},
        PurchaseCase{"CashShort", kStreet, 2, 2500, 5, false, 2500, 5,
                     "YOU NEED <color=#EA7E1D>1 KEY</color> AND <color=#46FF0B>5500 CASH </color>"},
        PurchaseCase{"LevelTooLow", kStreet, 1, 9000, 5, false, 9000, 5, nullptr},
        PurchaseCase{"GoldBikeChecksGoldOnly", kSport, 8, 999999, 100, false, 999999, 100,
                     "YOU NEED <color=#EA7E1D>1 KEY</color> AND <color=#EA7E1D>20 GOLD </color>"},
        PurchaseCase{"GoldBikeLeavesCash", kSport, 8, 700, 125, true, 700, 5, nullptr}),
    [](const ::testing::TestParamInfo<PurchaseCase>& info) { return std::string(info.param.name); });

TEST_F(GarageTest, BikeSlotsAndButtonsSayWhatEachBikeNeeds) {
    // Level 3 gives the four states at once: bike 0 is ridden, bike 1 is past its level, bike 2 is
    // still one level away, and bike 3 is open for videos.
    PlayerStats::level = 3;
    OpenGarage();
    EXPECT_EQ(Label("Moto0/txtState"), "SELECTED");
    EXPECT_EQ(Label("Moto1/txtState"), "LOCK");          // level 2 reached, for sale
    EXPECT_EQ(Label("Moto2/txtState"), "REACH LEVEL 4");
    EXPECT_EQ(Label("Moto3/txtState"), "WATCH AD");      // level 3, three videos
    ASSERT_TRUE(Press("Moto3"));
    EXPECT_TRUE(Shown("BtnWatchUnlock"));
    EXPECT_FALSE(Shown("BtnBuyMoto"));
    EXPECT_FALSE(Shown("BtnRace"));
    EXPECT_EQ(Label("txtWatch"), "WATCH 0/3");
    EXPECT_FALSE(Shown("BtnWatchUnlock/AdsLock"));
    // A bike not owned hides the other tabs; the one ridden brings them back.
    EXPECT_FALSE(Shown("TabUpgrade"));
    ASSERT_TRUE(Press("Moto2"));
    EXPECT_TRUE(Shown("BtnBuyMoto"));
    EXPECT_EQ(Label("txtMotoPrice"), "LEVEL 4");
    // Out of reach reads as locked, not as an offer to buy.
    EXPECT_TRUE(Shown("BtnBuyMoto/BuyLock"));
    // Label also finds text on inactive objects, so a right label does not prove that the overlay
    // is visible. That is why Shown is checked separately.
    EXPECT_EQ(Label("BtnBuyMoto/BuyLock"), "LEVEL 4");
    ASSERT_TRUE(Press("Moto1"));
    EXPECT_FALSE(Shown("BtnBuyMoto/BuyLock"));
    SelectBike(0);
    EXPECT_TRUE(Shown("TabUpgrade"));
    EXPECT_TRUE(Shown("BtnRace"));
    EXPECT_EQ(Label("txtMotoName"), "Scoot 125");
    EXPECT_EQ(Label("txtClass"), "CLASS E");
    EXPECT_EQ(Label("txtLives"), "+1");
}

TEST_F(GarageTest, WithoutVideosThisSessionAVideoBikeIsSoldAtItsPriceAndTheShopStaysClosed) {
    // Created before the garage opens, so the screen is built without videos, and kept as a local
    // so that it lasts to the end of the test.
    NoAdsSession noAds;
    PlayerStats::level = 3;
    SetCash(31000);
    OpenGarage();
    EXPECT_FALSE(Shown("BtnShop"));
    EXPECT_TRUE(Shown("BtnDaily"));
    EXPECT_EQ(Label("Moto3/txtState"), "LOCK");
    SelectBike(kCafe);
    EXPECT_FALSE(Shown("BtnWatchUnlock"));
    ASSERT_TRUE(Shown("BtnBuyMoto"));
    EXPECT_EQ(Label("txtMotoPrice"), "30000 <sprite=0>");
    Press("BtnBuyMoto");
    EXPECT_TRUE(Bike(kCafe).isOwned);
    EXPECT_TRUE(Stored(kCafe).isOwned);
    // 31000 less the price of 30000. The same bike has no cash offer while videos can be had.
    EXPECT_EQ(PlayerDataPref::totalCash(), 1000);
}

TEST_F(GarageTest, WhileVideosCanBeHadAVideoBikeIsNeverSold) {
    PlayerStats::level = 3;
    // Far more than the 30000 the bike costs without videos, so a refusal cannot be put down to
    // missing cash.
    SetCash(99999);
    OpenGarage();
    EXPECT_TRUE(Shown("BtnShop"));
    SelectBike(kCafe);
    garage->BuyMoto_OnClick();  // the hidden buy button, reached anyway
    EXPECT_FALSE(Bike(kCafe).isOwned);
    EXPECT_EQ(PlayerDataPref::totalCash(), 99999);
}

TEST_F(GarageTest, LeavingTheGarageOnABikeNotOwnedGoesBackToTheOneRidden) {
    PlayerStats::level = 3;
    SetCash(9000);
    OpenGarage();
    SelectBike(kStreet);
    Press("BtnBuyMoto");  // now ridden
    ASSERT_TRUE(Bike(kStreet).isOwned);
    // Three selections to keep apart from here: the street bike is owned and stored, the cafe bike
    // is only on the stand, and leaving must put the stand back to the stored one.
    SelectBike(kCafe);
    ASSERT_EQ(GameStateManager::selectedMotorIndex, kCafe);
    ASSERT_TRUE(Press("BtnGarageBack"));
    EXPECT_EQ(GameStateManager::selectedMotorIndex, kStreet);
    EXPECT_EQ(SaveHelper::LoadInt(SaveConstants::lastSelectedMotorIndex, 0), kStreet);
    // The garage is opened again in the same scene, without a new load, so its slot labels have to
    // be refreshed on opening.
    Press("BtnGarage");
    EXPECT_EQ(Label("Moto1/txtState"), "SELECTED");
    EXPECT_EQ(Label("Moto3/txtState"), "WATCH AD");
    // An owned bike on the stand stays.
    SelectBike(kStarter);
    Press("BtnGarageBack");
    EXPECT_EQ(GameStateManager::selectedMotorIndex, kStarter);
}

TEST_F(GarageTest, WithNoVideoReadyTheVideoButtonDoesNothing) {
    PlayerStats::level = 3;
    OpenGarage();
    SelectBike(kCafe);
    Press("BtnWatchUnlock");
    // The tap must not count as a watched video, and no message appears either.
    EXPECT_EQ(Bike(kCafe).rewardWatched, 0);
    EXPECT_FALSE(Bike(kCafe).isOwned);
    std::string text;
    EXPECT_FALSE(MessageShown(text));
}

TEST_F(GarageTest, TheThirdWatchedVideoUnlocksAThreeVideoBikeAndStoresItAsTheOneRidden) {
    PlayerStats::level = 3;
    OpenGarage();
    SelectBike(kCafe);
    ASSERT_EQ(Bike(kCafe).totalReward, 3);
    for (int watched = 1; watched <= 3; ++watched) {
        // Called directly in place of a finished video, with the open garage passed so that its
        // labels are refreshed.
        UpgradeController::CountUnlockVideo(kCafe, garage);
        // Each video is stored as it is counted, so progress such as 2/3 is not lost if the player
        // stops there.
        EXPECT_EQ(Stored(kCafe).rewardWatched, watched);
        EXPECT_EQ(Bike(kCafe).isOwned, watched == 3) << watched;
        if (watched < 3) {
            EXPECT_EQ(Label("txtWatch"), "WATCH " + std::to_string(watched) + "/3");
        }
    }
    EXPECT_TRUE(Stored(kCafe).isOwned);
    EXPECT_EQ(SaveHelper::LoadInt(SaveConstants::lastSelectedMotorIndex, 0), kCafe);
    EXPECT_TRUE(Shown("BtnRace"));
    EXPECT_FALSE(Shown("BtnWatchUnlock"));
    EXPECT_TRUE(Shown("TabUpgrade"));
    // A video that ends after the garage has gone still counts.
    UpgradeController::CountUnlockVideo(kCafe, nullptr);
    // With a null garage only the data is updated. The count runs on past totalReward, from 3 to
    // 4, without being capped.
    EXPECT_EQ(Stored(kCafe).rewardWatched, 4);
}

TEST_F(GarageTest, SelectingABikeNotOwnedKeepsTheStoredSelectionAndTheNextVisitReturnsToIt) {
    PlayerStats::level = 9;
    SetCash(9000);
    OpenGarage();
    SelectBike(kStreet);
    Press("BtnBuyMoto");
    SelectBike(2);  // not owned
    EXPECT_EQ(GameStateManager::selectedMotorIndex, 2);
    EXPECT_EQ(SaveHelper::LoadInt(SaveConstants::lastSelectedMotorIndex, 0), kStreet);
    // Does what a new start does: the stored index replaces the 2 left in memory, and OpenGarage
    // then shows the bike it finds there.
    SaveManager::LoadSelectedMotorIndex();
    OpenGarage();
    EXPECT_EQ(GameStateManager::selectedMotorIndex, kStreet);
    EXPECT_EQ(Label("txtMotoName"), "Street 300");
}

TEST_F(GarageTest, TheStandArrowsStopAtBothEndsOfTheCatalogue) {
    OpenGarage();
    Press("BtnPrevBike");
    EXPECT_EQ(GameStateManager::selectedMotorIndex, 0);
    const int last = static_cast<int>(MotorManager::Instance()->motorProperties.size()) - 1;
    // From bike 0 it takes `last` taps to reach the end. The two extra ones must change nothing,
    // neither wrapping to the start nor running past the list.
    for (int i = 0; i < last + 2; ++i) Press("BtnNextBike");
    EXPECT_EQ(GameStateManager::selectedMotorIndex, last);
    EXPECT_EQ(garage->motoSnapScroll->currentNumber(), last);
    // The scroll position is a fraction of the list, so 1 is its far end. Index, list and toggle
    // all have to agree on the last bike.
    EXPECT_FLOAT_EQ(garage->motoSnapScroll->position(), 1);
    EXPECT_TRUE(garage->motos[static_cast<std::size_t>(last)]->toggle->isOn());
}

TEST_F(GarageTest, AStoredBikeIndexOutsideTheCatalogueFallsBackToTheFirstBike) {
    SaveHelper::SaveInt(SaveConstants::lastSelectedMotorIndex, 57);
    SaveManager::LoadSelectedMotorIndex();
    // Loading passes the bad index through unchanged, so the correction to 0 happens when the
    // garage opens.
    ASSERT_EQ(GameStateManager::selectedMotorIndex, 57);
    OpenGarage();
    EXPECT_EQ(GameStateManager::selectedMotorIndex, 0);
    EXPECT_EQ(Label("txtMotoName"), "Scoot 125");
}

}  // namespace
}  // namespace game
