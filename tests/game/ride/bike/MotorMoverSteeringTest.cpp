/*
 * Checks how the input's tilt becomes lean, sideways movement and handlebar angle, what limits
 * that movement, and which lane the bike is then in. Many tests set speed, tilt or lean by hand
 * and call one handler, so the numbers follow from a single known time step; those with Steps or
 * FixedUpdate run a whole step. curMotorRotation carries the lean from one call to the next and
 * lastLocalPos the position, so what one call leaves there is where the next begins. FindLane
 * depends on nothing but its arguments and is tested without a bike.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "game/ride/bike/BikeFixture.h"
#include "game/ride/traffic/TrafficManager.h"
#include "game/ride/traffic/TrafficSegment.h"

namespace game::testing {
namespace {

class Steering : public BikeTest {};

TEST_F(Steering, SteeringCostsAccelerationUpTo200Kmh) {
    // The share of |tilt| taken off the acceleration, by speed.
    struct Case {
        // The share is the speed divided by 200, capped at 1. At 100 km/h a tilt of 0.4 would
        // leave 1 - 0.5 × 0.4 = 0.8 of the acceleration.
        float kmh, share;
    } cases[] = {{50, 0.25f}, {100, 0.5f}, {200, 1}, {250, 1}};
    input->rightButtonPressed = true;
    for (const Case& c : cases) {
        PlaceBike(0);
        bike->curSpeed = c.kmh * kKmh;
        Steps(1);
        const float tilt = std::fabs(input->tilt);
        // With hardly any tilt the expected value would be about 1 whatever the share, and the
        // check below would prove nothing.
        ASSERT_GT(tilt, 0.05f);
        EXPECT_NEAR(bike->curTiltEffectOnSpeed, 1 - c.share * tilt, 1e-4) << c.kmh;
    }
    input->rightButtonPressed = false;
    input->tilt = input->oldTilt = 0;
    Steps(1);
    EXPECT_FLOAT_EQ(bike->curTiltEffectOnSpeed, 1);
}

TEST_F(Steering, FullLockLeanSettlesAtTheTargetAndMovesTheBikeSideways) {
    // 100 km/h, handling 550, full right: target 13.6, 10.88 units per second, 10.88 degrees of roll.
    bike->handling = 550;
    PlaceBike(-3);
    input->tilt = 1;
    for (int i = 0; i < 200; ++i) {
        // The speed is set again before each step so that the target stays the one for 100 km/h
        // while the lean settles.
        bike->curSpeed = 40;
        bike->HandleSteering(0.02f);
    }
    EXPECT_NEAR(bike->curMotorRotation, 13.6f, 1e-3);
    EXPECT_NEAR(bike->curStrafe, 10.88f * 0.02f, 1e-4);
    bike->HandleLeanAngles();
    // Euler angles are read as 0 to 360, so a roll of -10.88 degrees to the right appears as
    // 349.12.
    EXPECT_NEAR(bike->transform()->eulerAngles().z, 360 - 10.88f, 1e-2);  // rolled into the turn

    // While wheeling the target is 1.8 times larger.
    bike->wheelieState = WheelieState::Wheeling;
    for (int i = 0; i < 200; ++i) {
        bike->curSpeed = 40;
        // Back to the centre before each step, so the road's edge plays no part while the lean
        // grows to 13.6 × 1.8 = 24.48.
        PlaceBike(0);
        bike->HandleSteering(0.02f);
    }
    EXPECT_NEAR(bike->curMotorRotation, 13.6f * 1.8f, 1e-2);
}

TEST_F(Steering, WithTheTiltReleasedTheBikeDriftsWhileTheLeanDecays) {
    bike->curMotorRotation = 10;
    input->tilt = 0;
    PlaceBike(0);
    bike->HandleSteering(0.02f);
    // In one step the lean loses ten times the step length of itself: 10 × (1 - 0.2) = 8. What is
    // left still carries the bike to the right.
    EXPECT_NEAR(bike->curMotorRotation, 10 * (1 - 10 * 0.02f), 1e-5);
    EXPECT_GT(bike->GetPosX(), 0);
    EXPECT_NEAR(bike->GetPosZ(), bike->curSpeed * 0.02f, 1e-5);
}

TEST_F(Steering, TheBikeNeverLeavesTheRoadByMoreThanOneUnit) {
    input->tilt = 1;
    // A lean this large would throw the bike far past the edge in one step, so the position
    // checked is the limit itself.
    bike->curMotorRotation = 1000;
    PlaceBike(kBorder + 0.5f);
    bike->HandleSteering(0.1f);
    EXPECT_FLOAT_EQ(bike->GetPosX(), kBorder + 1);
    // The stored position has to be limited too, because the next step starts from it and not from
    // the transform.
    EXPECT_EQ(bike->lastLocalPos.x, kBorder + 1);

    input->tilt = -1;
    for (int i = 0; i < 20; ++i) bike->HandleSteering(0.1f);
    EXPECT_FLOAT_EQ(bike->GetPosX(), -kBorder - 1);
}

// The hit location names the vehicle's side, so Left means that the vehicle stands to the right of
// the bike. Only a tilt towards it is blocked; a hit on its back blocks neither way.
TEST_F(Steering, AfterASideHitTheBikeCannotLeanBackIntoTheVehicle) {
    input->tilt = 1;  // towards a vehicle on the right
    bike->hasHitVehicle = true;
    bike->vehicleHitLocation = HitLocation::Left;
    bike->HandleSteering(0.02f);
    EXPECT_EQ(bike->curMotorRotation, 0);

    bike->vehicleHitLocation = HitLocation::Back;
    bike->HandleSteering(0.02f);
    EXPECT_GT(bike->curMotorRotation, 0);

    input->tilt = -1;
    // The step before left a lean to the right. It is cleared so that the zero below shows that no
    // lean to the left was added.
    bike->curMotorRotation = 0;
    bike->vehicleHitLocation = HitLocation::Right;
    bike->HandleSteering(0.02f);
    EXPECT_EQ(bike->curMotorRotation, 0);

    // The location still says Right, but without the flag it no longer counts.
    bike->hasHitVehicle = false;
    bike->HandleSteering(0.02f);
    EXPECT_LT(bike->curMotorRotation, 0);
}

TEST_F(Steering, OnlyTheBikesOwnMotionMovesIt) {
    PlaceBike(1, 100);
    Steps(1);
    const engine::Vector3 saved = bike->lastLocalPos;
    // The next step ignores this push: it goes on from lastLocalPos, adds its own movement and
    // puts the height back to 0.
    bike->transform()->SetPosition({4, 3, 500});  // something else pushed it
    Steps(1);
    EXPECT_NEAR(bike->GetPosX(), saved.x, 0.5f);
    EXPECT_NEAR(bike->GetPosZ(), saved.z + bike->curSpeed * kStep, 0.05f);
    EXPECT_FLOAT_EQ(bike->GetPosition().y, 0);
}

TEST_F(Steering, TheHandlebarTurnsOnlyWhenTheBikeHasARearContactPoint) {
    bike->wheeliePos = nullptr;  // the ride templates give one; this bike goes without at first
    engine::GameObject* bar = engine::GameObject::Create("Handle", bike->transform());
    bike->handleWheelTrans = bar->transform();
    input->tilt = 1;
    bike->HandleHandlebar(0.05f);
    EXPECT_EQ(bike->handleRotateAmount, 0);

    bike->wheeliePos = engine::GameObject::Create("Rear", bike->transform())->transform();
    bike->HandleHandlebar(0.05f);
    // Each call closes 10 × 0.05 = half of the gap to 10 degrees, so the amount goes from 0 to 5
    // and then to 7.5. The call without a rear contact point added nothing.
    EXPECT_NEAR(bike->handleRotateAmount, 5, 1e-5);
    EXPECT_NEAR(bar->transform()->localEulerAngles().y, 5, 1e-3);
    // Only the axis changes; the amount carries on from 5.
    bike->rotateHandleAroundZ = true;
    bike->HandleHandlebar(0.05f);
    EXPECT_NEAR(bar->transform()->localEulerAngles().z, 7.5f, 1e-3);
}

// Two-way layout: own lanes at 1.5 and 4.5, oncoming at -1.5 and -4.5, lanes 3 wide.
TrafficSegment TwoWay() {
    TrafficSegment s;
    s.lanes = {1.5f, 4.5f};
    s.oppositeLanes = {-1.5f, -4.5f};
    s.laneWidth = 3;
    s.hasOppositeLanes = true;
    return s;
}

// The lanes end at 3 and 6 on either side of the centre line, and an x beyond the last lane counts
// as in it. Left-hand traffic mirrors x: -2 is treated like 2 and so is lane 0 on the own side.
TEST(BikeLane, LaneAndSideFromTheBikesX) {
    TrafficSegment oneWay = TwoWay();
    oneWay.hasOppositeLanes = false;
    struct Case {
        const char* what;
        // The reference can hold the temporary that TwoWay() returns because brace-initialising an
        // aggregate extends its life to that of the array. A constructor in Case would end that.
        const TrafficSegment& layout;
        float x;
        bool driveOnLeft;
        int lane;
        bool oncoming;
    } cases[] = {
        {"inside the first lane", TwoWay(), 2.9f, false, 0, false},
        {"upper bound belongs to the next lane", TwoWay(), 3.0f, false, 1, false},
        {"upper bound of the last lane stays in it", TwoWay(), 6.0f, false, 1, false},
        {"beyond the outermost own lane", TwoWay(), 20, false, 1, false},
        {"the centre line is still own side", TwoWay(), 0, false, 0, false},
        {"just over the centre line", TwoWay(), -0.01f, false, 0, true},
        {"oncoming bound is strict", TwoWay(), -3.0f, false, 1, true},
        {"beyond the outermost oncoming lane", TwoWay(), -20, false, 1, true},
        {"left-hand traffic: left of the line is own side", TwoWay(), -2, true, 0, false},
        {"left-hand traffic: right of the line is oncoming", TwoWay(), 2, true, 0, true},
        {"no opposite lanes: never oncoming", oneWay, -20, false, 0, false},
        {"no opposite lanes with left-hand traffic", oneWay, -20, true, 0, false},
    };
    for (const Case& c : cases) {
        // Both outputs start with wrong values, so a FindLane that left one of them unset would
        // fail.
        int lane = 99;
        bool oncoming = !c.oncoming;
        MotorMover::FindLane(c.layout, c.x, c.driveOnLeft, lane, oncoming);
        EXPECT_EQ(lane, c.lane) << c.what;
        EXPECT_EQ(oncoming, c.oncoming) << c.what;
    }
    TrafficSegment empty;
    int lane = 0;
    bool oncoming = true;
    MotorMover::FindLane(empty, 1, false, lane, oncoming);
    EXPECT_EQ(lane, -1);
    EXPECT_FALSE(oncoming);
}

TEST_F(Steering, LaneAndSideFollowTheSpawnersLayoutEveryStepUntilTheRunEnds) {
    TrafficManager::Instance()->SetTrafficSegment("Generic_TwoWay");
    ASSERT_NE(TrafficManager::Instance()->GetTrafficSegment(), nullptr);
    PlaceBike(-3);
    bike->FixedUpdate();
    EXPECT_TRUE(bike->isOnOppositeLane);

    GameStateManager::gameState = GameState::Finished;
    // This x lies across the centre line, so a flag that is still true shows that the lane is no
    // longer worked out after the run.
    PlaceBike(3);
    bike->FixedUpdate();
    EXPECT_TRUE(bike->isOnOppositeLane);
}

}  // namespace
}  // namespace game::testing
