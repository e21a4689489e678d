/*
 * Gives ad tests an engine of their own, simulated networks with fixed timings and ready-made
 * configuration JSON. A test may first adjust networks, then calls StartAds to build the ad
 * objects, and moves time by stepping the engine with Run, RunUntil or WatchAndClose.
 * NetConfigsSO, the preference store and the switches of AdsManager are shared by the whole
 * process, which is why SetUp and TearDown save, clear and restore them.
 */
#pragma once
#include <gtest/gtest.h>

#include <functional>
#include <nlohmann/json.hpp>
#include <string>

#include "engine/audio/AudioSource.h"
#include "engine/core/Debug.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/SceneManager.h"
#include "engine/core/Time.h"
#include "engine/data/Assets.h"
#include "engine/data/PrefStore.h"
#include "engine/ui/UISystem.h"
#include "game/ads/AdsManager.h"
#include "game/analytics/NetConfigsSO.h"
#include "game/scenes/AdsBuilder.h"
#include "services/ads/AdNetworks.h"
#include "services/analytics/AnalyticsService.h"

namespace game::testing {

// Networks that answer every load after half a second and always fill, with short ads.
inline services::AdNetworkSettings QuickNetworks() {
    services::AdNetworkSettings s;
    // Both networks get the same values, so a test that runs on either back-end can expect the
    // same timings. Equal latency bounds make each draw 0.5 s; with 0.1 s for the start, a first
    // load is answered at about 0.6 s.
    for (services::SimNetworkSettings* n : {&s.mobileAds, &s.max}) {
        n->seed = 7;
        n->initSeconds = 0.1f;
        n->latency = {"uniform", 0, 0, 0.5f, 0.5f};
        n->fillRate = 1;
        n->loadErrors = {{3, "No fill", 1}};
        n->invalidUnit = {1, "Invalid request"};
        n->notReady = {2, "Not ready"};
        n->alreadyShowing = {4, "Already showing"};
        n->adSources = {"Test Source"};
        // Tests pick their watching times around these two lengths, such as 2.2 s for an
        // interstitial and 3.3 s for a full video, so changing one means changing them too.
        n->interstitialSkipSeconds = 2;
        n->rewardedSeconds = 3;
    }
    s.mobileAdsTestUnits = {"test-ao", "test-bn", "test-fa", "test-rw", "test-na"};
    return s;
}

// Every format on; interstitials at "game_over" (40 s) and "free_for_all" (no wait).
inline nlohmann::json AllFormatsOn() {
    // The JSON library turns a brace list into an object when each element is a pair that starts
    // with a string, and into an array otherwise; the extra braces around the placements make
    // posInfos an array. "game_over" has to stay at index 0, where other tests edit it.
    return {{"interstitial",
             {{"isEnable", true},
              {"minTimeInterstitialShow", 0},
              {"posInfos",
               {{{"pos", "game_over"}, {"isShow", true}, {"timeShow", 40}},
                {{"pos", "free_for_all"}, {"isShow", true}, {"timeShow", 0}}}}}},
            {"rewarded", {{"isEnable", true}}},
            {"banner", {{"isEnable", true}}},
            {"openApp", {{"isEnable", true}, {"isShowWhenResume", true}}},
            {"mrec", {{"isEnable", true}}},
            {"native", {{"isEnable", true}, {"posInfos", {{{"isEnable", true}, {"pos", "intro"}, {"reloadTime", 0}}}}}}};
}

// Ad unit ids for both back-ends; `typeMediation` 0 MAX, 1 Google.
inline nlohmann::json Network(int typeMediation) {
    // Both records are filled whichever back-end is chosen, with ids that tell them apart.
    // nativeInfos has a single entry, so only the native placement at index 0 has ids.
    return {{"typeMediation", typeMediation},
            {"maxInforIns",
             {{"idOA", "max-ao"}, {"idFA", "max-fa"}, {"idRW", "max-rw"}, {"idBN", "max-bn"}, {"idMREC", "max-mrec"}}},
            {"admobInforIns",
             {{"idFA", "admob-fa"},
              {"idRW", "admob-rw"},
              {"idAO", "admob-ao"},
              {"idBN", "admob-bn"},
              {"idMREC", "admob-mrec"},
              {"nativeInfos",
               {{{"isUseAllPrice", false}, {"idAllPrice", "na-all"}, {"idMediumPrice", "na-me"}, {"idHighPrice", "na-hi"}}}}}}};
}

// An engine of its own with the simulated networks, the store empty and the switches as shipped.
class AdsTest : public ::testing::Test {
protected:
    void SetUp() override {
        engine::Assets::SetRoot(LANESPLIT_DATA_DIR);
        engine::PlayerPrefs::DeleteAll();
        // Copied before anything is changed, so that TearDown can put back the texts, adsEnabled
        // and the manual start flags together.
        savedSetup_ = NetConfigsSO::Ins();
        NetConfigsSO::Ins().SetupAdType = InitNetType::AtCreation;
        services::AdNetworks::Current().Configure(networks);
        // A new service leaves the events and user properties of earlier tests behind.
        services::AnalyticsService::Use(std::make_unique<services::AnalyticsService>());
    }
    void TearDown() override {
        NetConfigsSO::Ins() = savedSetup_;
        AdsManager::ignoreInterstitial = AdsManager::ignoreReward = false;
        engine::PlayerPrefs::DeleteAll();
        engine::Debug::enabled = false;
        // A full-screen ad pauses the sound, and a test may end with one still open.
        engine::AudioListener::pause = false;
    }

    // Networks changed after SetUp take effect here.
    AdsManager* StartAds(const nlohmann::json& ads = AllFormatsOn(), const nlohmann::json& network = Network(0)) {
        services::AdNetworks::Current().Configure(networks);
        NetConfigsSO::Ins().adsConfigsAndroid.text = ads.dump();
        NetConfigsSO::Ins().dataNetworkAndroid.text = network.dump();
        // The texts are in place before this, because the manager is created here and is set to
        // start at creation.
        AdsBuilder::Build(*engine::SceneManager::GetActiveScene());
        return AdsManager::Ins();
    }

    void Run(float seconds) { world.RunFor(seconds, 1.0f / 60); }
    // Runs until `done` or `limit` seconds; true when done.
    bool RunUntil(const std::function<bool()>& done, float limit = 10) {
        // The condition is tested before each frame, so one that already holds costs no time, and
        // once more after the last frame, so one met just at the limit still counts.
        for (float t = 0; t < limit; t += 1.0f / 60) {
            if (done()) return true;
            world.Frame(1.0f / 60);
        }
        return done();
    }
    // False when the button cannot be pressed, as with an interstitial's close button during its
    // countdown.
    bool Click(const std::string& name) { return engine::UISystem::Current()->ClickByName(name); }
    bool Covered() { return services::AdNetworks::Current().screen().IsCovered(); }
    // Watches the full-screen ad on the screen for `seconds`, then closes it.
    bool WatchAndClose(float seconds) {
        Run(seconds);
        const bool closed = Click("btnCloseAd");
        // Lets the close and the callbacks that follow reach the front end, so a caller may check
        // their effects straight away.
        Run(0.2f);
        return closed;
    }
    services::AdHistory& history() { return services::AdNetworks::Current().history(); }

    engine::Engine world;
    services::AdNetworkSettings networks = QuickNetworks();

private:
    NetConfigsSO savedSetup_;
};

}  // namespace game::testing
