#pragma once
#include "game/ride/bike/GarageLensFlare.h"

namespace game {

// The rear lamp's flare of the garage bike.
class RearLensFlare : public GarageLensFlare<RearLensFlare> {};

}  // namespace game
