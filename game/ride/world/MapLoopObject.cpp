/*
 * Reports where a road piece ends and moves it, using the piece's own transform when it has no
 * marker.
 */
#include "game/ride/world/MapLoopObject.h"

#include "engine/core/Transform.h"

namespace game {

float MapLoopObject::GetEndZ() const {
    return end ? end->position().z : transform()->position().z;
}

void MapLoopObject::MoveTo(float z) {
    const engine::Vector3 marker = end ? end->position() : transform()->position();
    transform()->SetPosition({marker.x, marker.y, z});
}

}  // namespace game
