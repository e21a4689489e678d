#pragma once
#include <functional>
#include <string>

namespace game {

// The static front through which game screens ask for ads by placement name. Without an ad
// service behind it, it answers as the front end does with every format off: an interstitial
// request is logged and the caller goes on at once, and no rewarded video is ever ready.
class CallAdsManager {
public:
    // Raised when a rewarded video is asked for but none is ready.
    static inline std::function<void()> rewardNotReadyAction;

    // `actionDone` (may be empty) runs at once: callers never wait for the ad.
    static void ShowInter(const std::string& pos, const std::function<void()>& actionDone = {});
    static bool RewardedIsReady();
    // Whether the ad configuration shows banners (the menu keeps room for one at the top).
    static bool IsBannerEnabled();
    // `actionDone` runs only when the reward is earned, which never happens here; false.
    static bool ShowRewardVideo(const std::string& pos, const std::function<void()>& actionDone);
};

}  // namespace game
