/*
 * Drives a ride's screen from countdown to results. CountAndRun counts down and sets the game
 * running, FixedUpdate feeds the mission panel and the oncoming-lane timer, and HandleGameOver
 * starts EndOfRide, which either revives the bike or leads to the continue offer or the results.
 * ContinueGame takes the paid way back, through a new countdown except in Endless. The global game
 * state decides what may run, while a few flags here keep the end of the ride from being handled
 * twice.
 */
#include "game/modes/UIController.h"

#include "engine/core/GameObject.h"
#include "engine/core/Input.h"
#include "engine/core/Time.h"
#include "engine/tween/TransformTweens.h"
#include "engine/ui/Button.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/FocusNavigator.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "engine/ui/UISystem.h"
#include "engine/ui/UiTweens.h"
#include "game/ads/CallAdsManager.h"
#include "game/analytics/GameTracking.h"
#include "game/menus/LanguageHelper.h"
#include "game/menus/Master.h"
#include "game/menus/MenuGlobals.h"
#include "game/menus/SettingPanel.h"
#include "game/modes/ContinuePopup.h"
#include "game/modes/GameOverPanel.h"
#include "game/modes/Mission.h"
#include "game/menus/MenuScreen.h"
#include "game/modes/MissionPanel.h"
#include "game/modes/TxtEffectCombo.h"
#include "game/modes/TxtMover.h"
#include "game/modes/UIMoveGroup.h"
#include "game/modes/UIMover.h"
#include "game/progress/PlayerDataPref.h"
#include "game/progress/PlayerStats.h"
#include "game/progress/SaveManager.h"
#include "game/ride/bike/AudioManager.h"
#include "game/ride/bike/MotorMover.h"
#include "game/ride/controls/InputController.h"
#include "game/ride/controls/MotoControlButton.h"
#include "game/ride/run/ConstValue.h"
#include "game/ride/run/GameManager.h"
#include "game/ride/run/GameStateManager.h"
#include "game/ride/run/Utility.h"
#include "game/shell/LoadingScene.h"

