/*
 * Checks how a fetched configuration acts on the player's saved data: it can unlock all bikes, and
 * it supplies the starting totals. The configuration is a static value that the tests set directly
 * and the fixture clears afterwards.
 */
#include <gtest/gtest.h>

#include "../progress/StoreFixture.h"
#include "engine/core/Engine.h"
#include "game/analytics/GameCustomConfig.h"
#include "game/progress/MotorManager.h"
#include "game/progress/PlayerDataPref.h"

using namespace game;

namespace {

class GameCustomConfigTest : public game::testing::StoreTest {
protected:
    // The configuration is static and would carry over into the next test, so it is cleared here.
    void TearDown() override {
        GameCustomConfig::CustomConfigValue.reset();
        StoreTest::TearDown();
    }
    // Owned bikes as the store would give them back at the next start.
    int StoredOwned() const {
        int owned = 0;
        // Passes empty defaults instead of the bike itself, so ownership that was set in memory
        // but not saved is not counted.
        for (const MotorProperties& bike : MotorManager::Instance()->motorProperties)
            owned += PlayerDataPref::LoadMotoData(bike.uniqueId, {}).isOwned;
        return owned;
    }
    engine::Engine world;
};

}  // namespace

TEST_F(GameCustomConfigTest, UnlockAllMotoOwnsAndSavesEveryBikeOnlyWhenSet) {
    const int bikes = static_cast<int>(MotorManager::Instance()->motorProperties.size());
    ASSERT_GT(bikes, 2);
    const int ownedAtFirst = StoredOwned();
    // Some bikes must still be locked, otherwise the unlock below would change nothing and prove
    // nothing.
    ASSERT_LT(ownedAtFirst, bikes);

    GameCustomConfig::UnlockAllMotoIfSet();  // the built-in configuration leaves it off
    EXPECT_EQ(StoredOwned(), ownedAtFirst);

    GameCustomConfig::CustomConfigValue = CustomConfigValue{.unlockAllMoto = true};
    GameCustomConfig::UnlockAllMotoIfSet();
    EXPECT_EQ(StoredOwned(), bikes);
    for (const MotorProperties& bike : MotorManager::Instance()->motorProperties) EXPECT_TRUE(bike.isOwned);
}

TEST_F(GameCustomConfigTest, TheFetchedEconomyIsTheDefaultOfTheStoredTotals) {
    EXPECT_EQ(PlayerDataPref::totalCash(), CustomConfigValue::Builtin().startCash);
    // Takes effect at the next read, because no total has been stored yet: cash goes from the
    // built-in amount to 12000.
    GameCustomConfig::CustomConfigValue = CustomConfigValue{.startGem = 40, .startCash = 12000};
    EXPECT_EQ(PlayerDataPref::totalCash(), 12000);
    EXPECT_EQ(PlayerDataPref::totalGem(), 40);
    PlayerDataPref::SetTotalCash(50);  // a stored total is the player's, whatever the configuration says
    EXPECT_EQ(PlayerDataPref::totalCash(), 50);
}
