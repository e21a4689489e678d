#pragma once
#include <cstddef>
#include <deque>
#include <filesystem>
#include <functional>
#include <memory>
#include <optional>
#include <string>

#include "services/common/JsonLinesFile.h"

namespace services {

// What the attribution service knows about the install.
struct Attribution {
    std::string network;  // the ad network that brought the user, as the service names it
};

// One paid ad impression as the attribution service records it.
struct AdRevenueRecord {
    std::string source;  // the mediation platform that served the ad
    double revenue = 0;
    std::string currency;
    std::string network;    // the ad network inside the mediation
    std::string adUnit;
    std::string placement;
    int apiVersion = 5;  // the generation of the service's interface the sender addressed (4 or 5)
};

struct AttributionSettings {
    // The network the install is attributed to; none: the attribution never arrives, as on a
    // device the service cannot reach.
    std::optional<std::string> network;
    std::filesystem::path revenueFile;  // empty: revenue is kept in memory only
    std::size_t limitBytes = JsonLinesFile::kDefaultLimitBytes;
};

// Our attribution service. Revenue records become JSON lines in the revenue file (rotated at its
// size limit) and the last ones stay in memory. Called on the main thread.
class AttributionService {
public:
    static constexpr std::size_t kRecentRecords = 256;

    explicit AttributionService(AttributionSettings settings = {});

    // The service the game talks to: one without a network until the app installs its own.
    static void Use(std::unique_ptr<AttributionService> service);
    static AttributionService& Current();

    bool IsEnabled() const { return true; }
    // Calls back at once when the attribution is known; otherwise never.
    void GetAttribution(const std::function<void(const Attribution&)>& callback) const;
    void TrackAdRevenue(const AdRevenueRecord& record);

    const std::deque<AdRevenueRecord>& Recent() const { return recent_; }

private:
    AttributionSettings settings_;
    std::unique_ptr<JsonLinesFile> file_;
    std::deque<AdRevenueRecord> recent_;
};

}  // namespace services
