/*
 * Steps single vehicles through hand-built traffic scenes and checks the speed, lights, lane and
 * pool state they end up with. A test builds a scene, places the bike, activates its vehicles and
 * then overwrites their speeds; the order matters, because activation sets a speed of its own.
 * Step then advances the ride, by 0.02 s in the speed formulas used here, and the vehicle's fields
 * and lit child objects are read back. What activation reads, such as the time of day or the sun's
 * side, has to be set before it.
 */
#include <cmath>

#include "game/ride/world/WeatherManager.h"
#include "tests/ParamNames.h"
#include "tests/game/ride/traffic/TrafficFixture.h"

using namespace traffic_test;

namespace {

// Fields such as curSpeed hold these units, so 50 km/h is 20 and 120 km/h is 48, while PlaceBike
// and GetSpeedKmh work in km/h.
constexpr float kKmh = 0.4f;  // internal units per km/h

// Follower 0 in lane 1 with its front at 105; leader 1 in the same lane `dist` ahead of it.
struct BrakeCase {
    // Gap from the follower's front to the leader's rear. Each reaches 5 from its position, so a
    // gap of 30 puts the leader at 140 with its rear at 135.
    float dist;
    // The values fit (40 - dist) * 0.0325 held between 0 and 1: 30 gives 0.325, 39.8 gives 0.0065,
    // and 9.23 comes out just above 1 and is cut.
    float brakeVal;
    // Needs more than a trace of braking: at a gap of 39.8 the brake value is above zero, yet the
    // lights stay dark.
    bool stopLights;
};

class TrafficBraking : public TrafficFixture, public ::testing::WithParamInterface<BrakeCase> {};

TEST_P(TrafficBraking, BrakesHarderTheCloserTheVehicleAhead) {
    const BrakeCase& c = GetParam();
    BuildIdle(2);
    PlaceBike(-100, 0);
    Mover(0).Activate(1, false, {0, 0, 100}, false);
    Mover(1).Activate(1, false, {0, 0, 110 + c.dist}, false);
    Mover(0).targetSpeed = 40;
    Mover(0).curSpeed = 30;
    Mover(1).targetSpeed = Mover(1).curSpeed = 10;
    Step();
    EXPECT_NEAR(Mover(0).brakeVal, c.brakeVal, 1e-4f);
    // Full braking takes off 1.2 units a step, so a gap of 30 gives 30 - 0.325 * 1.2 = 29.61. The
    // lower bound, 3 km/h below the leader, is 8.8.
    const float braked = std::max(10 - 3 * kKmh, 30 - c.brakeVal * 150 * kKmh * 0.02f);
    const float throttled = std::min(40.0f, 30 + 0.2f * 16 * 0.02f);
    EXPECT_NEAR(Mover(0).curSpeed, c.dist < 40 ? braked : throttled, 1e-4f);
    EXPECT_EQ(Lit(Mover(0), "stop_left"), c.stopLights);
    EXPECT_EQ(Lit(Mover(0), "stop_right"), c.stopLights);
    EXPECT_EQ(Lit(Mover(0), "stop_middle"), c.stopLights);
}

INSTANTIATE_TEST_SUITE_P(Distances, TrafficBraking,
                         ::testing::Values(BrakeCase{30, 0.325f, true}, BrakeCase{40, 0, false},
                                           BrakeCase{9.23f, 1, true}, BrakeCase{2, 1, true},
                                           BrakeCase{39.8f, 0.0065f, false}),
                         [](const auto& info) { return "gap_" + param_names::Readable(info.param.dist); });

// With a negative gap the speed is set, not braked down: one step goes from 30 to 8.8, where full
// braking would only reach 28.8.
TEST_F(TrafficFixture, OverlappingTheVehicleAheadTakesItsSpeedLessThree) {
    BuildIdle(2);
    PlaceBike(-100, 0);
    Mover(0).Activate(1, false, {0, 0, 100}, false);
    Mover(1).Activate(1, false, {0, 0, 108}, false);  // rear at 103, behind the follower's front
    Mover(0).curSpeed = 30;
    Mover(1).targetSpeed = Mover(1).curSpeed = 10;
    Step();
    EXPECT_NEAR(Mover(0).curSpeed, 10 - 3 * kKmh, 1e-4f);

    // 1 - 1.2 would be -0.2, which would send the vehicle backwards. The first step moved both by
    // less than a unit, so they still overlap.
    Mover(1).curSpeed = 1;  // slower than 3 km/h: never below zero
    Step();
    EXPECT_EQ(Mover(0).curSpeed, 0);
}

TEST_F(TrafficFixture, BumpedVehicleShowsHazardsAndSlowsDown) {
    BuildIdle(1 + 1);
    PlaceBike(-100, 0);
    TrafficMover& m = Mover(0);
    m.Activate(1, false, {0, 0, 100}, false);
    m.targetSpeed = m.curSpeed = 30;
    m.hasBeenHit = true;
    bool bothLitTogether = false;
    for (int i = 0; i < 100; ++i) {
        Step();
        bothLitTogether |= Lit(m, "signal_left") && Lit(m, "signal_right");
        // Equality has to hold in the dark phases of the blinking too; the flag above proves that
        // the pair was lit at all.
        EXPECT_EQ(Lit(m, "signal_left"), Lit(m, "signal_right"));
        EXPECT_TRUE(Lit(m, "stop_left"));
    }
    EXPECT_TRUE(bothLitTogether);
    // The throttle keeps working against the braking: each step loses 0.24 and gains 0.064, so 100
    // steps end at 30 - 17.6 = 12.4.
    EXPECT_NEAR(m.curSpeed, 30 - 100 * (30 * kKmh * 0.02f - 0.2f * 16 * 0.02f), 1e-3f);
}

TEST_F(TrafficFixture, FarVehiclesReturnToThePool) {
    struct Case {
        float dz;
        bool recycled;
    };
    for (Case c : {Case{451, true}, Case{449, false}, Case{-50.5f, true}, Case{-49, false}}) {
        BuildIdle(1 + 1);
        // Away from z 0, so that the distance to the bike decides and not the vehicle's own z.
        PlaceBike(-100, 1000);
        Mover(0).Activate(1, false, {0, 0, 1000 + c.dz}, false);
        // Standing still, the vehicle is judged at exactly the distance given, which matters this
        // close to the limits.
        Mover(0).targetSpeed = Mover(0).curSpeed = 0;
        ASSERT_EQ(spawner->activeTrafficVehicleCount, 1);
        Step();
        EXPECT_EQ(!Mover(0).isActive, c.recycled) << c.dz;
        EXPECT_EQ(spawner->activeTrafficVehicleCount, c.recycled ? 0 : 1) << c.dz;
        if (c.recycled) {
            EXPECT_EQ(Mover(0).GetPosZ(), -5000);
            EXPECT_FALSE(Mover(0).gameObject()->activeSelf());
        }
    }
}

// The bike rides past a parked vehicle 0.5 to its left; returns the close calls reported.
class ClosePass : public TrafficFixture {
protected:
    // The vehicle stands at z 10 and the bike is shifted 0.5 further before each step. Despite its
    // name, raiseToKmhAtDz is a distance: once dz is below it the bike gets 120 km/h, and 0 leaves
    // the speed alone. The scene is rebuilt on each call, so the count returned belongs to this
    // pass.
    int Pass(float kmh, float raiseToKmhAtDz = 0, float lateral = -0.5f, MotorState state = MotorState::Going) {
        BuildIdle(2);
        GameStateManager::motorState = state;
        PlaceBike(0, 0, kmh);
        Mover(0).Activate(1, false, {lateral, 0, 10}, false);
        Mover(0).targetSpeed = Mover(0).curSpeed = 0;
        for (int i = 0; i < 100; ++i) {
            const float dz = Mover(0).GetPosZ() - bike->GetPosZ();
            if (raiseToKmhAtDz != 0 && dz < raiseToKmhAtDz) bike->curSpeed = 120 * kKmh;
            // Passing the current speed back in keeps the raise to 120 km/h for the steps that
            // follow.
            PlaceBike(0, bike->GetPosZ() + 0.5f, bike->GetSpeedKmh());
            Step();
        }
        return run->overtakeCount;
    }
};

TEST_F(ClosePass, ReportedOnceWhenFastAndClose) {
    EXPECT_EQ(Pass(120), 1);
    EXPECT_TRUE(Mover(0).hasGivenOvertakeScore);
    // Back from the pool, the same vehicle counts again.
    Mover(0).Deactivate(true);
    Mover(0).Activate(1, false, {-0.5f, 0, bike->GetPosZ() + 10}, false);
    Mover(0).targetSpeed = Mover(0).curSpeed = 0;
    for (int i = 0; i < 100; ++i) {
        PlaceBike(0, bike->GetPosZ() + 0.5f, 120);
        Step();
    }
    // The vehicle's score flag must be cleared on its way through the pool; if it stayed set, the
    // total would remain 1.
    EXPECT_EQ(run->overtakeCount, 2);
}

TEST_F(ClosePass, SlowPassCountsOnlyIfTheBikeSpeedsUpInsideTheWindow) {
    EXPECT_EQ(Pass(90), 0);
    EXPECT_EQ(Pass(90, -5), 1) << "120 km/h reached at dz -5, inside (-8.5, -2)";
    EXPECT_EQ(Pass(90, -9), 0) << "too late: dz + frontLength is below -3.5";
}

TEST_F(ClosePass, NotReportedWhenWideOrBlinking) {
    // The limit is 4.5 and applies to both sides: exactly 4.5 on the left is too wide, 4.4 on the
    // right still counts.
    EXPECT_EQ(Pass(120, 0, -4.5f), 0) << "gap of halfWidth + bike halfWidth + 1";
    EXPECT_EQ(Pass(120, 0, 4.4f), 1);
    EXPECT_EQ(Pass(120, 0, -0.5f, MotorState::Blinking), 0);
}

TEST_F(TrafficFixture, ActivationSetsSpeedLightsAndShadowBySide) {
    GameStateManager::timeOfDay = TimeOfDay::Evening;
    BuildIdle(2);
    TrafficMover& same = Mover(0);
    TrafficMover& oncoming = Mover(1);
    same.Activate(1, false, {0, 0, 100}, true);
    oncoming.Activate(0, true, {-3, 0, 100}, false);

    // The speed is drawn, so only its range is fixed: whole numbers from floor(20.8) = 20 up to,
    // but not including, 52.
    EXPECT_GE(same.curSpeed, std::floor(0.2f * 104));  // 260 km/h bike: 104 internal
    EXPECT_LT(same.curSpeed, std::floor(0.5f * 104));
    EXPECT_EQ(same.curSpeed, std::floor(same.curSpeed));
    EXPECT_FLOAT_EQ(oncoming.curSpeed, 50 * kKmh);
    // Each vehicle lights the end that faces the bike: the rear when going the same way, the front
    // when oncoming.
    EXPECT_TRUE(Lit(same, "backlight_left") && Lit(same, "backlight_right"));
    EXPECT_FALSE(Lit(same, "shortlight_left") || Lit(same, "shortlight_right"));
    EXPECT_TRUE(Lit(oncoming, "shortlight_left") && Lit(oncoming, "shortlight_right"));
    EXPECT_FALSE(Lit(oncoming, "backlight_left") || Lit(oncoming, "backlight_right"));
    EXPECT_NEAR(oncoming.trans->localEulerAngles().y, 180, 1e-3f);
    EXPECT_GE(same.laneChangeMaxDistance, 60);
    EXPECT_LE(same.laneChangeMaxDistance, 150);
    EXPECT_GE(same.signalBlinkTime, 0.25f);
    EXPECT_LE(same.signalBlinkTime, 0.45f);

    // Authored shadow at (0.25, 0.02, -0.3), x scale 2; hidden, the high one shown.
    for (TrafficMover* m : {&same, &oncoming}) {
        EXPECT_FALSE(Lit(*m, "shadow"));
        EXPECT_TRUE(Lit(*m, "shadowHigh"));
    }
    // The oncoming vehicle is turned by 180 degrees and its shadow with it, so local x and z are
    // negated: -0.25 and 0.3 come out on the road as 0.25 and -0.3, the same offset as for the
    // other vehicle.
    EXPECT_EQ(same.shadowTrans->localPosition(), (engine::Vector3{0.25f, 0.02f, -0.3f}));
    EXPECT_EQ(same.shadowTrans->localScale().x, -2);
    EXPECT_EQ(oncoming.shadowTrans->localPosition(), (engine::Vector3{-0.25f, 0.02f, 0.3f}));
    EXPECT_EQ(oncoming.shadowTrans->localScale().x, 2);

    // Oncoming traffic drives towards the bike.
    const float z = oncoming.GetPosZ();
    Step();
    EXPECT_LT(oncoming.GetPosZ(), z);
}

TEST_F(TrafficFixture, ASunOnTheRightPutsTheShadowOnTheOtherSide) {
    BuildIdle(2);
    // Set before activation, which places the shadow. On the road both shadows move from x 0.25 to
    // -0.25 while z stays at -0.3, and the sign of the x scale flips.
    WeatherManager::Instance()->activeWeather.sunOrientation = SunOrientation::Right;
    TrafficMover& same = Mover(0);
    TrafficMover& oncoming = Mover(1);
    same.Activate(1, false, {0, 0, 100}, true);
    oncoming.Activate(0, true, {-3, 0, 100}, false);
    EXPECT_EQ(same.shadowTrans->localPosition(), (engine::Vector3{-0.25f, 0.02f, -0.3f}));
    EXPECT_EQ(same.shadowTrans->localScale().x, 2);
    EXPECT_EQ(oncoming.shadowTrans->localPosition(), (engine::Vector3{0.25f, 0.02f, 0.3f}));
    EXPECT_EQ(oncoming.shadowTrans->localScale().x, -2);
}

TEST_F(TrafficFixture, NoonFlashRunsOnceOnlyForABikeInItsLane) {
    int flashingRides = 0;
    for (int seed = 0; seed < 30; ++seed) {
        for (bool bikeInItsLane : {false, true}) {
            BuildIdle(2, {Segment("Road", {1, 4}, {-1, -4})});
            // Seeded after the build, so that draws made while building cannot shift the one under
            // test.
            engine::Random::InitState(seed);
            PlaceBike(-1, 0);
            bike->isOnOppositeLane = true;
            // The bike's x is the same in both rides; the lane id alone decides whether it is in
            // the vehicle's way.
            bike->laneId = bikeInItsLane ? 0 : 1;
            TrafficMover& m = Mover(0);
            m.Activate(0, true, {-1, 0, 90}, false);  // closes in at 50 km/h through 74 > dz > 40
            float startedAtDz = 0;
            int onSegments = 0;
            bool wasLit = false;
            for (int i = 0; i < 200; ++i) {
                const float dz = m.GetPosZ() - bike->GetPosZ();
                const bool before = m.hasDoneSelector;
                Step();
                if (!before && m.hasDoneSelector) startedAtDz = dz;
                const bool lit = Lit(m, "shortlight_left");
                EXPECT_EQ(lit, Lit(m, "shortlight_right"));
                // Counts changes from dark to lit, so a flash that lasts many steps counts once.
                onSegments += lit && !wasLit;
                wasLit = lit;
            }
            EXPECT_FALSE(wasLit) << "ends dark";
            if (bikeInItsLane) {
                // Set in each of these rides, with or without a flash: it marks that the draw was
                // made, so it can't serve to count flashes.
                EXPECT_TRUE(m.hasDoneSelector);
                EXPECT_LT(startedAtDz, 74);
                EXPECT_GT(startedAtDz, 73);
                EXPECT_LE(onSegments, 3);
                flashingRides += onSegments > 0;
            } else {
                EXPECT_FALSE(m.hasDoneSelector);
                EXPECT_EQ(onSegments, 0);
            }
        }
    }
    // Four of the twelve draws flash.
    EXPECT_GT(flashingRides, 3);
    EXPECT_LT(flashingRides, 20);
}

TEST_F(TrafficFixture, HornMakesCarsButNotTrucksLeaveTheBikesLane) {
    for (HornType horn : {HornType::Truck, HornType::Car}) {
        Build({Template("v", 5, horn), Template("blocker")}, {Segment("Road", {-3, 0, 3})}, "Road");
        GameStateManager::gameState = GameState::Finished;
        Step();
        GameStateManager::gameState = GameState::Running;
        spawner->targetTrafficVehicleCount = spawner->minNumberOfTrafficVehicles = spawner->maxNumberOfTrafficVehicles = 0;
        PlaceBike(-100, 0);
        // The horn goes by lane id, not position: the bike stands at x -100 and still reaches the
        // vehicle in lane 2.
        bike->laneId = 2;
        bike->isHorning = true;
        TrafficMover& m = Mover(0);
        m.Activate(2, false, {3, 0, 20}, false);
        m.targetSpeed = m.curSpeed = 0;
        // Lane 1 counts as free once the blocker is 35 ahead, the front length of 5 plus 30. At
        // 54.5 it is 34.5 ahead; at 55 it is exactly 35, which is enough.
        Mover(1).Activate(1, false, {0, 0, 20 + 5 + 30 - 0.5f}, false);  // lane 1 not yet free
        Mover(1).targetSpeed = Mover(1).curSpeed = 0;
        Steps(3);
        EXPECT_EQ(m.trafficState, TrafficState::GoingForward);
        // Activate was given false, so the flag comes from the horn. It is raised at once, while
        // the change itself waits for the gap.
        EXPECT_EQ(m.canChangeLane, horn != HornType::Truck);
        Mover(1).trans->SetLocalPosition({0, 0, 20 + 5 + 30});
        Step();
        if (horn == HornType::Truck) {
            EXPECT_EQ(m.trafficState, TrafficState::GoingForward);
        } else {
            EXPECT_EQ(m.trafficState, TrafficState::ChangingLane);
            EXPECT_EQ(m.occupyingLaneId, 1) << "the outermost lane goes inwards";
            EXPECT_FALSE(m.canChangeLane);
        }
    }
}

TEST_F(TrafficFixture, LaneChangeMovesToTheNeighbourWithItsIndicator) {
    struct Case {
        bool driveOnLeft;
        TrafficSegment road;
        int from, to;
        float toX;
        const char* indicator;
    };
    for (const Case& c : {Case{false, Segment("Road", {1, 4}, {-1, -4}), 0, 1, 4, "signal_right"},
                          Case{false, Segment("Road", {-3, 0, 3}), 2, 1, 0, "signal_left"},
                          Case{true, Segment("Road", {1, 4}, {-1, -4}), 0, 1, -4, "signal_left"}}) {
        Globals::driveOnLeft = c.driveOnLeft;
        GameStateManager::difficultyMode = c.road.hasOppositeLanes ? DifficultyMode::TwoWay : DifficultyMode::OneWay;
        BuildIdle(2, {c.road});
        PlaceBike(-100, 0);
        // When driving on the left, vehicles that are not oncoming use oppositeLanes, so lane 0 is
        // at -1 and lane 1 at -4.
        const std::vector<float>& lanes = c.driveOnLeft ? c.road.oppositeLanes : c.road.lanes;
        TrafficMover& m = Mover(0);
        m.Activate(c.from, false, {lanes[c.from], 0, 50}, true);
        // Replaces the distance drawn at activation, so the outcome does not hang on the
        // generator.
        m.laneChangeMaxDistance = 150;
        m.targetSpeed = m.curSpeed = 20;
        Step();
        ASSERT_EQ(m.trafficState, TrafficState::ChangingLane) << c.indicator;
        EXPECT_EQ(m.occupyingLaneId, c.to);
        EXPECT_FLOAT_EQ(m.laneChangeSpeed, std::clamp(20 * 0.003f + 0.53f, 0.5f, 1.2f));
        bool indicatorSeen = false;
        const char* other = std::string(c.indicator) == "signal_left" ? "signal_right" : "signal_left";
        for (int i = 0; i < 600 && m.trafficState == TrafficState::ChangingLane; ++i) {
            Step();
            // The indicator blinks, so it need only be seen lit once, while the other must stay
            // dark at every step.
            indicatorSeen |= Lit(m, c.indicator);
            EXPECT_FALSE(Lit(m, other));
        }
        EXPECT_TRUE(indicatorSeen) << c.indicator;
        EXPECT_EQ(m.trafficState, TrafficState::GoingForward);
        EXPECT_EQ(m.laneId, c.to);
        // -1 means that no second lane is held. The x below is compared exactly, so the vehicle
        // must end on the lane's own value.
        EXPECT_EQ(m.occupyingLaneId, -1);
        EXPECT_EQ(m.GetPosX(), c.toX);
        EXPECT_FALSE(Lit(m, c.indicator));
    }
}

TEST_F(TrafficFixture, LaneChangeWaitsForTheWindowAheadOfTheBike) {
    BuildIdle(2, {Segment("Road", {-3, 0, 3})});
    PlaceBike(-100, 0);
    TrafficMover& m = Mover(0);
    m.Activate(0, false, {-3, 0, 10}, true);  // 10 ahead: inside the 20 minimum
    m.targetSpeed = m.curSpeed = 0;
    Steps(5);
    EXPECT_EQ(m.trafficState, TrafficState::GoingForward);
    // Being held back does not use up the flag, so the vehicle can still change lanes later.
    EXPECT_TRUE(m.canChangeLane);
    // 30 is beyond the minimum of 20 and below the smallest maximum that activation draws, 60, so
    // the draw doesn't matter.
    m.trans->SetLocalPosition({-3, 0, 30});
    Step();
    EXPECT_EQ(m.trafficState, TrafficState::ChangingLane);
    EXPECT_EQ(m.occupyingLaneId, 1) << "lane 0 always tries lane 1";
}

TEST_F(TrafficFixture, WheelsSpinOnlyAtHighQuality) {
    for (int quality : {0, 1}) {
        engine::PlayerPrefs::UseStore(std::make_unique<engine::MemoryPrefStore>());
        engine::PlayerPrefs::SetInt("GameGraphicSetting", quality);
        BuildIdle(2);
        PlaceBike(-100, 0);
        Mover(0).Activate(1, false, {0, 0, 100}, false);
        Steps(3);
        const engine::Quaternion q = Mover(0).wheelsForHighGfx.at(0)->localRotation();
        // Setting 0 is the high quality one: the wheels turn there and keep the identity rotation
        // at 1.
        EXPECT_EQ(q == engine::Quaternion::Identity(), quality != 0) << quality;
    }
}

TEST_F(TrafficFixture, TrafficFreezesAroundACrash) {
    BuildIdle(2);
    PlaceBike(-100, 0);
    Mover(0).Activate(1, false, {0, 0, 100}, false);
    GameStateManager::gameState = GameState::Finished;
    Step();
    EXPECT_GT(Mover(0).GetPosZ(), 100) << "the run is over but the bike rides on";
    bike->isCrashed = true;
    const float z = Mover(0).GetPosZ();
    Steps(5);
    EXPECT_EQ(Mover(0).GetPosZ(), z);
}

}  // namespace
