#pragma once
#include "engine/core/Math.h"

namespace engine {

enum class FogMode { Linear, Exponential, ExponentialSquared };

// Scene-wide lighting and fog. Riding scenes set them when they are built; weather recolours them.
struct RenderSettings {
    static inline bool fog = false;
    static inline Color fogColor{0.5f, 0.5f, 0.5f, 1};
    static inline FogMode fogMode = FogMode::ExponentialSquared;
    static inline float fogDensity = 0.01f;
    static inline float fogStartDistance = 0;
    static inline float fogEndDistance = 300;
    static inline Color ambientLight{0.2f, 0.2f, 0.2f, 1};
    static inline Color skyboxTint{0.5f, 0.6f, 0.8f, 1};
    // Share of the window's size the 3D view is drawn at, 0.5 … 1; 0 lets the window choose from
    // its frame times. A player setting: Reset leaves it.
    static inline float renderScale = 0;
    // False in a world nobody sees (a headless ride): work done only for the picture (particles,
    // street lamps, the rider's hands) may rest. None of it draws from the game's random
    // generator, so leaving it out changes nothing else.
    static inline bool worldSeen = true;
    static void Reset();
    // Fraction of the surface colour left after fog at a view distance (1 = no fog).
    static float FogFactor(float distance);
};

}  // namespace engine
