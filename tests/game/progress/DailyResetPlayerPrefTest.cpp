/*
 * Simulates starts of the app against one preference store and a clock the tests set, and checks
 * when the daily panel's flag goes back to 0. Each start builds a new engine and a new reset
 * component, so the stored last reset day is what links one start to the next. Tests move `now`
 * between starts and read that key to see which day was recorded.
 */
#include "game/progress/DailyResetPlayerPref.h"

#include "StoreFixture.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "game/progress/LocalClock.h"
#include "game/progress/PlayerDataPref.h"

namespace game {
namespace {

using C = LocalClock;

class DailyResetTest : public testing::StoreTest {
protected:
    void SetUp() override {
        StoreTest::SetUp();
        // The lambda holds `this` and reads `now` at each call, so a test moves time by plain
        // assignment. TearDown must clear it before the fixture is destroyed.
        C::nowOverride = [this] { return now; };
    }
    void TearDown() override {
        C::nowOverride = nullptr;
        StoreTest::TearDown();
    }
    // One start of the app, after a day on which the daily panel was shown; true when it was reset.
    bool StartAndReportReset() {
        engine::Engine engine;
        // Setting the flag to 1 first means a 0 read back can only come from the reset.
        PlayerDataPref::SetFirstOpenDailyReward(1);
        engine::GameObject::Create("daily")->AddComponent<DailyResetPlayerPref>();
        return PlayerDataPref::FirstOpenDailyReward() == 0;
    }

    // A whole multiple of kTicksPerDay, so it is midnight. The key holds this value although the
    // first start is at 10:00.
    long long day = 739'606LL * C::kTicksPerDay;
    long long now = day + 10 * C::kTicksPerHour;
};

TEST_F(DailyResetTest, ResetsOncePerLocalDayAndNotWhenTheClockGoesBack) {
    EXPECT_TRUE(StartAndReportReset()) << "first start ever";
    EXPECT_EQ(engine::PlayerPrefs::GetString(DailyResetPlayerPref::LastResetDateKey), std::to_string(day));
    EXPECT_GE(store->saves, 1);

    now = day + 23 * C::kTicksPerHour;
    EXPECT_FALSE(StartAndReportReset()) << "same day";

    now = day + C::kTicksPerDay + C::kTicksPerSecond;  // just after midnight
    EXPECT_TRUE(StartAndReportReset());
    EXPECT_FALSE(StartAndReportReset());

    // The day differs from the stored one but is earlier, so it neither resets nor replaces the
    // key, which still holds day + 1 at the end.
    now = day - 5 * C::kTicksPerDay;  // clock set back
    EXPECT_FALSE(StartAndReportReset());
    now = day + C::kTicksPerDay + C::kTicksPerHour;  // and forward again to the day already reset
    EXPECT_FALSE(StartAndReportReset());
    EXPECT_EQ(engine::PlayerPrefs::GetString(DailyResetPlayerPref::LastResetDateKey),
              std::to_string(day + C::kTicksPerDay));
}

TEST_F(DailyResetTest, UnreadableStoredDayCountsAsNone) {
    engine::PlayerPrefs::SetString(DailyResetPlayerPref::LastResetDateKey, "yesterday");
    EXPECT_TRUE(StartAndReportReset());
    EXPECT_EQ(engine::PlayerPrefs::GetString(DailyResetPlayerPref::LastResetDateKey), std::to_string(day));
}

}  // namespace
}  // namespace game
