/*
 * Exercises the traffic spawner in the fixture's small scene: how many vehicles a road aims for,
 * how the pool is built and warmed up, when and where vehicles appear, and what the lane queries
 * answer. Some tests call Build and Step, so the spawner runs through its own update. Others call
 * BuildIdle, which leaves a ready pool with a target of zero, then place vehicles by hand, raise
 * the target where spawns are wanted and call the spawner directly. Random draws start from the
 * seed set in SetUp unless a test sets its own.
 */
#include <algorithm>
#include <string>
#include <set>

#include "engine/core/Time.h"
#include "tests/ParamNames.h"
#include "tests/game/ride/traffic/TrafficFixture.h"

using namespace traffic_test;

namespace {

// One road and ride with the bounds expected for it. An empty opposite list makes the road
// one-way, and what serves both as failure message and as source of the test's name, so it must
// differ from row to row.
struct BoundsCase {
    const char* what;
    std::vector<float> lanes;
    std::vector<float> opposite;
    float topKmh;
    GameMode mode;
    int min, max;
};

class TrafficBounds : public TrafficFixture, public ::testing::WithParamInterface<BoundsCase> {};

// The mode has to be set before the step, because the bounds are read right after that first step.
// The target is expected to start at the lower bound.
TEST_P(TrafficBounds, FromLanesSpeedClassAndMode) {
    const BoundsCase& c = GetParam();
    GameStateManager::gameMode = c.mode;
    Build({Template("a")}, {Segment("Road", c.lanes, c.opposite)}, "Road", c.topKmh);
    Step();
    EXPECT_EQ(spawner->minNumberOfTrafficVehicles, c.min) << c.what;
    EXPECT_EQ(spawner->maxNumberOfTrafficVehicles, c.max) << c.what;
    EXPECT_EQ(spawner->targetTrafficVehicleCount, c.min) << c.what;
}

// Slower bikes meet more traffic: the one-way minimum falls from 9 at 140 to 8, 7, 6 and finally 5
// at 300, with the rows at 249, 250, 299 and 300 pinning the edges. For the busier modes, 6 and 9
// become 9 and 13.5, rounded up to 14, and 5 and 15 become 8 and 23. Relax takes 30 / 6 = 5 for
// both bounds, whatever the lanes.
INSTANTIATE_TEST_SUITE_P(
    Layouts, TrafficBounds,
    ::testing::Values(BoundsCase{"one-way 3 at 260", {-3, 0, 3}, {}, 260, GameMode::Career, 6, 9},
                      BoundsCase{"one-way 3 at 140", {-3, 0, 3}, {}, 140, GameMode::Career, 9, 12},
                      BoundsCase{"one-way 3 at 199", {-3, 0, 3}, {}, 199, GameMode::Career, 8, 11},
                      BoundsCase{"one-way 3 at 249", {-3, 0, 3}, {}, 249, GameMode::Career, 7, 10},
                      BoundsCase{"one-way 3 at exactly 250", {-3, 0, 3}, {}, 250, GameMode::Career, 6, 9},
                      BoundsCase{"one-way 3 at exactly 299", {-3, 0, 3}, {}, 299, GameMode::Career, 6, 9},
                      BoundsCase{"one-way 3 above 299", {-3, 0, 3}, {}, 300, GameMode::Career, 5, 8},
                      BoundsCase{"two-way 3+2 at 260", {1, 4, 7}, {-1, -4}, 260, GameMode::Career, 5, 15},
                      // Endless and Time Trial are half as busy again, rounded up.
                      BoundsCase{"endless one-way 3 at 260", {-3, 0, 3}, {}, 260, GameMode::Endless, 9, 14},
                      BoundsCase{"time trial two-way 3+2 at 260", {1, 4, 7}, {-1, -4}, 260, GameMode::TimeTrial, 8, 23},
                      BoundsCase{"relax, density 30", {1, 4, 7}, {-1, -4}, 140, GameMode::Relax, 5, 5}),
    [](const auto& info) { return param_names::Readable(info.param.what); });

TEST_F(TrafficFixture, TargetThickensEveryTwentySecondsAndFallsBackToMin) {
    GameStateManager::gameMode = GameMode::Career;
    Build({Template("a")}, {Segment("Road", {-3, 0, 3})}, "Road");
    Step();  // min 6, max 9
    std::vector<int> targets;
    for (int i = 0; i < 5; ++i) {
        // Each call passes slightly more than the twenty seconds, so each one moves the target by
        // one step: up to the maximum of 9, then back to 6.
        spawner->CalculateTargetTrafficVehicleCount(20.01f);
        targets.push_back(spawner->targetTrafficVehicleCount);
    }
    EXPECT_EQ(targets, (std::vector<int>{7, 8, 9, 6, 7}));
    // Also shows that the timer starts again from zero: if the surplus 0.01 s of the earlier calls
    // were carried over, 19.99 would be enough to pass twenty seconds.
    spawner->CalculateTargetTrafficVehicleCount(19.99f);
    EXPECT_EQ(spawner->targetTrafficVehicleCount, 7);
}

// Both bounds are 30 / 6 = 5, so although the interval runs out ten times the target has nowhere
// to go.
TEST_F(TrafficFixture, RelaxTargetStaysAtDensityOverSix) {
    GameStateManager::gameMode = GameMode::Relax;
    Build({Template("a")}, {Segment("Road", {-3, 0, 3})}, "Road");
    Step();
    for (int i = 0; i < 10; ++i) spawner->CalculateTargetTrafficVehicleCount(20.5f);
    EXPECT_EQ(spawner->targetTrafficVehicleCount, 5);
}

TEST_F(TrafficFixture, PoolHoldsOneParkedVehiclePerTemplateInOrder) {
    // Career rather than the fixture's Endless, whose pool would repeat the templates.
    GameStateManager::gameMode = GameMode::Career;
    Build({Template("bus", 6), Template("car"), Template("truck", 8, HornType::Truck)}, {Segment("Road", {0})},
          "Road");
    // Must come before the step that builds the pool, or vehicles would already be on the road
    // when the parked state is checked.
    GameStateManager::gameState = GameState::Finished;
    Step();
    ASSERT_EQ(spawner->trafficVehicles.size(), 3u);
    const char* names[] = {"bus", "car", "truck"};
    for (int i = 0; i < 3; ++i) {
        const TrafficVehicle& v = spawner->trafficVehicles[i];
        EXPECT_EQ(v.obj->name(), names[i]);
        EXPECT_EQ(v.trafficMover->trafficIndex, i);
        EXPECT_FALSE(v.trafficMover->isActive);
        EXPECT_FALSE(v.obj->activeSelf());
        // Vehicles in the pool wait far behind the start of the road, with their objects switched
        // off.
        EXPECT_EQ(v.trans->localPosition().z, -5000);
        EXPECT_TRUE(v.obj->CompareTag("TrafficVehicle"));
        EXPECT_NE(v.collider, nullptr);
        EXPECT_EQ(v.trafficMover->motorMover, bike);
    }
    EXPECT_EQ(spawner->activeTrafficVehicleCount, 0);
}

// On the busy roads the templates come round again until the busiest target fits.
TEST_F(TrafficFixture, ABusyRoadsPoolHoldsItsBusiestTarget) {
    Build({Template("bus", 6), Template("car"), Template("truck", 8, HornType::Truck)}, {Segment("Road", {-3, 0, 3})},
          "Road");
    GameStateManager::gameState = GameState::Finished;
    Step();
    // Whole rounds are added: four would give 12, short of the target of 14, so a fifth brings the
    // pool to 15.
    ASSERT_EQ(spawner->maxNumberOfTrafficVehicles, 14);
    ASSERT_EQ(spawner->trafficVehicles.size(), 15u);  // five rounds of three
    for (size_t i = 0; i < spawner->trafficVehicles.size(); ++i) {
        EXPECT_EQ(spawner->trafficVehicles[i].obj->name(), (std::vector<std::string>{"bus", "car", "truck"}[i % 3]));
        EXPECT_EQ(spawner->trafficVehicles[i].trafficMover->trafficIndex, static_cast<int>(i));
    }
}

TEST_F(TrafficFixture, FirstRideWarmsUpEachVehicleOnceAboveTheRoadBeforeSpawning) {
    GameStateManager::gameMode = GameMode::Career;
    // Cleared before the scene is built, since SetUp marks the warm-up as already done.
    GameStateManager::trafficWarmedUp = false;
    Build({Template("a"), Template("b"), Template("c")}, {Segment("Road", {-3, 0, 3})}, "Road");
    // For each vehicle, the frames in which it was visible without being active in traffic, which
    // is how a vehicle being warmed up is recognised.
    std::vector<std::set<int>> shownAt(3);
    for (int frame = 0; frame < 6; ++frame) {
        Step();
        for (int i = 0; i < 3; ++i)
            if (spawner->trafficVehicles[i].obj->activeSelf() && !Mover(i).isActive) {
                shownAt[i].insert(frame);
                EXPECT_EQ(spawner->trafficVehicles[i].trans->localPosition().y, 100);
            }
        // No vehicle may count as traffic until the warm-up has ended.
        if (!GameStateManager::trafficWarmedUp) {
            EXPECT_EQ(spawner->activeTrafficVehicleCount, 0);
        }
    }
    // Exactly one frame each, and in pool order: the comparisons below need every vehicle to be
    // shown earlier than the next.
    for (int i = 0; i < 3; ++i) EXPECT_EQ(shownAt[i].size(), 1u) << "vehicle " << i;
    EXPECT_LT(*shownAt[0].begin(), *shownAt[1].begin());
    EXPECT_LT(*shownAt[1].begin(), *shownAt[2].begin());
    EXPECT_TRUE(GameStateManager::trafficWarmedUp);
}

// No empty road at the start: the first step puts the target's vehicles on the road ahead,
// spread between 60 m and where later ones appear, and the first spawn check runs too.
TEST_F(TrafficFixture, SecondRideSkipsWarmUpAndFillsTheRoadAheadOnTheFirstStep) {
    ASSERT_TRUE(GameStateManager::trafficWarmedUp);
    std::vector<VehicleTemplate> templates;
    // Twelve vehicles are enough for the target of 9 that Endless sets on this road, so the pool
    // does not limit the fill.
    for (int i = 0; i < 12; ++i) templates.push_back(Template("car" + std::to_string(i)));
    Build(templates, {Segment("Road", {-3, 0, 3})}, "Road");
    Step();
    EXPECT_EQ(spawner->activeTrafficVehicleCount, spawner->targetTrafficVehicleCount);
    // Starting values beyond any road position, so the first active vehicle replaces both.
    float nearest = 1e9f, farthest = -1e9f;
    for (const TrafficVehicle& v : spawner->trafficVehicles)
        if (v.trafficMover->isActive) {
            nearest = std::min(nearest, v.trafficMover->GetPosZ());
            farthest = std::max(farthest, v.trafficMover->GetPosZ());
        }
    EXPECT_GE(nearest, TrafficManager::kFillFrom);
    // Together with the next check this proves a spread: vehicles bunched at either end would fail
    // one of the two.
    EXPECT_LT(nearest, 100);
    EXPECT_GT(farthest, 150);
    EXPECT_LE(farthest, spawner->trafficRespawnDistance + 1);
    // A zero timer and an interval shortened from 1 s to 0.8 s are the traces of exactly one spawn
    // check.
    EXPECT_EQ(spawner->elapsedRespawnTime, 0);
    EXPECT_FLOAT_EQ(spawner->trafficRespawnTime, 0.8f);
}

TEST_F(TrafficFixture, SpawnChecksShrinkToEveryStepWithinTwoSeconds) {
    Build({Template("a")}, {Segment("Road", {0})}, "Road");
    std::vector<int> checkSteps;
    float lastInterval = spawner->trafficRespawnTime;
    // The limit of 1500 steps, or 30 seconds, ends the loop if forceRespawn is never set.
    for (int step = 0; step < 1500 && !spawner->forceRespawn; ++step) {
        Step();
        // Checks are not visible from outside, but each one shortens the interval, so a changed
        // value marks the step in which one ran.
        if (spawner->trafficRespawnTime != lastInterval) checkSteps.push_back(step);
        lastInterval = spawner->trafficRespawnTime;
    }
    // From 1 s down by 0.2 s: the road fills at the start, so spawning soon keeps up every step.
    // Intervals 0.8, 0.6, 0.4, 0.2 and a last one rounding leaves just above 0.
    ASSERT_EQ(checkSteps.size(), 6u);
    EXPECT_EQ(checkSteps[0], 0);
    // 0.8 s after the first check: the 41st step (elapsed must exceed the interval).
    EXPECT_NEAR(checkSteps[1] - checkSteps[0], 41, 1);
    // 0.2 s is ten steps of 0.02 s, and the interval must be exceeded, hence the eleventh.
    EXPECT_NEAR(checkSteps[4] - checkSteps[3], 11, 1);
    EXPECT_TRUE(spawner->forceRespawn);
    // The gaps of about 41, 31, 21 and 11 steps add up to 104, and the tiny last interval takes
    // one more: 105 steps of 0.02 s make 2.1 s.
    EXPECT_NEAR(checkSteps[5] * 0.02f, 2.1f, 0.1f);
}

TEST_F(TrafficFixture, LaneIsBlockedWithinFrontLengthPlusThirty) {
    BuildIdle();
    const float spawnZ = 250;
    // The template's frontLength of 5 plus 30 gives a reach of 35, and this vehicle is 25 away
    // from the spawn point.
    Mover(0).Activate(1, false, {0, 0, spawnZ + 25}, false);
    EXPECT_FALSE(spawner->IsLaneAvailableOnPoint(1, false, spawnZ));
    EXPECT_TRUE(spawner->IsLaneAvailableOnPoint(0, false, spawnZ)) << "other lane";
    EXPECT_TRUE(spawner->IsLaneAvailableOnPoint(1, true, spawnZ)) << "other direction";
    // No step runs between these changes, so the query has to notice a position, lane or state
    // written directly to the vehicle.
    Mover(0).trans->SetLocalPosition({0, 0, spawnZ + 35});
    EXPECT_TRUE(spawner->IsLaneAvailableOnPoint(1, false, spawnZ)) << "35 is not < 35";
    Mover(0).trans->SetLocalPosition({0, 0, spawnZ - 34.9f});
    EXPECT_FALSE(spawner->IsLaneAvailableOnPoint(1, false, spawnZ)) << "behind counts too";
    Mover(0).occupyingLaneId = 2;
    EXPECT_FALSE(spawner->IsLaneAvailableOnPoint(2, false, spawnZ)) << "the lane it is moving into";
    Mover(0).Deactivate(true);
    EXPECT_TRUE(spawner->IsLaneAvailableOnPoint(1, false, spawnZ)) << "pooled vehicles never block";
}

TEST_F(TrafficFixture, FrontVehicleIsTheNearestAheadSharingALane) {
    BuildIdle(5);
    Mover(0).Activate(1, false, {0, 0, 100}, false);  // the asker, front at 105
    Mover(1).Activate(1, false, {0, 0, 150}, false);  // rear at 145: 40 ahead
    Mover(2).Activate(1, false, {0, 0, 130}, false);  // rear at 125: 20 ahead
    Mover(3).Activate(1, true, {0, 0, 110}, false);   // oncoming: ignored
    Mover(4).Activate(1, false, {0, 0, 80}, false);   // behind: ignored
    Mover(2).curSpeed = 12;
    float dist, spd;
    bool inside;
    // Arguments are the asker's index, its lane, no second lane (-1) and the position of its
    // front, 100 + 5.
    spawner->GetFrontVehicleDistanceAndSpeed(0, 1, -1, 105, dist, spd, inside);
    EXPECT_FLOAT_EQ(dist, 20);
    EXPECT_FLOAT_EQ(spd, 12);
    EXPECT_FALSE(inside);

    // An overlap reports distance 0 but still the speed of the vehicle overlapped.
    Mover(2).trans->SetLocalPosition({0, 0, 108});  // spans 103..113 around frontZ 105
    spawner->GetFrontVehicleDistanceAndSpeed(0, 1, -1, 105, dist, spd, inside);
    EXPECT_TRUE(inside);
    EXPECT_EQ(dist, 0);
    EXPECT_FLOAT_EQ(spd, 12);

    // The lanes come from the arguments, not from the asker, which is itself still in lane 1.
    spawner->GetFrontVehicleDistanceAndSpeed(0, 0, -1, 105, dist, spd, inside);
    EXPECT_EQ(dist, 999999) << "nobody ahead in lane 0";
    EXPECT_EQ(spd, 999999);
    // Vehicle 1 now matches through the lane it is entering: its rear at 145 is 40 ahead of 105.
    // The nearer vehicle 2 is only in lane 1 and no longer counts.
    Mover(1).occupyingLaneId = 2;
    spawner->GetFrontVehicleDistanceAndSpeed(0, 0, 2, 105, dist, spd, inside);
    EXPECT_FLOAT_EQ(dist, 40) << "a vehicle moving into the lane the asker moves into";
}

TEST_F(TrafficFixture, RandomInactiveCarExaminesAllButOne) {
    // Examining all but one of a single vehicle means examining none, so even a free vehicle is
    // not found.
    BuildIdle(1);
    for (int i = 0; i < 20; ++i) EXPECT_EQ(spawner->GetRandomInactiveCar(), nullptr) << "a pool of one is never used";

    BuildIdle(3);  // rebuild: three vehicles, only vehicle 2 free
    Mover(0).Activate(0, false, {0, 0, 100}, false);
    Mover(1).Activate(1, false, {0, 0, 100}, false);
    int found = 0, none = 0;
    // With two of three places examined from a random start, vehicle 2 should turn up in about 200
    // of the 300 draws and be missed in about 100. The limits below leave wide room for chance.
    for (int i = 0; i < 300; ++i) {
        TrafficVehicle* v = spawner->GetRandomInactiveCar();
        if (!v) ++none;
        else {
            EXPECT_EQ(v->trafficMover, &Mover(2));
            ++found;
        }
    }
    // Missed exactly when the draw lands just after it (1 in 3).
    EXPECT_GT(found, 150);
    EXPECT_GT(none, 60);
}

TEST_F(TrafficFixture, ThinOncomingSideIsToppedUpFirst) {
    struct Case {
        int oncoming, same;
        bool always;
    };
    // The cases sit on both sides of one third: 2 of 7 is below it (2 * 3 < 7), 2 of 6 is exactly
    // on it and 3 of 7 is above. Only the first must always spawn oncoming.
    for (Case c : {Case{2, 7, true}, Case{3, 7, false}, Case{2, 6, false}}) {
        int oncomingSpawns = 0;
        const int rides = 200;
        for (int ride = 0; ride < rides; ++ride) {
            // A seed for each ride makes the rides differ from one another while the whole test
            // stays repeatable.
            engine::Random::InitState(ride);
            // One vehicle more than the test places, so the last one is the only vehicle that can
            // spawn.
            BuildIdle(c.oncoming + c.same + 1, {Segment("Road", {1, 4}, {-1, -4})});
            // Far above the pool size, so the target never holds back a spawn.
            spawner->targetTrafficVehicleCount = 100;
            // Placed from z 0 backwards, clear of the spawn point ahead of the bike, so these
            // vehicles affect the count of each side without blocking a lane.
            for (int i = 0; i < c.oncoming; ++i) Mover(i).Activate(0, true, {-1, 0, -40.0f * i}, false);
            for (int i = 0; i < c.same; ++i) Mover(c.oncoming + i).Activate(0, false, {1, 0, -40.0f * i}, false);
            // A single check can fail to draw the one free vehicle, so checks repeat until it is
            // on the road.
            TrafficMover& fresh = Mover(c.oncoming + c.same);
            while (!fresh.isActive) spawner->CheckForRespawn();
            oncomingSpawns += fresh.isOnOppositeLane;
        }
        if (c.always) {
            EXPECT_EQ(oncomingSpawns, rides) << c.oncoming << "/" << c.same;
        } else {
            // Above the threshold either side may be drawn: between 70 and 130 oncoming spawns in
            // 200 rides count as an even choice.
            EXPECT_GT(oncomingSpawns, rides * 35 / 100) << c.oncoming << "/" << c.same;
            EXPECT_LT(oncomingSpawns, rides * 65 / 100) << c.oncoming << "/" << c.same;
        }
    }
}

TEST_F(TrafficFixture, SpawnsAtTheDistanceInAFreeLaneOfItsSide) {
    BuildIdle(3, {Segment("Road", {1, 4}, {-1, -4})});
    spawner->targetTrafficVehicleCount = 3;
    // With the bike at 1000 the spawn point is 1250, that is 250 ahead.
    PlaceBike(1, 1000);
    // Spawning may fail on a given check, so it is retried, with a limit; stopping at two leaves
    // one of the three vehicles in the pool.
    for (int i = 0; i < 200 && spawner->activeTrafficVehicleCount < 2; ++i) spawner->CheckForRespawn();
    for (const TrafficVehicle& v : spawner->trafficVehicles) {
        if (!v.trafficMover->isActive) continue;
        const engine::Vector3 p = v.trans->localPosition();
        EXPECT_EQ(p.z, 1250);
        const std::vector<float> side = v.trafficMover->isOnOppositeLane ? std::vector<float>{-1, -4}
                                                                         : std::vector<float>{1, 4};
        // laneId is an index into the lane list of the vehicle's own side, not into one list for
        // the whole road.
        EXPECT_EQ(p.x, side.at(v.trafficMover->laneId));
    }
    // Every lane of the spawn point blocked: the vehicle stays in the pool.
    spawner->trafficVehicles[0].trafficMover->Deactivate(true);
    spawner->trafficVehicles[1].trafficMover->Deactivate(true);
    spawner->trafficVehicles[2].trafficMover->Deactivate(true);
    // Vehicles 0 and 1 fill both lanes of the rider's side at the spawn point. Vehicle 2 is put on
    // the road and taken off again, so it is free and the oncoming side is empty.
    Mover(0).Activate(0, false, {1, 0, 1250}, false);
    Mover(1).Activate(1, false, {4, 0, 1250}, false);
    Mover(2).Activate(0, true, {-1, 0, 1250}, false);
    Mover(2).Deactivate(true);
    int oncomingLanesTaken = 0;
    // Checks that draw the full side leave the vehicle in the pool, so only some of the fifty
    // succeed.
    for (int i = 0; i < 50; ++i) {
        spawner->CheckForRespawn();
        if (Mover(2).isActive) {
            EXPECT_TRUE(Mover(2).isOnOppositeLane) << "own side is full";
            ++oncomingLanesTaken;
            // Back into the pool, so that the next check finds a free vehicle and an empty
            // oncoming side again.
            Mover(2).Deactivate(true);
        }
    }
    EXPECT_GT(oncomingLanesTaken, 0);
}

TEST_F(TrafficFixture, LeftHandTrafficSwapsLaneListsOnlyWithOncomingLanes) {
    struct Case {
        TrafficSegment road;
        std::vector<float> sameDirectionXs;
    };
    Globals::driveOnLeft = true;
    // The two-way road swaps its lists, so traffic in the rider's direction uses -1 and -4. The
    // one-way road has no second list to swap with and keeps its lanes.
    for (const Case& c : {Case{Segment("Road", {1, 4}, {-1, -4}), {-1, -4}}, Case{Segment("Road", {-3, 0, 3}), {-3, 0, 3}}}) {
        BuildIdle(12, {c.road});
        spawner->targetTrafficVehicleCount = 12;
        for (int i = 0; i < 400; ++i) {
            spawner->CheckForRespawn();
            // Moving 70 m after each check takes the next spawn point beyond the 35 m that the
            // last vehicle blocks.
            PlaceBike(0, bike->GetPosZ() + 70);  // fresh spawn points
        }
        int sameSeen = 0;
        for (const TrafficVehicle& v : spawner->trafficVehicles) {
            if (!v.trafficMover->isActive || v.trafficMover->isOnOppositeLane) continue;
            ++sameSeen;
            EXPECT_EQ(v.trans->localPosition().x, c.sameDirectionXs.at(v.trafficMover->laneId));
        }
        // Without this, a run with no vehicle in the rider's direction would pass without having
        // compared a single lane.
        EXPECT_GT(sameSeen, 0);
    }
}

TEST_F(TrafficFixture, EveryNthSameDirectionSpawnMayChangeLane) {
    BuildIdle(2, {Segment("Road", {-3, 0, 3})});
    spawner->targetTrafficVehicleCount = 100;
    // Replaces the randomly drawn count, so that the third spawn is the one allowed to change
    // lane.
    spawner->randChangeLaneCount = 3;
    std::vector<bool> permissions;
    // Each spawned vehicle is recorded and put back at once, so every entry belongs to a separate
    // spawn. The road is one-way, so all of them count as same-direction.
    while (permissions.size() < 3) {
        spawner->CheckForRespawn();
        for (const TrafficVehicle& v : spawner->trafficVehicles)
            if (v.trafficMover->isActive) {
                permissions.push_back(v.trafficMover->canChangeLane);
                v.trafficMover->Deactivate(true);
            }
    }
    EXPECT_EQ(permissions, (std::vector<bool>{false, false, true}));
    // After the permission is given the counter restarts and a new count from 8 to 14 is drawn.
    EXPECT_EQ(spawner->curChangeLaneNo, 0);
    EXPECT_GE(spawner->randChangeLaneCount, 8);
    EXPECT_LE(spawner->randChangeLaneCount, 14);
}

TEST_F(TrafficFixture, NothingIsCreatedOrDestroyedAfterThePoolIsBuilt) {
    std::vector<VehicleTemplate> templates;
    for (int i = 0; i < 10; ++i) templates.push_back(Template("v" + std::to_string(i), 2.5f + 0.3f * i));
    Build(templates, {Segment("Road", {1, 4}, {-1, -4})}, "Road", 300);
    Step();
    // Compares instance ids rather than the number of objects: destroying one and creating another
    // would leave the number unchanged.
    auto snapshot = [&] {
        std::vector<int> ids;
        for (engine::GameObject* g : engine::SceneManager::GetActiveScene()->Objects()) ids.push_back(g->GetInstanceID());
        return ids;
    };
    // Taken after the first step, because that step builds the pool and creating objects is still
    // expected there.
    const std::vector<int> before = snapshot();
    int maxActive = 0;
    for (int i = 0; i < 6000; ++i) {  // two minutes, the bike riding at 200 km/h
        // 200 km/h is 80 units per second at the fixture's factor of 2.5, so 1.6 per step. The
        // bike's own component is disabled, so the test has to move it.
        PlaceBike(1, bike->GetPosZ() + 80 * 0.02f, 200);
        Step();
        maxActive = std::max(maxActive, spawner->activeTrafficVehicleCount);
    }
    EXPECT_EQ(snapshot(), before);
    // An unchanged object list would prove little if hardly any vehicle had been spawned.
    EXPECT_GT(maxActive, 5) << "the ride did fill with traffic";
}

}  // namespace
