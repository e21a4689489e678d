#pragma once
#include <vector>

#include "engine/core/Object.h"
#include "game/common/SingleComponent.h"

namespace engine {
class GameObject;
}

namespace game {

class MapLoopObject;

// Owns the road borders and keeps the road under the bike: once the bike passes the end of
// the piece behind, that piece jumps ahead of the other one.
class MapLoop : public SingleComponent<MapLoop> {
public:
    float terrainRightBorder = 5.92368f;  // authored, world x
    float terrainLeftBorder = -5.92368f;  // authored, world x
    std::vector<MapLoopObject*> stands;   // authored, exactly two pieces
    engine::Ref<engine::GameObject> motorMover;  // the bike's object, found at start
    float posZ = 0;

    float TerrainRightBorder() const { return terrainRightBorder; }
    float TerrainLeftBorder() const { return terrainLeftBorder; }

    void Start() override;
    void FixedUpdate() override;
};

}  // namespace game
