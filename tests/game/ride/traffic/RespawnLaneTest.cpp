/*
 * Checks where a bike may come back after a reset: the spawner looks for a lane free of
 * same-direction vehicles around the reset point, prefers the one nearest to the wanted x, and
 * empties a lane when none is free. The table drives the search directly; the last test goes
 * through the bike's own crash and reset.
 */
#include <gtest/gtest.h>

#include <vector>

#include "game/ride/traffic/TrafficFixture.h"

using namespace traffic_test;

namespace {

struct Placed {
    int lane;
    float dz;  // ahead of the reset point
    bool oncoming = false;
};

struct RespawnCase {
    const char* name;
    std::vector<Placed> vehicles;
    float preferredX;
    float expectedX;
    int removed;  // vehicles taken off the road to make room
};

class RespawnLane : public TrafficFixture {};

// A lane is blocked by a vehicle reaching into the stretch from 15 behind to 80 ahead. In the last
// case the nearest vehicles are 30, 10 and 60 ahead, so the lane at x 3 wins; the one at 60 is
// removed and the one at 120 stays.
TEST_F(RespawnLane, AResetComesBackInAClearLaneWithRoomAhead) {
    const std::vector<RespawnCase> cases = {
        {"the usual lane is clear", {{2, 40}}, 0, 0, 0},
        {"the vehicle just hit blocks the usual lane", {{1, 12}, {2, 45}}, 0, -3, 0},
        {"a vehicle alongside blocks it too", {{1, 0}, {0, 200}}, 0, -3, 0},
        {"of two clear lanes the nearer one", {{1, 10}}, 3, 3, 0},
        {"a vehicle far behind does not count", {{1, -60}}, 0, 0, 0},
        {"oncoming traffic is not in the way", {{0, 10, true}}, 0, 0, 0},
        {"no lane clear: the roomiest, emptied", {{0, 30}, {1, 10}, {2, 60}, {2, 120}}, 0, 3, 1},
    };
    for (const RespawnCase& c : cases) {
        BuildIdle(6, {Segment("Road", {-3, 0, 3}, {-6})});
        const float z = 500;
        for (size_t i = 0; i < c.vehicles.size(); ++i) {
            const Placed& p = c.vehicles[i];
            // Lane 2 gives -3 + 3 * 2 = 3; oncoming vehicles go to the single opposite lane at -6.
            const float x = p.oncoming ? -6 : -3 + 3 * static_cast<float>(p.lane);
            Mover(static_cast<int>(i)).Activate(p.lane, p.oncoming, {x, 0, z + p.dz}, false);
        }
        const int before = spawner->activeTrafficVehicleCount;
        EXPECT_FLOAT_EQ(spawner->ClearRespawnLane(z, c.preferredX), c.expectedX) << c.name;
        EXPECT_EQ(before - spawner->activeTrafficVehicleCount, c.removed) << c.name;
        // Whatever the case, the lane now has the room a bike at 20 km/h needs.
        for (const TrafficVehicle& v : spawner->trafficVehicles) {
            const TrafficMover& m = *v.trafficMover;
            if (!m.isActive || m.isOnOppositeLane || m.GetPosX() != c.expectedX) continue;
            // With z at 500 this is any overlap with 485 to 580, counted from nose to tail and not
            // from the centre.
            EXPECT_FALSE(m.GetPosZ() + m.frontLength > z - 15 && m.GetPosZ() - m.frontLength < z + 80) << c.name;
        }
    }
}

// Driving on the left makes the second list the bike's own side, so lane 0 is x -3. The vehicle 10
// ahead blocks it and -6 is next.
TEST_F(RespawnLane, LeftHandTrafficUsesTheOtherListOfATwoWayRoad) {
    Globals::driveOnLeft = true;
    BuildIdle(4, {Segment("Road", {3, 6}, {-3, -6})});
    Mover(0).Activate(0, false, {-3, 0, 110}, false);  // same direction, in the first of its lanes
    EXPECT_FLOAT_EQ(spawner->ClearRespawnLane(100, -3), -6);
}

TEST_F(RespawnLane, TheBikeResetAfterACrashLandsInTheClearLane) {
    BuildIdle(4);
    bike->SetEnabled(true);
    PlaceBike(0, 300, 120);
    Mover(0).Activate(1, false, {0, 0, 308}, false);  // the truck it ran into
    bike->Crash();
    GameStateManager::gameState = GameState::Running;
    bike->ResetMotor(false);
    EXPECT_FLOAT_EQ(bike->GetPosX(), 3);
    // The remembered position has to move along with the bike, not stay at the crash spot.
    EXPECT_FLOAT_EQ(bike->lastLocalPos.x, 3);
    // A clear lane was found, so the truck is left on the road.
    EXPECT_TRUE(Mover(0).isActive);
}

}  // namespace