namespace game {

namespace {
// Lets HUD parts be left unassigned.
void SetShown(engine::GameObject* g, bool shown) {
    if (g) g->SetActive(shown);
}
// Idle time, kept in endlessNonThrottleTime, from which EndOfRide skips the continue offer.
constexpr float kIdleLimit = 180;
}  // namespace

GameManager* UIController::Run() const { return GameManager::Instance(); }

void UIController::Start() {
    // The bike may be absent, so later uses of motorMover check it for null.
    if (engine::GameObject* bike = engine::GameObject::FindWithTag("Motor")) motorMover = bike->GetComponent<MotorMover>();
    if (SettingPanel* panel = PausePanel()) panel->Init();
    Morrel::Master::Hide(settingPanel);
    StartCountAndRun();
}

void UIController::StartCountAndRun() { StartCoroutine(CountAndRun()); }

void UIController::StartCrashEffect() {
    // Buttons are blocked even when no flash image is assigned.
    MenuGlobals::BlockButtons();
    if (crashFlash) StartCoroutine(CrashFlash());
}

// On real time: the end of the ride may pause the game before the flash has faded.
engine::Routine UIController::CrashFlash() {
    // The previous flash faded this alpha to 0, so it is set again before each one.
    crashFlash->color.a = crashFlashAlpha;
    crashFlash->gameObject()->SetActive(true);
    engine::UiTweens::Fade(crashFlash, 0, MenuGlobals::animationDuration).SetUpdate(true);
    co_await engine::WaitForSecondsRealtime(MenuGlobals::animationDuration);
    crashFlash->gameObject()->SetActive(false);
}

// Used for the start of the ride and again after a paid continue. The parts meant only for the
// start depend on isOnFirstCountdown.
engine::Routine UIController::CountAndRun() {
    GameManager* run = Run();
    run->isCountTime = true;
    // A full-screen ad over the ride (the start interstitial) stands the app still: the count is
    // for the player to see, and the ride must not start under the ad. (Awaited only then: a wait
    // costs a frame, and a ride without ads keeps its timing.)
    if (CallAdsManager::IsFullScreenShown()) co_await engine::WaitWhile(&CallAdsManager::IsFullScreenShown);
    if (txtCountTime) {
        // Undoes what the last countdown left behind: the label ends at three times its size and
        // its group faded out.
        txtCountTime->color.a = 1;
        txtCountTime->transform()->SetLocalScale(engine::Vector3::One());
        txtCountTime->gameObject()->SetActive(true);
    }
    if (timerCvg) timerCvg->alpha = 1;
    // Shows 3, 2, 1 for one real second each. With the 0.4 s for the final word, the ride starts
    // about 3.4 s after the count begins, if no ad holds it.
    for (int t = 3; t > 0; --t) {
        if (txtCountTime) txtCountTime->text = std::to_string(t);
        co_await engine::WaitForSecondsRealtime(1);
    }
    if (txtCountTime) {
        txtCountTime->text = LanguageHelper::GetGoText();
        engine::TransformTweens::Scale(txtCountTime->transform(), 3.0f, 0.4f).SetUpdate(true);
    }
    if (timerCvg) engine::UiTweens::Fade(timerCvg, 0, 0.4f).SetUpdate(true);
    co_await engine::WaitForSecondsRealtime(0.4f);
    if (txtCountTime) txtCountTime->gameObject()->SetActive(false);

    // Checked a second time because an ad may have opened during the count.
    if (CallAdsManager::IsFullScreenShown()) co_await engine::WaitWhile(&CallAdsManager::IsFullScreenShown);
    run->isCountTime = false;
    // Setting the state is what lets FixedUpdate and the pause button work again.
    GameStateManager::gameState = GameState::Running;
    Utility::ResumeGame();
    // A one-time request from ContinueGame, cleared so the next countdown does not blink the bike.
    if (blinkMotorAfterCountdown) {
        if (motorMover) motorMover->BlinkMotor();
        blinkMotorAfterCountdown = false;
    }
    // Mode-dependent parts are chosen once: time left for Career and TimeTrial, score for all but
    // Relax. Running this after a continue would replay the mission intro.
    if (run->isOnFirstCountdown) {
        GameMode mode = GameStateManager::gameMode;
        if (uiMoveGroup) {
            SetShown(uiMoveGroup->objTimeLeft, mode == GameMode::Career || mode == GameMode::TimeTrial);
            SetShown(uiMoveGroup->objScore, mode != GameMode::Relax);
        }
        if (mode == GameMode::Career && missionPanel) missionPanel->ActivateMissionPanel();
        run->isOnFirstCountdown = false;
    }
    if (uiMoveGroup) {
        Morrel::Master::Show(uiMoveGroup->objDistance);
        for (UIMover* m : {uiMoveGroup->uiMoverSpeed, uiMoveGroup->_btnPause, uiMoveGroup->uiMoverInfo})
            if (m) m->Show();
    }
}

// Runs at the physics rate and stops as soon as the state leaves Running, so the figures freeze
// when the ride ends.
void UIController::FixedUpdate() {
    if (GameStateManager::gameState != GameState::Running) return;
    if (GameStateManager::gameMode == GameMode::Career && missionPanel) missionPanel->TrackMission();
    // The timer needs both the opposite lane and at least 30 km/h; at 29 it hides even in that
    // lane.
    if (motorMover && motorMover->GetSpeedKmh() >= 30 && motorMover->isOnOppositeLane)
        ShowOpposingLane();
    else
        HideOpposingLane();
}

void UIController::ShowCombo(int score) {
    if (combo) combo->ShowCombo(score);
}

void UIController::ShowOpposingLane() {
    if (opposingLane) opposingLane->ShowOpposingLane(Run()->curOpposingLaneTimer);
}

void UIController::HideOpposingLane() {
    if (opposingLane) opposingLane->Hide();
}

void UIController::ActiveTxtMover(UILocation location, engine::Color color, const std::string& text) {
    // With every text in flight the new one is dropped; the pool does not grow.
    if (txtDeactive.empty()) return;
    // Taken from the front and returned to the back, so the text that has rested longest is reused
    // first.
    TxtMover* mover = txtDeactive.front();
    txtDeactive.erase(txtDeactive.begin());
    txtActive.push_back(mover);
    // The callback runs when the text has finished and moves it back to the free list. Without it
    // the pool would run dry.
    mover->StartAnim(location, color, text, [this, mover] {
        std::erase(txtActive, mover);
        txtDeactive.push_back(mover);
    });
}

void UIController::OnPauseButtonClicked() {
    AudioManager::Instance()->SetClockTickVolume(0);
    AudioManager::Instance()->PlayButtonClick();
    // Escape, a lost focus and an app pause all come through here as well, so this test keeps the
    // pause panel from opening over the first countdown, an ended ride or an earlier pause.
    if (GameStateManager::gameState != GameState::Running || Utility::IsGamePaused() || Run()->isOnFirstCountdown)
        return;
    Utility::PauseGame();
    Morrel::Master::Show(mainPanel);
    Morrel::Master::Show(settingPanel);
    // One press of Enter (or the pad's A) rides on, as Escape does.
    SettingPanel* panel = PausePanel();
    if (auto* ui = engine::UISystem::Current(); ui && panel && panel->btnContinue) ui->focus().Focus(panel->btnContinue);
}

SettingPanel* UIController::PausePanel() const { return settingPanel ? settingPanel->GetComponent<SettingPanel>() : nullptr; }

// Escape is the keyboard's pause button. On a panel it goes back as B on a pad does: the pause
// panel continues the ride, the continue offer is declined, the results go home.
void UIController::Update() {
    const bool escape = engine::Input::GetKeyDown(engine::KeyCode::Escape);
    // Escape and the pad's cancel share the ways back below, but only Escape can open the pause
    // panel.
    if (!escape && !engine::Input::GetButtonDown(engine::FocusNavigator::kCancel)) return;
    // The order matters: the first panel found open takes the press, and the ride is paused only
    // when none does.
    if (settingPanel && settingPanel->activeSelf()) {
        SettingPanel* panel = PausePanel();
        // A Relax ride has no end of its own: Escape twice (pause, then here) leaves it.
        const bool listOpen = panel && panel->languagePanel && panel->languagePanel->IsShown();
        // While the language list is open, Escape goes to Back like any other cancel and does not
        // leave the ride.
        if (panel && escape && !listOpen && GameStateManager::gameMode == GameMode::Relax)
            panel->HomeBtnClick();
        else if (panel)
            panel->Back();
    } else if (continuePopup && continuePopup->gameObject()->activeInHierarchy()) {
        continuePopup->NoClicked();
    } else if (gameOverPanel && gameOverPanel->gameObject()->activeInHierarchy() && gameOverPanel->btnHome &&
               gameOverPanel->btnHome->IsInteractable()) {
        // Reached only while the home button takes clicks, so the key cannot do more than a click
        // could.
        gameOverPanel->HomeClicked();
    } else if (escape) {
        OnPauseButtonClicked();
    }
}

// A window that loses the keyboard pauses the ride, as a phone call would.
void UIController::OnApplicationFocus(bool focused) {
    if (!focused) OnPauseButtonClicked();
}

void UIController::OnApplicationPause(bool paused) {
    if (paused) OnPauseButtonClicked();
}

void UIController::RemoveAllUI() { HideRideHud(); }

void UIController::HideRideHud() {
    if (uiMoveGroup) uiMoveGroup->HideRideGroups();
    if (missionPanel) missionPanel->Hide();
    // Input is released along with the HUD, so a control held at that moment does not stay held
    // while its button is hidden.
    InputController::Instance()->ReleaseAllSources();
    if (motoControlButton) motoControlButton->OffAllBtn();
    if (combo) combo->Hide();
    HideOpposingLane();
}

// Several causes may report the end of the same ride. The availability flag, the count and the
// handling flag together let only one EndOfRide start.
void UIController::HandleGameOver() {
    if (!isGameOverAvailable) return;
    GameStateManager::gameState = GameState::Finished;
    if (handleGameOverCount > 0) return;
    handleGameOverCount = 1;
    if (!isHandlingGameOver) StartCoroutine(EndOfRide());
}

// Decides between three outcomes: a free revive, the results at once, or the continue offer after
// a second. Both ways out of the coroutine must reset the count and the handling flag, or no later
// end would be handled.
engine::Routine UIController::EndOfRide() {
    // Stays false through the offer and the results; only the revive below or ContinueGame sets it
    // back.
    isGameOverAvailable = false;
    isHandlingGameOver = true;
    GameManager* run = Run();
    GameMode mode = GameStateManager::gameMode;
    bool timed = mode == GameMode::Career || mode == GameMode::TimeTrial;
    // Relax revives every time, a timed mode only with more than 0.1 s left. A TimeTrial crash
    // with 12 s to go rides on after 3 s; at 0 s it goes to the ending without a wait. Endless
    // does not revive and waits 2 s.
    bool revive = mode == GameMode::Relax || (timed && run->timeLeft > 0.1f);
    float wait = revive ? 3.0f : mode == GameMode::Endless ? 2.0f : 0.0f;

    HideRideHud();
    if (revive) CallAdsManager::ShowInter("crash");
    if (wait > 0) co_await engine::WaitForSeconds(wait);

    if (revive) {
        // The single elements keep the state they had, since only their groups were hidden.
        ShowRideHud(false);
        if (motorMover) motorMover->ResetMotor(false);
        GameStateManager::gameState = GameState::Running;
        handleGameOverCount = 0;
        isHandlingGameOver = false;
        // Set with the other flags so the next crash is handled like the first.
        isGameOverAvailable = true;
        co_return;
    }

    gameOver = true;
    Morrel::Master::Show(mainPanel);
    CallAdsManager::ShowInter("game_over");
    AudioManager::Instance()->PauseAll();
    // The ride fades out under a quiet music bed that carries the offer and the results.
    AudioManager::Instance()->PlayResultsMusic();
    // No offer without a life left or after a completed Career mission. Other modes skip it on
    // idle time: 180 goes straight to the results, 179 still gets the offer.
    bool straightToResults = GameStateManager::lifeCount <= 0 ||
                             (mode == GameMode::Career ? run->isMissionCompleted
                                                       : run->endlessNonThrottleTime >= kIdleLimit);
    // Reset before the results or the offer open, so that after a continue the next end of the
    // ride can be handled.
    handleGameOverCount = 0;
    isHandlingGameOver = false;
    if (straightToResults) {
        ShowGameOverPanel();
        co_return;
    }
    co_await engine::WaitForSeconds(1);
    ShowContinuePopup();
}

// Brings back the control groups, buttons and mission panel. With withElements, score, distance
// and time left are also set again for the mode, as a paid continue needs.
void UIController::ShowRideHud(bool withElements) {
    GameMode mode = GameStateManager::gameMode;
    if (uiMoveGroup) {
        uiMoveGroup->ShowRideGroups();
        if (withElements) {
            SetShown(uiMoveGroup->objScore, mode != GameMode::Relax);
            Morrel::Master::Show(uiMoveGroup->objDistance);
            SetShown(uiMoveGroup->objTimeLeft, mode == GameMode::Career || mode == GameMode::TimeTrial);
        }
    }
    if (motoControlButton) motoControlButton->ActiveButton();
    if (mode == GameMode::Career && missionPanel) missionPanel->Show();
}

void UIController::ShowContinuePopup() {
    if (continuePopup) continuePopup->ShowPopup();
}

void UIController::ShowGameOverPanel() { StartCoroutine(GameOverSequence()); }

// Shows the banner for 2 s, leaves 2 s clear, then opens the results. The waits use real time, so
// a paused game does not hold them up.
engine::Routine UIController::GameOverSequence() {
    // Read once, so the banner, the sound and the tracking at the end agree on the outcome.
    bool completed = Run()->isMissionCompleted;
    engine::GameObject* banner = completed ? finish : failed;
    Morrel::Master::Show(banner);
    if (completed)
        AudioManager::Instance()->PlayFinish();
    else
        AudioManager::Instance()->PlayGameOver();
    co_await engine::WaitForSecondsRealtime(2);
    Morrel::Master::Hide(banner);
    co_await engine::WaitForSecondsRealtime(2);
    // Both banners are hidden before the results open, whichever one was used.
    Morrel::Master::Hide(finish);
    Morrel::Master::Hide(failed);
    CallAdsManager::ShowInter("game_over");
    isPanelGameOverActive = true;
    if (gameOverPanel) {
        gameOverPanel->gameObject()->SetActive(true);
        gameOverPanel->SetValue();
    }
    if (!completed) GameTracking::PlayerLose(ConstValue::GetGameModePos());
}

// Pays for another try and puts the ride back. The price and the life are subtracted as given, so
// the caller has to make sure the player has both.
void UIController::ContinueGame(int continuePrice) {
    PlayerDataPref::SetTotalGem(PlayerDataPref::totalGem() - continuePrice);
    PlayerStats::lifetimeContinued += 1;
    GameStateManager::lifeCount -= 1;
    GameStateManager::usedLifeCount += 1;
    SaveManager::SavePlayerStats();
    Morrel::Master::Hide(mainPanel);

    GameManager* run = Run();
    GameMode mode = GameStateManager::gameMode;
    // Timed modes get extra seconds on top of what is left: 17 in Career, 22 for a combo mission
    // or TimeTrial. From 0 s a Career overtaking mission continues with 17.
    if (mode == GameMode::Career)
        run->timeLeft += run->currentMission && run->currentMission->missionType == MissionType::Y_MaxCombo_in_X_Secs
                             ? 22.0f
                             : 17.0f;
    else if (mode == GameMode::TimeTrial)
        run->timeLeft += 22;

    ShowRideHud(true);
    // Endless resumes at once. The other modes stay out of the Running state until the new
    // countdown ends, so their added time is not met by a bike already moving.
    if (mode == GameMode::Endless) {
        if (motorMover) motorMover->ResetMotor(false);
        GameStateManager::gameState = GameState::Running;
    } else {
        if (motorMover) motorMover->ResetMotor(true);
        // Set before the countdown starts, as CountAndRun reads it when the count is over.
        blinkMotorAfterCountdown = true;
        StartCountAndRun();
    }
    AudioManager::Instance()->StopMenuMusic();
    AudioManager::Instance()->UnPauseAll();
    // EndOfRide left this false; without it the next crash would be ignored by HandleGameOver.
    isGameOverAvailable = true;
}

}  // namespace game
