#pragma once

#include "engine/core/GameObject.h"
#include "game/scenes/art/CockpitArt.h"

namespace game {

// The rider's side of a bike: the cockpit, the camera anchor at the rider's eyes with the
// camera rig that follows it, and the handlebar the steering turns. Called by the bike's
// template when it builds the bike.
class BikeArt {
public:
    static CockpitParts Dress(engine::GameObject& bike, const CockpitSpec& cockpit = {});
};

}  // namespace game
