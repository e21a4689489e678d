/*
 * Runs the ad front end on the simulated networks, from the first load to the callback the game
 * receives. Most tests run once for each back-end: the parameter goes into the network record
 * through Start, and sim and Requests look at the same network. They act through AdsManager or
 * CallAdsManager, step time, and read the result from the request history, the analytics events
 * and the objects on the screen. The plain AdsTest cases at the end cover particular start-ups,
 * such as ads being off from the beginning.
 */
#include <gtest/gtest.h>

#include "engine/core/Input.h"
#include "engine/ui/RectTransform.h"
#include "game/ads/AdmobMediation.h"
#include "game/ads/CallAdsManager.h"
#include "game/ads/MRECObject.h"
#include "game/ads/MaxMediation.h"
#include "game/common/Brask_SETUP.h"
#include "game/scenes/AdsUiBuilder.h"
#include "game/scenes/UiFactory.h"
#include "services/ads/MaxSdk.h"
#include "services/ads/MobileAds.h"
#include "services/analytics/AnalyticsService.h"
#include "tests/game/ads/AdsFixture.h"

namespace game::testing {
namespace {

using services::AdFormat;

// The front end on each back-end in turn: 0 MAX, 1 Google.
class MediationThread : public AdsTest, public ::testing::WithParamInterface<int> {
protected:
    bool google() const { return GetParam() == NetworkInfor::kAdmob; }
    const char* network() const { return google() ? "admob" : "max"; }
    // For changing a network that is already running; edits to networks count only until StartAds
    // hands them over.
    services::SimNetwork& sim() {
        auto& n = services::AdNetworks::Current();
        return google() ? n.mobileAds().network() : n.max().network();
    }
    AdsManager* Start(const nlohmann::json& ads = AllFormatsOn()) { return StartAds(ads, Network(GetParam())); }
    int Requests(AdFormat format) { return history().Requests(network(), format); }
    // Analytics events of that name, with that text parameter when one is given.
    int Events(const std::string& name, const std::string& param = "", const std::string& value = "") {
        // An event adds at most one, even if several of its parameters match; without a parameter
        // name the event's name is enough.
        int n = 0;
        for (const services::AnalyticsEvent& e : services::AnalyticsService::Current().Recent()) {
            if (e.name != name) continue;
            bool match = param.empty();
            for (const services::AnalyticsParameter& p : e.params)
                if (p.name == param) match = match || p.value == services::AnalyticsValue(value);
            n += match;
        }
        return n;
    }
};

// Follows one interstitial through its whole cycle: while it is up, sound and game time stand
// still; after the close both return, the callback runs once, the interval starts and the next
// load goes out.
TEST_P(MediationThread, AnInterstitialShowsClosesCompletesOnceAndTheNextOneLoads) {
    AdsManager* m = Start();
    ASSERT_TRUE(RunUntil([] { return AdsManager::IsInterstitialReady(); }, 3));
    int done = 0;
    AdsManager::ShowInterstitial("free_for_all", [&] { ++done; });
    EXPECT_TRUE(Covered());
    EXPECT_TRUE(engine::AudioListener::pause);
    EXPECT_EQ(engine::Time::timeScale(), 0);
    EXPECT_FALSE(AdsManager::ShowRewardVideo("free_cash", {}));  // never two full-screen ads at once
    Run(1);
    EXPECT_FALSE(Click("btnCloseAd"));  // not before its countdown
    // 1 s has passed already, so this makes 2.2 s in all, just over the 2 s countdown.
    ASSERT_TRUE(WatchAndClose(1.2f));
    const float closedAt = engine::Time::realtimeSinceStartup();
    ASSERT_TRUE(RunUntil([&] { return done == 1; }, 1));
    EXPECT_FALSE(engine::AudioListener::pause);
    EXPECT_EQ(engine::Time::timeScale(), 1);
    // closedAt is read after the 0.2 s that WatchAndClose runs past the click, hence the
    // tolerance.
    EXPECT_NEAR(m->LastTimeAd, closedAt, 0.2f);  // the interval counts from here
    EXPECT_TRUE(RunUntil([] { return AdsManager::IsInterstitialReady(); }, 2));
    EXPECT_EQ(Requests(AdFormat::Interstitial), 2);
    // A lower limit, since the filter names no format and other formats may log the same event.
    EXPECT_GE(Events("ad_request", "is_load", "1"), 2);
    EXPECT_EQ(Events(services::AnalyticsService::kEventAdImpression, "placement", "free_for_all"), 1);
    EXPECT_EQ(done, 1);
    EXPECT_EQ(AdsManager::GetInterstitialCount(), google() ? 0 : 1);  // MAX counts from its revenue
}

// A network that calls back twice, the second time 1.5 s later: the late reward of a video
// watched to the end arrives while the next one is on the screen, which is closed early.
TEST_P(MediationThread, ARewardedVideoPaysOnlyWhenWatchedToTheEndAndOnlyOnce) {
    networks.mobileAds.duplicateCallbackRate = networks.max.duplicateCallbackRate = 1;
    Start();
    int paid[3] = {0, 0, 0};
    // A rewarded video lasts 3 s here, so only the middle one is watched to its end. Its repeated
    // callback comes about 1.5 s later, during the third.
    const float watched[3] = {1.0f, 3.3f, 1.5f};
    for (int i = 0; i < 3; ++i) {
        SCOPED_TRACE(i);
        ASSERT_TRUE(RunUntil([] { return AdsManager::IsRewardedReady(); }, 3));
        // Each video pays into its own slot, so a late reward credited to the wrong one shows up
        // in paid[2].
        ASSERT_TRUE(CallAdsManager::ShowRewardVideo("free_cash", [&paid, i] { ++paid[i]; }));
        ASSERT_TRUE(WatchAndClose(watched[i]));
    }
    // Gives the remaining repeated callbacks time to arrive before the totals are checked.
    Run(3);
    EXPECT_EQ(paid[0], 0);
    EXPECT_EQ(paid[1], 1);
    EXPECT_EQ(paid[2], 0);
    ASSERT_TRUE(RunUntil([] { return AdsManager::IsRewardedReady(); }, 3));
    // The count is not the number of rewards given: on MAX it is 3, although only one video paid
    // the player.
    EXPECT_EQ(AdsManager::GetRewardCount(), google() ? 0 : 3);  // MAX counts every paid video
}

TEST_P(MediationThread, LoadsThatFailAreTriedAgainAfterAGrowingDelay) {
    networks.mobileAds.fillRate = networks.max.fillRate = 0;
    nlohmann::json ads = AllFormatsOn();
    ads["rewarded"]["isEnable"] = ads["openApp"]["isEnable"] = ads["banner"]["isEnable"] = ads["mrec"]["isEnable"] = false;
    Start(ads);
    // Started at about 0.1 s, each answer 0.5 s later; then 2, 4, 8 s of waiting.
    struct Moment {
        float at;
        int requests;
    } moments[] = {{0.3f, 1}, {2.4f, 1}, {2.9f, 2}, {6.9f, 2}, {7.4f, 3}, {15.2f, 3}};
    float now = 0;
    // The moments are measured from the start, so each step runs just the difference. The first
    // load fails at about 0.6 s, the second goes out at 2.6 s and fails at 3.1 s, the third goes
    // out at 7.1 s and fails at 7.6 s, and the fourth is due at about 15.6 s. The checks fall
    // close around those times.
    for (const Moment& mo : moments) {
        Run(mo.at - now);
        now = mo.at;
        EXPECT_EQ(Requests(AdFormat::Interstitial), mo.requests) << mo.at;
    }
    // Changed at 15.2 s, before the fourth request goes out, so that one is filled.
    sim().Adjust([](services::SimNetworkSettings& s) { s.fillRate = 1; });
    ASSERT_TRUE(RunUntil([] { return AdsManager::IsInterstitialReady(); }, 2));
    EXPECT_EQ(Requests(AdFormat::Interstitial), 4);
    // The loaded ad can still be shown; only the load that follows its close will fail.
    sim().Adjust([](services::SimNetworkSettings& s) { s.fillRate = 0; });
    AdsManager::ShowInterstitial("free_for_all", {});
    ASSERT_TRUE(WatchAndClose(2.2f));  // closing loads the next one at once: it fails
    const int afterClose = Requests(AdFormat::Interstitial);
    EXPECT_EQ(afterClose, 5);
    // MAX starts again from 2 s after its success; Google keeps counting (16 s).
    Run(3);
    // The load after the close fails 0.5 s later. With a wait of 2 s, MAX asks again 2.5 s after
    // the close, within the time run here, while Google's 16 s have hardly begun.
    EXPECT_EQ(Requests(AdFormat::Interstitial), google() ? 5 : 6);
}

TEST_P(MediationThread, ANetworkThatNeverAnswersNeverHoldsUpTheGame) {
    networks.mobileAds.neverAnswerRate = networks.max.neverAnswerRate = 1;
    Start();
    int popups = 0;
    const int l = CallAdsManager::rewardNotReadyAction.AddListener([&] { ++popups; });
    const int frames = engine::Time::frameCount();
    Run(10);
    // 10 s at 60 steps a second: each frame was completed although no load was answered.
    EXPECT_EQ(engine::Time::frameCount() - frames, 600);
    EXPECT_GT(Requests(AdFormat::Interstitial), 0);
    EXPECT_FALSE(AdsManager::IsInterstitialReady());
    int done = 0;
    AdsManager::ShowInterstitial("free_for_all", [&] { ++done; });
    EXPECT_EQ(done, 1);
    // Adds 10 rather than 1, so a reward paid by mistake could not pass for the interstitial's
    // completion.
    EXPECT_FALSE(CallAdsManager::ShowRewardVideo("free_cash", [&] { done += 10; }));
    EXPECT_EQ(popups, 1);
    EXPECT_EQ(done, 1);
    EXPECT_FALSE(Covered());
    CallAdsManager::rewardNotReadyAction.RemoveListener(l);
}

TEST_P(MediationThread, AFormatWithoutAnAdUnitIdIsNeverAskedFor) {
    nlohmann::json net = Network(GetParam());
    // Emptied in both records, so the same test serves either back-end.
    net["maxInforIns"]["idFA"] = "";
    net["admobInforIns"]["idFA"] = "";
    StartAds(AllFormatsOn(), net);
    Run(3);
    EXPECT_EQ(Requests(AdFormat::Interstitial), 0);
    // Proves that the back-end did start, so the zero for interstitials is due to the missing id.
    EXPECT_GT(Requests(AdFormat::Rewarded), 0);
    EXPECT_FALSE(AdsManager::IsInterstitialReady());
    int done = 0;
    AdsManager::ShowInterstitial("free_for_all", [&] { ++done; });
    EXPECT_EQ(done, 1);
}

TEST_P(MediationThread, TheBannerShowsOnceLoadedAndHides) {
    Start();
    AdsManager::ShowBanner();  // asked before the back-end has started: it still comes
    ASSERT_TRUE(RunUntil([] { return engine::GameObject::Find("AdBanner") != nullptr; }, 3));
    const engine::Rect r = engine::RectTransform::ScreenRectOf(engine::GameObject::Find("AdBanner"));
    // The configuration names no banner position, so this is the default: centred across the
    // screen, with y at 0.
    EXPECT_NEAR(r.y, 0, 1);
    EXPECT_NEAR(r.x + r.width / 2, engine::Screen::width() / 2.0f, 1);
    AdsManager::HideBanner();
    Run(0.1f);
    EXPECT_EQ(engine::GameObject::Find("AdBanner"), nullptr);
}

TEST_P(MediationThread, AScreensMediumRectangleCoversItsSlotWhileTheScreenIsUp) {
    Start();
    engine::GameObject* canvas = UiFactory::Canvas("ScreenCanvas", *engine::SceneManager::GetActiveScene(), 0);
    MRECObject* slot = AdsUiBuilder::MrecSlot(canvas, "game_over", {1, 0.5f}, false);
    Run(2);  // the back-end has started (and MAX made its rectangle)
    slot->ShowMREC();
    ASSERT_TRUE(RunUntil([] { return engine::GameObject::Find("AdMrec") != nullptr; }, 3));
    const engine::Rect ad = engine::RectTransform::ScreenRectOf(engine::GameObject::Find("AdMrec"));
    // The network draws its rectangle apart from the game's layout, so the two are compared in
    // screen coordinates with 2 units of tolerance.
    const engine::Rect place = slot->content->screenRect();
    EXPECT_NEAR(ad.x, place.x, 2);
    EXPECT_NEAR(ad.y, place.y, 2);
    EXPECT_NEAR(ad.width, place.width, 2);
    EXPECT_NEAR(ad.x + ad.width, engine::Screen::width(), 2);  // against the screen's right edge
    EXPECT_EQ(AdsManager::ScreenName, "game_over");
    // Takes the rectangle down on both back-ends, whatever its name suggests.
    CallAdsManager::HideMRECApplovin();
    Run(0.1f);
    EXPECT_EQ(engine::GameObject::Find("AdMrec"), nullptr);
}

TEST_P(MediationThread, SwitchingTheAdsOffTakesEveryFormatAwayAndAsksForNoMore) {
    Start();
    AdsManager::ShowBanner();
    ASSERT_TRUE(RunUntil([] { return AdsManager::IsRewardedReady() && engine::GameObject::Find("AdBanner"); }, 3));
    AdsManager::SetAdsEnabled(false);
    Run(0.1f);
    EXPECT_EQ(engine::GameObject::Find("AdBanner"), nullptr);
    EXPECT_FALSE(AdsManager::IsRewardedReady());
    EXPECT_FALSE(AdsManager::IsInterstitialReady());
    // Counts the requests of both networks and all formats. The minute that follows gives any
    // reload or retry still waiting time to show itself.
    const int requests = history().Requests();
    Run(60);
    EXPECT_EQ(history().Requests(), requests);
}

// The suffix becomes part of the test's name, which GoogleTest requires to be unique and free of
// spaces and punctuation.
INSTANTIATE_TEST_SUITE_P(BothBackEnds, MediationThread, ::testing::Values(NetworkInfor::kMax, NetworkInfor::kAdmob),
                         [](const ::testing::TestParamInfo<int>& i) { return i.param == 0 ? "Max" : "Google"; });

TEST_F(AdsTest, WithTheAdsOffFromTheStartNoAdIsEverAskedForThread) {
    // Set before StartAds, because the manager is created there. Unlike switching off later, this
    // has to keep both SDKs from being initialised at all, even when a banner is asked for.
    NetConfigsSO::Ins().adsEnabled = false;
    StartAds();
    AdsManager::ShowBanner();
    Run(30);
    EXPECT_EQ(history().Requests(), 0);
    EXPECT_FALSE(services::AdNetworks::Current().max().IsInitialized());
    EXPECT_FALSE(services::AdNetworks::Current().mobileAds().initialized());
}

TEST_F(AdsTest, TheGoogleAdapterOnTestIdsIgnoresTheConfiguredOnesThread) {
    Brask_SETUP::Instance()->useAdmobTestID = true;
    StartAds(AllFormatsOn(), Network(NetworkInfor::kAdmob));
    ASSERT_NE(AdmobMediation::Ins, nullptr);
    EXPECT_EQ(AdmobMediation::Ins->idFA, "test-fa");
    EXPECT_EQ(AdmobMediation::Ins->idRW, "test-rw");
    EXPECT_EQ(AdmobMediation::Ins->idAO, "test-ao");
    EXPECT_EQ(AdmobMediation::Ins->idMrec, "test-bn");  // the rectangle uses the banner's test unit
    // The flag is on a shared instance that the fixture does not save, so the test sets it back
    // itself.
    Brask_SETUP::Instance()->useAdmobTestID = false;
}

TEST_F(AdsTest, OnMaxTheRectangleMayComeFromGoogleAndIsThenReadyAsSoonAsItHasAnIdThread) {
    struct Case {
        bool useAllAdmob;
        bool readyBeforeAnyLoad;
    } cases[] = {{true, true}, {false, false}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.useAllAdmob);
        // Built beside the fixture's world, so time is stepped on fresh and not through Run, which
        // steps world.
        engine::Engine fresh;  // a launch of its own
        // MAX answers only after 5 s, so at 1.5 s its rectangle cannot be ready and at 6.5 s it
        // is. Google keeps its 0.5 s.
        networks.max.latency = {"uniform", 0, 0, 5, 5};  // MAX's rectangle takes long to come
        nlohmann::json net = Network(NetworkInfor::kMax);
        net["type0"]["mrec_UseAllAdmob"] = c.useAllAdmob;
        StartAds(AllFormatsOn(), net);
        fresh.RunFor(1.5f, 1.0f / 60);  // both SDKs have started; MAX's rectangle is still loading
        EXPECT_EQ(AdsManager::IsMrecReady(), c.readyBeforeAnyLoad);
        fresh.RunFor(5, 1.0f / 60);
        EXPECT_TRUE(AdsManager::IsMrecReady());
        networks = QuickNetworks();
    }
}

}  // namespace
}  // namespace game::testing
