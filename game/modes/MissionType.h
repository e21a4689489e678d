/*
 * Numbers the mission goals and mission states explicitly, so reordering the names does not change
 * their values.
 */
#pragma once

namespace game {

enum class MissionType { Finish_in_Time = 0, Y_Overtakes_in_X_Secs = 1, Y_MaxCombo_in_X_Secs = 2, Y_Distance_in_X_Secs = 3 };

enum class MissionState {
    LockedEasy = 0,
    LockedNormal = 1,
    LockedHard = 2,
    Completed = 3,
    CompletedWithStar = 4,
    ReadyEasy = 5,
    ReadyNormal = 6,
    ReadyHard = 7,
};

}  // namespace game
