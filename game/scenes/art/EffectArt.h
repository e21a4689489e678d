#pragma once
#include "engine/core/GameObject.h"
#include "engine/core/Prefab.h"

namespace game {

// The ride's particle effects. They run on a software rasteriser too, so counts stay in the
// hundreds and the particles stay thin.
class EffectArt {
public:
    // Falling streaks over the road ahead; its first child splashes on the road.
    static engine::Prefab RainVolume();
    // Drops on the camera lens; the particles are on its first child.
    static engine::Prefab RainLens();
    static engine::Prefab SnowVolume();
    // Sparks thrown back off the scraping side; they wait, stopped, for a scrape.
    static engine::GameObject* BuildSparks(engine::Transform* parent);
    // Lines rushing past at speed; they emit nothing until the ride sets their rate.
    static engine::GameObject* BuildSpeedStreaks(engine::Transform* parent);
};

}  // namespace game
