#pragma once
#include <string>
#include <vector>

#include "engine/core/Prefab.h"
#include "game/common/SingleComponent.h"
#include "game/ride/run/RideTypes.h"

namespace game {

class MotorMover;
struct Mission;

// Owns one run of a riding scene: sets it up, scores it every physics step, keeps the combo and
// the timers, runs the clock and the mission goal, and hands the end of the run to the HUD.
class GameManager : public SingleComponent<GameManager> {
public:
    static constexpr float kStartX = 1.48092f;  // the bike's start lane, mirrored for left-hand traffic

    engine::Prefab checkPointTemplate;
    engine::Prefab finishLineTemplate;
    bool isOnFirstCountdown = true;
    float score = 0;
    float distanceInMeters = 0;
    int combo = 0;
    int maxCombo = 0;
    int overtakeCount = 0;
    int overtakeCountOver200 = 0;
    float maxSpeedAchieved = 0;
    float speedOnCrash = -1;
    float catwalkerTimer = 0;
    float totalWheelieTimer = 0;
    ScoreBoostState scoreBoostState = ScoreBoostState::None;
    float curHighSpeedTimer = 0;
    float totalHighSpeedTimer = 0;
    float curOpposingLaneTimer = 0;
    float totalOpposingLaneTimer = 0;
    float timeLeft = 0;
    float gamePlayTime = 0;
    bool isMissionCompleted = false;
    bool isMissionCompletedWithStar = false;
    bool isMissionAlreadyCompletedBefore = false;
    float comboTimer = 3.5f;
    float endlessNonThrottleTime = 0;
    MotorMover* motorMover = nullptr;
    Mission* currentMission = nullptr;
    std::vector<float> checkPointZList;
    std::vector<bool> checkPointPassedList;
    bool isCountTime = false;
    float delayGameOver = 3;
    bool deactiveBtn = false;

    void Awake() override;
    void Start() override;
    void FixedUpdate() override;

    float GetScore() const { return score; }
    // One close pass of a traffic vehicle; isLeft when it was on the bike's left.
    void CloseCall(bool isLeft);

    // The road layout the traffic uses for the current location and direction.
    static std::string TrafficSegmentName();
    // A career ride takes its mission's place and traffic direction into the run state.
    static void ApplyMissionRoad(const Mission& mission);
    // The other modes ride the direction their kind of ride asks for: Endless and Time Trial
    // on two-way roads, where the oncoming side scores, Relax on one-way roads.
    static void ApplyModeRoad(GameMode mode);

private:
    void CreateBike();
    void SetUpMission();
    void Score(float dt);
    void RunClock(float dt);
    void CheckMissionGoal();
    void CompleteMission();
    void EndTail(float dt);
    int CloseCallPoints(float v) const;
    void FloatCloseCallText(bool isLeft, int points);
    bool IsWheeling() const;
    bool IsOnOppositeLane() const;
};

}  // namespace game
