/*
 * Keeps the shared crossroad flag in step with trigger events and builds the trigger volumes on
 * road pieces. The flag is one bool for every volume, not a count, so it relies on volumes that do
 * not overlap.
 */
#include "game/ride/traffic/CrossroadDetector.h"

#include "engine/core/Collider.h"
#include "engine/core/GameObject.h"
#include "game/ride/run/GameStateManager.h"

namespace game {

void CrossroadDetector::OnTriggerEnter(engine::Collider*) { GameStateManager::isInCrossroad = true; }
void CrossroadDetector::OnTriggerExit(engine::Collider*) { GameStateManager::isInCrossroad = false; }

CrossroadDetector* CrossroadDetector::Place(engine::Transform* roadPiece, engine::Vector3 localCenter,
                                            engine::Vector3 size) {
    // The road piece is the parent, so localCenter is measured in the piece's own space.
    engine::GameObject* g = engine::GameObject::Create("Crossroad", roadPiece);
    g->transform()->SetLocalPosition(localCenter);
    g->AddComponentWith<engine::Collider>([&](engine::Collider& c) {
        c.size = size;
        c.isTrigger = true;
    });
    return g->AddComponent<CrossroadDetector>();
}

}  // namespace game
