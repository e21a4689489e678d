/*
 * Drives the native ad view through simulated time and checks what it requests, shows and logs,
 * plus the star fill and the card layout on their own. The threaded tests share one path: the ad
 * settings are edited as JSON, the ads start, a canvas and a view are built, and the engine is
 * stepped while the request history and the analytics events are read back. Time matters
 * throughout, because an answer takes half a second to come and the checks are placed before or
 * after it. The layout test needs no running ads: it builds cards directly and writes product copy
 * into their labels.
 */
#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "game/ads/NativeUIHeadLine.h"
#include "game/ads/NativeUIManager.h"
#include "game/ads/NativeUIStar.h"
#include "game/scenes/AdsUiBuilder.h"
#include "game/scenes/UiFactory.h"
#include "services/ads/AdCreative.h"
#include "services/ads/MobileAds.h"
#include "services/analytics/AnalyticsService.h"
#include "tests/game/ads/AdsFixture.h"

namespace game::testing {
namespace {

// A star's fill is the part of the rating that falls on it, held between 0 and 1: 3.6 gives three
// full stars, 0.6 on the fourth and 0 on the fifth. The cases 0 and 5 cover both ends of the
// range.
TEST(NativeUIStar, WholeStarsThenTheFractionThenEmpty) {
    struct Case {
        double rating;
        std::vector<float> fills;
    } cases[] = {{3.6, {1, 1, 1, 0.6f, 0}}, {5, {1, 1, 1, 1, 1}}, {4.5, {1, 1, 1, 1, 0.5f}}, {0, {0, 0, 0, 0, 0}}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.rating);
        const std::vector<float> fills = NativeUIStar::Fills(c.rating, 5);
        // Stops here on a wrong count, since the loop below indexes five entries.
        ASSERT_EQ(fills.size(), 5u);
        for (size_t i = 0; i < 5; ++i) EXPECT_NEAR(fills[i], c.fills[i], 1e-5f) << i;
    }
}

// One native view, as a screen has it, on the Google SDK's waterfall "na-hi", "na-me", "na-all".
class NativeAdsThread : public AdsTest {
protected:
    // The settings must be changed before StartAds, which is handed the finished JSON, and the
    // view comes after the ads have started. On return the clock has moved on by 0.3 s, so the
    // timings in the tests count from there. With useAllPrice a test can expect one request for
    // each ad instead of a walk through the three ids.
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
    // Counts every id that was asked, so one full waterfall adds three.
    int Requests() { return history().Requests("admob", services::AdFormat::Native); }
    // Counts the logged native ad requests with the given outcome: "0" for an id that gave
    // nothing, "1" for one that loaded. NATIVE is looked for under any parameter name, while the
    // outcome must be in is_load.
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
    // The first two ids are set to give nothing and na-all is left alone, so the expected trail is
    // three requests: two logged with is_load "0" and one with "1".
    networks.mobileAds.units = {{"na-hi", 0, 0}, {"na-me", 0, 0}};
    NativeUIManager* view = Start();
    EXPECT_FALSE(view->ShowingUI());  // hidden until shown
    EXPECT_TRUE(view->Request("intro"));
    EXPECT_FALSE(view->Request("intro"));  // one at a time
    // The rest reads the loaded ad, so there is no point in going on without one.
    ASSERT_TRUE(RunUntil([&] { return view->IsReady(); }, 5));
    EXPECT_EQ(Requests(), 3);
    EXPECT_EQ(view->_currentId, "na-all");
    EXPECT_EQ(AdRequests("0"), 2);
    EXPECT_EQ(AdRequests("1"), 1);
    EXPECT_TRUE(view->Show());
    EXPECT_TRUE(view->ShowingUI());
    EXPECT_EQ(Headline(view), view->nativeAd()->headline());
}

// The waterfall's three failures come at about 0.8, 1.3 and 1.8 s, and after the last one the view
// pauses for kFailedWaterfallPause before it asks the first id again.
TEST_F(NativeAdsThread, AWholeWaterfallThatFailsWaitsThenStartsAgainFromTheTop) {
    networks.mobileAds.fillRate = 0;
    NativeUIManager* view = Start();
    view->Request("intro");  // at 0.3 s; three ids, each answered 0.5 s later: the wait starts at about 1.85 s
    Run(1.7f);
    EXPECT_EQ(Requests(), 3);
    EXPECT_TRUE(view->_isWaitingWhenRequestFail);
    EXPECT_FALSE(view->Request("intro"));  // no request while it waits, hidden as it is
    // The clock stood at 2.0 s, so this ends 1 s after the pause length, about 0.85 s before the
    // wait that began at 1.85 s is over.
    Run(NativeUIManager::kFailedWaterfallPause - 1);
    EXPECT_EQ(Requests(), 3);
    // Crosses the end of the wait by about 0.25 s. That is less than the 0.5 s an answer takes, so
    // exactly one new request is out and the order is still 0.
    Run(1.1f);
    EXPECT_EQ(Requests(), 4);
    EXPECT_EQ(view->_currentRequestOrder, 0);
}

// In 70 s with a reload time of 30 s there is room for the first ad and two replacements, hence 3
// requests. A reload time of 0 means no replacement, so the first ad stays and the count is 1.
TEST_F(NativeAdsThread, AShownAdIsReplacedEveryReloadTimeAndOnlyThen) {
    struct Case {
        int reloadTime;
        int requestsIn70s;
        // Filled in by the loop with the distinct ads seen on screen; it starts empty in both
        // cases.
        std::vector<services::MobileAdsNativeAd*> ads;
    } cases[] = {{30, 3, {}}, {0, 1, {}}};
    for (Case& c : cases) {
        SCOPED_TRACE(c.reloadTime);
        // Each case runs on an engine of its own, created before the ads and the view, and the
        // loop steps that engine frame by frame.
        engine::Engine app;
        NativeUIManager* view = Start(c.reloadTime, true);
        view->Request("intro");
        for (int i = 0; i < 70 * 60; ++i) {
            // Only the first ad needs this call, or one that arrives while nothing is on show.
            if (view->IsReady() && !view->ShowingAd()) view->Show();
            // An ad is recorded when its pointer differs from the last one recorded, so an ad that
            // stays up for many frames counts once.
            if (view->ShowingAd() && (c.ads.empty() || c.ads.back() != view->nativeAd())) c.ads.push_back(view->nativeAd());
            app.Frame(1.0f / 60);
        }
        EXPECT_EQ(Requests(), c.requestsIn70s);
        EXPECT_EQ(static_cast<int>(c.ads.size()), c.requestsIn70s);  // each new one shown as soon as it came
    }
}

// An ad without an icon leaves no empty corner: the headline and the advertiser start where the
// icon would, and move back beside it for the next ad that has one.
TEST_F(NativeAdsThread, WithoutAnIconTheTextsTakeItsCorner) {
    // Reloading each second brings many ads in a short simulated time, so both kinds, with and
    // without an icon, turn up soon.
    NativeUIManager* view = Start(1, true);
    const auto rectOf = [&](const char* name) {
        return engine::RectTransform::ScreenRectOf(view->transform()->FindDeep(name)->gameObject());
    };
    // These edges are measured before the first request, while the card still has the layout it
    // was built with, and serve as the reference for every ad that follows.
    const float iconLeft = rectOf("NativeIcon").x, iconRight = iconLeft + rectOf("NativeIcon").width;
    const float textsRight = rectOf("NativeHeadline").x + rectOf("NativeHeadline").width;
    view->Request("intro");
    bool withIcon = false, without = false;
    services::MobileAdsNativeAd* seen = nullptr;
    // Runs for at most 120 simulated seconds and ends early once both kinds have been checked.
    for (int i = 0; i < 120 * 60 && !(withIcon && without); ++i) {
        if (view->IsReady() && !view->ShowingAd()) view->Show();
        // Checks each newly shown ad once, in the frame where it is first seen.
        if (view->ShowingAd() && view->nativeAd() != seen) {
            seen = view->nativeAd();
            const bool icon = !seen->iconSprite().empty();
            (icon ? withIcon : without) = true;
            SCOPED_TRACE(icon ? "with an icon" : "without an icon");
            EXPECT_EQ(view->transform()->FindDeep("NativeIcon")->gameObject()->activeSelf(), icon);
            if (icon) {
                for (const char* name : {"NativeHeadline", "NativeAdvertiser"}) EXPECT_GE(rectOf(name).x, iconRight) << name;
            } else {
                // The advertiser line moves right up to the icon's left edge. The headline cannot,
                // because the Ad badge sits there, so it is held to a range: past the badge but
                // still left of where the icon ended.
                EXPECT_NEAR(rectOf("NativeAdvertiser").x, iconLeft, 0.5f);
                const engine::Rect badge = rectOf("NativeBadge");
                EXPECT_GE(rectOf("NativeHeadline").x, badge.x + badge.width) << "the headline runs into the Ad badge";
                EXPECT_LT(rectOf("NativeHeadline").x, iconRight) << "the headline leaves the icon's place empty";
            }
            // The right edge stays put in both layouts, so the headline box grows by the freed
            // width instead of sliding left.
            EXPECT_NEAR(rectOf("NativeHeadline").x + rectOf("NativeHeadline").width, textsRight, 0.5f);
        }
        Run(1.0f / 60);
    }
    EXPECT_TRUE(withIcon && without) << "the simulated network serves both kinds";
}

// The callback waits for the outstanding answer, due 0.5 s after the request: at 0.3 s it has not
// run, at 0.7 s it has run once. A second id could not have answered before 1.0 s, so the
// waterfall does not go on after the finish. The view itself is hidden at once.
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
    // Long enough for a delayed request to show up in the history, had one been queued.
    Run(2);
    EXPECT_EQ(Requests(), 0);
}

