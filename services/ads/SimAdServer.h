#pragma once
#include <cstdint>
#include <random>
#include <string>

#include "services/ads/AdNetworkSettings.h"

namespace services {

enum class AdFormat { Interstitial, Rewarded, AppOpen, Banner, Mrec, Native };
const char* ToString(AdFormat format);

// One ad a network served.
struct SimAd {
    std::uint64_t id = 0;
    AdFormat format = AdFormat::Interstitial;
    std::string adUnitId;
    std::string adSource;
    double revenueUsd = 0;  // what its impression pays
    int creative = 0;       // which of the creatives it shows (AdCreative)
    bool duplicateCallbacks = false;
};

struct LoadOutcome {
    enum class Kind { Filled, Failed, NoAnswer };
    Kind kind = Kind::Failed;
    double latencySeconds = 0;
    SimAd ad;            // when filled
    SimErrorCode error;  // when failed
};

// The auction behind a simulated network: for each load, how long it takes and whether it fills,
// with which ad source and revenue, or with which error. Deterministic for a seed and a sequence
// of requests. Not thread-safe: the SDK calls it under its job lock.
class SimAdServer {
public:
    explicit SimAdServer(const SimNetworkSettings& settings);

    LoadOutcome Decide(AdFormat format, const std::string& adUnitId);
    // New behaviour; the draws go on from where they are.
    void Reconfigure(const SimNetworkSettings& settings) { settings_ = settings; }
    const SimNetworkSettings& settings() const { return settings_; }
    int requests() const { return requests_; }

private:
    double Uniform() { return std::uniform_real_distribution<double>(0, 1)(rng_); }
    double Latency();
    double Revenue(AdFormat format);
    const SimUnitRule* RuleFor(const std::string& adUnitId) const;

    SimNetworkSettings settings_;
    std::mt19937_64 rng_;
    std::uint64_t nextAdId_ = 1;
    int requests_ = 0;
};

}  // namespace services
