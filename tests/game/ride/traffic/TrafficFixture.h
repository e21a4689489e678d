#pragma once
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Random.h"
#include "engine/data/MemoryPrefStore.h"
#include "engine/data/PrefStore.h"
#include "game/modes/UIController.h"
#include "game/ride/bike/MotorMover.h"
#include "game/ride/run/GameManager.h"
#include "game/ride/run/GameStateManager.h"
#include "game/ride/run/Globals.h"
#include "game/ride/traffic/MainTrafficManager.h"
#include "game/ride/traffic/TrafficManager.h"
#include "game/ride/traffic/TrafficMover.h"

namespace traffic_test {

using namespace game;

inline VehicleTemplate Template(std::string name, float frontLength = 5, HornType horn = HornType::Car,
                                bool middleStop = true) {
    VehicleTemplate t;
    t.name = std::move(name);
    t.kind = horn == HornType::Truck ? "truck" : "car";
    t.halfWidth = 1.5f;
    t.frontLength = frontLength;
    t.hornType = static_cast<int>(horn);
    for (const std::string& part : VehicleTemplate::RequiredParts()) t.parts.push_back({part, {0, 0.5f, 0}});
    for (VehiclePart& p : t.parts)
        if (p.name == "shadow") p = {"shadow", {0.25f, 0.02f, -0.3f}, {2, 1, 1}};
    if (middleStop) t.parts.push_back({VehicleTemplate::kMiddleStopLight, {0, 1, -frontLength}});
    t.wheels.push_back({"wheel_0", {0, 0.5f, 1}});
    return t;
}

inline TrafficSegment Segment(std::string name, std::vector<float> lanes, std::vector<float> opposite = {}) {
    TrafficSegment s;
    s.segmentName = std::move(name);
    s.lanes = std::move(lanes);
    s.laneWidth = 3;
    s.hasOppositeLanes = !opposite.empty();
    s.oppositeLanes = std::move(opposite);
    return s;
}

// A riding scene reduced to what the traffic sees: a bike that stands still unless moved, the run
// controller, the authored traffic data and the spawner, with the run state at its defaults.
class TrafficFixture : public ::testing::Test {
protected:
    std::unique_ptr<engine::Engine> engine_;
    MotorMover* bike = nullptr;
    GameManager* run = nullptr;
    TrafficManager* spawner = nullptr;

    void SetUp() override {
        engine::PlayerPrefs::UseStore(std::make_unique<engine::MemoryPrefStore>());
        engine::Random::InitState(7);
        GameStateManager::gameMode = GameMode::Endless;
        GameStateManager::gameState = GameState::Running;
        GameStateManager::motorState = MotorState::Going;
        GameStateManager::timeOfDay = TimeOfDay::Noon;
        GameStateManager::difficultyMode = DifficultyMode::OneWay;
        GameStateManager::trafficWarmedUp = true;
        GameStateManager::trafficDensityForRelaxMode = 30;
        GameStateManager::isInCrossroad = false;
        Globals::driveOnLeft = false;
    }
    void TearDown() override {
        engine_.reset();
        GameStateManager::trafficWarmedUp = false;
        Globals::driveOnLeft = false;
    }

    // Top speed in km/h; the bike is frozen so tests place it by hand.
    void Build(const std::vector<VehicleTemplate>& templates, const std::vector<TrafficSegment>& segments,
               const std::string& layout, float topKmh = 260) {
        engine_.reset();  // a fresh scene for every ride
        engine_ = std::make_unique<engine::Engine>();
        engine::GameObject* b = engine::GameObject::Create("Bike");
        b->SetTag("Motor");
        bike = b->AddComponent<MotorMover>();
        bike->maxSpeed = topKmh / 2.5f;  // in place of the catalogue's
        bike->SetEnabled(false);
        engine::GameObject::Create("UIController")->AddComponent<UIController>();
        engine::GameObject::Create("MainTrafficManager")->AddComponentWith<MainTrafficManager>([&](MainTrafficManager& m) {
            for (const VehicleTemplate& t : templates) m.trafficTemplatesHighGfx.push_back(t.ToPrefab());
            m.trafficSegmentTypes = segments;
        });
        spawner = engine::GameObject::Create("TrafficManager")->AddComponent<TrafficManager>();
        run = engine::GameObject::Create("GameManager")->AddComponent<GameManager>();
        run->SetEnabled(false);
        // The run brings its own bike; the tests ride theirs.
        if (run->motorMover && run->motorMover != bike) run->motorMover->gameObject()->SetActive(false);
        spawner->SetTrafficSegment(layout);  // over the run's choice, which the test layouts lack
    }
    // A pool of `count` plain cars on a 3-lane one-way road, built and idle (no target).
    void BuildIdle(int count = 4, std::vector<TrafficSegment> segments = {Segment("Road", {-3, 0, 3})},
                   const std::string& layout = "Road") {
        std::vector<VehicleTemplate> templates;
        for (int i = 0; i < count; ++i) templates.push_back(Template("car" + std::to_string(i)));
        Build(templates, segments, layout);
        GameStateManager::gameState = GameState::Finished;  // builds the pool without a spawn check
        // Built as for a light road, where each template comes once: the busy roads' pools grow.
        const GameMode mode = GameStateManager::gameMode;
        GameStateManager::gameMode = GameMode::Relax;
        Step();
        GameStateManager::gameMode = mode;
        GameStateManager::gameState = GameState::Running;
        spawner->targetTrafficVehicleCount = 0;
        spawner->minNumberOfTrafficVehicles = spawner->maxNumberOfTrafficVehicles = 0;
    }
    // One frame holding exactly one physics step.
    void Step() { engine_->Frame(0.02f); }
    void Steps(int n) {
        for (int i = 0; i < n; ++i) Step();
    }
    TrafficMover& Mover(int i) { return *spawner->trafficVehicles.at(i).trafficMover; }
    void PlaceBike(float x, float z, float kmh = 0) {
        bike->transform()->SetPosition({x, 0, z});
        bike->curSpeed = kmh / 2.5f;
    }
    static bool Lit(TrafficMover& m, const char* light) {
        engine::Transform* t = m.transform()->Find(light);
        return t && t->gameObject()->activeSelf();
    }
};

}  // namespace traffic_test
