/*
 * Sends the funnel events and measures two spans with shared stopwatches: RestartLoadingDuration
 * to LoadingEnd, and LoadingStart to HomeShow. Each stopwatch has to be restarted before it is
 * read, because an untouched one counts from time zero. SetUserProperty opens the second span
 * itself by ending in LoadingStart.
 */
#include "game/analytics/SplashTracking.h"

#include <cmath>
#include <string>

#include "engine/core/Time.h"
#include "engine/data/PrefStore.h"
#include "game/analytics/FirebaseEvent.h"
#include "game/analytics/SplashRemoteConfig.h"
#include "game/common/GameLog.h"

namespace game {

namespace {
void Track(const std::string& line) { GameLog::LogPink("[TRACKING] " + line); }
}  // namespace

void RealStopwatch::Restart() { start = engine::Time::realtimeAsDouble(); }

long long RealStopwatch::ElapsedMilliseconds() const {
    // Rounds to the nearest millisecond: a start at 10 s read at 11.2346 s gives 1235.
    return std::llround((engine::Time::realtimeAsDouble() - start) * 1000);
}

void SplashTracking::RestartLoadingDuration() { loading_duration.Restart(); }

// Each call raises the stored counter, so call it once per launch; the first one sends 1. The test
// segment is read at this moment, so the splash section must have been reflected before, or 0 is
// sent.
void SplashTracking::SetUserProperty() {
    const int currentGame = engine::PlayerPrefs::GetInt("CurrentGame", 0) + 1;
    engine::PlayerPrefs::SetInt("CurrentGame", currentGame);
    FirebaseEvent::SetUserProperty("current_game", std::to_string(currentGame));
    FirebaseEvent::SetUserProperty("test_segment", std::to_string(SplashRemoteConfig::TestSegment()));
    LoadingStart();
}

void SplashTracking::LoadingStart() {
    loadMenuDuration.Restart();
    Track("fn_loading_start");
    FirebaseEvent::LogEvent("fn_loading_start");
}

void SplashTracking::LoadingEnd() {
    const long long ms = loading_duration.ElapsedMilliseconds();
    Track("fn_loading_end_" + std::to_string(ms));
    FirebaseEvent::LogEvent("fn_loading_end", {{"loading_duration", ms}});
}

void SplashTracking::PolicyShow() {
    Track("fn_policy_show");
    FirebaseEvent::LogEvent("fn_policy_show");
}

void SplashTracking::PolicyEnd(bool isAutoClose) {
    // Sent as the text "1" or "0", not as a number or a boolean.
    const char* flag = isAutoClose ? "1" : "0";
    Track(std::string("fn_policy_end_isAutoClose_") + flag);
    FirebaseEvent::LogEvent("fn_policy_end", {{"is_auto_close", flag}});
}

void SplashTracking::OnboardingShow(int step) {
    // The zero is a fixed part of the name, so step 1 gives "fn_onboarding_01_show".
    const std::string event = "fn_onboarding_0" + std::to_string(step) + "_show";
    Track(event);
    FirebaseEvent::LogEvent(event);
}

void SplashTracking::OnboardingNext(int step) {
    const std::string event = "fn_onboarding_0" + std::to_string(step) + "_next";
    Track(event);
    FirebaseEvent::LogEvent(event);
}

void SplashTracking::ShowNativeFull() {
    Track("fn_show_native_full");
    FirebaseEvent::LogEvent("fn_show_native_full");
}

void SplashTracking::HomeShow() {
    // Later calls leave before the stopwatch is read, so returning to the menu neither logs nor
    // sends anything.
    if (isFirstTime) return;
    isFirstTime = true;
    const long long ms = loadMenuDuration.ElapsedMilliseconds();
    Track("fn_home_show_" + std::to_string(ms));
    FirebaseEvent::LogEvent("fn_home_show", {{"duration", ms}});
}

}  // namespace game
