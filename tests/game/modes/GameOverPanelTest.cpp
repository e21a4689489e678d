#include <gtest/gtest.h>

#include <functional>
#include <limits>

#include "engine/data/Localization.h"
#include "engine/ui/Button.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "game/menus/LanguageHelper.h"
#include "game/modes/HudFixture.h"
#include "game/modes/Mission.h"
#include "game/progress/CustomConfigValue.h"
#include "game/progress/SaveManager.h"
#include "game/ride/run/Utility.h"

using namespace game;
using namespace game::testing;

namespace {

// Ends the ride at once and waits for the results screen.
class GameOverTest : public HudTest {
protected:
    // `setRun` sets the run's figures once the ride has stopped counting them.
    void EndRide(const std::function<void()>& setRun = {}) {
        GameStateManager::lifeCount = 0;
        gm->timeLeft = 0;
        hud->HandleGameOver();
        Steps(1);
        if (setRun) setRun();
        for (int i = 0; i < 500 && !Shown(hud->gameOverPanel); ++i) Steps(1);
        ASSERT_TRUE(Shown(hud->gameOverPanel));
        panel = hud->gameOverPanel;
    }
    GameOverPanel* panel = nullptr;
};

}  // namespace

TEST_F(GameOverTest, ARideThatEarnedNothingOffersNoTripling) {
    StartHudRide({.mode = GameMode::Endless});
    PastCountdown();
    EndRide([&] {
        gm->score = 0;
        gm->distanceInMeters = 0;
        gm->overtakeCount = 0;
    });
    ASSERT_NE(panel, nullptr);
    EXPECT_EQ(panel->totalMoney, 0);
    EXPECT_FALSE(Shown(panel->btnX3Coin));
    EXPECT_TRUE(Shown(panel->btnRestart));
}

TEST_F(GameOverTest, ExperienceCarriesIntoTheNextLevel) {
    PlayerStats::level = 1;
    PlayerStats::experience = 5000;
    StartHudRide({.mode = GameMode::Endless});
    PastCountdown();
    EndRide([&] { gm->score = 5000; });  // earns 2000 experience
    ASSERT_NE(panel, nullptr);
    EXPECT_EQ(panel->expEarn, 2000);
    EXPECT_EQ(panel->expToNextLevel, 5330);
    EXPECT_EQ(PlayerStats::level, 2);
    EXPECT_EQ(PlayerStats::experience, 1670);
    EXPECT_EQ(panel->currentExp, 5330);  // a full bar on a level-up
    EXPECT_EQ(panel->txtCurrentLevel->text, "LEVEL 1");
    EXPECT_EQ(panel->txtNextLevel->text, "LEVEL 2");
    // Buttons wait out the show animation after a level-up, which adds its gold to the record.
    EXPECT_FALSE(panel->btnHome->interactable);
    int lifetimeGold = PlayerStats::lifetimeGold;
    Run(1.1f);
    EXPECT_TRUE(panel->btnHome->interactable);
    EXPECT_EQ(PlayerStats::lifetimeGold, lifetimeGold + Utility::CalculateLevelAwardGold(2));
}

TEST_F(GameOverTest, RewardsFollowTheEconomyAndTriplingThemStoresThreeTimes) {
    StartHudRide({.mode = GameMode::Endless});
    PastCountdown();
    const CustomConfigValue& economy = CustomConfigValue::Builtin();
    ASSERT_GT(economy.moneyEarnPerOverTake, 0);
    EndRide([&] {
        gm->score = 0;
        gm->distanceInMeters = 0;
        gm->overtakeCount = 120 / economy.moneyEarnPerOverTake;
    });
    ASSERT_NE(panel, nullptr);
    EXPECT_EQ(panel->totalMoney, 120);
    EXPECT_EQ(panel->txtTotalReward->text, "120   <sprite=0>");
    EXPECT_EQ(panel->txtMissionReward->text, "0");

    // No rewarded video is ready: the button only disables itself, and looks spent whatever look
    // the readiness gave it (full, as with a video).
    Run(1.1f);
    panel->btnX3Coin->targetGraphic->color.a = 1;
    EXPECT_TRUE(Click("btnX3Coin"));
    EXPECT_FALSE(panel->btnX3Coin->interactable);
    Run(1);
    EXPECT_LT(panel->btnX3Coin->targetGraphic->color.a, 1);
    EXPECT_EQ(panel->totalMoney, 120);

    int experience = PlayerStats::experience;
    int cash = PlayerDataPref::totalCash();  // the 120 already stored
    panel->TripleReward();                   // as the rewarded ad's grant does
    EXPECT_EQ(panel->txtTotalReward->text, "360   <sprite=0>");
    EXPECT_EQ(PlayerStats::experience, experience);
    EXPECT_EQ(PlayerDataPref::totalCash(), cash + 240);
    EXPECT_TRUE(Click("btnHome"));
    EXPECT_EQ(PlayerDataPref::totalCash(), cash + 240);
    EXPECT_EQ(PlayerStats::lifetimePlayCount, 1);
}

