/*
 * Owns the two simulated SDKs of the current engine and drives both from one clock reading per
 * frame. Both are built on the same screen and history.
 */
#include "services/ads/AdNetworks.h"

#include "engine/core/Engine.h"
#include "engine/core/Time.h"
#include "services/ads/MaxSdk.h"
#include "services/ads/MobileAds.h"

namespace services {

AdNetworks& AdNetworks::Current() {
    engine::Engine* e = engine::Engine::Current();
    if (AdNetworks* live = e->GetSystem<AdNetworks>()) return *live;
    return *e->AddSystem<AdNetworks>(AdNetworkSettings::Load());
}

AdNetworks::AdNetworks(const AdNetworkSettings& settings) { Configure(settings); }

AdNetworks::~AdNetworks() = default;

void AdNetworks::Configure(const AdNetworkSettings& settings) {
    // The old SDKs go before new ones are built on the same screen_ and history_, which keep their
    // contents.
    max_.reset();
    mobileAds_.reset();
    settings_ = settings;
    mobileAds_ = std::make_unique<MobileAds>(settings.mobileAds, screen_, history_);
    max_ = std::make_unique<MaxSdk>(settings.max, screen_, history_);
}

void AdNetworks::BeginFrame() {
    // Runs before the callbacks, so a view they retire lasts until the next frame.
    screen_.DestroyRetired();
    const double now = engine::Time::realtimeAsDouble();
    mobileAds_->network().worker().Pump(now);
    max_->network().worker().Pump(now);
}

}  // namespace services
