#pragma once
#include <map>
#include <mutex>
#include <string>
#include <vector>

#include "services/ads/SimAdServer.h"

namespace services {

// What the simulated networks did this session, as a test-mode console shows it: load requests
// per network and format, and every full-screen ad shown with the real times it opened and
// closed. Safe from any thread.
class AdHistory {
public:
    struct Shown {
        std::string network;
        AdFormat format = AdFormat::Interstitial;
        std::string adUnitId;
        std::string adSource;
        std::string placement;  // as the app named it to the SDK, when it did
        double openedAt = 0;
        double closedAt = -1;  // still open
        bool rewarded = false;
        int clicks = 0;
    };

    void Request(const std::string& network, AdFormat format);
    int Opened(const std::string& network, const SimAd& ad, const std::string& placement, double at);  // its index
    void Closed(int entry, double at);
    void Rewarded(int entry);
    void Clicked(int entry);
    void Paid(double usd);

    int Requests() const;
    int Requests(const std::string& network, AdFormat format) const;
    std::vector<Shown> shown() const;
    double revenueUsd() const;

private:
    Shown* EntryLocked(int entry);

    mutable std::mutex mutex_;
    std::map<std::pair<std::string, AdFormat>, int> requests_;
    std::vector<Shown> shown_;
    double revenue_ = 0;
};

}  // namespace services
