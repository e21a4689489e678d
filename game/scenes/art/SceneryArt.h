#pragma once

#include "engine/core/GameObject.h"
#include "game/scenes/art/RoadArt.h"

namespace game {

// What lines the road in each location, for the length of one road piece: ground, trees or
// cacti, buildings, hills, street lamps. Placement is drawn from `seed` with the art's own
// generator, never the game's random source, so building scenery does not change a ride.
class SceneryArt {
public:
    // Adds a child "scenery" to `parent`; its meshes stay outside the road's borders.
    static engine::GameObject* Build(const RoadLayout& layout, engine::Transform* parent, unsigned seed);
};

}  // namespace game
