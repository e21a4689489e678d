/*
 * Restarts the game over a preference store and checks what comes back. Start() rebuilds the
 * engine world, reads the settings into static game state and creates the bike catalogue. The
 * tests then change that state, write it through the SaveManager methods, start again and compare.
 * Static fields outlive the engine world, so a value seen after a start may be a leftover unless
 * loading has overwritten it. Most tests use the fixture's in-memory store, while one installs a
 * file store to follow progress through the disk.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <memory>

#include <unistd.h>

#include "StoreFixture.h"
#include "engine/core/Engine.h"
#include "engine/core/Input.h"
#include "engine/data/FilePrefStore.h"
#include "game/progress/MotorManager.h"
#include "game/progress/PlayerDataPref.h"
#include "game/progress/PlayerStats.h"
#include "game/progress/SaveConstants.h"
#include "game/progress/SaveHelper.h"
#include "game/progress/SaveManager.h"
#include "game/ride/controls/ControllerStates.h"
#include "game/ride/run/GameStateManager.h"
#include "game/ride/run/Globals.h"

namespace game {
namespace {

using engine::PlayerPrefs;

// A start of the app over whatever the store holds: the settings at start-up, then the catalogue
// that the menu creates.
class StartUpTest : public testing::StoreTest {
protected:
    // May be called several times in one test. It leaves the store alone, so whatever was saved
    // before the call is what the new start finds.
    void Start() {
        engine_.reset();  // one engine at a time: the old world goes first
        engine_ = std::make_unique<engine::Engine>();
        Globals::InitializeSettings();
        MotorManager::Instance();
    }
    // The world is destroyed while this test's store is still installed; only then does the base
    // class put a new one in its place.
    void TearDown() override {
        engine_.reset();
        StoreTest::TearDown();
    }
    // Looks the instance up on each call. Tests fetch their bikes again after Start() instead of
    // keeping references from the world before it.
    static MotorManager& Catalogue() { return *MotorManager::Instance(); }

    std::unique_ptr<engine::Engine> engine_;
};

TEST_F(StartUpTest, FreshInstallation) {
    // These two statics get non-default values first, so the 0 and the 30 expected below must have
    // been written by the start.
    Globals::selectedGloveIndex = 4;
    GameStateManager::trafficDensityForRelaxMode = 3;
    Start();
    EXPECT_EQ(PlayerStats::level, 1);
    EXPECT_EQ(PlayerStats::experience, 0);
    EXPECT_EQ(Globals::selectedGloveIndex, 0);
    // Asserted rather than expected, because the lines below index ten entries.
    ASSERT_EQ(Globals::gloveOwningList.size(), 10u);
    EXPECT_TRUE(Globals::gloveOwningList[0]);
    for (size_t i = 1; i < 10; ++i) EXPECT_FALSE(Globals::gloveOwningList[i]) << i;
    EXPECT_EQ(GameStateManager::trafficDensityForRelaxMode, 30);
    EXPECT_EQ(GameStateManager::selectedMotorIndex, 0);
    EXPECT_EQ(GameStateManager::gameMode, GameMode::Career);
    EXPECT_EQ(Globals::speedUnit, SpeedUnit::Kmh);
    EXPECT_FALSE(Globals::driveOnLeft);
    EXPECT_EQ(engine::Screen::sleepTimeout, -1) << "the screen is kept awake";

    // Every bike gets its record on the first menu visit, flushed to the device.
    ASSERT_GE(Catalogue().motorProperties.size(), 2u);
    for (const MotorProperties& moto : Catalogue().motorProperties) {
        SCOPED_TRACE(moto.newName);
        const std::string key = "MOTO_DATA_" + std::to_string(moto.uniqueId);
        ASSERT_TRUE(PlayerPrefs::HasKey(key));
        // Compares the raw stored text, so the layout of the record is pinned too: colour 0 is
        // owned from the start and the decal list is empty.
        EXPECT_NE(PlayerPrefs::GetString(key).find(R"("ownedColor":[0],)"), std::string::npos);
        EXPECT_NE(PlayerPrefs::GetString(key).find(R"("decalOwned":[],)"), std::string::npos);
        EXPECT_EQ(moto.ownedColor, std::vector<int>{0});
        EXPECT_TRUE(moto.decalOwned.empty());
    }
    EXPECT_TRUE(Catalogue().motorProperties[0].isOwned);
    EXPECT_FALSE(Catalogue().motorProperties[1].isOwned);
    EXPECT_GE(store->saves, 1);
}

TEST_F(StartUpTest, SettingsSelectionsAndGlovesComeBack) {
    Start();
    Globals::driveOnLeft = true;
    Globals::showBloodEffects = true;
    Globals::speedUnit = SpeedUnit::Mph;
    GameStateManager::trafficDensityForRelaxMode = 12;
    ControllerStates::calibrationOffset = -0.25f;
    GameStateManager::gameMode = GameMode::TimeTrial;
    GameStateManager::location = Location::Winter;
    GameStateManager::timeOfDay = TimeOfDay::Night;
    Globals::gloveOwningList[3] = true;
    Globals::selectedGloveIndex = 3;
    // The state set above is spread over four savers, so all four are called before the restart.
    SaveManager::SaveSettings();
    SaveManager::SaveControllerStates();
    SaveManager::SaveSelections();
    SaveManager::SaveGloves();

    Start();
    EXPECT_TRUE(Globals::driveOnLeft);
    EXPECT_TRUE(Globals::showBloodEffects);
    EXPECT_EQ(Globals::speedUnit, SpeedUnit::Mph);
    EXPECT_EQ(GameStateManager::trafficDensityForRelaxMode, 12);
    // -0.25 has an exact binary form, so plain equality can be used here.
    EXPECT_EQ(ControllerStates::calibrationOffset, -0.25f);
    EXPECT_EQ(GameStateManager::gameMode, GameMode::TimeTrial);
    EXPECT_EQ(GameStateManager::location, Location::Winter);
    EXPECT_EQ(GameStateManager::timeOfDay, TimeOfDay::Night);
    EXPECT_EQ(Globals::selectedGloveIndex, 3);
    EXPECT_TRUE(Globals::gloveOwningList[0]);
    EXPECT_TRUE(Globals::gloveOwningList[3]);

    // A stored number that is no member of its enumeration loads the default.
    SaveHelper::SaveInt(SaveConstants::speedUnit, 7);
    // One stored number lies above its enumeration's range and the other below it, which covers
    // both ends of the check.
    SaveHelper::SaveInt(SaveConstants::lastSelectedLocation, -1);
    Start();
    EXPECT_EQ(Globals::speedUnit, SpeedUnit::Kmh);
    EXPECT_EQ(GameStateManager::location, Location::Highway);
}

TEST_F(StartUpTest, OnlyAnOwnedBikeIsStoredAsTheSelection) {
    Start();
    GameStateManager::selectedMotorIndex = 0;
    SaveManager::SaveSelectedMotorIndex();
    // Saving now must leave the stored 0 in place. If the 1 were written, the next start would
    // select a bike the player does not own.
    GameStateManager::selectedMotorIndex = 1;  // not owned
    SaveManager::SaveSelectedMotorIndex();
    Start();
    EXPECT_EQ(GameStateManager::selectedMotorIndex, 0);

    Catalogue().motorProperties[1].isOwned = true;
    GameStateManager::selectedMotorIndex = 1;
    // Ownership is stored along with the selection, so that after the restart index 1 still refers
    // to an owned bike.
    SaveManager::SaveCurrentMotorStats();
    SaveManager::SaveSelectedMotorIndex();
    Start();
    EXPECT_EQ(GameStateManager::selectedMotorIndex, 1);
    EXPECT_TRUE(Catalogue().GetCurrentMotoDataIndex().isOwned);
}

TEST_F(StartUpTest, BikeProgressComesBackAndADamagedRecordStopsNothing) {
    Start();
    MotorProperties& second = Catalogue().motorProperties[1];
    second.isOwned = true;
    second.powerUpgradeCur = 2;
    second.ownedColor = {0, 3};
    second.currentColorIndex = 3;
    second.decalOwned = {1};
    second.rewardWatched = 2;
    // This bike is saved by its position in the list and the next one by its unique id; both ways
    // must lead to a record that loads.
    SaveManager::SaveMotorStatsByIndex(1);
    MotorProperties& third = Catalogue().motorProperties[2];
    third.brakingUpgradeCur = 1;
    SaveManager::SaveCurrentMotorById(third.uniqueId);
    // The record breaks off in the middle of a value. It belongs to the first bike, so the second
    // and third also show that loading carries on past it.
    PlayerPrefs::SetString("MOTO_DATA_" + std::to_string(Catalogue().motorProperties[0].uniqueId), "{\"isOwned\":tr");

    Start();
    const MotorProperties& loaded = Catalogue().motorProperties[1];
    EXPECT_TRUE(loaded.isOwned);
    EXPECT_EQ(loaded.powerUpgradeCur, 2);
    EXPECT_EQ(loaded.ownedColor, (std::vector<int>{0, 3}));
    EXPECT_EQ(loaded.currentColorIndex, 3);
    EXPECT_EQ(loaded.decalOwned, std::vector<int>{1});
    EXPECT_EQ(loaded.rewardWatched, 2);
    EXPECT_EQ(Catalogue().motorProperties[2].brakingUpgradeCur, 1);
    // The damaged first record reads as the default record: the free bike stays owned.
    EXPECT_TRUE(Catalogue().motorProperties[0].isOwned);
    EXPECT_EQ(Catalogue().motorProperties[0].ownedColor, std::vector<int>{0});
    EXPECT_EQ(PlayerStats::level, 1);
}

// What a run earns reaches the device with the end-of-run flush and is there after a restart.
TEST_F(StartUpTest, ProgressSurvivesARestartThroughTheStoreFile) {
    // The process id keeps simultaneous runs apart, and the folder is emptied first in case an
    // earlier run left files under the same id.
    const auto dir = std::filesystem::temp_directory_path() / ("lanesplit-restart-" + std::to_string(::getpid()));
    std::filesystem::remove_all(dir);
    PlayerPrefs::UseStore(std::make_unique<engine::FilePrefStore>(dir));
    Start();
    // Adds to the current total instead of setting one, so the test does not depend on the cash a
    // new player starts with.
    PlayerDataPref::SetTotalCash(PlayerDataPref::totalCash() + 1234);
    PlayerStats::level = 3;
    PlayerStats::lifetimePlayCount = 1;
    Catalogue().motorProperties[0].powerUpgradeCur = 1;
    SaveManager::SaveCurrentMotorStats();
    SaveManager::SavePlayerStats();
    // Has to run before the store is replaced, since the next store shares only the folder with
    // this one and none of its memory.
    SaveManager::SaveAllGameData();
    const int cash = PlayerDataPref::totalCash();

    PlayerPrefs::UseStore(std::make_unique<engine::FilePrefStore>(dir));  // a new process reads the file
    // Set back by hand because the static survives the restart; the 3 expected below can then come
    // only from the file.
    PlayerStats::level = 1;
    Start();
    EXPECT_EQ(PlayerDataPref::totalCash(), cash);
    EXPECT_EQ(PlayerStats::level, 3);
    EXPECT_EQ(Catalogue().motorProperties[0].powerUpgradeCur, 1);
    // The file store is let go before its folder is deleted.
    PlayerPrefs::UseStore(nullptr);
    std::filesystem::remove_all(dir);
}

TEST_F(StartUpTest, CatalogueLookups) {
    Start();
    MotorManager& catalogue = Catalogue();
    const int last = static_cast<int>(catalogue.motorProperties.size()) - 1;
    EXPECT_EQ(catalogue.GetMotoByIndex(last), &catalogue.motorProperties.back());
    EXPECT_EQ(catalogue.GetMotoByIndex(last + 1), nullptr);
    EXPECT_EQ(catalogue.GetMotoByIndex(-1), nullptr);
    EXPECT_EQ(catalogue.GetMotoById(catalogue.motorProperties[2].uniqueId), &catalogue.motorProperties[2]);
    EXPECT_EQ(catalogue.GetMotoById(-99), nullptr);
    GameStateManager::selectedMotorIndex = 99;  // damaged selection
    // The method returns a reference and so cannot answer with null as the other lookups do; an
    // index out of range gives the first bike.
    EXPECT_EQ(&catalogue.GetCurrentMotoDataIndex(), &catalogue.motorProperties[0]);
    GameStateManager::selectedMotorIndex = 0;

    // With no catalogue under that path the list still holds one owned bike, so code that takes
    // the first entry has something to work with.
    catalogue.LoadCatalogue("bikes/missing");
    ASSERT_EQ(catalogue.motorProperties.size(), 1u);
    EXPECT_TRUE(catalogue.motorProperties[0].isOwned);
}

}  // namespace
}  // namespace game
