#pragma once
#include "engine/core/Component.h"
#include "engine/core/ComponentList.h"
#include "engine/core/Math.h"

namespace engine {

enum class LightType { Directional, Spot, Point };

// A light source; it shines along its transform's forward. Off while disabled or inactive.
class Light : public Component {
public:
    LightType type = LightType::Directional;
    Color color = Color::White();
    float intensity = 1;
    float range = 10;      // spot and point
    float spotAngle = 30;  // full cone angle, degrees
    bool shadows = false;

private:
    Listed<Light> listed_{this};
};

}  // namespace engine
