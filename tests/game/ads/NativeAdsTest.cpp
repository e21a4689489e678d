#include <gtest/gtest.h>

#include <vector>

#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/ads/NativeUIHeadLine.h"
#include "game/ads/NativeUIManager.h"
#include "game/ads/NativeUIStar.h"
#include "game/scenes/AdsUiBuilder.h"
#include "game/scenes/UiFactory.h"
#include "services/ads/MobileAds.h"
#include "services/analytics/AnalyticsService.h"
#include "tests/game/ads/AdsFixture.h"

namespace game::testing {
namespace {

TEST(NativeUIStar, WholeStarsThenTheFractionThenEmpty) {
    struct Case {
        double rating;
        std::vector<float> fills;
    } cases[] = {{3.6, {1, 1, 1, 0.6f, 0}}, {5, {1, 1, 1, 1, 1}}, {4.5, {1, 1, 1, 1, 0.5f}}, {0, {0, 0, 0, 0, 0}}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.rating);
        const std::vector<float> fills = NativeUIStar::Fills(c.rating, 5);
        ASSERT_EQ(fills.size(), 5u);
        for (size_t i = 0; i < 5; ++i) EXPECT_NEAR(fills[i], c.fills[i], 1e-5f) << i;
    }
}

// One native view, as a screen has it, on the Google SDK's waterfall "na-hi", "na-me", "na-all".
class NativeAdsThread : public AdsTest {
protected:
    NativeUIManager* Start(int reloadTime = 0, bool useAllPrice = false) {
        nlohmann::json ads = AllFormatsOn();
        ads["native"]["posInfos"][0]["reloadTime"] = reloadTime;
        nlohmann::json net = Network(NetworkInfor::kAdmob);
        net["admobInforIns"]["nativeInfos"][0]["isUseAllPrice"] = useAllPrice;
        StartAds(ads, net);
        engine::GameObject* canvas = UiFactory::Canvas("Canvas", *engine::SceneManager::GetActiveScene(), 5);
        NativeUIManager* view = AdsUiBuilder::NativeAdView("NativeView", canvas, {0, 0}, {560, 320});
        engine::Engine::Current()->RunFor(0.3f, 1.0f / 60);  // the SDK has started
        return view;
    }
    int Requests() { return history().Requests("admob", services::AdFormat::Native); }
    int AdRequests(const std::string& isLoad) {
        int n = 0;
        for (const services::AnalyticsEvent& e : services::AnalyticsService::Current().Recent()) {
            if (e.name != "ad_request") continue;
            bool native = false, load = false;
            for (const auto& p : e.params) {
                native = native || p.value == services::AnalyticsValue(std::string("NATIVE"));
                load = load || (p.name == "is_load" && p.value == services::AnalyticsValue(isLoad));
            }
            n += native && load;
        }
        return n;
    }
    std::string Headline(NativeUIManager* view) {
        return view->gameObject()->GetComponentInChildren<NativeUIHeadLine>(true)->gameObject()->GetComponent<engine::Text>()->text;
    }
};

TEST_F(NativeAdsThread, TheWaterfallGoesFromHighToAllPriceAndShowsWhatFilled) {
    networks.mobileAds.units = {{"na-hi", 0, 0}, {"na-me", 0, 0}};
    NativeUIManager* view = Start();
    EXPECT_FALSE(view->ShowingUI());  // hidden until shown
    EXPECT_TRUE(view->Request("intro"));
    EXPECT_FALSE(view->Request("intro"));  // one at a time
    ASSERT_TRUE(RunUntil([&] { return view->IsReady(); }, 5));
    EXPECT_EQ(Requests(), 3);
    EXPECT_EQ(view->_currentId, "na-all");
    EXPECT_EQ(AdRequests("0"), 2);
    EXPECT_EQ(AdRequests("1"), 1);
    EXPECT_TRUE(view->Show());
    EXPECT_TRUE(view->ShowingUI());
    EXPECT_EQ(Headline(view), view->nativeAd()->headline());
}

TEST_F(NativeAdsThread, AWholeWaterfallThatFailsWaitsThenStartsAgainFromTheTop) {
    networks.mobileAds.fillRate = 0;
    NativeUIManager* view = Start();
    view->Request("intro");  // at 0.3 s; three ids, each answered 0.5 s later: the wait starts at about 1.85 s
    Run(1.7f);
    EXPECT_EQ(Requests(), 3);
    EXPECT_TRUE(view->_isWaitingWhenRequestFail);
    EXPECT_FALSE(view->Request("intro"));  // no request while it waits, hidden as it is
    Run(NativeUIManager::kFailedWaterfallPause - 1);
    EXPECT_EQ(Requests(), 3);
    Run(1.1f);
    EXPECT_EQ(Requests(), 4);
    EXPECT_EQ(view->_currentRequestOrder, 0);
}

TEST_F(NativeAdsThread, AShownAdIsReplacedEveryReloadTimeAndOnlyThen) {
    struct Case {
        int reloadTime;
        int requestsIn70s;
        std::vector<services::MobileAdsNativeAd*> ads;
    } cases[] = {{30, 3, {}}, {0, 1, {}}};
    for (Case& c : cases) {
        SCOPED_TRACE(c.reloadTime);
        engine::Engine app;
        NativeUIManager* view = Start(c.reloadTime, true);
        view->Request("intro");
        for (int i = 0; i < 70 * 60; ++i) {
            if (view->IsReady() && !view->ShowingAd()) view->Show();
            if (view->ShowingAd() && (c.ads.empty() || c.ads.back() != view->nativeAd())) c.ads.push_back(view->nativeAd());
            app.Frame(1.0f / 60);
        }
        EXPECT_EQ(Requests(), c.requestsIn70s);
        EXPECT_EQ(static_cast<int>(c.ads.size()), c.requestsIn70s);  // each new one shown as soon as it came
    }
}

TEST_F(NativeAdsThread, FinishingDuringARequestCompletesWhenTheRequestHasEnded) {
    NativeUIManager* view = Start();
    view->Request("intro");
    int completed = 0;
    view->FinishNative(true, [&] { ++completed; });
    EXPECT_FALSE(view->ShowingUI());
    Run(0.3f);
    EXPECT_EQ(completed, 0);
    Run(0.4f);
    EXPECT_EQ(completed, 1);
    EXPECT_FALSE(view->Requesting());
}

TEST_F(NativeAdsThread, AViewWithoutItsPlacementStaysOffForGood) {
    NativeUIManager* view = Start();
    EXPECT_FALSE(view->Request("nowhere"));
    EXPECT_FALSE(view->Show());
    EXPECT_FALSE(view->Request("intro"));  // configured once, by its first request
    Run(2);
    EXPECT_EQ(Requests(), 0);
}

}  // namespace
}  // namespace game::testing
