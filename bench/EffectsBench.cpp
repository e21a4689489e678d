#include <benchmark/benchmark.h>

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "game/scenes/art/EffectArt.h"

using namespace engine;

// One frame of the heaviest weather particles once they have filled up: rain with its road
// splashes at a standstill (the splash rate is highest there) and the snow volume, carried
// along as the bike moves.
static void BM_WeatherParticlesFrame(benchmark::State& state) {
    Engine engine;
    GameObject* rain = game::EffectArt::RainVolume().Instantiate({0, 6, 40}, Quaternion::Identity());
    GameObject* snow = game::EffectArt::SnowVolume().Instantiate({0, 8, 50}, Quaternion::Identity());
    float z = 0;
    auto frame = [&] {
        z += 0.6f;
        rain->transform()->SetPosition({0, 6, 40 + z});
        snow->transform()->SetPosition({0, 8, 50 + z});
        engine.Frame(1.0f / 60.0f);
    };
    for (int i = 0; i < 180; ++i) frame();
    for (auto _ : state) frame();
}
BENCHMARK(BM_WeatherParticlesFrame);
