#include <gtest/gtest.h>

#include "engine/core/GameObject.h"
#include "engine/core/Random.h"
#include "engine/core/SceneManager.h"
#include "game/ride/run/RideFixture.h"
#include "game/ride/traffic/TrafficManager.h"
#include "game/ride/traffic/TrafficMover.h"
#include "game/scenes/RideScene.h"

namespace game::testing {
namespace {

using TrafficRide = RideTest;

// A riding scene from its builder, with the authored traffic: vehicles appear 250 ahead of the bike
// on the layout of the run's location and direction.
TEST_F(TrafficRide, RideFillsWithTrafficAheadOfTheBike) {
    // Endless rides two-way roads, Relax one-way ones.
    struct Case {
        GameMode mode;
        Location location;
        const char* layout;
    };
    GameStateManager::trafficWarmedUp = true;
    RideScene::Register();
    // How many cars a minute brings depends on the draws; seeded, the ride does not depend on
    // what earlier tests left in the generator.
    engine::Random::InitState(1);
    for (Case c : {Case{GameMode::Endless, Location::Highway, "Generic_TwoWay"},
                   Case{GameMode::Relax, Location::City, "City_OneWay"}}) {
        SCOPED_TRACE(c.layout);
        GameStateManager::gameMode = c.mode;
        GameStateManager::location = c.location;
        engine::SceneManager::LoadScene("map1Day");
        Steps(2);
        TrafficManager* spawner = engine::GameObject::FindObjectOfType<TrafficManager>();
        ASSERT_NE(spawner, nullptr);
        ASSERT_NE(spawner->GetTrafficSegment(), nullptr);
        EXPECT_EQ(spawner->GetTrafficSegment()->segmentName, c.layout);
        EXPECT_GE(spawner->trafficVehicles.size(), 10u);
        MotorMover* bike = spawner->motorMover;
        ASSERT_NE(bike, nullptr);

        // The road ahead is filled at once; later vehicles appear 250 m ahead.
        int spawned = spawner->activeTrafficVehicleCount;
        EXPECT_GT(spawned, 0);
        for (int step = 0; step < 3000; ++step) {  // a minute
            std::vector<bool> wasActive;
            for (const TrafficVehicle& v : spawner->trafficVehicles) wasActive.push_back(v.trafficMover->isActive);
            const float bikeZ = bike->GetPosZ();
            Steps(1);
            for (size_t i = 0; i < wasActive.size(); ++i) {
                const TrafficMover& m = *spawner->trafficVehicles[i].trafficMover;
                if (wasActive[i] || !m.isActive) continue;
                ++spawned;
                // Placed at the bike's z of the step plus 250, then driven for that frame.
                EXPECT_NEAR(m.GetPosZ() - bikeZ, 250, 3);
            }
        }
        EXPECT_GE(spawned, spawner->minNumberOfTrafficVehicles);
        EXPECT_GT(spawner->activeTrafficVehicleCount, 0);
    }
}

}  // namespace
}  // namespace game::testing
