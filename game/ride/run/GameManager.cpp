/*
 * A run is set up in Awake and then advanced once per physics step while the game state is
 * Running. Each step scores first, refreshing distance, combo and timers, and then runs the clock,
 * whose mission checks read those fresh values. Reaching a goal or running out of time leads to a
 * delay counted down in delayGameOver, after which the UI controller takes over the game over. The
 * bike must exist before the first step, since scoring reads it without a check.
 */
#include "game/ride/run/GameManager.h"

#include <algorithm>

#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "game/ads/CallAdsManager.h"
#include "game/modes/MissionManager.h"
#include "game/modes/UIController.h"
#include "game/progress/MotorManager.h"
#include "game/progress/PlayerStats.h"
#include "game/ride/bike/BikeTemplate.h"
#include "game/ride/bike/MotorMover.h"
#include "game/ride/controls/ControllerStates.h"
#include "game/ride/controls/InputController.h"
#include "game/ride/run/ConstValue.h"
#include "game/ride/run/GameStateManager.h"
#include "game/ride/run/Globals.h"
#include "game/ride/traffic/TrafficManager.h"
#include "game/ride/world/WeatherManager.h"

namespace game {

// Run set-up, before any physics step. The counters start at their declared values.
void GameManager::Awake() {
    CallAdsManager::ShowInter(ConstValue::ToString(ConstValue::PositionAds::start_mode));
    isOnFirstCountdown = true;
    CreateBike();
    GameStateManager::Reset();
    currentMission = &MissionManager::Instance()->GetSelectedMission();
    // Time Trial keeps these 100 seconds; Career replaces them with the mission's duration.
    timeLeft = 100;
    // Must come before the traffic segment is chosen, because the mission sets the location and
    // difficulty that TrafficSegmentName reads.
    if (GameStateManager::gameMode == GameMode::Career) SetUpMission();
    TrafficManager::Instance()->SetTrafficSegment(TrafficSegmentName());
    Globals::gamesPlayed += 1;
    PlayerStats::gamesPlayedAfterLastAd += 1;
}

// After the scene is built and before its first frame.
void GameManager::Start() { WeatherManager::Instance()->SetRandomWeather(); }

void GameManager::CreateBike() {
    const std::string& model = MotorManager::Instance()->GetCurrentMotoDataIndex().modelName;
    const float x = Globals::driveOnLeft ? -kStartX : kStartX;
    engine::GameObject* bike = BikeTemplate::Load(model).Instantiate({x, 0, 0}, engine::Quaternion::Identity());
    motorMover = bike->GetComponent<MotorMover>();
}

void GameManager::SetUpMission() {
    const Mission& m = *currentMission;
    timeLeft = static_cast<float>(m.duration);
    isMissionAlreadyCompletedBefore = m.IsCompleted();
    if (m.missionType == MissionType::Finish_in_Time) {
        // Markers hang under the run controller, so they go with the scene.
        for (int i = 1; i <= m.cpCount; ++i) {
            // Markers split the distance evenly and leave the end to the finish line: 3
            // checkpoints over 2000 m stand at 500, 1000 and 1500 m.
            const float z = m.totalDistanceInMeters / static_cast<float>(m.cpCount + 1) * static_cast<float>(i);
            if (checkPointTemplate) checkPointTemplate.Instantiate({0, 0.01f, z}, engine::Quaternion::Identity(), transform());
            // Filled even without a marker template, so checkpoints still count. The two lists
            // share their index and must grow together.
            checkPointZList.push_back(z);
            checkPointPassedList.push_back(false);
        }
        if (finishLineTemplate)
            finishLineTemplate.Instantiate({0, 0.2f, m.totalDistanceInMeters}, engine::Quaternion::Identity(), transform());
    }
    ApplyMissionRoad(m);
}

void GameManager::ApplyMissionRoad(const Mission& mission) {
    GameStateManager::location = mission.location;
    GameStateManager::difficultyMode = mission.difficultyMode;
}

void GameManager::ApplyModeRoad(GameMode mode) {
    // Career roads come from the mission through ApplyMissionRoad, so nothing is overridden here.
    if (mode == GameMode::Career) return;
    GameStateManager::difficultyMode = mode == GameMode::Relax ? DifficultyMode::OneWay : DifficultyMode::TwoWay;
}

std::string GameManager::TrafficSegmentName() {
    const bool twoWay = GameStateManager::difficultyMode == DifficultyMode::TwoWay;
    if (GameStateManager::location == Location::City) return twoWay ? "City_TwoWay" : "City_OneWay";
    return twoWay ? "Generic_TwoWay" : "Generic_OneWay";
}

// Needs the bike from CreateBike; motorMover is not tested for null.
bool GameManager::IsWheeling() const { return motorMover->wheelieState == WheelieState::Wheeling; }
bool GameManager::IsOnOppositeLane() const { return motorMover->isOnOppositeLane; }

void GameManager::FixedUpdate() {
    const float dt = engine::Time::deltaTime();
    if (GameStateManager::gameState != GameState::Running) return;
    Score(dt);
    // The clock stops while the bike cannot move: the crash and revive wait, a continue's countdown.
    if (!isOnFirstCountdown) RunClock(dt);
}

void GameManager::Score(float dt) {
    const float v = motorMover->GetSpeedKmh();
    const bool opp = IsOnOppositeLane();
    const bool high = v >= GameStateManager::minOvertakeSpeed;
    const GameMode mode = GameStateManager::gameMode;
    gamePlayTime += dt;

    if (mode == GameMode::Career)
        scoreBoostState = ScoreBoostState::None;
    else if (IsWheeling())
        scoreBoostState = ScoreBoostState::Wheelie;
    else
        scoreBoostState = high && opp ? ScoreBoostState::Two : (high || opp ? ScoreBoostState::One : ScoreBoostState::None);

    // Slow riding earns nothing, and the top speed is not recorded at 40 km/h or below either.
    if (v > 40) {
        float m = 1.0f;
        switch (scoreBoostState) {
            case ScoreBoostState::None: m = 1.0f; break;
            case ScoreBoostState::One: m = 1.4f; break;
            case ScoreBoostState::Two: m = 1.8f; break;
            // A wheelie has its own scale: 4 when both fast and in the opposite lane, 2.4 for one
            // of them, 1.4 for neither.
            case ScoreBoostState::Wheelie: m = high && opp ? 4.0f : (high || opp ? 2.4f : 1.4f); break;
        }
        const float k = mode == GameMode::Endless ? 4e-7f : 7e-7f;
        // Added per physics step and growing with the cube of the speed: in Endless at 100 km/h
        // with boost One, 1.4 * 1000000 * 4e-7 = 0.56 points a step.
        score += m * v * v * v * k;
        if (v > maxSpeedAchieved) maxSpeedAchieved = v;
    }
    if (IsWheeling()) {
        if (v >= 150) catwalkerTimer += dt;
        totalWheelieTimer += dt;
    }
    distanceInMeters = motorMover->GetPosZ();
    if (!high) combo = 0;
    // The combo outlives the step in which its timer runs out and is cleared in the next one.
    if (comboTimer > 0)
        comboTimer -= dt;
    else if (combo > 0)
        combo = 0;
    if (high) {
        curHighSpeedTimer += dt;
        totalHighSpeedTimer += dt;
    } else {
        // Only the current stretch restarts when the speed drops; the total keeps its sum. The
        // opposite lane timers below work the same way.
        curHighSpeedTimer = 0;
    }
    if (v >= 30 && opp) {
        curOpposingLaneTimer += dt;
        totalOpposingLaneTimer += dt;
    } else {
        curOpposingLaneTimer = 0;
    }
}

void GameManager::RunClock(float dt) {
    switch (GameStateManager::gameMode) {
        case GameMode::TimeTrial:
            timeLeft = std::max(0.0f, timeLeft - dt);
            if (timeLeft < 0.01f) EndTail(dt);
            break;
        case GameMode::Endless:
            // Idling is counted only with manual throttle, and any step with the gas pressed
            // starts the count again from zero.
            if (ControllerStates::throttleType() != ThrottleType::Manual) break;
            if (InputController::Instance()->gasPressed) {
                endlessNonThrottleTime = 0;
                break;
            }
            endlessNonThrottleTime += dt;
            // Idle end: straight to the HUD, which reads 180 s or more as "no continue".
            if (endlessNonThrottleTime > 180) {
                UIController::Instance()->HandleGameOver();
                endlessNonThrottleTime = 200;
            }
            break;
        case GameMode::Relax: break;
        case GameMode::Career:
            timeLeft = std::max(0.0f, timeLeft - dt);
            // Once time is up the goal is no longer checked. This also carries a completed mission
            // through its delay, as CompleteMission sets the clock to -1, which the line above
            // clamps to 0.
            if (timeLeft < 0.01f)
                EndTail(dt);
            else
                CheckMissionGoal();
            break;
    }
}

void GameManager::CheckMissionGoal() {
    const Mission& m = *currentMission;
    const float dt = engine::Time::deltaTime();
    switch (m.missionType) {
        case MissionType::Finish_in_Time: {
            if (m.totalDistanceInMeters - distanceInMeters <= 0) {
                CompleteMission();
                delayGameOver -= dt;
                if (delayGameOver < 0) UIController::Instance()->HandleGameOver();
                return;
            }
            // Checkpoints are taken in order, at most one per step; if two were crossed at once,
            // the second is credited in the following step.
            auto next = std::find(checkPointPassedList.begin(), checkPointPassedList.end(), false);
            if (next == checkPointPassedList.end()) return;
            const size_t i = static_cast<size_t>(next - checkPointPassedList.begin());
            if (distanceInMeters >= checkPointZList[i]) {
                *next = true;
                timeLeft += static_cast<float>(m.cpTimeIncrement);
                UIController* ui = UIController::Instance();
                ui->ActiveTxtMover(UILocation::Center, ui->textGreenColor, "+" + std::to_string(m.cpTimeIncrement) + "s");
            }
            return;
        }
        case MissionType::Y_Overtakes_in_X_Secs:
            if (m.targetCount - overtakeCount > 0) return;
            break;
        case MissionType::Y_MaxCombo_in_X_Secs:
            // Compares the combo of this moment, which Score may have just cleared, not the best
            // one of the run.
            if (m.targetCount - combo > 0) return;
            break;
        case MissionType::Y_Distance_in_X_Secs:
            if (m.totalDistanceInMeters - distanceInMeters > 0) return;
            break;
        // Other mission types have no goal tested here, so for them the clock runs on until it is
        // up.
        default: return;
    }
    CompleteMission();
    EndTail(dt);
}

void GameManager::CompleteMission() {
    isMissionCompleted = true;
    // Must be read before the clock is overwritten below: with timeForGold at 10, finishing with
    // 12.5 s left earns the star.
    isMissionCompletedWithStar = timeLeft >= static_cast<float>(currentMission->timeForGold);
    timeLeft = -1;
}

// Not reset within the run: after a continue the next end hands over without a new delay.
void GameManager::EndTail(float dt) {
    delayGameOver -= dt;
    UIController* ui = UIController::Instance();
    // The flag lets the UI be removed once, though this runs on every step of the delay.
    if (!deactiveBtn) {
        ui->RemoveAllUI();
        deactiveBtn = true;
    }
    if (delayGameOver < 0) ui->HandleGameOver();
}

}  // namespace game
