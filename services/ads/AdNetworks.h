#pragma once
#include <memory>

#include "engine/core/EngineSystem.h"
#include "services/ads/AdHistory.h"
#include "services/ads/AdNetworkSettings.h"
#include "services/ads/AdScreen.h"

namespace services {

class MaxSdk;
class MobileAds;

// The two simulated mediation SDKs of one engine, with the screen they share and the session's
// history. Each frame, before the fixed steps, it moves both SDK clocks to the real time and
// runs their due callbacks.
class AdNetworks : public engine::EngineSystem {
public:
    // The current engine's, created on first use with the settings of the data folder.
    static AdNetworks& Current();

    explicit AdNetworks(const AdNetworkSettings& settings);
    ~AdNetworks() override;

    // Replaces both SDKs with fresh ones (before anything uses them; tests).
    void Configure(const AdNetworkSettings& settings);

    MobileAds& mobileAds() { return *mobileAds_; }
    MaxSdk& max() { return *max_; }
    AdScreen& screen() { return screen_; }
    AdHistory& history() { return history_; }
    const AdNetworkSettings& settings() const { return settings_; }

    void BeginFrame() override;

private:
    AdNetworkSettings settings_;
    AdScreen screen_;
    AdHistory history_;
    std::unique_ptr<MobileAds> mobileAds_;
    std::unique_ptr<MaxSdk> max_;
};

}  // namespace services
