/*
 * Turns the finished ride into cash, experience and statistics, shows them and leads on to the
 * next scene. SetValue drives it: it computes the rewards, applies a career completion, adds the
 * experience, writes the labels, stores the result and starts the opening animation, in that order
 * because later steps read what earlier ones left in the fields and in PlayerStats. Afterwards the
 * buttons take over: the tripling pays the difference on top of what is already stored, while
 * Home, Restart and Next share one guarded way out through PrepareToChangeScene.
 */
#include "game/modes/GameOverPanel.h"

#include "engine/core/GameObject.h"
#include "engine/core/Math.h"
#include "engine/core/Time.h"
#include "engine/data/NumberFormat.h"
#include "engine/tween/TransformTweens.h"
#include "engine/ui/Button.h"
#include "engine/ui/FocusScope.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "engine/ui/UISystem.h"
#include "game/ads/CallAdsManager.h"
#include "game/ads/CheckReadyRewardBtn.h"
#include "game/ads/MRECObject.h"
#include "game/analytics/GameCustomConfig.h"
#include "game/analytics/GameTracking.h"
#include "game/menus/LanguageHelper.h"
#include "game/menus/Master.h"
#include "game/modes/Mission.h"
#include "game/modes/MissionManager.h"
#include "game/modes/RewardPanel.h"
#include "game/modes/UIController.h"
#include "game/progress/PlayerDataPref.h"
#include "game/progress/PlayerStats.h"
#include "game/progress/SaveManager.h"
#include "game/ride/bike/AudioManager.h"
#include "game/ride/run/ConstValue.h"
#include "game/ride/run/GameManager.h"
#include "game/ride/run/GameStateManager.h"
#include "game/ride/run/Globals.h"
#include "game/ride/run/Utility.h"
#include "game/shell/LoadingScene.h"

