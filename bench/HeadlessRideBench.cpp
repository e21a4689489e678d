#include <benchmark/benchmark.h>

#include "engine/data/Assets.h"
#include "game/shell/HeadlessRide.h"

using namespace game;

// A 300 s endless ride played by the autopilot; the counter is simulated seconds per
// wall-clock second.
static void BM_HeadlessEndlessRide(benchmark::State& state) {
    engine::Assets::SetRoot(LANESPLIT_DATA_DIR);
    const HeadlessRideOptions options{GameMode::Endless, 300, 7, true, -1};
    double simulated = 0;
    for (auto _ : state) {
        const HeadlessRideSummary summary = HeadlessRide::Ride(options);
        simulated += summary.seconds;
        benchmark::DoNotOptimize(summary.score);
    }
    state.counters["sim_s_per_s"] = benchmark::Counter(simulated, benchmark::Counter::kIsRate);
}
BENCHMARK(BM_HeadlessEndlessRide)->Unit(benchmark::kMillisecond)->UseRealTime();
