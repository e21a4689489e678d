#pragma once
#include "game/modes/MissionType.h"
#include "game/ride/run/RideTypes.h"

namespace game {

// One career mission: its goal, ride settings, clock and rewards.
struct Mission {
    MissionType missionType = MissionType::Finish_in_Time;
    MissionState missionState = MissionState::LockedHard;
    int highestScore = 0;
    float totalDistanceInMeters = 0;
    int totalDistanceInKm = 0;
    int cpCount = 0;
    int cpTimeIncrement = 0;
    int duration = 0;
    int targetCount = 0;
    int goldReward = 0;
    int cashReward = 0;
    int timeForGold = 0;
    Location location = Location::Highway;
    DifficultyMode difficultyMode = DifficultyMode::OneWay;
    float missionDifficulty = 0;

    Mission() = default;
    // A negative difficulty is computed from the goal.
    Mission(MissionType _mType, int _tDistanceInKm, int _cpCount, int _cpTimeIncrement, int _duration,
            int _targetCount, Location _location, DifficultyMode _difficultyMode, int _goldReward, int _cashReward,
            int _timeForGold, float _missionDifficulty);

    // A repeat completion pays a small share of the first reward.
    int GetCashReward() const;
    int GetGoldReward() const { return goldReward; }
    float CalculateDifficulty() const;

    bool IsCompleted() const;
    bool IsLocked() const;
    bool IsReady() const;
    bool IsEasy() const;
    bool IsNormal() const;
    bool IsHard() const;
};

}  // namespace game
