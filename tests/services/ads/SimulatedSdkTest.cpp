#include <gtest/gtest.h>

#include <atomic>
#include <mutex>
#include <thread>
#include <vector>

#include "engine/audio/AudioSource.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Input.h"
#include "engine/core/Time.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UISystem.h"
#include "services/ads/AdBannerView.h"
#include "services/ads/AdNetworks.h"
#include "services/ads/FullScreenAdView.h"
#include "services/ads/MaxSdk.h"
#include "services/ads/MobileAds.h"
#include "services/ads/NativeAdClickArea.h"

namespace services {
namespace {

// Both simulated SDKs with quick, always-filling networks.
class SimulatedSdkThread : public ::testing::Test {
protected:
    void SetUp() override {
        AdNetworkSettings s;
        for (SimNetworkSettings* n : {&s.mobileAds, &s.max}) {
            n->initSeconds = 0.1f;
            n->latency = {"uniform", 0, 0, 0.5f, 0.5f};
            n->fillRate = 1;
            n->adSources = {"Test Source"};
            n->notReady = {2, "not ready"};
            n->alreadyShowing = {3, "already showing"};
            n->interstitialSkipSeconds = 2;
            n->rewardedSeconds = 3;
        }
        s.max.bannerRefreshSeconds = 10;
        settings = s;
        AdNetworks::Current().Configure(settings);
    }
    void TearDown() override {
        engine::Time::SetTimeScale(1);
        engine::AudioListener::pause = false;
    }

    void Run(float seconds) { world.RunFor(seconds, 1.0f / 60); }
    bool Click(const std::string& name) { return engine::UISystem::Current()->ClickByName(name); }
    bool Shown(const std::string& name) { return engine::GameObject::Find(name) != nullptr; }
    MobileAds& google() { return AdNetworks::Current().mobileAds(); }
    MaxSdk& max() { return AdNetworks::Current().max(); }

    // What the SDK threads reported, in order.
    void Note(const std::string& what) {
        std::lock_guard lock(mutex);
        notes.push_back(what);
        offMain = offMain && std::this_thread::get_id() != main;
    }
    std::vector<std::string> Notes() {
        std::lock_guard lock(mutex);
        return notes;
    }
    int Count(const std::string& what) {
        int n = 0;
        for (const std::string& s : Notes()) n += s == what;
        return n;
    }

