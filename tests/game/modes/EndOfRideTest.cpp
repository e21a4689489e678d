/*
 * Plays rides against the real HUD and follows them from the countdown through pause, crash,
 * revive or paid continue to the results. Tests set the clock, lives and gold by hand, then call
 * HandleGameOver or let the clock run out, and step simulated time to just before and just after a
 * moment to pin it down. Which way a crash goes depends on the mode, the time left, the lives left
 * and the idle time. Those statics are shared, so each test sets the ones its branch needs after
 * the countdown.
 */
#include <gtest/gtest.h>

#include "engine/ui/Button.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "engine/core/Debug.h"
#include "engine/core/Time.h"
#include "engine/data/LogCapture.h"
#include "game/menus/LanguageHelper.h"
#include "engine/data/NumberFormat.h"
#include "game/modes/HudFixture.h"
#include "tests/game/ads/NoAdsSession.h"
#include "services/ads/AdNetworks.h"
#include "services/ads/AdScreen.h"
#include "engine/audio/AudioSource.h"
#include "game/ride/bike/AudioManager.h"
#include "game/modes/InfoUI.h"
#include "game/modes/MissionPanel.h"
#include "game/modes/UIMoveGroup.h"
#include "game/modes/UIMover.h"
#include "game/ride/run/Utility.h"

using namespace game;
using namespace game::testing;

namespace {
constexpr int kFinishInTime = 0;  // catalogue index of a timed-finish mission
constexpr int kMaxCombo = 15;     // catalogue index of a combo mission
}  // namespace

// Time adds up over the runs: "3" at the start, "2" after 1 s, the go text at 3.1 s and the ride
// under way by 3.5 s. The go text still belongs to the countdown, so both flags stay set while it
// shows.
TEST_F(HudTest, CountdownStartsTheRideThenShowsTheHud) {
    StartHudRide({.mode = GameMode::TimeTrial});
    EXPECT_TRUE(gm->isOnFirstCountdown);
    EXPECT_TRUE(gm->isCountTime);
    EXPECT_EQ(hud->txtCountTime->text, "3");
    Run(1.0f);
    EXPECT_EQ(hud->txtCountTime->text, "2");
    Run(2.1f);
    EXPECT_EQ(hud->txtCountTime->text, LanguageHelper::GetGoText());
    EXPECT_TRUE(gm->isOnFirstCountdown);
    Run(0.4f);
    EXPECT_FALSE(gm->isOnFirstCountdown);
    EXPECT_FALSE(gm->isCountTime);
    EXPECT_FALSE(Shown(hud->txtCountTime));
    EXPECT_EQ(GameStateManager::gameState, GameState::Running);
    UIMoveGroup* g = hud->uiMoveGroup;
    for (engine::GameObject* shown : {g->objTimeLeft, g->objScore, g->objDistance, g->uiMoverInfo->gameObject(),
                                      g->uiMoverSpeed->gameObject(), g->_btnPause->gameObject()})
        EXPECT_TRUE(Shown(shown)) << shown->name();
}

TEST_F(HudTest, PauseDoesNothingDuringTheFirstCountdownAndPausesAfterIt) {
    StartHudRide({.mode = GameMode::Endless});
    // Calls the handler itself rather than clicking, so the refusal is shown to come from the
    // handler and not from a hidden or locked button.
    hud->OnPauseButtonClicked();
    EXPECT_FALSE(Utility::IsGamePaused());
    EXPECT_FALSE(Shown(hud->settingPanel));
    PastCountdown();
    EXPECT_TRUE(Click("btnPause"));
    EXPECT_TRUE(Utility::IsGamePaused());
    EXPECT_TRUE(Shown(hud->mainPanel));
    EXPECT_TRUE(Shown(hud->settingPanel));
    // Continue goes back through the countdown.
    EXPECT_TRUE(Click("btnContinue"));
    EXPECT_FALSE(Shown(hud->settingPanel));
    EXPECT_FALSE(Shown(hud->mainPanel));
    // Continue closes the panels at once, but the game stays paused until the countdown is over.
    EXPECT_TRUE(Utility::IsGamePaused());
    PastCountdown();
    EXPECT_FALSE(Utility::IsGamePaused());

    // Escape is the keyboard's pause button; on the pause panel it continues the same way.
    auto pressEscape = [this] {
        // One frame with the key down and one with it up make a single press. Without the second
        // frame the next call would find the key still held and be no new press.
        engine::Input::SetKey(engine::KeyCode::Escape, true);
        world.Frame(0.02f);
        engine::Input::SetKey(engine::KeyCode::Escape, false);
        world.Frame(0.02f);
    };
    pressEscape();
    EXPECT_TRUE(Utility::IsGamePaused());
    EXPECT_TRUE(Shown(hud->settingPanel));
    pressEscape();
    EXPECT_FALSE(Shown(hud->settingPanel));
    PastCountdown();
    EXPECT_FALSE(Utility::IsGamePaused());
    EXPECT_EQ(GameStateManager::gameState, GameState::Running);
}

