#include "game/analytics/GameTracking.h"

#include "game/analytics/FirebaseEvent.h"

namespace game {

void GameTracking::PlayerLose(const std::string& modePos) { FirebaseEvent::LogEvent("Player_Lose_" + modePos); }

void GameTracking::PlayerVictoryMission(int missionNumber) {
    FirebaseEvent::LogEvent("Player_Victory_mission_" + std::to_string(missionNumber));
}

void GameTracking::PlayerRestartInGame(const std::string& modePos) {
    FirebaseEvent::LogEvent("Player_RestartInGame_" + modePos);
}

void GameTracking::PlayerRestartGameOver(const std::string& modePos) {
    FirebaseEvent::LogEvent("Player_RestartGameOver_" + modePos);
}

void GameTracking::PlayerPlayMode(const std::string& modePos, const std::string& bikeName) {
    FirebaseEvent::LogEvent("Player_PlayMode_" + modePos + "_by_" + bikeName);
}

void GameTracking::PlayerContinueByGem(const std::string& modePos) {
    FirebaseEvent::LogEvent("Player_continue_by_gem_" + modePos);
}

}  // namespace game
