#pragma once
#include <atomic>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/Math.h"
#include "engine/ui/UIEvent.h"
#include "services/ads/MaxSdk.h"

namespace game {

struct MaxInfor;

// Drives the AppLovin MAX SDK for interstitial, rewarded, app-open, banner and medium rectangle.
// Its callbacks are subscribed once per format and come on the SDK's thread; like the Google
// adapter it only posts them to the front end's main-thread queue (or sets the reward flag).
// Unlike it, a successful load resets the retry count, the load time starts when its own
// request event fires, and revenue (in dollars) also counts interstitials and rewarded videos.
class MaxMediation {
public:
    static inline MaxMediation* Ins = nullptr;
    static inline std::atomic<bool> IsInitComplete{false};

    explicit MaxMediation(const MaxInfor& ids);
    ~MaxMediation();
    MaxMediation(const MaxMediation&) = delete;
    MaxMediation& operator=(const MaxMediation&) = delete;

    std::string idFAMax, idRWMax, idBNMax, idAOMax, idMrecMax;
    bool isInitMax = false, isInitFA = false, isInitRW = false, isInitBN = false, isInitAO = false, isInitMrec = false;
    int interstitialRetryAttempt = 0, rewardedRetryAttempt = 0, bannerRetryAttempt = 0, openAdsRetryAttempt = 0,
        mrecRetryAttempt = 0;
    float fa_StartLoadTime = 0, rw_StartLoadTime = 0, ao_StartLoadTime = 0, bn_StartLoadTime = 0, mrec_StartLoadTime = 0;
    int fa_LoadTime = 0, rw_LoadTime = 0, ao_LoadTime = 0, bn_LoadTime = 0, mrec_LoadTime = 0;
    bool BN_IsAutoShow = false;
    bool isLoadedBannerMax = false, isShowingBannerMax = false, isLoadedMrecMax = false, isShowingMrecMax = false;
    bool bannerAsked = false;  // shown before the banner was made: it shows once made

    // Starts the SDK once; `onComplete` runs on the main thread when it has started.
    void InitMediation(std::function<void()> onComplete);

    void InitializeInterstitial();
    bool IsInterstitialReady();
    void ShowInterstitial();
    void InitializeRewarded();
    bool IsRewardedReady();
    void ShowRewarded();
    void InitializeAppOpen();
    bool IsAppOpenReady();
    void ShowAppOpen();

    void InitializeBanner();
    bool IsBannerLoaded() const { return isLoadedBannerMax; }
    void ShowBanner();
    void HideBanner();
    void DestroyBanner();
    void InitializeMrec();
    void ShowMrec(engine::Vector2 screenPoint);
    void UpdateMrecPos(engine::Vector2 screenPoint);
    void HideMrec();
    void DestroyMrec();
    static engine::Vector2 MrecSize();

private:
    enum class Kind { FA, RW, AO };
    struct Link {
        MaxMediation* self;
    };
    struct FullScreen;
    FullScreen& Of(Kind kind);
    void Subscribe(Kind kind);
    void Load(Kind kind);
    void Show(Kind kind);
    void OnLoaded(Kind kind, const services::MaxAdInfo& info);
    void OnLoadFailed(Kind kind, const services::MaxErrorInfo& error);
    void OnHidden(Kind kind);
    void OnDisplayFailed(Kind kind, const services::MaxErrorInfo& error, const services::MaxAdInfo& info);
    void OnPaid(Kind kind, const services::MaxAdInfo& info);
    void SubscribeViews(bool mrec);
    static engine::Vector2 MrecTopLeftDp(engine::Vector2 screenPoint);
    static void PostTo(const std::shared_ptr<Link>& link, std::function<void(MaxMediation&)> fn);
    // Subscribes to an SDK event for as long as the adapter lives.
    template <class Event, class Fn>
    void On(Event& event, Fn fn) {
        const int id = event.Subscribe(std::move(fn));
        unsubscribe_.push_back([&event, id] { event.Unsubscribe(id); });
    }

    services::MaxSdk& sdk_;
    std::shared_ptr<Link> link_;
    std::unique_ptr<FullScreen> fa_, rw_, ao_;
    std::vector<std::function<void()>> unsubscribe_;
    std::vector<std::pair<engine::UIEvent<const std::string&>*, int>> statusListeners_;
};

}  // namespace game
