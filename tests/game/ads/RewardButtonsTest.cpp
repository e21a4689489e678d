/*
 * Checks what the player sees around rewarded videos and rectangles: a button that follows
 * readiness, the popup for a missing video, a rectangle nobody is waiting for, and the staggered
 * start of the formats. Each test sets network behaviour or switches first, then calls StartAds,
 * then steps simulated time and looks at events, objects or the request history.
 */
#include <gtest/gtest.h>

#include "engine/core/Transform.h"
#include "engine/ui/Button.h"
#include "game/ads/AdmobMediation.h"
#include "game/ads/CallAdsManager.h"
#include "game/ads/CheckReadyRewardBtn.h"
#include "game/ads/LoadAdsManualy.h"
#include "game/ads/MRECObject.h"
#include "game/ads/RewardNotReady.h"
#include "game/scenes/AdsUiBuilder.h"
#include "game/scenes/UiFactory.h"
#include "tests/game/ads/AdsFixture.h"

namespace game::testing {
namespace {

TEST_F(AdsTest, ARewardButtonFollowsReadinessWhileEnabledThread) {
    networks.max.latency = {"uniform", 0, 0, 2, 2};
    StartAds();
    int ready = 0, notReady = 0;
    engine::GameObject* button = engine::GameObject::Create("WatchButton");
    // Kept inactive while the listeners are attached and the ads start, so the first event comes
    // from the activation below.
    button->SetActive(false);
    auto* check = button->AddComponentWith<CheckReadyRewardBtn>([&](CheckReadyRewardBtn& c) {
        c.onReadyAds.AddListener([&] { ++ready; });
        c.onNotReadyAds.AddListener([&] { ++notReady; });
    });
    Run(0.2f);
    button->SetActive(true);
    EXPECT_EQ(notReady, 1);  // at once
    ASSERT_TRUE(RunUntil([] { return AdsManager::IsRewardedReady(); }, 3));
    // The video is ready but the button has not polled since, so it has not been told yet.
    EXPECT_EQ(ready, 0);
    // Readiness is noticed at the next poll, at most 0.5 s away; the extra 0.05 s leaves room for
    // a few frames.
    EXPECT_TRUE(RunUntil([&] { return ready == 1; }, 0.55f));  // within the half-second poll
    // Disabled before the video is used up, so the loss of readiness must go unreported and
    // notReady stays at 1.
    button->SetActive(false);
    ASSERT_TRUE(CallAdsManager::ShowRewardVideo("free_cash", {}));  // readiness goes
    Run(1);
    EXPECT_EQ(notReady, 1);  // disabled: no more events
    EXPECT_EQ(check->refreshTime, 0.5f);
}

TEST_F(AdsTest, AskingForAVideoThatIsNotThereOpensThePopupThatSaysSoThread) {
    // No request is filled, so after a second there is still no video to show.
    networks.max.fillRate = 0;
    StartAds();
    engine::GameObject* canvas = UiFactory::Canvas("Canvas", *engine::SceneManager::GetActiveScene(), 5);
    RewardNotReady* popup = AdsUiBuilder::RewardNotReadyPopup(canvas);
    Run(1);
    EXPECT_FALSE(popup->parent->activeSelf());
    int paid = 0;
    EXPECT_FALSE(CallAdsManager::ShowRewardVideo("free_gem", [&] { ++paid; }));
    EXPECT_TRUE(popup->parent->activeSelf());
    // The content pops in from half size and reaches full size within 0.35 s.
    EXPECT_FLOAT_EQ(popup->content->transform()->localScale().x, 0.5f);
    Run(0.35f);
    EXPECT_NEAR(popup->content->transform()->localScale().x, 1, 0.01f);
    EXPECT_TRUE(Click("btnRewardNotReadyOk"));
    EXPECT_FALSE(popup->parent->activeSelf());
    // The reward callback must not run on a refusal, nor when the popup is closed.
    EXPECT_EQ(paid, 0);
}

// The Google back-end's rectangle that loads outside the splash while no screen asked for it is
// taken away at once; one that a screen shows stays.
TEST_F(AdsTest, ARectangleThatLoadsUnaskedOutsideTheSplashIsDestroyedThread) {
    StartAds(AllFormatsOn(), Network(NetworkInfor::kAdmob));
    engine::GameObject* canvas = UiFactory::Canvas("Canvas", *engine::SceneManager::GetActiveScene(), 5);
    MRECObject* slot = AdsUiBuilder::MrecSlot(canvas, "setting", {1, 0.5f}, false);
    Run(1);
    // Shown and hidden within one frame, so the load is under way but no screen wants it when it
    // arrives.
    slot->ShowMREC();
    CallAdsManager::HideMRECApplovin();  // the screen closed before the ad came
    Run(1);
    EXPECT_FALSE(AdmobMediation::Ins->isLoadedMrec);
    EXPECT_EQ(engine::GameObject::Find("AdMrec"), nullptr);
    // The same request without the hide loads within the same second, which proves that the
    // missing object above was taken away and not merely late.
    slot->ShowMREC();
    Run(1);
    EXPECT_TRUE(AdmobMediation::Ins->isLoadedMrec);
    EXPECT_NE(engine::GameObject::Find("AdMrec"), nullptr);
}

// With both switches on, nothing is asked for in the first half second. Interstitials come first,
// and rewarded videos follow once an interstitial and an app-open ad are ready.
TEST_F(AdsTest, WithManualSwitchesTheFormatsStartOneAfterTheOtherThread) {
    NetConfigsSO::Ins().IsInitFAManually = NetConfigsSO::Ins().IsInitRWManually = true;
    networks.max.latency = {"uniform", 0, 0, 1, 1};
    StartAds();
    auto requests = [this](services::AdFormat f) { return history().Requests("max", f); };
    Run(0.5f);
    EXPECT_EQ(requests(services::AdFormat::Interstitial), 0);
    EXPECT_EQ(requests(services::AdFormat::Rewarded), 0);
    ASSERT_TRUE(RunUntil([&] { return requests(services::AdFormat::Interstitial) > 0; }, 10));
    EXPECT_EQ(requests(services::AdFormat::Rewarded), 0);  // not before an interstitial and an app-open ad are ready
    ASSERT_TRUE(RunUntil([&] { return requests(services::AdFormat::Rewarded) > 0; }, 5));
    EXPECT_TRUE(AdsManager::IsInterstitialReady());
    EXPECT_TRUE(AdsManager::IsOpenAppReady());
}

}  // namespace
}  // namespace game::testing
