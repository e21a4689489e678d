/*
 * Restores the scene-wide defaults and works out how much surface colour survives the fog.
 */
#include "engine/render/RenderSettings.h"

#include <cmath>

namespace engine {

void RenderSettings::Reset() {
    fog = false;
    fogColor = {0.5f, 0.5f, 0.5f, 1};
    fogMode = FogMode::ExponentialSquared;
    fogDensity = 0.01f;
    fogStartDistance = 0;
    fogEndDistance = 300;
    ambientLight = {0.2f, 0.2f, 0.2f, 1};
    skyboxTint = {0.5f, 0.6f, 0.8f, 1};
}

float RenderSettings::FogFactor(float d) {
    if (!fog) return 1;
    switch (fogMode) {
        case FogMode::Linear:
            // An empty or reversed range would divide by zero or invert the fade, so it becomes a
            // hard edge at the start distance.
            if (fogEndDistance <= fogStartDistance) return d < fogStartDistance ? 1.0f : 0.0f;
            // With a range of 0 to 300, a distance of 75 leaves 0.75.
            return Mathf::Clamp01((fogEndDistance - d) / (fogEndDistance - fogStartDistance));
        case FogMode::Exponential: return Mathf::Clamp01(std::exp(-fogDensity * d));
        case FogMode::ExponentialSquared: {
            float k = fogDensity * d;
            return Mathf::Clamp01(std::exp(-k * k));
        }
    }
    return 1;
}

}  // namespace engine
