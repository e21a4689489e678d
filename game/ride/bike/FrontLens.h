#pragma once
#include "game/ride/bike/GarageLensFlare.h"

namespace game {

// The front lamp's flare of the garage bike.
class FrontLens : public GarageLensFlare<FrontLens> {};

}  // namespace game
