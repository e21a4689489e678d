/*
 * Compares the bike's z with the rear road piece's end each physics step and recycles that piece.
 */
#include "game/ride/world/MapLoop.h"

#include "engine/core/GameObject.h"
#include "game/ride/world/MapLoopObject.h"

namespace game {

void MapLoop::Start() {
    if (!motorMover) motorMover = engine::GameObject::FindWithTag("Motor");
}

void MapLoop::FixedUpdate() {
    if (!motorMover || stands.size() < 2 || !stands[0] || !stands[1]) return;
    posZ = motorMover->transform()->position().z;
    if (posZ <= stands[0]->GetEndZ()) return;
    MapLoopObject* behind = stands[0];
    // Moved before the reordering below, while stands[1] is still the leading piece.
    behind->MoveTo(stands[1]->GetEndZ());
    stands.erase(stands.begin());
    stands.push_back(behind);
}

}  // namespace game
