#include <gtest/gtest.h>

#include <cmath>

#include "game/ride/bike/BikeFixture.h"
#include "game/ride/controls/AutopilotRider.h"
#include "game/ride/traffic/TrafficManager.h"

namespace game::testing {
namespace {

// A two-way road (own lanes at 1.48 and 4.44, oncoming at -1.48 and -4.44) with vehicles placed
// by hand; they stand still, so only the rider moves.
class Autopilot : public BikeTest {
protected:
    void SetUp() override {
        BikeTest::SetUp();
        traffic = TrafficManager::Instance();
        traffic->SetEnabled(false);  // no spawning: the road holds only what a test parks on it
        traffic->SetTrafficSegment("Generic_TwoWay");
        ASSERT_NE(traffic->GetTrafficSegment(), nullptr);
        bike->maxSpeed = 200 * kKmh;
        rider = engine::GameObject::Create("AutopilotRider")->AddComponent<AutopilotRider>();
        Steps(1);
    }
    TrafficMover* Parked(float x, float z) {
        TrafficMover* tm = Vehicle(x, z, 0);
        tm->SetEnabled(false);  // stays where it is put
        traffic->trafficVehicles.push_back({tm->gameObject(), tm->transform(), vehicleVolume, tm});
        return tm;
    }
    // Rides `seconds` holding the speed, as if the rider kept the throttle just so.
    void RideAt(float kmh, float seconds) {
        for (int i = 0; i < static_cast<int>(seconds / kStep); ++i) {
            bike->curSpeed = kmh * kKmh;
            Steps(1);
        }
    }

    TrafficManager* traffic = nullptr;
    AutopilotRider* rider = nullptr;
};

TEST_F(Autopilot, SteersAroundAVehicleStandingInItsLane) {
    const float laneX = 1.48092f;
    TrafficMover* car = Parked(laneX, 60);
    float xWhenPassing = laneX;
    for (int i = 0; i < 200 && bike->GetPosZ() < 60; ++i) {
        RideAt(80, kStep);
        xWhenPassing = bike->GetPosX();
    }
    EXPECT_GT(bike->GetPosZ(), 60);
    EXPECT_FALSE(bike->isCrashed);
    EXPECT_FALSE(bike->hasHitVehicle);
    EXPECT_GT(std::fabs(xWhenPassing - laneX), car->halfWidth + 0.3f);
    // It rode there through the steering buttons, inside the road.
    EXPECT_LT(std::fabs(bike->GetPosX()), kBorder - bike->quarterWidth);
}

// Whatever steering the player stored, the rider steers as the keys do.
TEST_F(Autopilot, SteersWithTheButtonsWhateverSteeringIsStored) {
    ControllerStates::SetSteeringType(SteeringType::Tilt);
    engine::Input::SetAcceleration({0, 0, -1});  // a level device that would hold the bike straight
    const float laneX = 1.48092f;
    Parked(laneX, 60);
    RideAt(80, 1.2f);
    EXPECT_EQ(ControllerStates::ActiveSteeringType(), SteeringType::Buttons);
    EXPECT_GT(std::fabs(bike->GetPosX() - laneX), 1);
}

TEST_F(Autopilot, BrakesWhenEveryLaneIsBlockedJustAhead) {
    for (float x : {-4.44276f, -1.48092f, 1.48092f, 4.44276f}) Parked(x, 12);
    bike->curSpeed = 80 * kKmh;
    Steps(2);
    EXPECT_TRUE(input->brakePressed);
    EXPECT_FALSE(input->gasPressed);
}

TEST_F(Autopilot, BrakesSoonEnoughThatAWallOfTrafficAheadIsNoCrash) {
    for (float x : {-4.44276f, -1.48092f, 1.48092f, 4.44276f}) Parked(x, 150);
    bike->curSpeed = 120 * kKmh;
    Steps(6 * 50);
    EXPECT_FALSE(bike->isCrashed);
    EXPECT_EQ(GameStateManager::gameState, GameState::Running);
    EXPECT_LT(bike->GetPosZ(), 150);
}

TEST_F(Autopilot, KeepsTheThrottleOpenOnAClearRoadWithOrWithoutALayout) {
    RideAt(60, 0.5f);
    EXPECT_TRUE(input->gasPressed);
    EXPECT_FALSE(input->brakePressed);
    EXPECT_FALSE(input->leftButtonPressed && input->rightButtonPressed);

    traffic->activeTrafficSegment.reset();
    RideAt(60, 0.5f);
    EXPECT_TRUE(input->gasPressed);
    EXPECT_FALSE(input->brakePressed);
}

TEST_F(Autopilot, WheeliesWhenChargedAndLetsGoWhenTroubleComes) {
    bike->wheelieState = WheelieState::Charged;
    bike->curWheelieCharge = 1;
    RideAt(80, 1.0f);
    ASSERT_EQ(bike->wheelieState, WheelieState::Wheeling);

    // Something in every lane, close enough that the rider gives up the wheelie.
    for (float x : {-4.44276f, -1.48092f, 1.48092f, 4.44276f}) Parked(x, bike->GetPosZ() + 40);
    RideAt(80, 0.1f);
    EXPECT_EQ(bike->wheelieState, WheelieState::Charging);
}

TEST_F(Autopilot, TakesTheOncomingSideDuringItsTurnWhenItIsClear) {
    rider->onOncomingPhase = true;
    // Both own lanes blocked further ahead; the oncoming side is empty.
    Parked(1.48092f, 90);
    Parked(4.44276f, 90);
    bool wasOncoming = false;
    for (int i = 0; i < 100 && !wasOncoming; ++i) {
        RideAt(140, kStep);
        wasOncoming = bike->isOnOppositeLane;
    }
    EXPECT_TRUE(wasOncoming);
    EXPECT_FALSE(bike->isCrashed);
}

// Outside its turn the oncoming side is a way past a wall of traffic, not a place to ride.
TEST_F(Autopilot, OutsideItsTurnKeepsToAClearOwnLane) {
    Parked(4.44276f, 90);
    for (int i = 0; i < 100; ++i) {
        RideAt(140, kStep);
        ASSERT_FALSE(bike->isOnOppositeLane) << i;
    }
}

// A wall across the own side: it passes on the oncoming side while that is empty, and stays
// behind the wall while something comes towards it there.
TEST_F(Autopilot, PassesAWallOnTheOncomingSideWhileNothingComes) {
    Parked(1.48092f, 60);
    Parked(4.44276f, 60);
    bool wasOncoming = false;
    for (int i = 0; i < 60 && !wasOncoming; ++i) {
        RideAt(100, kStep);
        wasOncoming = bike->isOnOppositeLane;
    }
    EXPECT_TRUE(wasOncoming);
    EXPECT_FALSE(bike->isCrashed);
}

TEST_F(Autopilot, StaysBehindAWallWhileTheOncomingSideIsBusy) {
    Parked(1.48092f, 60);
    Parked(4.44276f, 60);
    for (float x : {-1.48092f, -4.44276f}) {
        TrafficMover* tm = Parked(x, 140);
        tm->isOnOppositeLane = true;
        tm->curSpeed = 50 * kKmh;
    }
    for (int i = 0; i < 60; ++i) {
        RideAt(100, kStep);
        ASSERT_FALSE(bike->isOnOppositeLane) << i;
    }
}

}  // namespace
}  // namespace game::testing