    engine::Engine world;
    AdNetworkSettings settings;
    std::mutex mutex;
    std::vector<std::string> notes;
    const std::thread::id main = std::this_thread::get_id();
    bool offMain = true;
};

TEST_F(SimulatedSdkThread, AFullScreenAdShowsOnceStopsTheAppBeneathAndReportsFromItsThread) {
    std::shared_ptr<MobileAdsFullScreenAd> ad;
    std::mutex adMutex;
    google().LoadInterstitial("fa", [&](std::shared_ptr<MobileAdsFullScreenAd> loaded, std::optional<AdError> error) {
        Note(error ? "failed" : "loaded");
        std::lock_guard lock(adMutex);
        ad = loaded;
    });
    Run(0.4f);
    EXPECT_TRUE(Notes().empty());  // the network answers after its latency
    Run(0.2f);
    ASSERT_EQ(Notes(), std::vector<std::string>{"loaded"});
    ASSERT_TRUE(ad && ad->CanShowAd());
    MobileAdsFullScreenAd::Handlers h;
    h.onContentOpened = [&] { Note("opened"); };
    h.onPaid = [&](const AdValue& v) { Note(v.valueMicros > 0 && v.currencyCode == "USD" ? "paid" : "paid wrong"); };
    h.onContentClosed = [&] { Note("closed"); };
    h.onContentFailedToOpen = [&](const AdError& e) { Note("refused " + std::to_string(e.code)); };
    ad->SetHandlers(h);

    engine::Time::SetTimeScale(0.5f);
    ad->Show();
    EXPECT_TRUE(Shown("AdOverlay"));
    EXPECT_EQ(engine::Time::timeScale(), 0);
    EXPECT_TRUE(engine::AudioListener::pause);
    EXPECT_FALSE(ad->CanShowAd());
    Run(1);
    EXPECT_FALSE(Shown("btnCloseAd"));  // the interstitial's countdown runs first
    Run(1.2f);
    ASSERT_TRUE(Click("btnCloseAd"));
    Run(0.1f);
    EXPECT_FALSE(Shown("AdOverlay"));
    EXPECT_EQ(engine::Time::timeScale(), 0.5f);  // given back as it was
    EXPECT_FALSE(engine::AudioListener::pause);
    ad->Show();  // once only
    Run(0.1f);
    EXPECT_EQ(Notes(), (std::vector<std::string>{"loaded", "opened", "paid", "closed", "refused 2"}));
    EXPECT_TRUE(offMain);
    EXPECT_EQ(AdNetworks::Current().history().shown().size(), 1u);
}

TEST_F(SimulatedSdkThread, ARewardedVideoRewardsOnlyWhenWatchedToTheEnd) {
    max().rewarded.loaded.Subscribe([&](const std::string&, const MaxAdInfo&) { Note("loaded"); });
    max().rewarded.receivedReward.Subscribe([&](const std::string&, const MaxReward&, const MaxAdInfo&) { Note("reward"); });
    max().rewarded.hidden.Subscribe([&](const std::string&, const MaxAdInfo& info) { Note("hidden " + info.placement); });
    for (float watched : {1.0f, 3.2f}) {
        SCOPED_TRACE(watched);
        max().LoadRewardedAd("rw");
        Run(0.6f);
        ASSERT_TRUE(max().IsRewardedAdReady("rw"));
        max().ShowRewardedAd("rw", "shop");
        Run(watched);
        ASSERT_TRUE(Click("btnCloseAd"));  // a rewarded video can always be closed
        Run(0.1f);
    }
    EXPECT_EQ(Notes(), (std::vector<std::string>{"loaded", "hidden shop", "loaded", "reward", "hidden shop"}));
    const auto shown = AdNetworks::Current().history().shown();
    ASSERT_EQ(shown.size(), 2u);
    EXPECT_FALSE(shown[0].rewarded);
    EXPECT_TRUE(shown[1].rewarded);
}

TEST_F(SimulatedSdkThread, OnlyOneFullScreenAdCoversTheScreenAtATime) {
    max().interstitial.displayFailed.Subscribe(
        [&](const std::string&, const MaxErrorInfo& e, const MaxAdInfo&) { Note("max refused " + std::to_string(e.code)); });
    std::shared_ptr<MobileAdsFullScreenAd> second;
    std::mutex adMutex;
    google().LoadAppOpen("ao", [&](std::shared_ptr<MobileAdsFullScreenAd> ad, std::optional<AdError>) {
        std::lock_guard lock(adMutex);
        second = ad;
    });
    max().LoadInterstitial("fa");
    max().ShowInterstitial("nothing-loaded", "p");  // nothing loaded for it
    Run(0.6f);
    ASSERT_TRUE(second);
    max().ShowInterstitial("fa", "p");
    MobileAdsFullScreenAd::Handlers h;
    h.onContentFailedToOpen = [&](const AdError& e) { Note("google refused " + std::to_string(e.code)); };
    second->SetHandlers(h);
    second->Show();
    Run(0.1f);
    EXPECT_EQ(engine::GameObject::FindObjectsOfType<FullScreenAdView>().size(), 1u);
    EXPECT_EQ(Notes(), (std::vector<std::string>{"max refused 2", "google refused 3"}));
    EXPECT_TRUE(second->CanShowAd());  // a refused ad stays for later
}

TEST_F(SimulatedSdkThread, ANetworkThatCallsBackTwiceReportsLoadsClosesAndRewardsTwice) {
    settings.max.duplicateCallbackRate = 1;
    AdNetworks::Current().Configure(settings);
    max().rewarded.loaded.Subscribe([&](const std::string&, const MaxAdInfo&) { Note("loaded"); });
    max().rewarded.receivedReward.Subscribe([&](const std::string&, const MaxReward&, const MaxAdInfo&) { Note("reward"); });
    max().rewarded.hidden.Subscribe([&](const std::string&, const MaxAdInfo&) { Note("hidden"); });
    max().LoadRewardedAd("rw");
    Run(0.6f);
    max().ShowRewardedAd("rw", "p");
    Run(3.2f);
    ASSERT_TRUE(Click("btnCloseAd"));
    Run(2);  // the second calls come 1.5 s after the first
    EXPECT_EQ(Count("loaded"), 2);
    EXPECT_EQ(Count("reward"), 2);
    EXPECT_EQ(Count("hidden"), 2);
}

TEST_F(SimulatedSdkThread, BannersAppearOnlyWithAnAdAndPayOncePerAdOnScreen) {
    max().banner.loaded.Subscribe([&](const std::string&, const MaxAdInfo&) { Note("loaded"); });
    max().banner.revenuePaid.Subscribe([&](const std::string&, const MaxAdInfo&) { Note("paid"); });
    max().CreateBanner("bn", MaxSdk::ViewPosition::BottomCenter);
    max().ShowBanner("bn");
    Run(0.1f);
    EXPECT_FALSE(Shown("AdBanner"));  // wanted, but nothing to show yet
    Run(0.5f);
    ASSERT_TRUE(Shown("AdBanner"));
    const engine::Rect r = engine::RectTransform::ScreenRectOf(engine::GameObject::Find("AdBanner"));
    const float d = AdScreen::Density();
    EXPECT_NEAR(r.width, 320 * d, 1);
    EXPECT_NEAR(r.y, 0, 1);  // at the bottom, centred
    EXPECT_NEAR(r.x + r.width / 2, engine::Screen::width() / 2.0f, 1);
    // The network's tag reads inside the banner, clear of the action button.
    const engine::Rect tag = engine::RectTransform::ScreenRectOf(engine::GameObject::Find("txtAdNetwork"));
    const engine::Rect action = engine::RectTransform::ScreenRectOf(engine::GameObject::Find("AdAction"));
    EXPECT_TRUE(tag.x >= r.x && tag.y >= r.y && tag.x + tag.width <= r.x + r.width && tag.y + tag.height <= r.y + r.height);
    EXPECT_LE(tag.x + tag.width, action.x);
    max().HideBanner("bn");
    max().ShowBanner("bn");
    Run(0.1f);
    EXPECT_EQ(Count("paid"), 1);  // the same ad shown again pays no second time
    Run(10.5f);                   // the network refreshes its banners
    EXPECT_EQ(Count("loaded"), 2);
    EXPECT_EQ(Count("paid"), 2);

    auto rect = google().CreateMediumRectangle("mrec", {100, 50});
    rect->LoadAd();
    Run(0.6f);
    const engine::Rect m = engine::RectTransform::ScreenRectOf(engine::GameObject::Find("AdMrec"));
    EXPECT_NEAR(m.x, 100 * d, 1);  // its top-left corner, from the screen's top left
    EXPECT_NEAR(engine::Screen::height() - (m.y + m.height), 50 * d, 1);
    EXPECT_NEAR(m.width, 300 * d, 1);
    rect->Destroy();
    Run(0.1f);
    EXPECT_FALSE(Shown("AdMrec"));
}

TEST_F(SimulatedSdkThread, ANativeAdCountsOneImpressionAndEveryTapOnItsViews) {
    std::shared_ptr<MobileAdsNativeAd> ad;
    std::mutex adMutex;
    google().LoadNative("na", [&](std::shared_ptr<MobileAdsNativeAd> loaded, std::optional<AdError>) {
        std::lock_guard lock(adMutex);
        ad = loaded;
    });
    Run(0.6f);
    ASSERT_TRUE(ad);
    EXPECT_FALSE(ad->headline().empty());
    MobileAdsNativeAd::Handlers h;
    h.onImpressionRecorded = [&] { Note("impression"); };
    h.onPaid = [&](const AdValue&) { Note("paid"); };
    h.onClicked = [&] { Note("clicked"); };
    ad->SetHandlers(h);
    engine::GameObject* canvas = AdNetworks::Current().screen().ViewLayer();
    engine::GameObject* headline = engine::GameObject::Create("Headline", canvas->transform());
    engine::GameObject* body = engine::GameObject::Create("Body", canvas->transform());
    ad->Register(MobileAdsNativeAd::Asset::Headline, headline);
    ad->Register(MobileAdsNativeAd::Asset::Body, body);
    engine::PointerEventData e;
    headline->GetComponent<NativeAdClickArea>()->OnPointerClick(e);
    body->GetComponent<NativeAdClickArea>()->OnPointerClick(e);
    Run(0.1f);
    ad->Destroy();
    headline->GetComponent<NativeAdClickArea>()->OnPointerClick(e);  // gone: no more callbacks
    Run(0.1f);
    EXPECT_EQ(Notes(), (std::vector<std::string>{"impression", "paid", "clicked", "clicked"}));
}

}  // namespace
}  // namespace services
