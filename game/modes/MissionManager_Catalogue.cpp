/*
 * Builds the career as a fixed table in which a row's position is the mission's identity. The
 * stored progress index selects a row, and the list panel derives the mission's number and its
 * done, next or locked look from the same position. Inserting, removing or moving a row therefore
 * shifts the meaning of progress already saved, while appending at the end leaves existing indices
 * alone. The numbers at the row ends count from 1, the indices from 0, so stored index 35 means
 * the row marked 36.
 */
#include "game/modes/MissionManager.h"

namespace game {

// Each row goes to Mission's constructor by position, and most columns are plain ints, so two
// swapped figures still compile. Columns a goal doesn't use are zero: overtake and combo goals
// have only a target, distance goals only kilometres, and timed finishes have kilometres and
// checkpoints. Row 1 becomes 3000 m with 40 s plus 2 x 30 s of bonus, 100 s in all. Ratings are
// given, not negative, so CalculateDifficulty isn't run for them. Ratings and gold never fall from
// row to row, but cash does, from 40000 in row 42 to 22000 in row 43.
std::vector<Mission> MissionManager::BuildCatalogue() {
    // type, km, checkpoints, checkpoint bonus s, duration s, target, location, direction, gold, cash,
    // star time s, difficulty
    std::vector<Mission> catalogue = {
        {MissionType::Finish_in_Time, 3, 2, 30, 40, 0, Location::City, DifficultyMode::OneWay, 1, 500, 20, 15},  // 1
        {MissionType::Finish_in_Time, 2, 1, 30, 30, 0, Location::Highway, DifficultyMode::OneWay, 1, 750, 15, 20},  // 2
        {MissionType::Finish_in_Time, 2, 1, 25, 30, 0, Location::Highway, DifficultyMode::TwoWay, 1, 1000, 10, 25},  // 3
        {MissionType::Finish_in_Time, 5, 4, 22, 35, 0, Location::City, DifficultyMode::OneWay, 1, 1000, 20, 30},  // 4
        {MissionType::Y_Overtakes_in_X_Secs, 0, 0, 0, 50, 10, Location::Desert, DifficultyMode::OneWay, 1, 1000, 10, 30},  // 5
        {MissionType::Y_Overtakes_in_X_Secs, 0, 0, 0, 75, 20, Location::Highway, DifficultyMode::OneWay, 1, 1000, 10, 35},  // 6
        {MissionType::Y_Distance_in_X_Secs, 2, 0, 0, 70, 0, Location::Highway, DifficultyMode::TwoWay, 1, 1200, 10, 40},  // 7
        {MissionType::Y_Distance_in_X_Secs, 4, 0, 0, 70, 0, Location::Highway, DifficultyMode::OneWay, 2, 1500, 15, 45},  // 8
        {MissionType::Finish_in_Time, 3, 2, 20, 25, 0, Location::Highway, DifficultyMode::TwoWay, 2, 1500, 15, 50},  // 9
        {MissionType::Finish_in_Time, 4, 1, 40, 45, 0, Location::Desert, DifficultyMode::OneWay, 2, 1500, 20, 55},  // 10
        {MissionType::Finish_in_Time, 6, 5, 18, 30, 0, Location::City, DifficultyMode::OneWay, 2, 2000, 20, 60},  // 11
        {MissionType::Finish_in_Time, 7, 2, 40, 50, 0, Location::City, DifficultyMode::OneWay, 2, 2000, 20, 65},  // 12
        {MissionType::Y_Distance_in_X_Secs, 4, 0, 0, 75, 0, Location::Desert, DifficultyMode::OneWay, 2, 2000, 20, 70},  // 13
        {MissionType::Y_Overtakes_in_X_Secs, 0, 0, 0, 65, 25, Location::Desert, DifficultyMode::TwoWay, 3, 2500, 10, 75},  // 14
        {MissionType::Y_Distance_in_X_Secs, 6, 0, 0, 110, 0, Location::Highway, DifficultyMode::TwoWay, 3, 3000, 20, 80},  // 15
        {MissionType::Y_MaxCombo_in_X_Secs, 0, 0, 0, 45, 8, Location::City, DifficultyMode::OneWay, 3, 3500, 10, 85},  // 16
        {MissionType::Y_Distance_in_X_Secs, 2, 0, 0, 40, 0, Location::Highway, DifficultyMode::TwoWay, 3, 4000, 10, 90},  // 17
        {MissionType::Finish_in_Time, 5, 3, 15, 36, 0, Location::Desert, DifficultyMode::OneWay, 3, 4500, 15, 95},  // 18
        {MissionType::Y_Distance_in_X_Secs, 8, 0, 0, 130, 0, Location::Desert, DifficultyMode::OneWay, 4, 5000, 25, 100},  // 19
        {MissionType::Y_Overtakes_in_X_Secs, 0, 0, 0, 50, 20, Location::Highway, DifficultyMode::OneWay, 4, 5500, 5, 105},  // 20
        {MissionType::Y_Overtakes_in_X_Secs, 0, 0, 0, 90, 50, Location::Highway, DifficultyMode::OneWay, 4, 6000, 20, 110},  // 21
        {MissionType::Finish_in_Time, 6, 5, 14, 20, 0, Location::Winter, DifficultyMode::OneWay, 5, 6000, 15, 115},  // 22
        {MissionType::Finish_in_Time, 4, 2, 18, 25, 0, Location::Winter, DifficultyMode::TwoWay, 5, 6500, 15, 120},  // 23
        {MissionType::Finish_in_Time, 8, 6, 15, 25, 0, Location::Winter, DifficultyMode::TwoWay, 5, 7000, 20, 125},  // 24
        {MissionType::Finish_in_Time, 10, 2, 45, 55, 0, Location::Winter, DifficultyMode::OneWay, 5, 7000, 20, 130},  // 25
        {MissionType::Finish_in_Time, 3, 2, 12, 18, 0, Location::Highway, DifficultyMode::OneWay, 5, 8000, 5, 135},  // 26
        {MissionType::Finish_in_Time, 10, 6, 15, 40, 0, Location::Highway, DifficultyMode::OneWay, 6, 8000, 20, 140},  // 27
        {MissionType::Y_Distance_in_X_Secs, 6, 0, 0, 80, 0, Location::Desert, DifficultyMode::TwoWay, 6, 10000, 10, 145},  // 28
        {MissionType::Y_MaxCombo_in_X_Secs, 0, 0, 0, 50, 20, Location::Desert, DifficultyMode::TwoWay, 6, 10000, 10, 150},  // 29
        {MissionType::Y_MaxCombo_in_X_Secs, 0, 0, 0, 70, 30, Location::Highway, DifficultyMode::OneWay, 6, 12000, 10, 155},  // 30
        {MissionType::Y_Distance_in_X_Secs, 8, 0, 0, 100, 0, Location::Winter, DifficultyMode::OneWay, 8, 12000, 20, 160},  // 31
        {MissionType::Y_Overtakes_in_X_Secs, 0, 0, 0, 100, 60, Location::Winter, DifficultyMode::OneWay, 8, 12000, 20, 165},  // 32
        {MissionType::Finish_in_Time, 5, 2, 18, 25, 0, Location::Winter, DifficultyMode::TwoWay, 8, 15000, 15, 170},  // 33
        {MissionType::Y_MaxCombo_in_X_Secs, 0, 0, 0, 75, 40, Location::Winter, DifficultyMode::OneWay, 10, 15000, 10, 175},  // 34
        {MissionType::Y_Distance_in_X_Secs, 6, 0, 0, 70, 0, Location::Highway, DifficultyMode::OneWay, 10, 15000, 15, 180},  // 35
        {MissionType::Y_Overtakes_in_X_Secs, 0, 0, 0, 120, 85, Location::Highway, DifficultyMode::OneWay, 10, 20000, 20, 185},  // 36
        {MissionType::Y_Distance_in_X_Secs, 10, 0, 0, 100, 0, Location::Highway, DifficultyMode::OneWay, 12, 20000, 15, 190},  // 37
        {MissionType::Y_Overtakes_in_X_Secs, 0, 0, 0, 80, 50, Location::Desert, DifficultyMode::TwoWay, 12, 25000, 10, 200},  // 38
        {MissionType::Finish_in_Time, 12, 2, 40, 46, 0, Location::City, DifficultyMode::OneWay, 15, 25000, 20, 205},  // 39
        {MissionType::Finish_in_Time, 15, 5, 25, 35, 0, Location::Desert, DifficultyMode::OneWay, 15, 30000, 20, 210},  // 40
        {MissionType::Finish_in_Time, 12, 1, 55, 65, 0, Location::City, DifficultyMode::TwoWay, 15, 35000, 20, 220},  // 41
        {MissionType::Finish_in_Time, 18, 6, 28, 30, 0, Location::Highway, DifficultyMode::TwoWay, 18, 40000, 20, 230},  // 42
        {MissionType::Finish_in_Time, 12, 3, 28, 38, 0, Location::Winter, DifficultyMode::OneWay, 20, 22000, 20, 235},  // 43
        {MissionType::Finish_in_Time, 15, 5, 20, 32, 0, Location::Winter, DifficultyMode::OneWay, 20, 25000, 15, 240},  // 44
        {MissionType::Finish_in_Time, 12, 1, 50, 65, 0, Location::Winter, DifficultyMode::TwoWay, 22, 25000, 20, 240},  // 45
        {MissionType::Finish_in_Time, 12, 6, 18, 30, 0, Location::Winter, DifficultyMode::TwoWay, 22, 28000, 15, 245},  // 46
        {MissionType::Y_Overtakes_in_X_Secs, 0, 0, 0, 85, 60, Location::Winter, DifficultyMode::OneWay, 25, 30000, 10, 245},  // 47
        {MissionType::Y_Overtakes_in_X_Secs, 0, 0, 0, 100, 70, Location::Highway, DifficultyMode::OneWay, 25, 30000, 15, 250},  // 48
        {MissionType::Y_Distance_in_X_Secs, 8, 0, 0, 75, 0, Location::Highway, DifficultyMode::OneWay, 25, 32000, 10, 250},  // 49
        {MissionType::Y_Distance_in_X_Secs, 15, 0, 0, 150, 0, Location::Desert, DifficultyMode::TwoWay, 28, 35000, 15, 255},  // 50
        {MissionType::Y_Overtakes_in_X_Secs, 0, 0, 0, 140, 100, Location::Desert, DifficultyMode::OneWay, 28, 35000, 20, 255},  // 51
        {MissionType::Finish_in_Time, 14, 2, 40, 50, 0, Location::Desert, DifficultyMode::OneWay, 28, 38000, 20, 260},  // 52
        {MissionType::Y_MaxCombo_in_X_Secs, 0, 0, 0, 100, 50, Location::Highway, DifficultyMode::OneWay, 30, 40000, 15, 260},  // 53
        {MissionType::Finish_in_Time, 18, 6, 20, 34, 0, Location::Highway, DifficultyMode::OneWay, 30, 40000, 20, 260},  // 54
        {MissionType::Finish_in_Time, 20, 3, 40, 55, 0, Location::Desert, DifficultyMode::TwoWay, 30, 42000, 20, 265},  // 55
        {MissionType::Finish_in_Time, 20, 1, 100, 90, 0, Location::Highway, DifficultyMode::TwoWay, 35, 45000, 20, 265},  // 56
        {MissionType::Y_Overtakes_in_X_Secs, 0, 0, 0, 50, 30, Location::Highway, DifficultyMode::OneWay, 35, 48000, 10, 270},  // 57
        {MissionType::Y_Overtakes_in_X_Secs, 0, 0, 0, 100, 80, Location::Desert, DifficultyMode::OneWay, 40, 50000, 20, 270},  // 58
        {MissionType::Y_Distance_in_X_Secs, 18, 0, 0, 150, 0, Location::Highway, DifficultyMode::OneWay, 40, 50000, 25, 275},  // 59
        {MissionType::Finish_in_Time, 12, 6, 14, 19, 0, Location::City, DifficultyMode::TwoWay, 40, 50000, 20, 275},  // 60
        {MissionType::Finish_in_Time, 18, 5, 26, 35, 0, Location::City, DifficultyMode::TwoWay, 45, 55000, 20, 275},  // 61
        {MissionType::Y_Overtakes_in_X_Secs, 0, 0, 0, 120, 100, Location::Highway, DifficultyMode::OneWay, 45, 55000, 20, 280},  // 62
        {MissionType::Y_MaxCombo_in_X_Secs, 0, 0, 0, 120, 60, Location::City, DifficultyMode::OneWay, 50, 58000, 20, 280},  // 63
        {MissionType::Y_Distance_in_X_Secs, 14, 0, 0, 120, 0, Location::City, DifficultyMode::OneWay, 50, 60000, 20, 280},  // 64
        {MissionType::Y_Distance_in_X_Secs, 22, 0, 0, 210, 0, Location::City, DifficultyMode::TwoWay, 50, 65000, 25, 285},  // 65
        {MissionType::Finish_in_Time, 18, 2, 48, 58, 0, Location::Highway, DifficultyMode::OneWay, 55, 70000, 20, 285},  // 66
        {MissionType::Finish_in_Time, 22, 4, 38, 42, 0, Location::City, DifficultyMode::TwoWay, 55, 75000, 20, 290},  // 67
        {MissionType::Finish_in_Time, 26, 6, 28, 33, 0, Location::City, DifficultyMode::OneWay, 60, 80000, 25, 290},  // 68
        {MissionType::Y_Overtakes_in_X_Secs, 0, 0, 0, 90, 80, Location::Highway, DifficultyMode::OneWay, 65, 85000, 20, 295},  // 69
        {MissionType::Y_Distance_in_X_Secs, 20, 0, 0, 160, 0, Location::Desert, DifficultyMode::OneWay, 65, 85000, 25, 295},  // 70
        {MissionType::Finish_in_Time, 12, 6, 12, 22, 0, Location::Desert, DifficultyMode::TwoWay, 70, 90000, 20, 300},  // 71
        {MissionType::Finish_in_Time, 18, 5, 24, 34, 0, Location::Highway, DifficultyMode::TwoWay, 75, 90000, 20, 300},  // 72
        {MissionType::Y_Overtakes_in_X_Secs, 0, 0, 0, 120, 120, Location::Highway, DifficultyMode::OneWay, 75, 100000, 20, 305},  // 73
        {MissionType::Y_Distance_in_X_Secs, 15, 0, 0, 120, 0, Location::City, DifficultyMode::OneWay, 80, 100000, 20, 305},  // 74
        {MissionType::Y_Distance_in_X_Secs, 25, 0, 0, 220, 0, Location::City, DifficultyMode::TwoWay, 85, 100000, 25, 310},  // 75
        {MissionType::Finish_in_Time, 18, 2, 45, 55, 0, Location::City, DifficultyMode::OneWay, 85, 110000, 20, 310},  // 76
        {MissionType::Finish_in_Time, 22, 4, 35, 40, 0, Location::Desert, DifficultyMode::TwoWay, 90, 120000, 20, 315},  // 77
        {MissionType::Finish_in_Time, 31, 6, 30, 40, 0, Location::City, DifficultyMode::OneWay, 100, 150000, 25, 320},  // 78
    };
    // The constructor takes no state, so until here every mission has the default LockedHard,
    // whatever its rating: mission 2, rated 20, still answers true to IsHard. This line makes the
    // first one both ready and easy. Stored progress isn't read here, so a player further on gets
    // the same states, and code that needs the real progress must compare indices or set the
    // states itself. The call to front relies on the table having at least one row.
    catalogue.front().missionState = MissionState::ReadyEasy;
    // Returned by value with nothing cached, so each call builds a new list that its caller owns.
    // The scene's MissionManager and the MissionListPanel each hold their own: a state or score
    // changed through GetSelectedMission doesn't show in the panel's list. Cash in the table is
    // the first reward; GetCashReward works out repeats from it. Row 35 with 15000 repeats for
    // 750, and from row 36 on every reward is at least 20000, so each repeat pays the cap of 1000.
    // Lowering a late reward below 20000 would lower its repeat pay too.
    return catalogue;
}

}  // namespace game
