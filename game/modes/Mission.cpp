/*
 * Holds the rules that follow from a mission's figures: its difficulty rating, the cash it pays
 * now and what its state means. The constructor fills in the goal and may compute the rating; the
 * state is set from outside and decides which reward applies.
 */
#include "game/modes/Mission.h"

#include <algorithm>

namespace game {

Mission::Mission(MissionType _mType, int _tDistanceInKm, int _cpCount, int _cpTimeIncrement, int _duration,
                 int _targetCount, Location _location, DifficultyMode _difficultyMode, int _goldReward,
                 int _cashReward, int _timeForGold, float _missionDifficulty)
    : missionType(_mType),
      totalDistanceInMeters(static_cast<float>(_tDistanceInKm) * 1000.0f),
      totalDistanceInKm(_tDistanceInKm),
      cpCount(_cpCount),
      cpTimeIncrement(_cpTimeIncrement),
      duration(_duration),
      targetCount(_targetCount),
      goldReward(_goldReward),
      cashReward(_cashReward),
      timeForGold(_timeForGold),
      location(_location),
      difficultyMode(_difficultyMode),
      missionDifficulty(_missionDifficulty) {
    // Runs in the body because CalculateDifficulty reads the members set above. Zero counts as a
    // given rating and is kept.
    if (_missionDifficulty < 0) missionDifficulty = CalculateDifficulty();
}

// Until completion the full reward stands. After it a twentieth is paid, at least 50 and at most
// 1000: 500 gives 50, 6500 gives 325, 150000 gives 1000.
int Mission::GetCashReward() const {
    if (!IsCompleted()) return cashReward;
    if (cashReward < 1000) return 50;
    return std::min(cashReward / 20, 1000);
}

float Mission::CalculateDifficulty() const {
    const float meters = totalDistanceInMeters;
    const auto d = static_cast<float>(duration);
    const auto target = static_cast<float>(targetCount);
    float rating = 0;
    switch (missionType) {
        case MissionType::Finish_in_Time:
            // The checkpoint bonuses count as riding time. A needed average of 70 m/s rates
            // exactly 40, and each further 10 m/s adds 18.
            rating = (meters * 1.2f / (d + static_cast<float>(cpTimeIncrement * cpCount)) - 84.0f) * 1.5f + 40.0f;
            break;
        // The duration must exceed 5 s here, and 8 s for the combo goal below, to keep the divisor
        // positive. 100 overtakes in 120 s rate about 279; 10 in 50 s fall to the floor of 20.
        case MissionType::Y_Overtakes_in_X_Secs: rating = std::max(20.0f, target / (d - 5.0f) * 700.0f - 330.0f); break;
        case MissionType::Y_MaxCombo_in_X_Secs: rating = target * 200.0f / (d - 8.0f); break;
        case MissionType::Y_Distance_in_X_Secs: rating = (meters * 1.2f / d - 84.0f) * 1.5f + 40.0f; break;
    }
    // Applied after the floor, so the lowest two-way overtake rating is 24.
    if (difficultyMode == DifficultyMode::TwoWay) rating *= 1.2f;
    return rating;
}

bool Mission::IsCompleted() const {
    return missionState == MissionState::Completed || missionState == MissionState::CompletedWithStar;
}
bool Mission::IsLocked() const {
    return missionState == MissionState::LockedEasy || missionState == MissionState::LockedNormal ||
           missionState == MissionState::LockedHard;
}
bool Mission::IsReady() const {
    return missionState == MissionState::ReadyEasy || missionState == MissionState::ReadyNormal ||
           missionState == MissionState::ReadyHard;
}
// One state value carries both progress and tier, so a completed mission is neither easy, normal
// nor hard.
bool Mission::IsEasy() const {
    return missionState == MissionState::LockedEasy || missionState == MissionState::ReadyEasy;
}
bool Mission::IsNormal() const {
    return missionState == MissionState::LockedNormal || missionState == MissionState::ReadyNormal;
}
bool Mission::IsHard() const {
    return missionState == MissionState::LockedHard || missionState == MissionState::ReadyHard;
}

}  // namespace game