// The experience figures carry the chosen language's word for it, as the menu's bar does.
TEST_F(GameOverTest, TheExperienceReadsInTheChosenLanguage) {
    engine::Localization::SetLanguage("German");
    StartHudRide({.mode = GameMode::Endless});
    PastCountdown();
    EndRide([&] { gm->score = 100; });
    engine::Localization::SetLanguage("English");
    ASSERT_NE(panel, nullptr);
    EXPECT_EQ(panel->txtMaxXP->text, "+40 EP");
    EXPECT_EQ(panel->txtCurrentXP->text, "40 / 5,330 EP");
}

TEST_F(GameOverTest, DistanceScoreAndOvertakesEachPay) {
    StartHudRide({.mode = GameMode::TimeTrial});
    PastCountdown();
    const CustomConfigValue& economy = CustomConfigValue::Builtin();
    EndRide([&] {
        gm->score = 12345.9f;
        gm->distanceInMeters = 3456;
        gm->overtakeCount = 7;
    });
    ASSERT_NE(panel, nullptr);
    EXPECT_EQ(panel->distanceReward, 3 * economy.moneyEarnPerMiles);
    EXPECT_EQ(panel->scoreReward, static_cast<int>(economy.moneyEarnPerPoint * 12345));
    EXPECT_EQ(panel->overTakeReward, 7 * economy.moneyEarnPerOverTake);
    EXPECT_EQ(panel->totalMoney, panel->distanceReward + panel->scoreReward + panel->overTakeReward);
    EXPECT_EQ(panel->expEarn, 4938);
    EXPECT_EQ(panel->txtTotalDistance->text, "3.46 KM");
    // The figures read as the HUD writes them, each with what it counts.
    EXPECT_EQ(panel->txtPoints->text, "12,345");
    EXPECT_EQ(panel->txtCurrentXP->text, "4,938 / 5,330 XP");
    EXPECT_EQ(panel->txtMaxXP->text, "+4,938 XP");
    // Outside the career there is no mission to pay for.
    EXPECT_FALSE(Shown(panel->txtMissionCaption));
    EXPECT_FALSE(Shown(panel->txtMissionReward));
    EXPECT_EQ(panel->txtResult->text, LanguageHelper::GetTimeIsUpText());
    EXPECT_FALSE(Shown(panel->btnNext));
    EXPECT_TRUE(Shown(panel->btnRestart));
}

TEST_F(GameOverTest, RewardsAndTotalsNearTheLargestIntSaturateInsteadOfWrapping) {
    const int kMax = std::numeric_limits<int>::max();
    PlayerDataPref::SetTotalCash(kMax - 100);
    PlayerStats::lifetimeCash = kMax - 100;
    PlayerStats::lifetimeOvertakes = 0;
    StartHudRide({.mode = GameMode::Endless});
    PastCountdown();
    EndRide([&] {
        gm->score = 3e38f;  // its cash alone is beyond any int
        gm->distanceInMeters = 5e12f;
        gm->overtakeCount = kMax;
    });
    ASSERT_NE(panel, nullptr);
    // The score itself stops at the largest int, and pays its share of that.
    EXPECT_EQ(panel->scoreReward,
              static_cast<int>(CustomConfigValue::Builtin().moneyEarnPerPoint * static_cast<float>(kMax)));
    EXPECT_EQ(panel->distanceReward, kMax);
    EXPECT_EQ(panel->overTakeReward, kMax);
    EXPECT_EQ(panel->totalMoney, kMax);
    panel->CalculateResult(3);
    EXPECT_EQ(panel->totalMoney, kMax);
    Run(1.1f);
    EXPECT_TRUE(Click("btnHome"));
    EXPECT_EQ(PlayerDataPref::totalCash(), kMax);
    EXPECT_EQ(PlayerStats::lifetimeCash, kMax);
    EXPECT_EQ(PlayerStats::lifetimeOvertakes, kMax);
    // A small earning on a full purse keeps it full.
    PlayerDataPref::AddTotalCash(1);
    PlayerDataPref::AddTotalGem(std::numeric_limits<int>::max());
    PlayerDataPref::AddTotalGem(1);
    EXPECT_EQ(PlayerDataPref::totalCash(), kMax);
    EXPECT_EQ(PlayerDataPref::totalGem(), kMax);
    PlayerStats::lifetimeOvertakes = 0;
}