TEST_F(HudTest, CareerCrashWithTimeLeftRevivesAfterThreeSecondsWithoutAnOffer) {
    StartHudRide({.mode = GameMode::Career, .missionIndex = kFinishInTime});
    PastCountdown();
    // Enough time on the clock and a career mission lead to the free revive instead of the end of
    // the ride.
    gm->timeLeft = 12;
    hud->HandleGameOver();
    Steps(1);
    EXPECT_EQ(GameStateManager::gameState, GameState::Finished);
    EXPECT_FALSE(hud->uiMoveGroup->uiMoverInfo->IsShown());
    // Stops just short of the 3 s wait. If the second request restarted it, the bike would still
    // be down 0.3 s later, when the total is about 3.1 s.
    Run(2.8f);
    hud->HandleGameOver();  // a second request during the wait is ignored
    EXPECT_EQ(GameStateManager::gameState, GameState::Finished);
    Run(0.3f);
    EXPECT_EQ(GameStateManager::gameState, GameState::Running);
    EXPECT_TRUE(hud->isGameOverAvailable);
    EXPECT_FALSE(hud->gameOver);
    EXPECT_TRUE(hud->uiMoveGroup->uiMoverInfo->IsShown());
    EXPECT_FALSE(gm->isCountTime);  // no countdown after a revive
    Run(5);
    EXPECT_FALSE(Shown(hud->continuePopup));
    EXPECT_FALSE(Shown(hud->gameOverPanel));
    // The revive came about 0.1 s before the last checks and 5 s more were run, so 5.1 s of riding
    // are taken from 12, leaving about 6.9.
    EXPECT_NEAR(gm->timeLeft, 12 - 5.1f, 0.1f);  // the clock stood still through the 3 s revive
}

TEST_F(HudTest, CareerCrashWithTheClockAtItsEndEndsTheRide) {
    StartHudRide({.mode = GameMode::Career, .missionIndex = kFinishInTime});
    PastCountdown();
    // No life is left and the clock is almost empty, so neither the revive nor an offer can
    // follow, and the crash has to end in the results.
    GameStateManager::lifeCount = 0;
    gm->timeLeft = 0.05f;
    hud->HandleGameOver();
    Steps(1);
    EXPECT_TRUE(hud->gameOver);
    EXPECT_TRUE(Shown(hud->mainPanel));
    Run(4.1f);
    EXPECT_TRUE(Shown(hud->gameOverPanel));
    EXPECT_FALSE(Shown(hud->continuePopup));
    EXPECT_EQ(GameStateManager::gameState, GameState::Finished);
}

