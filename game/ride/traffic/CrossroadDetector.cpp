#include "game/ride/traffic/CrossroadDetector.h"

#include "game/ride/run/GameStateManager.h"

namespace game {

void CrossroadDetector::OnTriggerEnter(engine::Collider*) { GameStateManager::isInCrossroad = true; }
void CrossroadDetector::OnTriggerExit(engine::Collider*) { GameStateManager::isInCrossroad = false; }

}  // namespace game
