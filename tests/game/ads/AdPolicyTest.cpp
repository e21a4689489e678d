/*
 * Puts ad requests to the AdsManager front end with a recording back-end behind it, so that the
 * outcome follows from configuration, timing and switches rather than from a network's answers.
 * Start stores the configuration texts, creates the manager, plugs in the FakeCore and gathers the
 * interstitial status messages in statuses. A case then sets up its conditions, asks for an ad and
 * compares the show counters, the completion callback and the messages. The fake reports no events
 * itself: a closed ad or an earned reward is played by setting a static flag of AdsManager and
 * running a few frames.
 */
#include <gtest/gtest.h>

#include <thread>
#include <vector>

#include "engine/data/LogCapture.h"
#include "game/ads/AdsCore.h"
#include "game/ads/CallAdsManager.h"
#include "game/common/Brask_Event.h"
#include "services/analytics/AnalyticsService.h"
#include "tests/game/ads/AdsFixture.h"

namespace game::testing {
namespace {

// A back-end whose readiness the test sets and whose shows it records.
class FakeCore : public AdsCore {
public:
    // Ready unless a test clears the flag, so a refusal with both left true comes from the front
    // end.
    bool fa = true, rw = true;
    // These only grow while the fake lives; a test that asks repeatedly compares with the value
    // before the request.
    int faShows = 0, rwShows = 0;
    void InitStats(const NetworkInfor&) override {}
    void InitializeMediation(bool, bool, bool, bool, bool) override {}
    void InitializeFAAds() override {}
    bool IsFAReady() override { return fa; }
    void ShowFA() override { ++faShows; }
    void InitializeRWAds() override {}
    bool IsRWReady() override { return rw; }
    void ShowRewarded() override { ++rwShows; }
    void InitializeBNAds() override {}
    bool IsBNReady() override { return true; }
    void ShowBanner() override {}
    void HiddenBanner() override {}
    void DestroyBanner() override {}
    void InitializeAOAds() override {}
    // Answering no gives the front end no app-open ad to put over a test that is about another
    // format.
    bool IsAOReady() override { return false; }
    void ShowOpenApp() override {}
    void InitializeMRECAds() override {}
    bool IsMRECReady() override { return true; }
    void ShowMrec(engine::RectTransform*, engine::Camera*) override {}
    void ShowMrec(engine::RectTransform*) override {}
    engine::Vector2 GetMrecSize() override { return {}; }
    void HiddenMrec() override {}
    void DestroyMrec() override {}
    void UpdateMrecPos(engine::RectTransform*, engine::Camera*) override {}
    void UpdateMrecPos(engine::RectTransform*) override {}
};

// The front end alone, with the policy given and a recorded back-end.
class AdPolicy : public AdsTest {
protected:
    void Start(const nlohmann::json& ads) {
        // SetUp selected InitNetType::AtCreation, so both texts are stored before the component is
        // added. The network record is an empty object, whose fields keep their defaults, so no ad
        // unit ids are configured.
        NetConfigsSO::Ins().adsConfigsAndroid.text = ads.dump();
        NetConfigsSO::Ins().dataNetworkAndroid.text = "{}";
        m = engine::GameObject::Create("AdsManager")->AddComponent<AdsManager>();
        core = engine::GameObject::Create("Core")->AddComponent<FakeCore>();
        m->AdsCoreIns = core;
        // The event is static and the listener captures this, so the id is kept for removing it.
        // Messages sent while the manager was being created are not recorded, because the listener
        // comes after it.
        listener = Brask_Event::Common::FA_UpdateStatus.AddListener([this](const std::string& s) { statuses.push_back(s); });
    }
    void TearDown() override {
        // The listener must go before the fixture does, or a later message would be pushed into a
        // destroyed vector.
        Brask_Event::Common::FA_UpdateStatus.RemoveListener(listener);
        AdsTest::TearDown();
    }
    // Matches a part of the message, since the full text also carries measured times that differ
    // from run to run.
    bool Said(const std::string& part) const {
        for (const std::string& s : statuses)
            if (s.find(part) != std::string::npos) return true;
        return false;
    }
    // The interstitial shown last closes, as a back-end reports it.
    void CloseInterstitial() {
        // The flag stands for the back-end's report; the front end acts on it during a frame, so
        // the completion callback has run only after these 0.05 s, about three frames.
        AdsManager::isFAHidden = true;
        Run(0.05f);
    }

public:  // the cases of a table reach them too
    // The lambdas in the table get an AdPolicy&, and C++ would refuse them protected members
    // through a base class reference.
    AdsManager* m = nullptr;
    FakeCore* core = nullptr;
    std::vector<std::string> statuses;
    int listener = 0;
};

// Changes the wait of the placement at index 0 only, which is "game_over"; "free_for_all" keeps
// its wait of 0 s. The decrease and the minimum belong to the whole format.
nlohmann::json Policy(float timeShow, float decrease, float minimum) {
    nlohmann::json ads = AllFormatsOn();
    ads["interstitial"]["minTimeInterstitialShow"] = minimum;
    ads["interstitial"]["decreaseInterTPI"] = decrease;
    ads["interstitial"]["posInfos"][0]["timeShow"] = timeShow;
    return ads;
}

// The interval is the placement's wait less the decrease for each interstitial counted, but not
// below the minimum. With 40, 5 and 20, a count of 3 gives 40 - 15 = 25 s, a count of 10 gives -10
// and is raised to 20 s, and a count of 0 leaves 40 s. The times since the last ad lie just below
// or above those limits.
TEST_F(AdPolicy, TheIntervalShrinksWithTheCountDownToItsMinimumAndCountsFromTheLastClose) {
    struct Case {
        int count;
        float sinceLastAd;
        bool shown;
        const char* interval;
    } cases[] = {{3, 24, false, "Interval: 25"}, {3, 25.5f, true, ""}, {10, 19.5f, false, "Interval: 20"},
                 {10, 20.5f, true, ""}, {0, 39.5f, false, "Interval: 40"}};
    Start(Policy(40, 5, 20));
    // Moves the clock far enough that LastTimeAd stays positive in each row: the longest reach
    // back is 39.5 s, which gives about 20.5.
    Run(60);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.count);
        SCOPED_TRACE(c.sinceLastAd);
        // Written straight to the store under the key the front end counts in; the next request
        // has to pick the new value up without a restart.
        engine::PlayerPrefs::SetInt("Interstitial count", c.count);
        m->LastTimeAd = engine::Time::realtimeSinceStartup() - c.sinceLastAd;
        statuses.clear();
        // One fake serves the whole table, so the row looks at the increase and not at the total.
        const int shows = core->faShows;
        int done = 0;
        AdsManager::ShowInterstitial("game_over", [&] { ++done; });
        EXPECT_EQ(core->faShows - shows, c.shown ? 1 : 0);
        if (c.shown) {
            EXPECT_EQ(done, 0);  // runs when the ad has closed
            EXPECT_EQ(AdsManager::LastInterstitialPos, "game_over");
            CloseInterstitial();
        } else {
            EXPECT_TRUE(Said("Request game_over => Delta time: ")) << statuses.front();
            EXPECT_TRUE(Said(c.interval)) << statuses.front();
        }
        // Holds on both paths: a refused request has called back before ShowInterstitial returned,
        // a shown one during CloseInterstitial.
        EXPECT_EQ(done, 1);
        // The callback is given up once it has run, so a repeated report finds nothing to
        // complete.
        CloseInterstitial();  // a second report changes nothing
        EXPECT_EQ(done, 1);
    }
}