TEST_F(HudTest, EndlessCrashWithLivesLeftOffersAContinueThreeSecondsLater) {
    StartHudRide({.mode = GameMode::Endless});
    PastCountdown();
    GameStateManager::lifeCount = 2;
    hud->HandleGameOver();
    // 2.9 s and then 0.2 s more bracket the 3 s delay: no popup before it, the popup after it.
    Run(2.9f);
    EXPECT_FALSE(Shown(hud->continuePopup));
    EXPECT_TRUE(hud->gameOver);
    Run(0.2f);
    ASSERT_TRUE(Shown(hud->continuePopup));
    EXPECT_EQ(hud->continuePopup->continueReasonTxt->text, LanguageHelper::GetCrashedText());
    Run(8);  // the offer runs for 10 s
    EXPECT_TRUE(Shown(hud->continuePopup));
    // Ticking over a quiet music bed, not silent.
    AudioManager* sound = AudioManager::Instance();
    EXPECT_TRUE(sound->clockTickSource->isPlaying());
    EXPECT_TRUE(sound->menuMusicSource->isPlaying());
    EXPECT_LT(sound->menuMusicSource->volume, sound->menuMusicVolume);
    // Together with the 8 s above this passes the 10 s limit, so the offer closes by itself and
    // its ticking stops with it.
    Run(2.1f);
    EXPECT_FALSE(Shown(hud->continuePopup));
    EXPECT_FALSE(sound->clockTickSource->isPlaying());
    Run(4.1f);
    EXPECT_TRUE(Shown(hud->gameOverPanel));
    EXPECT_TRUE(sound->menuMusicSource->isPlaying());
}

TEST_F(HudTest, CompletedMissionShowsTheFinishBannerThenResultsNeverAnOffer) {
    StartHudRide({.mode = GameMode::Career, .missionIndex = kFinishInTime});
    PastCountdown();
    GameStateManager::lifeCount = 3;
    gm->timeLeft = 30;
    // Puts the bike one metre past the mission's distance, so the ride is completed by position
    // without riding it.
    bike->transform()->SetLocalPosition({bike->GetPosX(), 0, gm->currentMission->totalDistanceInMeters + 1});
    bool sawOffer = false, sawFinish = false, sawFailed = false;
    // Steps one at a time and remembers what was seen, since a banner or an offer could come and
    // go between two longer runs. The 600 steps only keep a failing test from looping forever.
    for (int i = 0; i < 600 && !Shown(hud->gameOverPanel); ++i) {
        Steps(1);
        sawOffer |= Shown(hud->continuePopup);
        sawFinish |= Shown(hud->finish);
        sawFailed |= Shown(hud->failed);
    }
    EXPECT_TRUE(gm->isMissionCompleted);
    EXPECT_TRUE(Shown(hud->gameOverPanel));
    EXPECT_TRUE(sawFinish);
    EXPECT_FALSE(sawFailed);
    EXPECT_FALSE(sawOffer);
    EXPECT_FALSE(Shown(hud->finish));
}

TEST_F(HudTest, ContinuePricesRiseAndTheFreeButtonOnlyComesFirst) {
    StartHudRide({.mode = GameMode::Endless});
    PastCountdown();
    GameStateManager::lifeCount = 3;
    PlayerDataPref::SetTotalGem(20);
    struct Expect {
        const char* price;
        bool free;
    } rounds[] = {{"1", true}, {"3", false}, {"5", false}};
    int gold = 20;
    const auto screenRect = [](engine::Component* c) { return engine::RectTransform::ScreenRectOf(c->gameObject()); };
    float yesBottom = -1;
    for (const Expect& e : rounds) {
        hud->HandleGameOver();
        Run(3.5f);
        ASSERT_TRUE(Shown(hud->continuePopup)) << e.price;
        EXPECT_EQ(hud->continuePopup->continuePriceTxt->text, e.price);
        EXPECT_EQ(hud->continuePopup->continuePriceTxt->color, engine::Color(1, 1, 1, 1));
        EXPECT_EQ(Shown(hud->continuePopup->freeBtn), e.free) << e.price;
        // Without the free try the box ends under Yes and No, which keep their place.
        const engine::Rect box = screenRect(hud->continuePopup), yes = screenRect(hud->continuePopup->yesBtn);
        const engine::Rect free = screenRect(hud->continuePopup->freeBtn);
        // The first round, marked by the -1, records where Yes sits; later rounds must find it
        // within half a pixel of that place.
        if (yesBottom < 0) yesBottom = yes.y;
        EXPECT_NEAR(yes.y, yesBottom, 0.5f) << e.price;
        // The box must end below its lowest visible button, but by less than 0.6 of a button's
        // height. With a height of 100 and a button bottom at 200, the box bottom has to lie
        // between 140 and 200. The free button's height serves as the measure even when it is
        // hidden.
        EXPECT_LT(box.y, (e.free ? free.y : yes.y)) << e.price;
        EXPECT_GT(box.y, (e.free ? free.y : yes.y) - free.height * 0.6f) << e.price;
        EXPECT_TRUE(Click("btnYes"));
        gold -= std::stoi(e.price);
        EXPECT_EQ(PlayerDataPref::totalGem(), gold);
        EXPECT_FALSE(Shown(hud->continuePopup));
        // An endless continue resumes at once, without a countdown.
        EXPECT_EQ(GameStateManager::gameState, GameState::Running);
        EXPECT_FALSE(gm->isCountTime);
        Run(0.5f);
    }
    // Each paid continue used one life and counted once in the lifetime statistics.
    EXPECT_EQ(GameStateManager::usedLifeCount, 3);
    EXPECT_EQ(PlayerStats::lifetimeContinued, 3);
    // No lives left: the next crash goes straight to the results.
    hud->HandleGameOver();
    Run(3.1f);
    EXPECT_FALSE(Shown(hud->continuePopup));
    Run(4.1f);
    EXPECT_TRUE(Shown(hud->gameOverPanel));
}

