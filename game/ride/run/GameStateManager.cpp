/*
 * Starts the run state afresh, taking the lives from the current bike's record plus the player's
 * extras; mode, place and weather stay as chosen.
 */
#include "game/ride/run/GameStateManager.h"

#include "game/progress/MotorManager.h"
#include "game/progress/PlayerStats.h"

namespace game {

void GameStateManager::Reset() {
    gameState = GameState::Running;
    motorState = MotorState::Going;
    lifeCount = MotorManager::Instance()->GetCurrentMotoDataIndex().lifeCount + PlayerStats::extraLifeCount;
    usedLifeCount = 0;
    isInCrossroad = false;
    isLensFlareActive = false;
}

}  // namespace game
