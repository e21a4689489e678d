#pragma once
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/core/Math.h"
#include "services/ads/AdCreative.h"
#include "services/ads/SimNetwork.h"

namespace engine {
class GameObject;
}

namespace services {

class SimAdView;
class SimFullScreenAd;

// The simulated Google mobile ads SDK: every loaded ad is an object of its own, with handlers the
// app sets on it; loads answer through a callback. Callbacks and handlers run on the SDK's worker
// thread. Revenue is reported in micros of the currency.
struct AdValue {
    long long valueMicros = 0;
    std::string currencyCode;
};

struct AdError {
    int code = 0;
    std::string message;
};

struct Reward {
    std::string type;
    double amount = 0;
};

// A loaded interstitial, rewarded or app-open ad; shown once.
class MobileAdsFullScreenAd {
public:
    struct Handlers {
        std::function<void(const AdValue&)> onPaid;
        std::function<void()> onImpressionRecorded, onClicked, onContentOpened, onContentClosed;
        std::function<void(const AdError&)> onContentFailedToOpen;
    };

    MobileAdsFullScreenAd(SimNetwork& network, std::shared_ptr<SimFullScreenAd> ad);

    void SetHandlers(Handlers handlers);  // any thread
    bool CanShowAd();                     // any thread
    // Main thread. `onEarnedReward` runs (on the worker) when a rewarded ad has been watched.
    void Show(std::function<void(const Reward&)> onEarnedReward = {});
    // No handler runs after this.
    void Destroy();

    AdFormat format() const;
    const std::string& adSourceName() const;
    std::string responseInfo() const;

private:
    struct State {
        Handlers handlers;
        std::function<void(const Reward&)> onEarnedReward;
    };
    SimNetwork& network_;
    std::shared_ptr<SimFullScreenAd> ad_;
    std::shared_ptr<State> state_;
};

// A banner or medium-rectangle view. It loads when asked (LoadAd); it does not refresh by itself.
class MobileAdsBannerView {
public:
    struct Handlers {
        std::function<void()> onLoaded, onImpressionRecorded, onClicked;
        std::function<void(const AdError&)> onLoadFailed;
        std::function<void(const AdValue&)> onPaid;
    };

    explicit MobileAdsBannerView(std::shared_ptr<SimAdView> view);
    ~MobileAdsBannerView() { Destroy(); }
    MobileAdsBannerView(const MobileAdsBannerView&) = delete;
    MobileAdsBannerView& operator=(const MobileAdsBannerView&) = delete;

    void SetHandlers(Handlers handlers);  // any thread
    // Main thread.
    void LoadAd();
    void Show();
    void Hide();
    void SetPosition(engine::Vector2 topLeftDp);
    void Destroy();
    bool isDestroyed() const { return !view_; }
    std::string adSourceName();  // of the ad it shows

private:
    std::shared_ptr<SimAdView> view_;
    std::string adSource_;  // under the job lock
};

// A native ad: the app lays out its assets itself and registers the views that show them.
class MobileAdsNativeAd : public std::enable_shared_from_this<MobileAdsNativeAd> {
public:
    enum class Asset { Headline, Body, CallToAction, Advertiser, Price, Store, Icon, Image, AdChoices, StarRating };
    struct Handlers {
        std::function<void(const AdValue&)> onPaid;
        std::function<void()> onImpressionRecorded, onClicked;
    };

    MobileAdsNativeAd(SimNetwork& network, SimAd ad);

    void SetHandlers(Handlers handlers);  // any thread

    // Main thread, as the rest.
    const std::string& headline() const { return creative_.headline; }
    const std::string& body() const { return creative_.body; }
    const std::string& callToAction() const { return creative_.callToAction; }
    const std::string& advertiser() const { return creative_.advertiser; }
    const std::optional<std::string>& price() const { return creative_.price; }
    const std::optional<std::string>& store() const { return creative_.store; }
    const std::optional<double>& starRating() const { return creative_.starRating; }
    // Sprite names; empty when the ad has no icon.
    std::string iconSprite() const;
    std::vector<std::string> imageSprites() const;
    std::string adChoicesSprite() const;

    // Taps on `view` count as clicks on the ad; the first view registered counts its impression.
    void Register(Asset asset, engine::GameObject* view);
    void Destroy();
    const std::string& adSourceName() const { return ad_.adSource; }
    const std::string& adUnitId() const { return ad_.adUnitId; }

    // A tap on a registered view.
    void Clicked();

private:
    void Raise(std::function<void(const Handlers&)> fn);

    SimNetwork& network_;
    const SimAd ad_;
    const AdCreative creative_;
    std::shared_ptr<Handlers> handlers_;  // under the job lock
    bool impressed_ = false;
    bool destroyed_ = false;
};

class MobileAds {
public:
    MobileAds(const SimNetworkSettings& settings, AdScreen& screen, AdHistory& history);

    SimNetwork& network() { return network_; }

    // Starts the SDK; `onComplete` runs on the worker once it has started.
    void Initialize(std::function<void()> onComplete);
    bool initialized() { return network_.initialized(); }

    using FullScreenLoaded = std::function<void(std::shared_ptr<MobileAdsFullScreenAd>, std::optional<AdError>)>;
    void LoadInterstitial(const std::string& adUnitId, FullScreenLoaded onLoaded);
    void LoadRewarded(const std::string& adUnitId, FullScreenLoaded onLoaded);
    void LoadAppOpen(const std::string& adUnitId, FullScreenLoaded onLoaded);

    // Main thread. An anchored adaptive banner: the screen's full width, at its bottom.
    std::shared_ptr<MobileAdsBannerView> CreateAdaptiveBanner(const std::string& adUnitId);
    // A 300 x 250 rectangle with its top-left corner at a point (units from the top left).
    std::shared_ptr<MobileAdsBannerView> CreateMediumRectangle(const std::string& adUnitId, engine::Vector2 topLeftDp);

    using NativeLoaded = std::function<void(std::shared_ptr<MobileAdsNativeAd>, std::optional<AdError>)>;
    void LoadNative(const std::string& adUnitId, NativeLoaded onLoaded);

    static long long Micros(double usd);

private:
    void LoadFullScreen(AdFormat format, const std::string& adUnitId, FullScreenLoaded onLoaded);

    SimNetwork network_;
};

}  // namespace services