TEST_F(HudTest, OfferWithoutEnoughGoldShowsARedPriceAndYesDoesNothing) {
    StartHudRide({.mode = GameMode::Endless});
    PastCountdown();
    GameStateManager::lifeCount = 1;
    // With no gold even the first price cannot be paid, while the one life still lets the offer
    // appear.
    PlayerDataPref::SetTotalGem(0);
    hud->HandleGameOver();
    Run(3.1f);
    ASSERT_TRUE(Shown(hud->continuePopup));
    EXPECT_EQ(hud->continuePopup->continuePriceTxt->color, engine::Color(1, 0, 0, 1));
    // The result of the click is left unchecked; what counts is that the popup stays and its
    // countdown goes on.
    Click("btnYes");
    EXPECT_TRUE(Shown(hud->continuePopup));
    EXPECT_TRUE(hud->continuePopup->startCount);
    // No rewarded video is ready: the free continue gives way to the results.
    EXPECT_TRUE(Click("btnFree"));
    EXPECT_FALSE(Shown(hud->continuePopup));
    Run(4.1f);
    EXPECT_TRUE(Shown(hud->gameOverPanel));
    // Neither the refused Yes nor the free try without a video may use up a life.
    EXPECT_EQ(GameStateManager::usedLifeCount, 0);
}

// The start interstitial may come up while the count runs: the ride waits under it, clock and
// all, and starts once it has gone.
TEST_F(HudTest, TheRideDoesNotStartUnderAFullScreenAd) {
    StartHudRide({.mode = GameMode::Career, .missionIndex = 0});
    // Taken before the ride starts, as the value the clock must still show when the ad has gone.
    const float timeLeft = gm->timeLeft;
    Run(1);
    ASSERT_TRUE(gm->isCountTime);
    services::AdScreen& screen = services::AdNetworks::Current().screen();
    screen.Cover();
    // Longer than a whole countdown, so the ride would have started by now if the ad did not hold
    // it.
    Run(6);
    EXPECT_TRUE(gm->isCountTime);
    EXPECT_LT(engine::Time::timeScale(), 0.1f) << "the ride goes on under the ad";
    EXPECT_FLOAT_EQ(gm->timeLeft, timeLeft);
    screen.Uncover();
    for (int i = 0; i < 300 && gm->isCountTime; ++i) Steps(1);
    EXPECT_FALSE(gm->isCountTime);
    EXPECT_EQ(GameStateManager::gameState, GameState::Running);
    EXPECT_FLOAT_EQ(gm->timeLeft, timeLeft) << "the clock starts with the ride";
    Run(1);
    EXPECT_LT(gm->timeLeft, timeLeft);
}

