#pragma once
#include <string>

namespace game {

// Game-action events. `modePos` is the run's mode position: the mode name, in a career run
// followed by "_" and the mission index (ConstValue::GetGameModePos).
class GameTracking {
public:
    static void PlayerLose(const std::string& modePos);
    static void PlayerVictoryMission(int missionNumber);
    static void PlayerRestartInGame(const std::string& modePos);
    static void PlayerRestartGameOver(const std::string& modePos);
    static void PlayerContinueByGem(const std::string& modePos);
};

}  // namespace game
