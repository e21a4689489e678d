/*
 * Tests the break ads: a timer that announces an interstitial some seconds ahead and then shows
 * it, and the popup that counts those seconds down. The fixture stores what the two static events
 * send, so the tests read the timer's behaviour from announced and resumed. The timer starts out
 * paused, and a test has to call SetIsPause(false) before any time counts.
 */
#include <gtest/gtest.h>

#include <vector>

#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Text.h"
#include "game/ads/BreakAdsInterstitial.h"
#include "game/ads/BreakAdsUI.h"
#include "tests/game/ads/AdsFixture.h"

namespace game::testing {
namespace {

// breakTime is the full count and notice the part of it left at the announcement: 120 and 5
// announce at 115 s and show at 120 s.
nlohmann::json BreakAds(int breakTime, int notice) {
    nlohmann::json ads = AllFormatsOn();
    ads["interstitial"]["breakAd"] = {{"isUse", true}, {"notiTimeBeforeBreakAd", notice}, {"breakTime", breakTime}};
    return ads;
}

class BreakAdsThread : public AdsTest {
protected:
    void SetUp() override {
        AdsTest::SetUp();
        // The base SetUp has run by now. Both listeners capture this and the events are static, so
        // TearDown removes them by these ids.
        coming = BreakAdsInterstitial::OnBreakAdsFAComing.AddListener([this](int s) { announced.push_back(s); });
        resume = BreakAdsInterstitial::OnResume.AddListener([this](bool a, float left) { resumed.push_back({a, left}); });
    }
    void TearDown() override {
        BreakAdsInterstitial::OnBreakAdsFAComing.RemoveListener(coming);
        BreakAdsInterstitial::OnResume.RemoveListener(resume);
        AdsTest::TearDown();
    }
    struct Resumed {
        bool announced;
        float left;
    };
    std::vector<int> announced;
    std::vector<Resumed> resumed;
    int coming = 0, resume = 0;
};

// The checks fall at 114.9 s, 115.1 s and 120.1 s, just around the announcement at 115 s and the
// ad at 120 s.
TEST_F(BreakAdsThread, ABreakAdIsAnnouncedAheadAndThenShownWhateverTheInterval) {
    StartAds(BreakAds(120, 5));
    BreakAdsInterstitial::Ins()->SetIsPause(false);
    Run(114.9f);
    EXPECT_TRUE(announced.empty());
    Run(0.2f);
    EXPECT_EQ(announced, std::vector<int>{5});
    EXPECT_FALSE(Covered());
    Run(5);
    EXPECT_TRUE(Covered());
    EXPECT_EQ(AdsManager::LastInterstitialPos, AdsManager::kBreakAdsPos);
}

// Only 10 + 107 = 117 s count, as the 30 s before the start and the 50 s of the last pause do not.
// That is past the announcement at 115 s and leaves 120 - 117 = 3 s. OnResume fires on each of the
// three resumptions, so the entries 1 and 2 belong to 10 s and 117 s.
TEST_F(BreakAdsThread, PausedTheCountStandsAndResumingTellsWhatIsLeft) {
    StartAds(BreakAds(120, 5));
    BreakAdsInterstitial* b = BreakAdsInterstitial::Ins();
    Run(30);  // paused from the start: nothing counts
    b->SetIsPause(false);
    Run(10);
    b->SetIsPause(true);
    b->SetIsPause(false);
    Run(107);
    b->SetIsPause(true);
    Run(50);
    EXPECT_EQ(announced, std::vector<int>{5});
    b->SetIsPause(false);
    ASSERT_EQ(resumed.size(), 3u);
    EXPECT_FALSE(resumed[1].announced);
    EXPECT_TRUE(resumed[2].announced);
    EXPECT_NEAR(resumed[2].left, 3, 0.05f);
}

// Had the count gone on from the first 60 s, the announcement would fall within the 110 s after
// the ad. Started again, it is still short of 115 s there and passes that mark during the last 5
// s.
TEST_F(BreakAdsThread, EveryFullScreenAdCalledStartsTheCountAgain) {
    StartAds(BreakAds(120, 5));
    BreakAdsInterstitial::Ins()->SetIsPause(false);
    Run(60);
    AdsManager::ShowInterstitial("free_for_all", {});
    ASSERT_TRUE(WatchAndClose(2.2f));
    Run(110);
    EXPECT_TRUE(announced.empty());
    Run(5);
    EXPECT_EQ(announced, std::vector<int>{5});
}

TEST_F(AdsTest, TheBreakAdPopupCountsDownInRealTimeAndGoesThreadSafe) {
    StartAds();
    BreakAdsUI* popup = engine::GameObject::FindObjectOfType<BreakAdsUI>(true);
    ASSERT_NE(popup, nullptr);
    // Close to zero but not zero; a countdown on scaled time would practically stand still. The
    // scale is global and is set back at the end.
    engine::Time::SetTimeScale(1e-7f);  // the game paused: the popup still counts
    popup->Show(3);
    EXPECT_TRUE(popup->cvg->gameObject()->activeSelf());
    std::vector<std::string> labels;
    // Shown with 3, the popup reads 2 after the first second and hides itself when it reaches 0.
    for (int i = 0; i < 3; ++i) {
        Run(1.0f);
        labels.push_back(popup->tmpNoti->text);
    }
    EXPECT_EQ(labels, (std::vector<std::string>{"Get ready! An ad is coming in 2 seconds.",
                                                "Get ready! An ad is coming in 1 seconds.",
                                                "Get ready! An ad is coming in 0 seconds."}));
    EXPECT_FALSE(popup->cvg->gameObject()->activeSelf());
    engine::Time::SetTimeScale(1);
}

}  // namespace
}  // namespace game::testing
