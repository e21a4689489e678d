/*
 * Calls the splash tracking steps in order on a simulated clock and checks the events, durations
 * and user properties that come out. The engine member supplies the time between steps, so the
 * expected milliseconds follow from the RunFor calls. Tracking flags and the splash section are
 * static and are reset around each test, because one test's values would otherwise reach the next.
 */
#include <gtest/gtest.h>

#include "AnalyticsFixture.h"
#include "engine/core/Engine.h"
#include "engine/core/Debug.h"
#include "engine/data/LogCapture.h"
#include "engine/data/PrefStore.h"
#include "game/analytics/SplashRemoteConfig.h"
#include "game/analytics/SplashTracking.h"

using game::SplashTracking;

namespace {

class SplashTrackingTest : public game::testing::AnalyticsTest {
protected:
    void SetUp() override {
        AnalyticsTest::SetUp();
        SplashTracking::isFirstTime = false;
        game::SplashRemoteConfig::CustomConfigValue.reset();
    }
    void TearDown() override {
        game::SplashRemoteConfig::CustomConfigValue.reset();
        AnalyticsTest::TearDown();
    }
    // Throws if the event does not exist or the value is not a long long. A missing parameter is
    // reported as a failure, and the -1 then merely lets the test go on.
    long long IntParam(std::size_t event, const std::string& name) const {
        for (const auto& p : Events().at(event).params)
            if (p.name == name) return std::get<long long>(p.value);
        ADD_FAILURE() << "no parameter " << name;
        return -1;
    }
    engine::Engine world;
};

}  // namespace

TEST_F(SplashTrackingTest, TheFunnelInTheOrderOfASplashWithItsDurations) {
    game::SplashRemoteConfig::CustomConfigValue = game::SplashCustomConfigValue{.testSegment = 3};
    engine::PlayerPrefs::SetInt("CurrentGame", 4);
    // The log lines checked at the end are debug output, so the flag has to be on while the steps
    // run.
    engine::Debug::enabled = true;
    LogCapture log;
    SplashTracking::RestartLoadingDuration();
    world.RunFor(2);
    // Raises the stored CurrentGame from 4 to 5 and publishes the new number.
    SplashTracking::SetUserProperty();
    world.RunFor(0.5f);
    // 2 s and 0.5 s have passed since the restart, hence the 2500 ms.
    SplashTracking::LoadingEnd();
    SplashTracking::PolicyShow();
    SplashTracking::PolicyEnd(true);
    SplashTracking::PolicyEnd(false);
    SplashTracking::OnboardingShow(1);
    SplashTracking::OnboardingNext(1);
    // The name has a fixed 0 before the number rather than padding to two digits: 1 gives "01" and
    // 10 gives "010".
    SplashTracking::OnboardingShow(10);
    SplashTracking::ShowNativeFull();
    world.RunFor(1);
    // This is 3.5 s after the restart. The expected 1500 ms therefore count from the 2 s mark,
    // where SetUserProperty was called.
    SplashTracking::HomeShow();
    SplashTracking::HomeShow();  // back to the menu later in the same process
    engine::Debug::enabled = false;

    EXPECT_EQ(EventNames(), (std::vector<std::string>{"fn_loading_start", "fn_loading_end", "fn_policy_show",
                                                      "fn_policy_end", "fn_policy_end", "fn_onboarding_01_show",
                                                      "fn_onboarding_01_next", "fn_onboarding_010_show",
                                                      "fn_show_native_full", "fn_home_show"}));
    EXPECT_NEAR(IntParam(1, "loading_duration"), 2500, 20);
    // The flag is sent as the text "1" or "0", not as a number, so reading it with IntParam would
    // throw.
    EXPECT_EQ(std::get<std::string>(Events()[3].params.at(0).value), "1");
    EXPECT_EQ(std::get<std::string>(Events()[4].params.at(0).value), "0");
    EXPECT_NEAR(IntParam(9, "duration"), 1500, 20);  // from the end of the loading phase
    EXPECT_EQ(engine::PlayerPrefs::GetInt("CurrentGame"), 5);
    EXPECT_EQ(services::AnalyticsService::Current().UserProperty("current_game"), "5");
    EXPECT_EQ(services::AnalyticsService::Current().UserProperty("test_segment"), "3");
    for (const char* line : {"[TRACKING] fn_loading_start", "[TRACKING] fn_policy_end_isAutoClose_1",
                             "[TRACKING] fn_onboarding_010_show", "[TRACKING] fn_home_show_"})
        EXPECT_TRUE(log.Contains(LogCapture::Level::Info, std::string("<color=#FF00E6>[LOG]") + line)) << line;
}

// With nothing stored, the first call counts as game 1.
TEST_F(SplashTrackingTest, WithoutASplashSectionTheTestSegmentIsZero) {
    SplashTracking::SetUserProperty();
    EXPECT_EQ(services::AnalyticsService::Current().UserProperty("test_segment"), "0");
    EXPECT_EQ(services::AnalyticsService::Current().UserProperty("current_game"), "1");
}
