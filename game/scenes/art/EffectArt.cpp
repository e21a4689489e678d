/*
 * Configures the particle systems behind the ride's weather and motion effects. The weather comes
 * as prefabs whose builder function fills in the root object it is handed, while sparks and
 * streaks are built straight away under the caller's transform and returned, with the particle
 * component on the returned object itself. The values are starting settings, and the ride changes
 * some of them later through that component. Rate times lifetime gives the particles alive at
 * once, so those two and maxParticles have to be tuned together.
 */
#include "game/scenes/art/EffectArt.h"

#include "engine/core/Transform.h"
#include "engine/render/ParticleSystem.h"
#include "game/scenes/art/ArtObject.h"

namespace game {

namespace {
using Space = engine::ParticleSystem::SimulationSpace;
}  // namespace

engine::Prefab EffectArt::RainVolume() {
    return engine::Prefab("RainVolume", [](engine::GameObject& root) {
        // Emitted toward the bike (the ride sets a negative speed) and pulled down hard, so a
        // drop reads as a thin slanted line coming at the rider.
        root.AddComponentWith<engine::ParticleSystem>([](engine::ParticleSystem& p) {
            p.simulationSpace = Space::Local;
            // 420 drops a second living 0.8 s make about 336 alive at once, under the cap of 400;
            // a higher rate or longer life needs a higher cap to show.
            p.emissionRate = 420;
            p.startSpeed = 0;
            p.startLifetime = 0.8f;
            p.startSize = 0.035f;
            // Mid grey-blue: lighter than a night sky, darker than a day one.
            p.startColor = {0.45f, 0.5f, 0.6f, 0.65f};
            p.gravityModifier = 2.2f;
            p.spreadAngle = 4;
            p.shapeBoxSize = {24, 6, 76};
            p.stretch = 0.06f;
            p.maxParticles = 400;
            p.seed = 11;
        });
        engine::GameObject* splash = ArtObject::Child(root.transform(), "RainSplash", {0, -6, -20});
        // The quarter turn about x lays the box flat: its local y runs along the road, so the
        // splashes cover 14 by 36 and, with a z size of 0, all start at one height.
        splash->transform()->SetLocalEulerAngles({-90, 0, 0});
        splash->AddComponentWith<engine::ParticleSystem>([](engine::ParticleSystem& p) {
            p.simulationSpace = Space::Local;
            // 1500 × 0.3 s = 450, exactly the cap below.
            p.emissionRate = 1500;
            p.startSpeed = 1.2f;
            p.startLifetime = 0.3f;
            p.startSize = 0.06f;
            p.startColor = {0.8f, 0.85f, 0.95f, 0.45f};
            p.gravityModifier = 0.5f;
            p.spreadAngle = 35;
            p.shapeBoxSize = {14, 36, 0};
            p.maxParticles = 450;
            p.seed = 12;
        });
    });
}

engine::Prefab EffectArt::RainLens() {
    return engine::Prefab("RainLens", [](engine::GameObject& root) {
        engine::GameObject* drops = ArtObject::Child(root.transform(), "LensDrops");
        drops->AddComponentWith<engine::ParticleSystem>([](engine::ParticleSystem& p) {
            p.simulationSpace = Space::Local;
            // Keeps about 4 or 5 drops on the lens (3 × 1.5 s).
            p.emissionRate = 3;
            p.startSpeed = 0.02f;
            p.startLifetime = 1.5f;
            p.startSize = 0.02f;
            p.startColor = {0.85f, 0.9f, 1, 0.35f};
            p.shapeBoxSize = {0.3f, 0.2f, 0};
            p.maxParticles = 8;
            p.seed = 13;
        });
    });
}

engine::Prefab EffectArt::SnowVolume() {
    return engine::Prefab("SnowVolume", [](engine::GameObject& root) {
        // Flakes stay where they fall, so the bike rides through them.
        root.AddComponentWith<engine::ParticleSystem>([](engine::ParticleSystem& p) {
            p.simulationSpace = Space::World;
            p.emissionRate = 220;
            p.startSpeed = 3;
            p.startLifetime = 2;
            p.startSize = 0.14f;
            p.startColor = {1, 1, 1, 0.85f};
            p.gravityModifier = 0.05f;
            p.spreadAngle = 25;
            // Sizes are in the root's own axes, before its quarter turn: the 80 ends up along the
            // road and the 12 becomes the height.
            p.shapeBoxSize = {26, 80, 12};
            p.maxParticles = 450;
            p.seed = 14;
        });
        // Turned the opposite way to the rain's splash, so the flakes' start speed carries them
        // down rather than up.
        root.transform()->SetLocalEulerAngles({90, 0, 0});
    });
}

engine::GameObject* EffectArt::BuildSparks(engine::Transform* parent) {
    engine::GameObject* sparks = ArtObject::Child(parent, "ScrapeSparks");
    sparks->AddComponentWith<engine::ParticleSystem>([](engine::ParticleSystem& p) {
        p.simulationSpace = Space::Local;
        // The caller has to play the system; then 180 × 0.45 s gives about 81 sparks, within the
        // cap of 100.
        p.playOnAwake = false;
        p.emissionRate = 180;
        p.startSpeed = 8;
        p.startLifetime = 0.45f;
        p.startSize = 0.025f;
        p.startColor = {1, 0.6f, 0.15f, 1};
        p.gravityModifier = 1.2f;
        p.spreadAngle = 30;
        p.shapeBoxSize = {0.1f, 0.1f, 0.3f};
        p.stretch = 0.035f;
        p.maxParticles = 100;
        p.seed = 15;
    });
    return sparks;
}

engine::GameObject* EffectArt::BuildSpeedStreaks(engine::Transform* parent) {
    engine::GameObject* streaks = ArtObject::Child(parent, "SpeedStreaks");
    streaks->AddComponentWith<engine::ParticleSystem>([](engine::ParticleSystem& p) {
        p.simulationSpace = Space::Local;
        p.emissionRate = 0;
        // Negative, so lines run backwards along local z, about 52 units in a lifetime (45 × 1.15
        // s).
        p.startSpeed = -45;
        p.startLifetime = 1.15f;
        p.startSize = 0.06f;
        p.startColor = {1, 1, 1, 0.6f};
        p.spreadAngle = 0;
        p.shapeBoxSize = {18, 4, 4};
        p.stretch = 0.12f;
        // Limits the useful rate: 120 / 1.15 s is about 104 lines a second.
        p.maxParticles = 120;
        p.seed = 16;
    });
    return streaks;
}

}  // namespace game
