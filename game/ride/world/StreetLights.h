#pragma once
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Object.h"

namespace engine {
class Light;
}

namespace game {

// The road's street lamps after dark. Their light pools fade in as the camera nears them and
// out as it leaves them behind, so the few lamps near the rider always shine (the renderer
// has a handful of lights to spend) and none pops on or off. By day they give no light.
class StreetLights : public engine::Component {
public:
    // Full light this close to the camera, none from kDark on: with a lamp every kSpacing
    // metres no more than three shine at once, beside the bike's headlight.
    static constexpr float kFull = 15, kDark = 37;
    static constexpr float kSpacing = 25;
    static constexpr float kIntensity = 1.6f;
    static constexpr float kRange = 20;

    std::vector<engine::Ref<engine::Light>> lamps;
    bool night = false;

    void Update() override;
};

}  // namespace game