// A caller waits for its callback to go on with the game, so a refusal has to complete too. Each
// row breaks one condition, through the configuration, a static switch or the back-end, and names
// the message expected for it. "Not ready" still reads "Success request", because the policy
// agreed and only the back-end had no ad. The last row is the contrast: a break ad that is shown.
TEST_F(AdPolicy, EveryRefusedRequestCompletesAtOnceAndSaysWhy) {
    struct Case {
        const char* what;
        std::function<void(AdPolicy&, nlohmann::json&)> setUp;
        const char* pos;
        const char* said;
        bool shown;
    } cases[] = {
        {"placement unknown", {}, "nowhere", "Request nowhere => Struct ads ignore", false},
        {"placement switched off", [](AdPolicy&, nlohmann::json& j) { j["interstitial"]["posInfos"][0]["isShow"] = false; },
         "game_over", "Request game_over => Struct ads ignore", false},
        {"interstitials off", [](AdPolicy&, nlohmann::json& j) { j["interstitial"]["isEnable"] = false; }, "game_over",
         "Request game_over => Set off", false},
        {"developer switch", [](AdPolicy&, nlohmann::json&) { AdsManager::ignoreInterstitial = true; }, "game_over",
         "Request game_over => Ignore by script editor", false},
        {"not ready", [](AdPolicy& t, nlohmann::json&) { t.core->fa = false; }, "free_for_all",
         "Request free_for_all => Success request || Ready: False", false},
        {"no back-end", [](AdPolicy& t, nlohmann::json&) { t.m->AdsCoreIns = nullptr; }, "free_for_all", "AdsCore null",
         false},
        {"break ads skip the placement rules", {}, AdsManager::kBreakAdsPos, "Ready: True", true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        nlohmann::json ads = Policy(40, 0, 0);
        Start(ads);
        // Rows written with {} hold an empty std::function, and calling one would throw
        // std::bad_function_call.
        if (c.setUp) {
            c.setUp(*this, ads);
            // Loads the configuration again, as setUp may have edited the JSON after Start had
            // already used it. For rows that changed an object or a switch instead, this loads the
            // same settings once more.
            AdsManager::InitAdsConfig(ads.dump());
        }
        // With 0 s since the last ad, "game_over" would be refused by its 40 s wait in any case;
        // the expected message therefore proves which rule answered first. "free_for_all" waits 0
        // s and gets past the interval.
        m->LastTimeAd = engine::Time::realtimeSinceStartup();  // an ad just closed
        int done = 0;
        AdsManager::ShowInterstitial(c.pos, [&] { ++done; });
        EXPECT_TRUE(Said(c.said));
        EXPECT_EQ(core->faShows, c.shown ? 1 : 0);
        // The shown ad is not closed in this test, so its callback is still outstanding.
        EXPECT_EQ(done, c.shown ? 0 : 1);
        // A static switch outlives the manager and would make the following rows refuse for the
        // wrong reason.
        AdsManager::ignoreInterstitial = false;
        // The next row's Start creates a new manager and a new fake, so the old pair is destroyed
        // first and a few frames run before going on.
        engine::GameObject::Destroy(m->gameObject());
        engine::GameObject::Destroy(core->gameObject());
        Run(0.05f);
        // Start overwrites listener with a new id. Without this removal the old listener would
        // stay and each message would be recorded twice.
        Brask_Event::Common::FA_UpdateStatus.RemoveListener(listener);
        statuses.clear();
    }
}

// With every interval at 0 only the ad still open can stand in the way. The second request is
// completed at once and does not disturb the first one's callback, which waits for the close.
TEST_F(AdPolicy, OneInterstitialAtATime) {
    Start(Policy(0, 0, 0));
    int first = 0, second = 0;
    AdsManager::ShowInterstitial("free_for_all", [&] { ++first; });
    AdsManager::ShowInterstitial("free_for_all", [&] { ++second; });  // the first has not closed yet
    EXPECT_EQ(core->faShows, 1);
    EXPECT_EQ(second, 1);
    CloseInterstitial();
    EXPECT_EQ(first, 1);
    // An empty callback is allowed; the point here is that closing the first ad frees the way for
    // a new one.
    AdsManager::ShowInterstitial("free_for_all", {});
    EXPECT_EQ(core->faShows, 2);
}

// Follows one reward callback through its life: refused while no video is ready, held while the
// video runs, paid on the first report and then dropped. A refusal returns false and raises
// rewardNotReadyAction, which the game can answer with a popup.
TEST_F(AdPolicy, ARewardIsPaidOnlyOnceAndOnlyWhenEarned) {
    Start(AllFormatsOn());
    int notReady = 0, paid = 0;
    const int popup = CallAdsManager::rewardNotReadyAction.AddListener([&] { ++notReady; });
    core->rw = false;
    EXPECT_FALSE(CallAdsManager::ShowRewardVideo("free_cash", [&] { ++paid; }));
    EXPECT_EQ(notReady, 1);
    EXPECT_EQ(core->rwShows, 0);

    core->rw = true;
    EXPECT_TRUE(CallAdsManager::ShowRewardVideo("free_cash", [&] { ++paid; }));
    EXPECT_EQ(AdsManager::LastRewardedPos, "free_cash");
    Run(1);
    EXPECT_EQ(paid, 0);  // closed early: nothing
    // Set by hand in place of the back-end's report; the payment is made in one of the next
    // frames.
    AdsManager::isGetReward = true;
    Run(0.05f);
    AdsManager::isGetReward = true;  // a network that reports the reward twice
    Run(0.05f);
    EXPECT_EQ(paid, 1);

    AdsManager::ignoreReward = true;  // the developer switch pays without an ad
    core->rw = false;
    // Paid before the call returns, with no frame run in between. Readiness is not consulted,
    // which is why notReady stays at 1 although rw is false.
    EXPECT_TRUE(CallAdsManager::ShowRewardVideo("free_gem", [&] { ++paid; }));
    EXPECT_EQ(paid, 2);
    EXPECT_EQ(notReady, 1);
    // The event is static and the listener refers to a local variable, so it has to be removed
    // before the test returns.
    CallAdsManager::rewardNotReadyAction.RemoveListener(popup);
}

TEST_F(AdPolicy, WithAdsSwitchedOffEverythingIsOffAndNothingIsShown) {
    // Set before Start so that the manager is created with ads off. The fake still says ready for
    // interstitials, rewarded videos and the rectangle, so those refusals are the front end's own.
    // The base TearDown restores the setting.
    NetConfigsSO::Ins().adsEnabled = false;
    Start(AllFormatsOn());
    int done = 0;
    AdsManager::ShowInterstitial("free_for_all", [&] { ++done; });
    EXPECT_EQ(done, 1);
    EXPECT_TRUE(Said("Request free_for_all => Set off"));
    EXPECT_FALSE(AdsManager::IsRewardedReady());
    EXPECT_FALSE(AdsManager::ShowRewardVideo("free_cash", {}));
    EXPECT_FALSE(AdsManager::IsMrecReady());
    EXPECT_FALSE(AdsManager::IsNativeAble());
    EXPECT_EQ(core->faShows + core->rwShows, 0);
}

// The first rewarded attempt fails on two counts, the manual start not being set up and the format
// being off, yet reports the setup; so that check comes first. Once IsInitRWManually is set, the
// second attempt gets as far as the disabled format.
TEST_F(AdPolicy, ManualStartsAreRefusedWithTheirReason) {
    nlohmann::json ads = AllFormatsOn();
    ads["rewarded"]["isEnable"] = false;
    Start(ads);
    std::vector<std::string> rw;
    const int l = Brask_Event::Common::RW_UpdateStatus.AddListener([&](const std::string& s) { rw.push_back(s); });
    AdsManager::InitInterstitialManually();
    AdsManager::InitRewardManually();
    NetConfigsSO::Ins().IsInitRWManually = true;
    AdsManager::InitRewardManually();
    Brask_Event::Common::RW_UpdateStatus.RemoveListener(l);
    EXPECT_TRUE(Said("Reject init FA manually, please check setup"));
    EXPECT_EQ(rw, (std::vector<std::string>{"Reject init RW manually, please check setup",
                                            "Reject init RW manually, RW is not enable"}));
}

// GetNativeInfo returns the ad unit ids and the placement as a pair of pointers, and each can be
// null alone. "a" and "b" have the indexes 0 and 1, while the network record lists ids for index 0
// only, so "b" comes back without ids and the unknown "c" without a placement.
TEST_F(AdPolicy, NativePlacementsMatchTheirWaterfallByIndex) {
    nlohmann::json ads = AllFormatsOn();
    ads["native"]["posInfos"] = {{{"isEnable", true}, {"pos", "a"}}, {{"isEnable", true}, {"pos", "b"}}};
    Start(ads);
    AdsManager::InitDataNetwork(Network(1).dump());  // one waterfall only
    auto [ids, place] = AdsManager::GetNativeInfo("a");
    ASSERT_TRUE(ids && place);
    EXPECT_EQ(ids->idHighPrice, "na-hi");
    EXPECT_EQ(place->pos, "a");
    EXPECT_EQ(AdsManager::GetNativeInfo("b").first, nullptr);  // no waterfall at index 1
    EXPECT_EQ(AdsManager::GetNativeInfo("c").second, nullptr);
}

TEST_F(AdPolicy, CountersAreStoredAndSentAsUserProperties) {
    Start(AllFormatsOn());
    // Each call adds one to the stored number. SetUp emptied the store and installed a new
    // analytics service, so the counts start from 0; the user property carries the number as text.
    AdsManager::SetInterstitialCount();
    AdsManager::SetInterstitialCount();
    AdsManager::SetRewardCount();
    EXPECT_EQ(AdsManager::GetInterstitialCount(), 2);
    EXPECT_EQ(engine::PlayerPrefs::GetInt("Interstitial count"), 2);
    EXPECT_EQ(AdsManager::GetRewardCount(), 1);
    EXPECT_EQ(services::AnalyticsService::Current().UserProperty("inter_count"), "2");
    EXPECT_EQ(services::AnalyticsService::Current().UserProperty("reward_count"), "1");
}

// Back-ends post from their SDK threads; the front end runs those callbacks on the main thread,
// one a frame, and none while a full-screen ad covers the screen.
TEST_F(AdPolicy, PostedCallbacksRunOnTheMainThreadOneAFrameThread) {
    Start(AllFormatsOn());
    std::vector<std::thread::id> ranOn;
    std::thread sdk([&] {
        for (int i = 0; i < 3; ++i) AdsManager::AdsEnqueueCallback([&] { ranOn.push_back(std::this_thread::get_id()); });
    });
    // Joining first means that all three callbacks are queued before a frame runs, and that the
    // other thread is gone when ranOn is filled.
    sdk.join();
    services::AdNetworks::Current().screen().Cover();
    Run(0.1f);
    EXPECT_TRUE(ranOn.empty());
    services::AdNetworks::Current().screen().Uncover();
    // Single frames instead of Run, because the test counts one callback for each frame.
    world.Frame(1.0f / 60);
    EXPECT_EQ(ranOn.size(), 1u);
    world.Frame(1.0f / 60);
    world.Frame(1.0f / 60);
    ASSERT_EQ(ranOn.size(), 3u);
    for (std::thread::id id : ranOn) EXPECT_EQ(id, std::this_thread::get_id());
}

}  // namespace
}  // namespace game::testing
