#pragma once
#include <functional>
#include <memory>
#include <optional>
#include <string>

#include "engine/core/Math.h"
#include "engine/core/Object.h"
#include "services/ads/AdNetworkSettings.h"
#include "services/ads/SimAdServer.h"

namespace services {

class AdBannerView;
class SimNetwork;

// A banner or medium rectangle of either SDK: the view on the screen and the ads loaded into it.
// An ad counts its impression (and pays) the first time it is on a visible view. With a refresh
// time the view loads its next ad that long after each ad it got, for as long as it exists.
class SimAdView : public std::enable_shared_from_this<SimAdView> {
public:
    // Run on the SDK's worker thread.
    struct Events {
        std::function<void(const SimAd&, double latencySeconds)> loaded;
        std::function<void(const SimErrorCode&, double latencySeconds)> failed;
        std::function<void(const SimAd&)> paid;
        std::function<void()> clicked, expanded, collapsed;
    };

    // Main thread, as every call below unless said otherwise.
    static std::shared_ptr<SimAdView> Create(SimNetwork& network, AdFormat format, std::string adUnitId,
                                             engine::Vector2 sizeDp);

    void SetEvents(Events events);  // any thread
    void Load();                    // any thread
    void SetRefresh(float seconds);
    void SetExpandsOnClick(bool on) { expandsOnClick_ = on; }
    void SetVisible(bool visible);
    void PlaceBottomCentre();
    void PlaceTopLeft(engine::Vector2 pointDp);
    void Resize(engine::Vector2 sizeDp);
    void Destroy();

    SimNetwork& network() { return network_; }
    bool hasAd();  // any thread
    bool visible() const;
    const std::string& adUnitId() const { return adUnitId_; }
    AdFormat format() const { return format_; }
    engine::Vector2 sizeDp() const { return sizeDp_; }

private:
    SimAdView(SimNetwork& network, AdFormat format, std::string adUnitId, engine::Vector2 sizeDp);
    void Answered(const LoadOutcome& outcome);  // job
    void Display(const SimAd& ad);
    void CountImpression();

    SimNetwork& network_;
    const AdFormat format_;
    const std::string adUnitId_;
    engine::Vector2 sizeDp_;  // main thread
    // Under the job lock:
    Events events_;
    std::optional<SimAd> ad_;
    float refreshSeconds_ = 0;
    bool destroyed_ = false;
    // Main thread:
    engine::Ref<AdBannerView> view_;
    std::optional<SimAd> displayed_;
    std::uint64_t impressed_ = 0;
    bool expandsOnClick_ = false;
};

}  // namespace services
