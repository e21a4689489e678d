#pragma once
#include "engine/core/Component.h"
#include "engine/core/ComponentList.h"
#include "engine/core/Math.h"

namespace engine {

// A glare drawn on screen where its object's position projects, scaled by brightness.
class LensFlare : public Component {
public:
    float brightness = 1;
    Color color = Color::White();
    float fadeSpeed = 3;

private:
    Listed<LensFlare> listed_{this};
};

}  // namespace engine
