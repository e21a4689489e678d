#include <benchmark/benchmark.h>

#include <chrono>

#include "AllocationCounter.h"
#include "engine/core/Collider.h"
#include "engine/core/GameObject.h"
#include "engine/data/Assets.h"
#include "game/ride/bike/MotorMover.h"
#include "game/ride/run/GameManager.h"
#include "game/ride/traffic/MainTrafficManager.h"
#include "game/ride/traffic/TrafficManager.h"
#include "game/ride/traffic/TrafficMover.h"
#include "game/shell/HeadlessRide.h"

using namespace game;

namespace {

// The seeded ride of the table: 300 s of Endless with the autopilot, in one scene and place.
HeadlessRideOptions TableRide(int weather) {
    HeadlessRideOptions o{GameMode::Endless, 300, 7, true, -1};
    o.scene = weather == 0 ? "map1Day" : "map3Night";
    o.location = weather == 0 ? Location::Desert : Location::Highway;  // the sun's flare; night rain
    return o;
}

// Keeps `count` vehicles on the road around the bike: every lane of both sides filled evenly
// from just ahead of the bike to the far end of the traffic's reach.
void FillRoad(TrafficManager& traffic, int count) {
    const TrafficSegment* road = traffic.GetTrafficSegment();
    MotorMover* bike = traffic.motorMover;
    if (!road || !bike) return;
    const MainTrafficManager* authored = MainTrafficManager::Instance();
    for (std::size_t i = 0; static_cast<int>(traffic.trafficVehicles.size()) < count; ++i)
        traffic.AddToPool(authored->trafficTemplatesHighGfx[i % authored->trafficTemplatesHighGfx.size()]);
    traffic.minNumberOfTrafficVehicles = traffic.maxNumberOfTrafficVehicles = count;
    traffic.targetTrafficVehicleCount = count;
    const int same = static_cast<int>(road->lanes.size());
    const int lanes = same + (road->hasOppositeLanes ? static_cast<int>(road->oppositeLanes.size()) : 0);
    const int perLane = (count + lanes - 1) / lanes;
    for (const TrafficVehicle& v : traffic.trafficVehicles)
        if (v.trafficMover->isActive) v.trafficMover->Deactivate(true);
    for (int i = 0; i < count; ++i) {
        TrafficMover& m = *traffic.trafficVehicles[static_cast<std::size_t>(i)].trafficMover;
        const int lane = i % lanes, slot = i / lanes;
        const bool oncoming = lane >= same;
        const std::vector<float>& xs = oncoming ? road->oppositeLanes : road->lanes;
        const int id = oncoming ? lane - same : lane;
        const float z = bike->GetPosZ() + 30 + 400.0f * static_cast<float>(slot) / static_cast<float>(perLane);
        m.Activate(id, oncoming, {xs[static_cast<std::size_t>(id)], 0, z}, false);
    }
}

}  // namespace

// Simulated seconds per wall second of the table's ride: weather 0 noon with the flare, 1 night.
static void BM_SeededRide(benchmark::State& state) {
    engine::Assets::SetRoot(LANESPLIT_DATA_DIR);
    double simulated = 0;
    for (auto _ : state) simulated += HeadlessRide::Ride(TableRide(static_cast<int>(state.range(0)))).seconds;
    state.counters["sim_s_per_s"] = benchmark::Counter(simulated, benchmark::Counter::kIsRate);
}
BENCHMARK(BM_SeededRide)->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond)->UseRealTime();

// Wall time of one physics step (with its share of frames) of the ride with this many vehicles
// alive, the autopilot riding among them; the bike cannot crash, so the ride goes on.
static void BM_RideStep(benchmark::State& state) {
    engine::Assets::SetRoot(LANESPLIT_DATA_DIR);
    const int vehicles = static_cast<int>(state.range(0));
    constexpr int kWarm = 120, kFrames = 900, kRefill = 150;
    for (auto _ : state) {
        HeadlessRideOptions o = TableRide(1);
        o.seconds = (kWarm + kFrames) * HeadlessRide::kFrame;
        std::chrono::steady_clock::time_point start;
        double measured = 0;
        int alive = 0, samples = 0;
        o.afterFrame = [&](int frame) {
            TrafficManager& traffic = *TrafficManager::Instance();
            if (frame == 1)
                if (auto* c = GameManager::Instance()->motorMover->GetComponent<engine::Collider>()) c->SetEnabled(false);
            const auto now = std::chrono::steady_clock::now();
            if (frame > kWarm) measured += std::chrono::duration<double>(now - start).count();
            if (frame % kRefill == 1) FillRoad(traffic, vehicles);
            for (const TrafficVehicle& v : traffic.trafficVehicles) alive += v.trafficMover->isActive;
            ++samples;
            start = std::chrono::steady_clock::now();
        };
        HeadlessRide::Ride(o);
        const double steps = kFrames * HeadlessRide::kFrame / 0.02;
        state.SetIterationTime(measured / steps);
        state.counters["alive"] = static_cast<double>(alive) / samples;
    }
}
BENCHMARK(BM_RideStep)->Arg(15)->Arg(60)->Arg(150)->Unit(benchmark::kMicrosecond)->UseManualTime()->Iterations(3);

// Heap allocations per physics step over 30 s of the table's ride once the road is full.
static void BM_AllocationsPerStep(benchmark::State& state) {
    engine::Assets::SetRoot(LANESPLIT_DATA_DIR);
    for (auto _ : state) {
        HeadlessRideOptions o = TableRide(static_cast<int>(state.range(0)));
        o.seconds = 75;
        std::size_t counted = 0;
        o.afterFrame = [&](int frame) {
            if (frame == 2400) AllocationCounter::Start();
            if (frame == 4200) counted = AllocationCounter::Stop();
        };
        HeadlessRide::Ride(o);
        state.counters["per_step"] = static_cast<double>(counted) / (1800 * HeadlessRide::kFrame / 0.02);
    }
}
BENCHMARK(BM_AllocationsPerStep)->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond)->Iterations(1);