// Every card size the game uses, filled with every product's copy: each element inside the card,
// none over its neighbour, every text within its box (the narrow onboarding cards once let the
// body run out of the card and the store name slide under the action button).
TEST(NativeAdView, EveryElementStaysInsideItsCardClearOfItsNeighboursWithItsTextInItsBox) {
    engine::Engine world;
    engine::GameObject* canvas = UiFactory::Canvas("Canvas", *engine::SceneManager::GetActiveScene(), 5);
    // The lambdas below hold this by reference, so they follow the view as each size replaces it.
    engine::GameObject* view = nullptr;
    // The card's own name is matched first; other names are searched for below it. A missing
    // element is reported as a failure and gives null.
    const auto find = [&](const std::string& name) {
        engine::Transform* t = name == view->name() ? view->transform() : view->transform()->FindDeep(name);
        EXPECT_NE(t, nullptr) << name;
        return t ? t->gameObject() : nullptr;
    };
    // An element that is missing gives an empty rectangle, so the remaining checks can still run.
    const auto rect = [&](const std::string& name) {
        const engine::GameObject* g = find(name);
        return g ? engine::RectTransform::ScreenRectOf(g) : engine::Rect{};
    };
    // Half a unit of slack on each side absorbs rounding in the layout.
    const auto inside = [](const engine::Rect& in, const engine::Rect& out) {
        return in.x >= out.x - 0.5f && in.y >= out.y - 0.5f && in.x + in.width <= out.x + out.width + 0.5f &&
               in.y + in.height <= out.y + out.height + 0.5f;
    };
    // Two boxes are clear of each other when they are separated along at least one axis. An
    // overlap of up to 0.5 passes: a box ending at 100 and one starting at 99.6 are apart, one
    // starting at 99 is not.
    const auto apart = [](const engine::Rect& a, const engine::Rect& b) {
        return a.x + a.width <= b.x + 0.5f || b.x + b.width <= a.x + 0.5f || a.y + a.height <= b.y + 0.5f ||
               b.y + b.height <= a.y + 0.5f;
    };
    const char* neighbours[][2] = {{"NativeIcon", "NativeHeadline"},     {"NativeHeadline", "NativeAdChoices"},
                                   {"NativeAdvertiser", "NativeStars"},   {"NativeImage", "NativeBody"},
                                   {"NativePrice", "NativeStore"},        {"NativeStore", "NativeAction"},
                                   {"NativeBody", "NativeAction"}};
    for (const engine::Vector2 size : {engine::Vector2{380, 330}, {400, 330}, {520, 440}, {640, 250}, {1120, 640}}) {
        SCOPED_TRACE(std::to_string(size.x) + " x " + std::to_string(size.y));
        view = AdsUiBuilder::NativeAdView("NativeView", canvas, {0, 0}, size)->gameObject();
        const engine::Rect card = rect("NativeView");
        for (const char* name : {"NativeIcon", "NativeHeadline", "NativeAdvertiser", "NativeStars", "NativeAdChoices",
                                 "NativeImage", "NativeBody", "NativePrice", "NativeStore", "NativeAction"})
            EXPECT_TRUE(inside(rect(name), card)) << name;
        for (const auto& pair : neighbours) EXPECT_TRUE(apart(rect(pair[0]), rect(pair[1]))) << pair[0] << " / " << pair[1];
        for (int i = 0; i < services::AdCreative::ProductCount(); ++i) {
            const services::AdCreative c = services::AdCreative::For(i);
            // Price and store are optional in a creative, so a fallback word is measured in their
            // place.
            const std::pair<const char*, std::string> texts[] = {
                {"NativeHeadline", c.headline}, {"NativeAdvertiser", c.advertiser}, {"NativeBody", c.body},
                {"NativePrice", c.price.value_or("FREE")}, {"NativeStore", c.store.value_or("STORE")}};
            for (const auto& [name, text] : texts) {
                auto* label = find(name)->GetComponent<engine::Text>();
                label->text = text;
                const engine::Rect box = rect(name);
                // Read after the new text is in place, so that the measurement uses the size this
                // text is drawn at.
                const float fontSize = label->drawnFontSize();
                // A wrapping label is measured against its box width and may take several lines;
                // for the others the width passed is 0.
                const engine::Text::Extent e =
                    engine::Text::MeasureRuns(label->Runs(), fontSize, label->wordWrap ? box.width : 0);
                EXPECT_LE(e.width, box.width + 0.5f) << name << ": " << text;
                // The height is the line count times font size times line height: two lines at
                // size 20 need 40 times kLineHeight.
                EXPECT_LE(static_cast<float>(e.lines) * fontSize * engine::Text::kLineHeight, box.height + 0.5f)
                    << name << ": " << text;
            }
        }
        // The next size builds another view of the same name on this canvas, so the old one is
        // removed first.
        engine::GameObject::Destroy(view);
    }
}

}  // namespace
}  // namespace game::testing
