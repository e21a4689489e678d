#pragma once
#include <cstdint>
#include <map>
#include <memory>
#include <set>
#include <string>

#include "engine/core/Math.h"
#include "services/ads/SdkEvent.h"
#include "services/ads/SimNetwork.h"

namespace services {

class SimAdView;
class SimFullScreenAd;

// The simulated AppLovin MAX SDK: one interface for every format, keyed by ad unit id, and one
// set of callback events per format that the app subscribes to once. Events run on the SDK's
// worker thread. Revenue is reported in US dollars. Banners load as soon as they are created and
// refresh by themselves; medium rectangles expand when tapped.
struct MaxAdInfo {
    std::string adUnitId;
    std::uint64_t creativeId = 0;  // which ad
    std::string adFormat;
    std::string networkName;
    std::string placement;
    double revenue = 0;
    double latencyMillis = 0;
};

struct MaxErrorInfo {
    int code = 0;
    std::string message;
    double latencyMillis = 0;
};

struct MaxReward {
    std::string label;
    int amount = 0;
};

class MaxSdk {
public:
    using Id = std::string;
    struct FullScreenEvents {
        explicit FullScreenEvents(SdkWorker& w)
            : loaded(w), displayed(w), clicked(w), hidden(w), revenuePaid(w), loadFailed(w), displayFailed(w),
              receivedReward(w) {}
        SdkEvent<Id, MaxAdInfo> loaded, displayed, clicked, hidden, revenuePaid;
        SdkEvent<Id, MaxErrorInfo> loadFailed;
        SdkEvent<Id, MaxErrorInfo, MaxAdInfo> displayFailed;
        SdkEvent<Id, MaxReward, MaxAdInfo> receivedReward;  // rewarded only
    };
    struct ViewEvents {
        explicit ViewEvents(SdkWorker& w)
            : loaded(w), clicked(w), revenuePaid(w), expanded(w), collapsed(w), loadFailed(w) {}
        SdkEvent<Id, MaxAdInfo> loaded, clicked, revenuePaid, expanded, collapsed;
        SdkEvent<Id, MaxErrorInfo> loadFailed;
    };
    enum class ViewPosition { BottomCenter, Centered };

    MaxSdk(const SimNetworkSettings& settings, AdScreen& screen, AdHistory& history);
    ~MaxSdk();

    SimNetwork& network() { return network_; }

    // Declared before the events: they hold its worker.
private:
    SimNetwork network_;

public:
    SdkEvent<> sdkInitialized;
    FullScreenEvents interstitial, rewarded, appOpen;
    ViewEvents banner, mrec;

    void InitializeSdk();
    bool IsInitialized() { return network_.initialized(); }

    void LoadInterstitial(const Id& id) { LoadFullScreen(AdFormat::Interstitial, id); }
    bool IsInterstitialReady(const Id& id) { return IsReady(AdFormat::Interstitial, id); }
    void ShowInterstitial(const Id& id, const std::string& placement) { Show(AdFormat::Interstitial, id, placement); }
    void LoadRewardedAd(const Id& id) { LoadFullScreen(AdFormat::Rewarded, id); }
    bool IsRewardedAdReady(const Id& id) { return IsReady(AdFormat::Rewarded, id); }
    void ShowRewardedAd(const Id& id, const std::string& placement) { Show(AdFormat::Rewarded, id, placement); }
    void LoadAppOpenAd(const Id& id) { LoadFullScreen(AdFormat::AppOpen, id); }
    bool IsAppOpenAdReady(const Id& id) { return IsReady(AdFormat::AppOpen, id); }
    void ShowAppOpenAd(const Id& id, const std::string& placement) { Show(AdFormat::AppOpen, id, placement); }

    // Main thread. The extra parameter "adaptive_baner" = "true" makes a banner as wide as the screen.
    void CreateBanner(const Id& id, ViewPosition position);
    void SetBannerExtraParameter(const Id& id, const std::string& key, const std::string& value);
    void LoadBanner(const Id& id);
    void ShowBanner(const Id& id);
    void HideBanner(const Id& id);
    void DestroyBanner(const Id& id);

    void CreateMRec(const Id& id, ViewPosition position);
    void LoadMRec(const Id& id);
    void ShowMRec(const Id& id);
    void HideMRec(const Id& id);
    void DestroyMRec(const Id& id);
    // The rectangle's top-left corner, in units from the screen's top left.
    void UpdateMRecPosition(const Id& id, engine::Vector2 topLeftDp);

private:
    FullScreenEvents& EventsOf(AdFormat format);
    void LoadFullScreen(AdFormat format, const Id& id);
    bool IsReady(AdFormat format, const Id& id);
    void Show(AdFormat format, const Id& id, const std::string& placement);
    std::shared_ptr<SimAdView> CreateView(AdFormat format, const Id& id, engine::Vector2 sizeDp, ViewEvents& events);
    SimAdView* View(const std::map<Id, std::shared_ptr<SimAdView>>& views, const Id& id) const;
    void Destroy(std::map<Id, std::shared_ptr<SimAdView>>& views, const Id& id);

    std::map<std::pair<AdFormat, Id>, std::shared_ptr<SimFullScreenAd>> loaded_;  // under the job lock
    std::set<std::uint64_t> answered_;                                             // under the job lock
    std::map<Id, std::shared_ptr<SimAdView>> banners_, mrecs_;                     // main thread
    std::map<Id, bool> adaptive_;
};

}  // namespace services
