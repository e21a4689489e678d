#pragma once
#include <atomic>
#include <functional>
#include <memory>
#include <optional>
#include <string>

#include "engine/core/Math.h"
#include "services/ads/MobileAds.h"

namespace game {

struct AdmobInfor;

// Drives the Google mobile ads SDK for interstitial (FA), rewarded (RW), app-open (AO), banner
// (BN) and medium rectangle (MREC): initialise once, load, report, show on request, reload after
// the ad closes or fails, and report every step to analytics and to its status events. The SDK's
// callbacks come on its thread; they only post to the front end's main-thread queue (or set its
// reward flag), so everything below runs on the main thread.
class AdmobMediation {
public:
    static inline AdmobMediation* Ins = nullptr;
    static inline std::atomic<bool> IsInitComplete{false};

    // `useTestIds`: the ad service's published test units instead of `ids`.
    AdmobMediation(const AdmobInfor& ids, bool useTestIds);
    ~AdmobMediation();
    AdmobMediation(const AdmobMediation&) = delete;
    AdmobMediation& operator=(const AdmobMediation&) = delete;

    std::string idFA, idRW, idBN, idAO, idMrec;
    bool isInit = false, isInitFA = false, isInitRW = false, isInitBN = false, isInitAO = false, isInitMrec = false;
    int fa_RetryAttempt = 0, rw_RetryAttempt = 0, ao_RetryAttempt = 0;
    float fa_StartLoadTime = 0, rw_StartLoadTime = 0, ao_StartLoadTime = 0, bn_StartLoadTime = 0, mrec_StartLoadTime = 0;
    int fa_LoadTime = 0, rw_LoadTime = 0, ao_LoadTime = 0, bn_LoadTime = 0, mrec_LoadTime = 0;
    bool BN_IsAutoShow = false;
    bool isLoadedBanner = false, isHidingBanner = false, isLoadedMrec = false, isHidingMrec = false;
    bool isOpenAdsJustOpened = false;  // cooldown after an app-open ad
    bool isOpenAdsClose = false;

    // Starts the SDK once; `onComplete` runs on the main thread when it has started.
    void InitMediation(std::function<void()> onComplete);

    void InitializeInterstitial();
    bool IsInterstitialReady();
    void ShowInterstitial();
    void InitializeRewarded();
    bool IsRewardedReady();
    void ShowRewarded();
    void InitializeAppOpen();
    // The app-open ad is loaded and can be shown (cooldown aside).
    bool CanShowAppOpen();
    // … and the cooldown after the last one is over.
    bool IsAppOpenReady();
    void ShowAppOpen();

    void InitializeBanner();
    void ShowBanner();
    void HideBanner();
    void DestroyBanner();
    void InitializeMrec();
    // `screenPoint`: the centre of the rectangle, in pixels from the bottom left.
    void ShowMrec(engine::Vector2 screenPoint);
    void UpdateMrecPos(engine::Vector2 screenPoint);
    void HideMrec();
    void DestroyMrec();
    static engine::Vector2 MrecSize();

private:
    enum class Kind { FA, RW, AO };
    struct Link {
        AdmobMediation* self;
    };
    struct FullScreen;
    FullScreen& Of(Kind kind);
    void Load(Kind kind);
    void OnLoaded(Kind kind, std::shared_ptr<services::MobileAdsFullScreenAd> ad, std::optional<services::AdError> error);
    void OnClosed(Kind kind);
    void OnFailedToShow(Kind kind, const services::AdError& error);
    void OnPaid(Kind kind, const services::AdValue& value);
    void Show(Kind kind);
    void CreateBannerView();
    void WireView(services::MobileAdsBannerView& view, bool mrec);
    static engine::Vector2 MrecTopLeftDp(engine::Vector2 screenPoint);
    // Runs `fn` on the main thread, if the adapter still exists then. Safe from the SDK's thread.
    static void PostTo(const std::shared_ptr<Link>& link, std::function<void(AdmobMediation&)> fn);

    services::MobileAds& sdk_;
    std::shared_ptr<Link> link_;
    std::unique_ptr<FullScreen> fa_, rw_, ao_;
    std::shared_ptr<services::MobileAdsBannerView> banner_, mrec_;
};

}  // namespace game
