#pragma once
#include "engine/core/SceneManager.h"
#include "game/analytics/NetConfigsSO.h"
#include "game/scenes/AdsBuilder.h"

namespace game::testing {

// A session started without ads (--no-ads): the ad front end is there with every format off.
// Build it before the scene under test; the front end outlives scene loads.
struct NoAdsSession {
    NoAdsSession() {
        NetConfigsSO::Ins().adsEnabled = false;
        AdsBuilder::Build(*engine::SceneManager::GetActiveScene());
    }
    ~NoAdsSession() { NetConfigsSO::Ins().adsEnabled = adsWere; }
    NoAdsSession(const NoAdsSession&) = delete;
    NoAdsSession& operator=(const NoAdsSession&) = delete;

    bool adsWere = NetConfigsSO::Ins().adsEnabled;
};

}  // namespace game::testing