namespace game {

namespace Mathf = engine::Mathf;

namespace {
// Figures as the HUD writes them: grouped by thousands, abbreviated from a million on.
std::string Figure(int amount) {
    return amount < 1'000'000 ? engine::NumberFormat::ToString(amount, "#,###0") : Morrel::Master::AbbreviateNumber(amount);
}
// The tag draws picture 0 of the label's sprite sheet after the figure, so a label written with
// this needs its spriteSheet set; the HUD builder does that for the five reward labels.
std::string Cash(int amount, const char* gap) { return Figure(amount) + gap + "<sprite=0>"; }
}  // namespace

// Buttons are hooked up only if they are already assigned here; one assigned later would get no
// listener.
void GameOverPanel::Awake() {
    if (btnHome) btnHome->onClick.AddListener([this] { HomeClicked(); });
    if (btnRestart) btnRestart->onClick.AddListener([this] { RestartClicked(); });
    if (btnNext) btnNext->onClick.AddListener([this] { NextClicked(); });
    if (btnX3Coin) btnX3Coin->onClick.AddListener([this] { X3Coin_OnClick(); });
}

void GameOverPanel::OnEnable() {
    if (mrecObject) mrecObject->ShowMREC();
}

void GameOverPanel::OnDisable() {
    if (!mrecObject) return;
    CallAdsManager::HideMRECApplovin();
    mrecObject->SetDefault();
}

void GameOverPanel::SetValue() {
    GameManager* run = GameManager::Instance();
    // The run's own mission wins; with none, the selected mission stands in, so currentMission is
    // set in every mode and can be read below without a check.
    currentMission = run->currentMission ? run->currentMission : &MissionManager::Instance()->GetSelectedMission();
    AudioManager::Instance()->StopAll(true, false);  // the effects; the end-of-ride music plays on
    AudioManager::Instance()->PlayResultsMusic();
    const CustomConfigValue& economy = GameCustomConfig::Values();
    // Rewards saturate: a run worth more than the largest int pays the largest int.
    totalScore = Mathf::SaturatingInt(run->GetScore());
    // Kilometres from here on: 2500 m give 2.5. The display may convert to miles, but this field
    // and the reward stay metric.
    distanceValue = run->distanceInMeters * 0.001f;
    overTake = run->overtakeCount;
    distanceReward = Mathf::SaturatingMul(Mathf::SaturatingInt(distanceValue), economy.moneyEarnPerMiles);
    scoreReward = Mathf::SaturatingInt(economy.moneyEarnPerPoint * static_cast<float>(totalScore));
    overTakeReward = Mathf::SaturatingMul(overTake, economy.moneyEarnPerOverTake);
    missionReward = 0;

    const bool career = GameStateManager::gameMode == GameMode::Career;
    const int missionIndex = MissionManager::GetMissionIndex();
    const bool completedNow = career && run->isMissionCompleted;
    // Read before ApplyCareerCompletion, which changes the mission's state; read after it, a first
    // completion would reach ComputeExperience as a repeated one.
    const bool completedBefore = currentMission->IsCompleted();
    if (completedNow) ApplyCareerCompletion();
    if (btnNext) btnNext->gameObject()->SetActive(completedNow);
    if (btnRestart) btnRestart->gameObject()->SetActive(!completedNow);
    for (engine::Text* t : {txtMissionCaption, txtMissionReward})
        if (t) t->gameObject()->SetActive(career);
    PlaceTotalRow(career);
    totalMoney = Mathf::SaturatingAdd(Mathf::SaturatingAdd(missionReward, distanceReward),
                                      Mathf::SaturatingAdd(scoreReward, overTakeReward));
    // Tripling is paid by a video: not offered without videos this session, nor for a ride that
    // earned nothing (a video for three times nothing).
    if (btnX3Coin) btnX3Coin->gameObject()->SetActive(!CallAdsManager::RewardedOff() && totalMoney > 0);

    // Has to come before the level labels, CalculateResult and SaveResult: they use the levels and
    // experience figures it sets.
    ComputeExperience(completedNow && !completedBefore, missionIndex);
    WriteHeadline(missionIndex);
    if (txtCurrentLevel) txtCurrentLevel->text = LanguageHelper::GetLevelXText(levelBefore);
    if (txtNextLevel) txtNextLevel->text = LanguageHelper::GetLevelXText(levelBefore + 1);
    CalculateResult(1);
    // Stored the moment the result is known: closing the app on this screen keeps it.
    SaveResult();
    // Onward looks at which button is active, so this waits until Next and Restart have been
    // switched above.
    if (auto* scope = GetComponent<engine::FocusScope>()) scope->firstSelected = Onward();
    PlayAnim();
}

// Without the mission row the total takes its place, leaving no empty row.
void GameOverPanel::PlaceTotalRow(bool withMission) {
    auto* mission = txtMissionCaption ? txtMissionCaption->GetComponent<engine::RectTransform>() : nullptr;
    if (!mission) return;
    // As the HUD is laid out, the mission row is at -80 and missionRow is 55: the total goes to
    // -135 with the mission and to -80 without. The mission row itself is not moved here, so
    // repeated calls do not add up.
    const float y = mission->anchoredPosition().y - (withMission ? missionRow : 0);
    for (engine::Text* t : {txtTotalCaption, txtTotalReward})
        if (auto* r = t ? t->GetComponent<engine::RectTransform>() : nullptr)
            r->SetAnchoredPosition({r->anchoredPosition().x, y});
}

// Called only for a mission completed in this ride. The cash is granted on repeats as well, the
// gold only on the change to CompletedWithStar, so a second starred ride brings no more gold. A
// ride without the star writes Completed only where IsCompleted is still false, so it does not
// overwrite an earlier completion.
void GameOverPanel::ApplyCareerCompletion() {
    GameManager* run = GameManager::Instance();
    missionReward = currentMission->GetCashReward();
    AudioManager::Instance()->PlayMissionReward();
    if (run->isMissionCompletedWithStar) {
        if (currentMission->missionState != MissionState::CompletedWithStar) {
            currentMission->missionState = MissionState::CompletedWithStar;
            PlayerDataPref::AddTotalGem(currentMission->goldReward);
            PlayerStats::lifetimeGold = Mathf::SaturatingAdd(PlayerStats::lifetimeGold, currentMission->goldReward);
        }
    } else if (!currentMission->IsCompleted()) {
        currentMission->missionState = MissionState::Completed;
    }
}

// Takes the level and experience before AddRunExperience changes PlayerStats, and again after it,
// so the panel can tell what the ride added.
void GameOverPanel::ComputeExperience(bool completedNewMission, int missionIndex) {
    levelBefore = PlayerStats::level;
    expBefore = PlayerStats::experience;
    expToNextLevel = Utility::CalculateExpToNextLevel(levelBefore);
    expEarn = Utility::CalculateRunExperience(GameManager::Instance()->GetScore(), completedNewMission, missionIndex);
    isLevelUp = Utility::AddRunExperience(expEarn);
    levelAfter = PlayerStats::level;
    expAfter = PlayerStats::experience;
    // After a level-up the bar is shown full against the old level's need: with 300 needed it
    // reads 300 / 300, not the experience now in PlayerStats. Without one it shows the new
    // experience.
    currentExp = isLevelUp ? expToNextLevel : expAfter;
}

void GameOverPanel::WriteHeadline(int missionIndex) {
    GameManager* run = GameManager::Instance();
    const bool idleEnd = run->endlessNonThrottleTime >= 180;
    std::string headline;
    engine::Color color = txtResult ? txtResult->color : engine::Color::White();
    switch (GameStateManager::gameMode) {
        case GameMode::TimeTrial: headline = LanguageHelper::GetTimeIsUpText(); break;
        case GameMode::Endless:
        case GameMode::Relax:
            headline = idleEnd ? LanguageHelper::GetTimeIsUpText() : LanguageHelper::GetCrashedText();
            break;
        case GameMode::Career:
            if (run->isMissionCompleted) {
                headline = LanguageHelper::GetMissionCompleteText();
                color = UIController::Instance()->textGreenColor;
                GameTracking::PlayerVictoryMission(missionIndex);
                PlayerDataPref::SetCurrentMission(missionIndex + 1);
            } else {
                headline = LanguageHelper::GetTimeIsUpText();
                color = Morrel::Master::HexToColor("#DD3949");
            }
            break;
    }
    if (txtResult) {
        txtResult->text = headline;
        txtResult->color = color;
    }
}

// Multiplies the cash amounts in place and rewrites the labels. A delta of 1 just fills them in; a
// delta of 3 triples what is there, so a second call with 3 would make it ninefold. Score,
// distance and experience are left alone.
void GameOverPanel::CalculateResult(int delta) {
    for (int* amount : {&missionReward, &distanceReward, &scoreReward, &overTakeReward, &totalMoney})
        *amount = Mathf::SaturatingMul(*amount, delta);
    if (fillXP) fillXP->SetFillAmount(static_cast<float>(currentExp) / static_cast<float>(expToNextLevel));
    const std::string xp = " " + LanguageHelper::GetTextFromKey("Xp");
    if (txtCurrentXP) txtCurrentXP->text = Figure(currentExp) + " / " + Figure(expToNextLevel) + xp;
    if (txtMaxXP) txtMaxXP->text = "+" + Figure(expEarn) + xp;
    const bool mph = Globals::speedUnit == SpeedUnit::Mph;
    if (txtTotalDistance)
        txtTotalDistance->text =
            engine::Format(mph ? "{0:F2} MI" : "{0:F2} KM", mph ? Utility::KmToMiles(distanceValue) : distanceValue);
    if (txtMissionReward) txtMissionReward->text = missionReward == 0 ? "0" : Cash(missionReward, "  ");
    if (txtTotalDistanceReward) txtTotalDistanceReward->text = Cash(distanceReward, "   ");
    if (txtPointsReward) txtPointsReward->text = Cash(scoreReward, "   ");
    if (txtOverTakesReward) txtOverTakesReward->text = Cash(overTakeReward, "   ");
    if (txtTotalReward) txtTotalReward->text = Cash(totalMoney, "   ");
    if (txtPoints) txtPoints->text = Figure(totalScore);
    if (txtOverTakes) txtOverTakes->text = Figure(overTake);
}

// Where one press of Enter (or the pad's A) goes: to the next mission, else a new ride.
engine::Button* GameOverPanel::Onward() const {
    return btnNext && btnNext->gameObject()->activeSelf() ? btnNext : btnRestart;
}

void GameOverPanel::SetButtonsInteractable(bool on) {
    for (engine::Button* b : {btnHome, btnX3Coin, btnNext, btnRestart})
        if (b) b->interactable = on;
}

void GameOverPanel::PlayShow() {
    transform()->SetLocalScale({0.6f, 0.6f, 1});
    // A show still running is stopped first, so that two tweens do not pull at the same scale when
    // the tripling replays it.
    anim_.Kill();
    anim_ = engine::TransformTweens::Scale(transform(), 1.0f, 0.4f).SetEase(engine::Ease::OutBack).SetUpdate(true);
}

void GameOverPanel::PlayAnim() {
    // With a level-up the buttons stay locked until AfterShow frees them a second later, so the
    // player cannot leave by them before the level's gold is recorded.
    if (isLevelUp) SetButtonsInteractable(false);
    AudioManager::Instance()->PlayCoinCounter();
    PlayShow();
    StartCoroutine(AfterShow());
}

engine::Routine GameOverPanel::AfterShow() {
    co_await engine::WaitForSecondsRealtime(1);
    // The level's gold joins the lifetime record here; the menu's popup pays it out.
    if (isLevelUp) {
        AudioManager::Instance()->PlayLevelUp();
        PlayerStats::lifetimeGold =
            Mathf::SaturatingAdd(PlayerStats::lifetimeGold, Utility::CalculateLevelAwardGold(levelAfter));
        SaveManager::SavePlayerStats();
    }
    isLevelUp = false;
    SetButtonsInteractable(true);
    if (auto* ui = engine::UISystem::Current()) ui->focus().Focus(Onward());
}

void GameOverPanel::X3Coin_OnClick() {
    AudioManager::Instance()->PlayButtonClick();
    if (btnX3Coin) {
        btnX3Coin->interactable = false;
        // Spent: a video that becomes ready later must not offer the tripling again.
        if (auto* readiness = btnX3Coin->GetComponent<CheckReadyRewardBtn>()) readiness->SetEnabled(false);
        // It kept the look of an offer still open.
        if (btnX3Coin->targetGraphic) btnX3Coin->targetGraphic->color.a = CheckReadyRewardBtn::kDimmedAlpha;
    }
    if (!CallAdsManager::RewardedIsReady()) return;
    // The callback keeps a bare pointer to this panel, so the panel must still exist when the
    // video pays out. The name passed along ends in the game mode.
    CallAdsManager::ShowRewardVideo("gameOver_x3_" + std::string(ToString(GameStateManager::gameMode)), [this] {
        TripleReward();
        PlayShow();
    });
}

void GameOverPanel::TripleReward() {
    // SaveResult has already paid the single amount, so only the difference is paid: 500 becomes
    // 1500 and 1000 is added. If the total already stood at the largest int, the difference is 0.
    const int before = totalMoney;
    CalculateResult(3);
    PayCash(totalMoney - before);
    SaveManager::SavePlayerStats();
    SaveManager::SaveAllGameData();
}

void GameOverPanel::PayCash(int amount) {
    PlayerDataPref::AddTotalCash(amount);
    PlayerStats::lifetimeCash = Mathf::SaturatingAdd(PlayerStats::lifetimeCash, amount);
}

// Once per ride, whichever way the screen is left.
void GameOverPanel::SaveResult() {
    if (resultSaved_) return;
    // SetValue already calls this, so the later calls from the three exit buttons return above and
    // nothing is counted twice.
    resultSaved_ = true;
    GameManager* run = GameManager::Instance();
    PayCash(totalMoney);
    PlayerStats::lifetimePlayCount = Mathf::SaturatingAdd(PlayerStats::lifetimePlayCount, 1);
    PlayerStats::lifetimePlayTime =
        Mathf::SaturatingAdd(PlayerStats::lifetimePlayTime, Mathf::SaturatingInt(run->gamePlayTime));
    PlayerStats::lifetimeDistanceTraveled += run->distanceInMeters * 0.001f;
    PlayerStats::lifetimeOpposingLaneTimer += run->totalOpposingLaneTimer;
    PlayerStats::lifetimeWheelieTimer += run->totalWheelieTimer;
    PlayerStats::lifetimeOvertakes = Mathf::SaturatingAdd(PlayerStats::lifetimeOvertakes, run->overtakeCount);
    PlayerStats::lifetimeMaxSpeed = std::max(PlayerStats::lifetimeMaxSpeed, run->maxSpeedAchieved);
    // The menu announces the new level and pays its awards when it opens.
    if (levelAfter > levelBefore)
        RewardPanel::AddPendingLevelUp(levelAfter, Utility::CalculateLevelAwardGold(levelAfter),
                                       Utility::CalculateLevelAwardCash(levelAfter));
    SaveManager::SavePlayerStats();
    SaveManager::SaveAllGameData();
}

void GameOverPanel::HomeClicked() {
    // The first exit taken sets leaving_, so a second press, or another exit button, cannot start
    // a second scene load.
    if (leaving_) return;
    AudioManager::Instance()->PlayButtonClick();
    SaveResult();
    ChangeScene(true);
}

void GameOverPanel::RestartClicked() {
    if (leaving_) return;
    GameTracking::PlayerRestartGameOver(ConstValue::GetGameModePos());
    AudioManager::Instance()->PlayButtonClick();
    SaveResult();
    ChangeScene(false);
}

void GameOverPanel::NextClicked() {
    if (leaving_) return;
    // Silence comes first; a StopAll after the click could cut the click off as well.
    AudioManager::Instance()->StopAll();
    AudioManager::Instance()->PlayButtonClick();
    SaveResult();
    willOpenCareerMenu = true;
    ChangeScene(false);
}

void GameOverPanel::ChangeScene(bool backToMenu) {
    leaving_ = true;
    StartCoroutine(PrepareToChangeScene(backToMenu));
}

engine::Routine GameOverPanel::PrepareToChangeScene(bool backToMenu) {
    SetButtonsInteractable(false);
    // Time may still be slowed or stopped from the end of the ride, and the wait below runs on
    // game time: at scale 0 it would not end.
    engine::Time::SetTimeScale(1);
    co_await engine::WaitForSeconds(GameStateManager::gameState == GameState::Finished ? 0.1f : 0.01f);
    if (backToMenu)
        LoadingScene::Instance()->LoadMenu();
    else
        LoadingScene::Instance()->LoadScene(Utility::SelectScene());
    // Switching the panel off also runs OnDisable, which takes the ad rectangle down.
    gameObject()->SetActive(false);
}

}  // namespace game
