#pragma once
#include <atomic>
#include <deque>
#include <functional>
#include <mutex>
#include <string>
#include <utility>

#include "engine/core/Math.h"
#include "engine/core/Object.h"
#include "game/ads/AdsConfig.h"
#include "game/ads/NetworkInfor.h"
#include "game/common/SingletonComponent.h"

namespace engine {
class Camera;
class GameObject;
class RectTransform;
}  // namespace engine

namespace game {

class AdsCore;

// The one front end through which the app asks for ads. It holds the placement policy and the
// network record, picks one of the two mediation back-ends at start-up and forwards every
// operation to it, decides whether an interstitial may be shown (the interval rule), and runs
// what the back-ends report on the main thread.
//
// The back-ends' SDKs answer on their own threads; there they only set `isGetReward` /
// `isFAHidden` or post a callback (AdsEnqueueCallback), which Update runs, one per frame. While a
// full-screen ad covers the screen the app beneath is stopped, so nothing is run until it goes.
//
// With the ads switched off (NetConfigsSO::adsEnabled, or SetAdsEnabled) every format is off:
// requests complete at once, nothing is ready, and no mediation starts, so no ad is requested.
class AdsManager : public SingletonComponent<AdsManager> {
public:
    AdsManager() { dontDestroyOnLoad = true; }

    // The live instance, or null (never creates one).
    static AdsManager* Ins() { return ins_.get(); }

    static inline std::string ScreenName;  // placement of the medium rectangle being shown
    static inline std::string LastInterstitialPos, LastRewardedPos, LastAppOpenPos;
    // Developer switches: never show interstitials; grant rewards without an ad.
    static inline bool ignoreInterstitial = false;
    static inline bool ignoreReward = false;
    static constexpr const char* kBreakAdsPos = "brask_break_ads";

    engine::GameObject* mediationCoreObj = nullptr;  // carries both back-ends
    AdsCore* AdsCoreIns = nullptr;
    AdsConfig adsConfig;
    NetworkInfor netInfor;
    float LastTimeAd = 0;  // real time the last full-screen ad closed
    // Set by the back-ends, from any thread (static, so a late SDK thread never writes into a
    // front end that has gone).
    static inline std::atomic<bool> isGetReward{false};
    static inline std::atomic<bool> isFAHidden{false};
    std::function<void()> rwAction, faAction;
    bool isCallInitMediation = false;

    static void InitDataNetwork(const std::string& json);
    static void InitAdsConfig(const std::string& json);
    static void InitMediation();

    static void SetAdsEnabled(bool on);
    static bool AdsEnabled();

    // `actionDone` (may be empty) runs exactly once, whether an ad shows or not.
    static void ShowInterstitial(const std::string& pos, std::function<void()> actionDone);
    // `onRewardSuccess` runs only when the reward is earned; false when nothing is shown.
    static bool ShowRewardVideo(const std::string& pos, std::function<void()> onRewardSuccess);
    static bool IsInterstitialReady();
    static bool IsRewardedReady();
    static bool IsMrecReady();
    static bool IsOpenAppReady();
    static bool IsNativeAble();
    // Medium rectangles are on: ads allowed and the format enabled (whether one is loaded or not).
    static bool MrecOn();
    // Rewarded videos cannot be had this session: the ads are switched off or the format is
    // disabled (the developer switch that pays without a video keeps them). Screens hide their
    // video offers then instead of leaving buttons that can only answer "no video". False while
    // there is no front end: nothing is known to be off.
    static bool RewardedOff();
    // The interval an interstitial at `pos` waits for now; negative when `pos` is not a placement.
    static float IntervalFor(const std::string& pos);

    static void ShowBanner();
    static void HideBanner();
    static void DestroyBanner();
    static void ShowMrec(engine::RectTransform* target);
    static void ShowMrec(engine::RectTransform* target, engine::Camera* camera);
    static void HideMrec();
    static void DestroyMrec();
    static void UpdatePos(engine::RectTransform* target);
    static void UpdatePos(engine::RectTransform* target, engine::Camera* camera);
    static engine::Vector2 GetSizeMrec();

    static void InitInterstitialManually();
    static void InitRewardManually();
    static void InitBannerManually();
    static void InitMrecManually();
    static void InitAppOpenManually();

    // The native placement `pos` and its waterfall ids, or two nulls.
    static std::pair<const NativeInfo*, const NativePosInfo*> GetNativeInfo(const std::string& pos);

    // Any thread. Dropped when no front end is there to run it.
    static void AdsEnqueueCallback(std::function<void()> callback);
    static int PendingCallbacks();

    // Main thread: stored counters, each increment also sent as a user property.
    static void SetInterstitialCount();
    static void SetRewardCount();
    static int GetInterstitialCount();
    static int GetRewardCount();

    // Back-ends: a full-screen ad has closed (or failed to show); now is the interval's start.
    static void MarkFullScreenClosed();

    void Start() override;
    void Update() override;
    void OnDestroy() override;

protected:
    void Init() override;

private:
    enum class Format { FA, RW, AO, BN, MREC };
    static void Report(Format format, const std::string& text);
    static bool FormatOn(bool isEnable) { return AdsEnabled() && isEnable; }
    static AdsCore* Core(Format format);
    static const PosInfo* PlacementOf(const std::string& pos);
    static bool FullScreenBusy();
    static void DisplayInterstitial(AdsManager& m, const std::string& pos, std::function<void()> actionDone);
    static void InitManually(Format format, bool manual, bool enabled, void (AdsCore::*init)());
    void RunMainThreadCallbacks();

    static inline engine::Ref<AdsManager> ins_;
    static inline std::mutex queueMutex_;
    static inline std::deque<std::function<void()>> AdsThreadCallback;
    static inline bool acceptingCallbacks_ = false;
    bool adsEnabled_ = true;
    bool interstitialPending_ = false;  // shown, its completion not run yet
};

}  // namespace game
