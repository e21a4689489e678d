#pragma once
#include <functional>
#include <memory>
#include <string>

#include "services/ads/AdNetworkSettings.h"
#include "services/ads/SimAdServer.h"

namespace services {

class SimNetwork;

// A loaded interstitial, rewarded or app-open ad of either SDK: shown once, through the
// full-screen view, reporting what happens to it through `Events` on the SDK's worker thread.
// Refused (failedToShow) when it was used, discarded or has expired, or while another full-screen
// ad covers the screen.
class SimFullScreenAd : public std::enable_shared_from_this<SimFullScreenAd> {
public:
    struct Events {
        std::function<void()> opened, impression, clicked, rewarded, closed;
        std::function<void(double usd)> paid;
        std::function<void(const SimErrorCode&)> failedToShow;
    };

    SimFullScreenAd(SimNetwork& network, SimAd ad, double loadedAt);

    const SimAd& ad() const { return ad_; }
    bool CanShow();
    // Main thread. `placement` is only recorded.
    void Show(Events events, const std::string& placement = {});
    void Discard();

private:
    bool CanShowLocked() const;

    SimNetwork& network_;
    const SimAd ad_;
    const double loadedAt_;
    bool used_ = false;
    bool discarded_ = false;
};

}  // namespace services
