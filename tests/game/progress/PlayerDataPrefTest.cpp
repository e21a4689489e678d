/*
 * Checks how player settings and bike records sit in PlayerPrefs, then the upgrade price formula
 * and the reading of the economy configuration. The store tests write through PlayerDataPref and
 * read the raw entry back, or plant a raw entry and load it, so key names and the stored format
 * are both fixed here. The fixture's count of saves separates calls that only change the store
 * from those that also flush it. The last two tests need no store and run without the fixture.
 */
#include "game/progress/PlayerDataPref.h"

#include "StoreFixture.h"
#include "game/progress/CustomConfigValue.h"
#include "game/progress/MotorProperties.h"

namespace game {
namespace {

using engine::PlayerPrefs;
using PlayerDataPrefTest = testing::StoreTest;

TEST_F(PlayerDataPrefTest, PlainSettingsHaveTheirKeysAndDefaults) {
    EXPECT_EQ(PlayerDataPref::CurrentMission(), 0);
    EXPECT_EQ(PlayerDataPref::SteeringType(), 1);
    EXPECT_EQ(PlayerDataPref::ThrottleType(), 1);
    EXPECT_EQ(PlayerDataPref::MusicIsOn(), 0);
    EXPECT_EQ(PlayerDataPref::SFXIsOn(), 0);
    EXPECT_EQ(PlayerDataPref::MusicVolume(), 0.7f);
    EXPECT_EQ(PlayerDataPref::SFXVolume(), 0.7f);
    EXPECT_EQ(PlayerDataPref::Sensitivity(), 0.5f);
    EXPECT_EQ(PlayerDataPref::GameGraphicSetting(), 0);
    EXPECT_EQ(PlayerDataPref::FirstOpenDailyReward(), 0);

    // From here the values are read back by raw key, so renaming a key fails the test even when
    // getter and setter still agree. Values already stored under the old name would no longer be
    // found.
    PlayerDataPref::SetTotalCash(12);
    PlayerDataPref::SetTotalGem(3);
    PlayerDataPref::SetMusicIsOn(1);
    PlayerDataPref::SetSFXVolume(0.25f);
    PlayerDataPref::SetFirstOpenDailyReward(1);
    PlayerDataPref::SetCurrentMission(5);
    EXPECT_EQ(PlayerPrefs::GetInt("Player_TotalCash"), 12);
    EXPECT_EQ(PlayerPrefs::GetInt("Player_TotalGem"), 3);
    EXPECT_EQ(PlayerPrefs::GetInt("MusicMute"), 1);
    EXPECT_EQ(PlayerPrefs::GetFloat("SFXVolume"), 0.25f);
    EXPECT_EQ(PlayerPrefs::GetInt("FIRST_OPEN_DAILYREWARD"), 1);
    EXPECT_EQ(PlayerPrefs::GetInt("CurrentMission"), 5);
    EXPECT_EQ(store->saves, 0) << "setters do not flush";
}

// The whole text is compared, so reordering, renaming or adding a member breaks this test. Unlike
// the plain setters above, saving a record flushes once.
TEST_F(PlayerDataPrefTest, BikeRecordIsCompactJsonInMemberOrder) {
    SaveMotoData data;
    data.isOwned = true;
    data.ownedColor = {0, 2};
    data.rewardWatched = 1;
    data.currentColorIndex = 2;
    data.powerUpgradeCur = 3;
    data.decalOwned = {4};
    data.currentDecalIndex = 4;
    PlayerDataPref::SaveMotoData(data, 7);
    EXPECT_EQ(PlayerPrefs::GetString("MOTO_DATA_7"),
              R"({"isOwned":true,"ownedColor":[0,2],"rewardWatched":1,"currentColorIndex":2,"powerUpgradeCur":3,)"
              R"("handlingUpgradeCur":0,"brakingUpgradeCur":0,"decalOwned":[4],"currentDecalIndex":4})");
    EXPECT_EQ(store->saves, 1);
    EXPECT_EQ(PlayerDataPref::LoadMotoData(7, SaveMotoData{}), data);
}

// Loading a missing record has a side effect: the fallback is returned, written under the bike's
// key and flushed. A later load with another fallback would therefore find this one stored.
TEST_F(PlayerDataPrefTest, MissingBikeRecordIsStoredAndFlushed) {
    SaveMotoData fallback;
    fallback.ownedColor = {0};
    EXPECT_EQ(PlayerDataPref::LoadMotoData(3, fallback), fallback);
    EXPECT_EQ(PlayerPrefs::GetString("MOTO_DATA_3"),
              R"({"isOwned":false,"ownedColor":[0],"rewardWatched":0,"currentColorIndex":0,"powerUpgradeCur":0,)"
              R"("handlingUpgradeCur":0,"brakingUpgradeCur":0,"decalOwned":[],"currentDecalIndex":0})");
    EXPECT_EQ(store->saves, 1);
}

TEST_F(PlayerDataPrefTest, DamagedBikeRecordGivesTheDefaultAndIsLeftAlone) {
    SaveMotoData fallback;
    fallback.isOwned = true;
    fallback.ownedColor = {0};
    // The texts cover unparsable input, valid JSON that is no object, members of the wrong type,
    // and a number far beyond int. One bad element in ownedColor is enough to give up the whole
    // record.
    for (const char* text : {"", "not json", "{\"isOwned\":tru", "[1,2]", "null", R"({"isOwned":"yes"})",
                             R"({"ownedColor":[0,"x"]})", R"({"powerUpgradeCur":1.5e300})"}) {
        SCOPED_TRACE(text);
        PlayerPrefs::SetString("MOTO_DATA_1", text);
        EXPECT_EQ(PlayerDataPref::LoadMotoData(1, fallback), fallback);
        // The damaged text must survive the load; only a missing record is replaced by the
        // fallback.
        EXPECT_EQ(PlayerPrefs::GetString("MOTO_DATA_1"), text);
    }
    // A record stored as a number instead of text is damaged in the same way.
    PlayerPrefs::SetInt("MOTO_DATA_1", 5);
    EXPECT_EQ(PlayerDataPref::LoadMotoData(1, fallback), fallback);
    // Members missing from an older record keep the default's values.
    PlayerPrefs::SetString("MOTO_DATA_1", R"({"isOwned":false,"powerUpgradeCur":2})");
    SaveMotoData partial = PlayerDataPref::LoadMotoData(1, fallback);
    // The fallback owns the bike, so false can only come from the record, while ownedColor is
    // absent there and keeps the fallback's single 0.
    EXPECT_FALSE(partial.isOwned);
    EXPECT_EQ(partial.powerUpgradeCur, 2);
    EXPECT_EQ(partial.ownedColor, std::vector<int>{0});
}

TEST(MotorProperties, UpgradePricesGrowByHalfTheBaseTruncated) {
    struct Case {
        int base;
        int steps[3];
    };
    // Half the base is truncated before it is multiplied by the step: 501 gives 250, so step 2
    // costs 501 + 2 × 250 = 1001, not 1002. For a base of 1 the half is 0 and the price never
    // rises.
    for (const Case& c : {Case{500, {500, 750, 1000}}, Case{501, {501, 751, 1001}}, Case{1, {1, 1, 1}}}) {
        MotorProperties bike;
        bike.baseUpgradePrice = c.base;
        for (int step = 0; step < 3; ++step) EXPECT_EQ(bike.GetUpgradePrice(step), c.steps[step]) << c.base;
    }
    // A new bike has a base price of 500 and all steps at 0, so each price shows which counter its
    // getter reads.
    MotorProperties bike;
    bike.powerUpgradeCur = 1;
    bike.handlingUpgradeCur = 2;
    EXPECT_EQ(bike.GetPowerUpgradePrice(), 750);
    EXPECT_EQ(bike.GetHandlingUpgradePrice(), 1000);
    EXPECT_EQ(bike.GetBrakingUpgradePrice(), 500);
}

TEST(CustomConfigValue, ReadsTheCustomSectionAbsentKeysAsZero) {
    const auto parsed = CustomConfigValue::FromConfigText(
        nlohmann::json::parse(R"({"Splash":{},"Custom":{"startCash":2500,"moneyEarnPerPoint":0.5,"unlockAllMoto":true}})"));
    EXPECT_EQ(parsed.startCash, 2500);
    EXPECT_EQ(parsed.moneyEarnPerPoint, 0.5f);
    EXPECT_TRUE(parsed.unlockAllMoto);
    EXPECT_EQ(parsed.startGem, 0);
    // A missing section, a root that is no object, a section that is no object and a value of the
    // wrong type all give zero or false without throwing.
    for (const char* text : {R"({"Splash":{}})", R"([1])", R"({"Custom":"x"})", R"({"Custom":{"startGem":"many"}})"}) {
        const auto broken = CustomConfigValue::FromConfigText(nlohmann::json::parse(text));
        EXPECT_EQ(broken.startGem, 0) << text;
        EXPECT_FALSE(broken.unlockAllMoto) << text;
    }
}

}  // namespace
}  // namespace game
