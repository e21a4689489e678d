#include <benchmark/benchmark.h>

#include <set>

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Random.h"
#include "game/modes/UIController.h"
#include "game/ride/bike/MotorMover.h"
#include "game/ride/run/GameManager.h"
#include "game/ride/run/GameStateManager.h"
#include "game/ride/traffic/MainTrafficManager.h"
#include "game/ride/traffic/TrafficManager.h"
#include "game/ride/traffic/TrafficMover.h"

using namespace game;

namespace {

std::set<int> SceneObjectIds() {
    std::set<int> ids;
    for (engine::GameObject* g : engine::SceneManager::GetActiveScene()->Objects()) ids.insert(g->GetInstanceID());
    return ids;
}

}  // namespace

// One frame holding one physics step of the spawner and every vehicle, with the authored pool of the two-way road all
// on the road and the bike riding at 250 km/h. Counters show the pool is never rebuilt: no scene
// object is created or destroyed after the pool is built.
static void BM_TrafficPhysicsStepFullPool(benchmark::State& state) {
    engine::Random::InitState(1);
    GameStateManager::gameMode = GameMode::Endless;
    GameStateManager::gameState = GameState::Running;
    GameStateManager::motorState = MotorState::Going;
    GameStateManager::trafficWarmedUp = true;
    engine::Engine engine;
    engine::GameObject* b = engine::GameObject::Create("Bike");
    b->SetTag("Motor");
    MotorMover* bike = b->AddComponent<MotorMover>();
    bike->maxSpeed = 120;
    bike->SetEnabled(false);  // ridden by hand below, at a steady speed
    bike->curSpeed = 100;
    // The HUD and run controller the close calls report to, idle themselves; the spawner comes first,
    // as in the riding scene, so the run hands its layout to this one.
    engine::GameObject::Create("UIController")->AddComponent<UIController>();
    TrafficManager* spawner = engine::GameObject::Create("TrafficManager")->AddComponent<TrafficManager>();
    GameManager* run = engine::GameObject::Create("GameManager")->AddComponent<GameManager>();
    run->SetEnabled(false);
    if (run->motorMover && run->motorMover != bike) run->motorMover->gameObject()->SetActive(false);
    spawner->SetTrafficSegment("Generic_TwoWay");
    auto ride = [&] {
        const engine::Vector3 p = bike->transform()->position();
        bike->transform()->SetPosition({p.x, p.y, p.z + bike->curSpeed * 0.02f});
        engine.Frame(0.02f);
    };
    ride();
    const std::set<int> poolBuilt = SceneObjectIds();
    const int poolSize = static_cast<int>(spawner->trafficVehicles.size());
    spawner->minNumberOfTrafficVehicles = spawner->maxNumberOfTrafficVehicles = poolSize;
    spawner->targetTrafficVehicleCount = poolSize;
    for (int i = 0; i < 3000; ++i) ride();  // a minute: past the shrinking interval, the road full

    double active = 0;
    long steps = 0;
    for (auto _ : state) {
        ride();
        active += spawner->activeTrafficVehicleCount;
        ++steps;
    }
    const std::set<int> after = SceneObjectIds();
    int changed = 0;
    for (int id : after) changed += !poolBuilt.count(id);
    for (int id : poolBuilt) changed += !after.count(id);
    state.counters["pool"] = poolSize;
    state.counters["activeAvg"] = steps ? active / static_cast<double>(steps) : 0;
    state.counters["objectsCreatedOrDestroyedAfterPool"] = changed;
    GameStateManager::trafficWarmedUp = false;
}
BENCHMARK(BM_TrafficPhysicsStepFullPool);
