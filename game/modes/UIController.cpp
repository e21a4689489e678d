#include "game/modes/UIController.h"

#include "game/ride/controls/InputController.h"
#include "game/ride/run/GameStateManager.h"

namespace game {

void UIController::HandleGameOver() {
    if (!isGameOverAvailable) return;
    GameStateManager::gameState = GameState::Finished;
    if (handleGameOverCount > 0) return;
    handleGameOverCount = 1;
    // The end routine (revive, continue offer or game-over screen) starts here with the HUD.
}

void UIController::RemoveAllUI() {
    // The info, speed and pause groups, the mission panel and the bottom controls hide here
    // with the HUD.
    InputController::Instance()->ReleaseAllSources();
}

void UIController::ShowCombo(int /*score*/) {
    // Forwarded to the combo effect text once the HUD is built.
}

void UIController::ActiveTxtMover(UILocation /*location*/, engine::Color /*color*/, const std::string& /*text*/) {
    // Taken from the pool of idle floating texts, which is empty until the HUD is built.
}

}  // namespace game
