#pragma once
#include <cstdint>
#include <string>
#include <vector>

#include "engine/data/JsonUtility.h"

namespace services {

// How long a simulated network takes to answer a load: "lognormal" around `median` with the
// log-spread `spread`, or "uniform" between `min` and `max`; either way kept within [min, max].
struct LatencyModel {
    std::string kind = "lognormal";
    float median = 1.0f;
    float spread = 0.5f;
    float min = 0.1f;
    float max = 10.0f;
};
ENGINE_JSON_RECORD(LatencyModel, kind, median, spread, min, max)

struct SimErrorCode {
    int code = 0;
    std::string message;
    float weight = 1;
};
ENGINE_JSON_RECORD(SimErrorCode, code, message, weight)

// What a thousand impressions of each format pay, in US dollars.
struct SimEcpm {
    float interstitial = 8, rewarded = 15, appOpen = 5, banner = 0.6f, mrec = 1.5f, native = 2;
};
ENGINE_JSON_RECORD(SimEcpm, interstitial, rewarded, appOpen, banner, mrec, native)

// Behaviour of one ad unit id that differs from the network's.
struct SimUnitRule {
    std::string adUnitId;
    float fillRate = 1;
    float neverAnswerRate = 0;
};
ENGINE_JSON_RECORD(SimUnitRule, adUnitId, fillRate, neverAnswerRate)

// One simulated mediation network. Every draw comes from its own generator seeded with `seed`,
// so a session with the same requests gets the same answers.
struct SimNetworkSettings {
    std::uint32_t seed = 1;
    std::string displayName;  // shown on its ads
    float initSeconds = 0.5f;
    LatencyModel latency;
    float fillRate = 0.9f;
    float neverAnswerRate = 0;        // loads that are never answered
    float duplicateCallbackRate = 0;  // ads whose load, close and reward callbacks come twice
    float duplicateDelaySeconds = 1.5f;  // how much later the second one comes
    std::vector<SimErrorCode> loadErrors;  // drawn by weight for a load that does not fill
    SimErrorCode invalidUnit;              // a load with an empty ad unit id
    SimErrorCode notReady;                 // a show with nothing loaded, or an ad used already
    SimErrorCode alreadyShowing;           // a show while another full-screen ad covers the screen
    std::vector<std::string> adSources;    // the networks its waterfall fills from
    SimEcpm ecpm;
    float ecpmSpread = 0.3f;
    float interstitialSkipSeconds = 5;
    float rewardedSeconds = 15;
    float bannerRefreshSeconds = 0;  // 0: a banner keeps its first ad
    float appOpenExpirySeconds = 14400;
    std::vector<SimUnitRule> units;
    bool lockstep = true;  // callbacks in step with the frames (see SdkWorker)
};
ENGINE_JSON_RECORD(SimNetworkSettings, seed, displayName, initSeconds, latency, fillRate, neverAnswerRate,
                   duplicateCallbackRate, duplicateDelaySeconds, loadErrors, invalidUnit, notReady, alreadyShowing, adSources, ecpm,
                   ecpmSpread, interstitialSkipSeconds, rewardedSeconds, bannerRefreshSeconds, appOpenExpirySeconds,
                   units, lockstep)

// The ad service's published test ad units.
struct MobileAdsTestUnits {
    std::string appOpen, banner, interstitial, rewarded, native;
};
ENGINE_JSON_RECORD(MobileAdsTestUnits, appOpen, banner, interstitial, rewarded, native)

struct AdNetworkSettings {
    static inline const std::string kAsset = "services/ad_networks";

    SimNetworkSettings mobileAds;
    SimNetworkSettings max;
    MobileAdsTestUnits mobileAdsTestUnits;

    // The settings of data/services/ad_networks.json; a missing or malformed file is reported and
    // leaves the built-in behaviour (which has no ad unit ids).
    static AdNetworkSettings Load();
};
ENGINE_JSON_RECORD(AdNetworkSettings, mobileAds, max, mobileAdsTestUnits)

}  // namespace services