TEST_F(HudTest, WithoutVideosThisSessionNeitherAFreeContinueNorATriplingIsOffered) {
    // Lives until the test ends, so the offer and the results panel both come up without videos.
    NoAdsSession noAds;
    StartHudRide({.mode = GameMode::Endless});
    PastCountdown();
    GameStateManager::lifeCount = 1;
    hud->HandleGameOver();
    Run(3.1f);
    ASSERT_TRUE(Shown(hud->continuePopup));
    EXPECT_EQ(GameStateManager::usedLifeCount, 0);
    EXPECT_FALSE(Shown(hud->continuePopup->freeBtn));
    EXPECT_TRUE(Shown(hud->continuePopup->yesBtn));
    // Refusing leads to the results, where home and restart remain and only the tripling is
    // missing.
    EXPECT_TRUE(Click("btnNo"));
    Run(4.1f);
    ASSERT_TRUE(Shown(hud->gameOverPanel));
    EXPECT_FALSE(Shown(hud->gameOverPanel->btnX3Coin));
    EXPECT_TRUE(Shown(hud->gameOverPanel->btnHome));
    EXPECT_TRUE(Shown(hud->gameOverPanel->btnRestart));
}

TEST_F(HudTest, CareerTimeOutContinueAddsTimeAndCountsDownAgain) {
    struct Case {
        int missionIndex;
        float added;
    } cases[] = {{kFinishInTime, 17}, {kMaxCombo, 22}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.missionIndex);
        engine::SceneManager::Register("Empty", [](engine::Scene&) {});
        engine::SceneManager::LoadScene("Empty");  // a fresh scene per case
        Steps(1);
        StartHudRide({.mode = GameMode::Career, .missionIndex = c.missionIndex});
        PastCountdown();
        GameStateManager::lifeCount = 1;
        PlayerDataPref::SetTotalGem(5);
        // So little time that the clock runs out almost at once, without a crash, which gives the
        // offer its "time is up" reason.
        gm->timeLeft = 0.005f;
        Run(3.2f + 1.1f);  // the run controller's 3 s hand-over, then the 1 s before the offer
        ASSERT_TRUE(Shown(hud->continuePopup));
        EXPECT_EQ(hud->continuePopup->continueReasonTxt->text, LanguageHelper::GetTimeIsUpText());
        EXPECT_TRUE(Click("btnYes"));
        EXPECT_NEAR(gm->timeLeft, c.added, 0.05f);
        // Unlike an endless continue, this one counts down first. The state stays Finished until
        // then, and the flag remembers that the bike has to blink afterwards.
        EXPECT_TRUE(gm->isCountTime);
        EXPECT_TRUE(hud->blinkMotorAfterCountdown);
        EXPECT_EQ(GameStateManager::gameState, GameState::Finished);
        Run(1);
        // The seconds bought are shown, and kept, while the countdown holds the bike.
        EXPECT_EQ(engine::GameObject::FindObjectOfType<InfoUI>()->txtTime->text,
                  engine::NumberFormat::ToString(gm->timeLeft, "F1"));
        EXPECT_NEAR(gm->timeLeft, c.added, 0.05f);
        Run(2.5f);
        EXPECT_EQ(GameStateManager::gameState, GameState::Running);
        // 3.5 s have passed since Yes, nearly all of it countdown, so less than 0.2 s of the
        // bought time may be gone.
        EXPECT_GT(gm->timeLeft, c.added - 0.2f);
        EXPECT_FALSE(hud->blinkMotorAfterCountdown);
        EXPECT_EQ(GameStateManager::motorState, MotorState::Blinking);  // the bike blinks back in
        EXPECT_TRUE(Shown(hud->missionPanel->panel));
    }
}

