#pragma once
#include <functional>
#include <string>

#include "engine/core/Math.h"
#include "engine/ui/UIEvent.h"

namespace engine {
class Camera;
class Image;
class RectTransform;
}  // namespace engine

namespace game {

// The static front through which game screens ask for ads by placement name.
class CallAdsManager {
public:
    // Raised when a rewarded video is asked for but none is ready (the "no video" popup listens).
    static inline engine::UIEvent<> rewardNotReadyAction;

    // Requests an interstitial under the placement policy; `actionDone` (may be empty) runs at
    // once: callers never wait for the ad.
    static void ShowInter(const std::string& pos, const std::function<void()>& actionDone = {});
    static bool RewardedIsReady();
    // No rewarded video can be had this session (AdsManager::RewardedOff): hide the video offers.
    static bool RewardedOff();
    // A full-screen ad covers the app: what runs on real time beneath it waits for it to go.
    static bool IsFullScreenShown();
    // Whether the ad configuration shows banners (the menu keeps room for one).
    static bool IsBannerEnabled();
    // `actionDone` runs only when the reward is earned. Without a ready video it raises
    // rewardNotReadyAction and returns false.
    static bool ShowRewardVideo(const std::string& pos, const std::function<void()>& actionDone);

    static void ShowMRECApplovin(engine::RectTransform* target, engine::Camera* camera, const std::string& pos);
    static void ShowMRECApplovin(engine::RectTransform* target);
    static void UpdateMRECPosition(engine::RectTransform* target, engine::Camera* camera, const std::string& pos);
    static void HideMRECApplovin();
    // Whether a screen has a medium rectangle up (shown and not hidden since).
    static bool IsMrecWanted() { return mrecWanted_; }

    // The medium rectangle's size in the image's canvas units; ResizeMREC gives the image that size.
    static engine::Vector2 GetSizeMrec(const engine::Image* image);
    static void ResizeMREC(engine::Image* image);
    // Screen pixels per density-independent unit of the ad networks.
    static float GetDPIDevice();
    static bool CheckInternet();

    static void ShowBanner() {}
    static void HideBanner() {}
    static void ShowNativeOverlay() {}

private:
    static inline bool mrecWanted_ = false;
};

}  // namespace game
