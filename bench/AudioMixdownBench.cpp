/*
 * Times AudioMixdown::Mix for one frame of sound, first with 8 and then with 32 looping sources
 * that share one clip.
 */
#include <benchmark/benchmark.h>

#include <cmath>

#include "engine/audio/AudioMixdown.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"

using namespace engine;

// One frame's worth of sound (60 fps at 48 kHz) from a busy ride: engine loop, traffic, effects.
static void BM_MixdownOneFrame(benchmark::State& state) {
    Engine engine;
    auto clip = AudioClip::Create("loop", 1, 48000, 1, [](double t, int) { return 0.2f * static_cast<float>(std::sin(t * 900)); });
    for (int i = 0; i < state.range(0); ++i)
        GameObject::Create("src")->AddComponentWith<AudioSource>([&](AudioSource& s) {
            s.clip = clip;
            s.loop = true;
            // Pitches rise from 0.80 in steps of 0.01, up to 1.11 with 32 sources, so the sources
            // step through the shared clip at different rates.
            s.pitch = 0.8f + 0.01f * static_cast<float>(i);
        });
    AudioMixdown mix(48000);
    std::vector<float> out;
    for (auto _ : state) {
        // 48000 samples a second over 60 frames makes 800 per call.
        mix.Mix(out, 800);
        benchmark::DoNotOptimize(out.data());
    }
}
BENCHMARK(BM_MixdownOneFrame)->Arg(8)->Arg(32);
