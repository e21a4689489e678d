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
    // Play pressed on the mode selection, with the bike ridden.
    static void PlayerPlayMode(const std::string& modePos, const std::string& bikeName);
};

}  // namespace game
