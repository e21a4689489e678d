#pragma once

namespace game {

// Counts the app's real time, so pauses do not stop it.
struct RealStopwatch {
    double start = 0;
    void Restart();
    long long ElapsedMilliseconds() const;
};

// The onboarding funnel: one event per splash moment, each after a purple log line.
class SplashTracking {
public:
    // Launch counter "CurrentGame" + 1, the user properties "current_game" and "test_segment",
    // then LoadingStart.
    static void SetUserProperty();
    // Restarts the menu stopwatch.
    static void LoadingStart();
    // With the milliseconds since the splash started.
    static void LoadingEnd();
    static void PolicyShow();
    static void PolicyEnd(bool isAutoClose);
    // `step` is the 1-based intro page.
    static void OnboardingShow(int step);
    static void OnboardingNext(int step);
    static void ShowNativeFull();
    // The title menu was created: only its first time in this process, with the milliseconds since
    // the loading phase ended.
    static void HomeShow();

    // Called when the splash starts.
    static void RestartLoadingDuration();

    static inline bool isFirstTime = false;  // the menu has been reported in this process

private:
    static inline RealStopwatch loading_duration;  // splash start → first onboarding step
    static inline RealStopwatch loadMenuDuration;  // end of the loading phase → first menu
};

}  // namespace game
