/*
 * Drives a ParticleSystem through its emission, ageing, cap, clock, seed and simulation space.
 * Most tests call Simulate or Emit directly to control time by hand, while one lets the engine's
 * own frames advance the emitter. An Engine is created first in each test, before the GameObject
 * that carries the emitter. Results are read back from particleCount and particles().
 */
#include <gtest/gtest.h>

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/render/ParticleSystem.h"

using namespace engine;

namespace {
// Makes an emitter with round numbers: 20 particles a second, half a second of life and no spread.
// The fields are set in the setup callback so that playOnAwake is in place before it is acted on.
ParticleSystem* MakeEmitter(bool playOnAwake = true) {
    return GameObject::Create("fx")->AddComponentWith<ParticleSystem>([&](ParticleSystem& p) {
        p.playOnAwake = playOnAwake;
        p.emissionRate = 20;
        p.startLifetime = 0.5f;
        p.startSpeed = 4;
        p.spreadAngle = 0;
    });
}
}  // namespace

TEST(ParticleSystem, EmitsAtItsRateAndParticlesDieAfterLifetime) {
    Engine engine;
    ParticleSystem* ps = MakeEmitter();
    EXPECT_TRUE(ps->isPlaying());
    for (int i = 0; i < 10; ++i) ps->Simulate(0.02f);  // 0.2 s at 20/s
    EXPECT_EQ(ps->particleCount(), 4);
    const auto& p = ps->particles().front();
    EXPECT_NEAR(p.velocity.z, 4, 1e-4);  // along the emitter's forward
    ps->Stop();
    EXPECT_FALSE(ps->isPlaying());
    // The youngest particle was emitted at about 0.2 s and is still under 0.5 s old here; 0.1 s
    // more takes it past its lifetime.
    ps->Simulate(0.49f);
    EXPECT_GT(ps->particleCount(), 0);  // live ones finish their lives
    ps->Simulate(0.1f);
    EXPECT_EQ(ps->particleCount(), 0);
}

TEST(ParticleSystem, StaysIdleUntilPlayedAndRespectsTheCap) {
    Engine engine;
    ParticleSystem* ps = MakeEmitter(false);
    // A playing emitter would have produced particles in this second.
    ps->Simulate(1);
    EXPECT_EQ(ps->particleCount(), 0);
    ps->maxParticles = 3;
    // Emit works on an emitter that is not playing, but maxParticles still cuts the ten requested
    // down to three.
    ps->Emit(10);
    EXPECT_EQ(ps->particleCount(), 3);
}

TEST(ParticleSystem, RunsOnTheGameClock) {
    Engine engine;
    ParticleSystem* ps = MakeEmitter();
    engine.RunFor(0.5f, 0.05f);
    int n = ps->particleCount();
    // 0.5 s at 20 a second is 10, but rounding in the summed frame times may leave the last one
    // not quite due.
    EXPECT_GE(n, 9);
    EXPECT_LE(n, 10);
    Time::SetTimeScale(1e-7f);  // paused: nothing new appears
    engine.RunFor(1, 0.05f);
    EXPECT_EQ(ps->particleCount(), n);
    Time::SetTimeScale(1);
}

TEST(ParticleSystem, SeedDecidesTheParticles) {
    Engine engine;
    auto run = [](std::uint32_t seed) {
        auto* ps = GameObject::Create("fx")->AddComponentWith<ParticleSystem>([&](ParticleSystem& p) {
            p.seed = seed;
            p.spreadAngle = 30;
            // The box spreads the start positions, which lets the seed show in `position`; from a
            // single point, particles just emitted would coincide.
            p.shapeBoxSize = {2, 2, 2};
        });
        ps->Emit(5);
        return ps->particles().back().position;
    };
    EXPECT_EQ(run(7), run(7));
    EXPECT_NE(run(7), run(8));
}

// A local emitter carries its particles along; a world one leaves them where they were emitted.
TEST(ParticleSystem, LocalParticlesTravelWithTheEmitter) {
    Engine engine;
    for (auto space : {ParticleSystem::SimulationSpace::World, ParticleSystem::SimulationSpace::Local}) {
        ParticleSystem* ps = MakeEmitter(false);
        ps->simulationSpace = space;
        // Without speed, only the emitter's own move can change the position. particles() reports
        // it in world coordinates for both spaces, hence 10 against 0.
        ps->startSpeed = 0;
        ps->Simulate(0.01f);
        ps->Emit(1);
        ps->transform()->SetPosition({0, 0, 10});
        ps->Simulate(0.01f);
        const bool local = space == ParticleSystem::SimulationSpace::Local;
        EXPECT_NEAR(ps->particles().front().position.z, local ? 10 : 0, 1e-4) << (local ? "local" : "world");
    }
}