TEST_F(HudTest, EndOfRideAsksForItsAdsAndReportsItsEvents) {
    engine::Debug::enabled = true;
    // Created before the ride so that it catches the messages from the start; the ad requests and
    // events are checked through their log lines.
    LogCapture log;
    StartHudRide({.mode = GameMode::Endless});
    PastCountdown();
    GameStateManager::lifeCount = 1;
    // One gold and one life pay for exactly one continue at the first price of 1, so the second
    // crash goes to the results.
    PlayerDataPref::SetTotalGem(1);
    hud->HandleGameOver();
    Run(3.1f);
    EXPECT_TRUE(log.Contains(LogCapture::Level::Info, "Show FA game_over"));
    EXPECT_FALSE(log.Contains(LogCapture::Level::Info, "Show FA crash"));  // an endless crash is no revive
    EXPECT_TRUE(Click("btnYes"));
    EXPECT_TRUE(log.Contains(LogCapture::Level::Info, "Show FA click_continue_btnGroup"));
    EXPECT_TRUE(log.Contains(LogCapture::Level::Info, "Player_continue_by_gem_Endless: "));
    hud->HandleGameOver();
    // Covers both the 3 s after the crash and the wait before the results, as no offer comes
    // between them.
    Run(7);
    ASSERT_TRUE(Shown(hud->gameOverPanel));
    EXPECT_TRUE(log.Contains(LogCapture::Level::Info, "Player_Lose_Endless: "));
    Run(1.1f);
    EXPECT_TRUE(Click("btnRestart"));
    EXPECT_TRUE(log.Contains(LogCapture::Level::Info, "Player_RestartGameOver_Endless: "));
    engine::Debug::enabled = false;
}

TEST_F(HudTest, ARevivedCrashAsksForTheCrashAd) {
    engine::Debug::enabled = true;
    LogCapture log;
    StartHudRide({.mode = GameMode::Relax});
    PastCountdown();
    hud->HandleGameOver();
    Steps(1);
    // The crash ad is asked for within one step of the crash, while the revive itself still takes
    // 3 s.
    EXPECT_TRUE(log.Contains(LogCapture::Level::Info, "Show FA crash"));
    Run(3.1f);
    EXPECT_EQ(GameStateManager::gameState, GameState::Running);
    EXPECT_FALSE(log.Contains(LogCapture::Level::Info, "Show FA game_over"));
    engine::Debug::enabled = false;
}

TEST_F(HudTest, FloatingTextsComeFromThePoolAndABurstBeyondItIsDropped) {
    StartHudRide({.mode = GameMode::Endless});
    PastCountdown();
    const size_t pool = hud->txtDeactive.size();
    ASSERT_GT(pool, 0u);
    // The <= asks for one text more than the pool holds: with 4 in the pool, 5 are requested, 4
    // are shown and the fifth is dropped, not allocated.
    for (size_t i = 0; i <= pool; ++i) hud->ActiveTxtMover(UILocation::Left, hud->textOrangeColor, "+500");
    EXPECT_EQ(hud->txtActive.size(), pool);
    EXPECT_TRUE(hud->txtDeactive.empty());
    // Long enough for every text to finish and go back, so the pool is whole again.
    Run(0.9f);
    EXPECT_TRUE(hud->txtActive.empty());
    EXPECT_EQ(hud->txtDeactive.size(), pool);
}

TEST_F(HudTest, EndlessIdleLimitGoesStraightToTheResultsAsTimeUp) {
    StartHudRide({.mode = GameMode::Endless});
    PastCountdown();
    GameStateManager::lifeCount = 2;
    // Two lives are left, so an ordinary endless crash would bring an offer; the idle time of 200
    // is what sends this one straight to the results.
    gm->endlessNonThrottleTime = 200;
    hud->HandleGameOver();
    bool sawOffer = false;
    for (int i = 0; i < 400 && !Shown(hud->gameOverPanel); ++i) {
        Steps(1);
        sawOffer |= Shown(hud->continuePopup);
    }
    ASSERT_TRUE(Shown(hud->gameOverPanel));
    EXPECT_FALSE(sawOffer);
    // The reason shown is the time, not the crash, although the end was requested through the same
    // HandleGameOver.
    EXPECT_EQ(hud->gameOverPanel->txtResult->text, LanguageHelper::GetTimeIsUpText());
}