TEST_F(GameOverTest, CompletingMissionFourWithTheStarPaysAndMovesTheCareerOn) {
    StartHudRide({.mode = GameMode::Career, .missionIndex = 3});
    const int cash = PlayerDataPref::totalCash();
    Mission* mission = gm->currentMission;
    ASSERT_EQ(mission->cashReward, 1000);
    ASSERT_EQ(mission->goldReward, 1);
    ASSERT_EQ(mission->timeForGold, 20);
    PastCountdown();
    PlayerDataPref::SetTotalGem(2);
    gm->timeLeft = 25;
    bike->transform()->SetLocalPosition({bike->GetPosX(), 0, mission->totalDistanceInMeters});
    for (int i = 0; i < 600 && !Shown(hud->gameOverPanel); ++i) Steps(1);
    ASSERT_TRUE(Shown(hud->gameOverPanel));
    GameOverPanel* p = hud->gameOverPanel;
    EXPECT_EQ(p->missionReward, 1000);
    EXPECT_TRUE(Shown(p->txtMissionCaption));
    EXPECT_EQ(p->txtMissionReward->text, "1,000  <sprite=0>");
    EXPECT_EQ(PlayerDataPref::totalGem(), 3);
    EXPECT_EQ(mission->missionState, MissionState::CompletedWithStar);
    EXPECT_EQ(PlayerDataPref::CurrentMission(), 4);
    EXPECT_EQ(p->txtResult->text, "MISSION COMPLETE");
    EXPECT_EQ(p->txtResult->color, hud->textGreenColor);
    EXPECT_EQ(p->expEarn, Utility::CalculateExpRewardForMission(3));
    EXPECT_TRUE(Shown(p->btnNext));
    EXPECT_FALSE(Shown(p->btnRestart));
    EXPECT_EQ(PlayerDataPref::totalCash(), cash + p->totalMoney);  // stored with the result
    Run(1.1f);
    EXPECT_TRUE(Click("btnNext"));
    EXPECT_EQ(PlayerDataPref::totalCash(), cash + p->totalMoney);
    EXPECT_TRUE(GameOverPanel::willOpenCareerMenu);
}

TEST_F(GameOverTest, TheResultIsStoredWhenTheScreenOpensAndOnlyOnce) {
    StartHudRide({.mode = GameMode::Endless});
    const int cash = PlayerDataPref::totalCash();
    PastCountdown();
    EndRide([&] { gm->overtakeCount = 5; });
    ASSERT_NE(panel, nullptr);
    // Closing the app now loses nothing: the store already holds the ride.
    EXPECT_EQ(PlayerDataPref::totalCash(), cash + panel->totalMoney);
    PlayerStats::lifetimePlayCount = 0;
    SaveManager::LoadPlayerStats();
    EXPECT_EQ(PlayerStats::lifetimePlayCount, 1);
    Run(1.1f);
    panel->HomeClicked();
    panel->RestartClicked();  // a second press before the scene goes
    EXPECT_EQ(PlayerDataPref::totalCash(), cash + panel->totalMoney);
    EXPECT_EQ(PlayerStats::lifetimePlayCount, 1);
}

// Outside the career the mission row is hidden and the total takes its place: no empty row.
class GameOverRows : public GameOverTest, public ::testing::WithParamInterface<GameMode> {};

TEST_P(GameOverRows, TheTotalClosesUpUnderTheCloseCallsWhenThereIsNoMissionRow) {
    const GameMode mode = GetParam();
    StartHudRide({.mode = mode});
    PastCountdown();
    EndRide();
    ASSERT_NE(panel, nullptr);
    auto y = [](engine::Text* t) { return t->GetComponent<engine::RectTransform>()->anchoredPosition().y; };
    const bool career = mode == GameMode::Career;
    EXPECT_EQ(Shown(panel->txtMissionCaption), career);
    const float below = y(panel->txtOverTakes) - y(panel->txtTotalCaption);
    const float step = y(panel->txtPoints) - y(panel->txtOverTakes);
    // One row down, or two with the mission's between.
    EXPECT_NEAR(below, career ? 2 * step : step, step / 2);
    EXPECT_EQ(y(panel->txtTotalCaption), y(panel->txtTotalReward));
}
INSTANTIATE_TEST_SUITE_P(Modes, GameOverRows, ::testing::Values(GameMode::Career, GameMode::Endless, GameMode::TimeTrial));
