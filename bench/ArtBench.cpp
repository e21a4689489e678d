#include <benchmark/benchmark.h>

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "game/scenes/art/RoadArt.h"
#include "game/scenes/art/SoundSynth.h"

using namespace game;

// What start-up pays to make every sound of the board.
static void BM_SynthesiseEverySound(benchmark::State& state) {
    for (auto _ : state)
        for (const std::string& name : SoundSynth::Names()) benchmark::DoNotOptimize(SoundSynth::Make(name).samples.data());
}
BENCHMARK(BM_SynthesiseEverySound)->Unit(benchmark::kMillisecond);

// One road piece with its scenery, per location (a riding scene builds two).
static void BM_BuildRoadPiece(benchmark::State& state) {
    engine::Engine engine;
    const auto location = static_cast<Location>(state.range(0));
    RoadLayout layout = RoadLayout::Around({1.48092f, 4.44276f}, {-1.48092f, -4.44276f}, 2.96184f, location);
    for (auto _ : state) {
        engine::GameObject* piece = RoadArt::Build(layout, nullptr, "piece");
        state.PauseTiming();
        engine::GameObject::Destroy(piece);
        engine.Frame(0);
        state.ResumeTiming();
    }
}
BENCHMARK(BM_BuildRoadPiece)->DenseRange(0, 3)->Unit(benchmark::kMillisecond);
