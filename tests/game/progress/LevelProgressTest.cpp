/*
 * Pins level needs, rewards, run experience, level-ups and spending with worked numbers. The
 * level-up test drives the static PlayerStats fields, writing level and experience before each
 * call and reading them back after it. The spending test goes through the balances in
 * PlayerDataPref, so it runs on the store fixture while the others are plain tests.
 */
#include <gtest/gtest.h>

#include "StoreFixture.h"
#include "game/progress/PlayerDataPref.h"
#include "game/progress/PlayerStats.h"
#include "game/ride/run/Utility.h"

namespace game {
namespace {

TEST(LevelProgress, LevelCurveAndRewards) {
    for (auto [level, need] : {std::pair{1, 5330}, {2, 8020}, {3, 11670}, {5, 21850}, {10, 64100}, {40, 821600}})
        EXPECT_EQ(Utility::CalculateExpToNextLevel(level), need) << level;
    for (auto [index, exp] : {std::pair{0, 5650}, {1, 7000}, {42, 234550}, {43, 834400}})
        EXPECT_EQ(Utility::CalculateExpRewardForMission(index), exp) << index;
    for (auto [level, gold] : {std::pair{1, 1}, {2, 1}, {3, 2}, {10, 4}})
        EXPECT_EQ(Utility::CalculateLevelAwardGold(level), gold) << level;
    EXPECT_EQ(Utility::CalculateLevelAwardCash(7), 700);
}

TEST(LevelProgress, RunExperience) {
    // 40 % of 12345.9 is 4938.36, cut to 4938. With true and index 1 the result is 7000, the
    // number the mission rewards above have at that index.
    EXPECT_EQ(Utility::CalculateRunExperience(12345.9f, false, 0), 4938);
    EXPECT_EQ(Utility::CalculateRunExperience(12345.9f, true, 1), 7000);
    // An oversized value stops at 2147483520, the largest float below 2^31, since converting a
    // float outside int's range is undefined.
    EXPECT_EQ(Utility::CalculateRunExperience(1e30f, false, 0), 2147483520);
}

TEST(LevelProgress, ARunRaisesAtMostOneLevel) {
    struct Case {
        int level, experience, earned;
        int newLevel, newExperience;
    };
    const Case cases[] = {
        {1, 5000, 329, 1, 5329},
        {1, 5000, 330, 2, 0},          // exactly the need
        {1, 0, 20000, 2, 6416},        // remainder capped at 80 % of 8020
        {1, 0, 10'000'000, 2, 6416},   // never two levels
        {3, 100, 11570, 4, 0},
        {2, 8000, 1000, 3, 980},
    };
    // At level 2, 8000 + 1000 passes the need of 8020 and leaves 980, which is under the cap and
    // so kept whole.
    for (const Case& c : cases) {
        SCOPED_TRACE(::testing::Message() << c.level << "/" << c.experience << "+" << c.earned);
        PlayerStats::level = c.level;
        PlayerStats::experience = c.experience;
        EXPECT_EQ(Utility::AddRunExperience(c.earned), c.newLevel != c.level);
        EXPECT_EQ(PlayerStats::level, c.newLevel);
        EXPECT_EQ(PlayerStats::experience, c.newExperience);
    }
    // The fields are static and this test has no fixture, so it puts the starting values back
    // itself.
    PlayerStats::level = 1;
    PlayerStats::experience = 0;
}

using CurrencyLedger = testing::StoreTest;

TEST_F(CurrencyLedger, SpendOnlyWhenTheTotalCoversThePrice) {
    PlayerDataPref::SetTotalCash(2250);
    PlayerDataPref::SetTotalGem(10);
    EXPECT_FALSE(Utility::TrySpendCash(2251));
    EXPECT_EQ(PlayerDataPref::totalCash(), 2250);
    EXPECT_TRUE(Utility::TrySpendCash(2250));
    EXPECT_EQ(PlayerDataPref::totalCash(), 0);
    // Gold is a ledger of its own.
    EXPECT_TRUE(Utility::TrySpendGold(4));
    EXPECT_FALSE(Utility::TrySpendGold(7));
    EXPECT_EQ(PlayerDataPref::totalGem(), 6);
    EXPECT_EQ(PlayerDataPref::totalCash(), 0);
}

}  // namespace
}  // namespace game
