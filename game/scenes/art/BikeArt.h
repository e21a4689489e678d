#pragma once

#include "engine/core/GameObject.h"
#include "game/scenes/art/CockpitArt.h"

namespace game {

// The rider's side of a bike: the cockpit, the camera anchor at the rider's eyes with the
// camera rig that follows it, the handlebar the steering turns and the rear contact point the
// bike pitches about in a wheelie. Called by the bike's template when it builds the bike.
class BikeArt {
public:
    static CockpitParts Dress(engine::GameObject& bike, const CockpitStyle& style = {});
};

}  // namespace game
