#include <gtest/gtest.h>

#include <cmath>

#include "game/ride/bike/BikeFixture.h"
#include "game/ride/controls/AutopilotRider.h"
#include "game/ride/traffic/TrafficManager.h"

namespace game::testing {
namespace {

// A two-way road (own lanes at 1.48, 4.44 and 7.40, oncoming at -1.48, -4.44 and -7.40) with
// vehicles placed by hand; they stand still, so only the rider moves.
constexpr float kEveryLane[] = {-7.4046f, -4.44276f, -1.48092f, 1.48092f, 4.44276f, 7.4046f};
constexpr float kOwnLanes[] = {1.48092f, 4.44276f, 7.4046f};
constexpr float kRoadEdge = 8.88552f;
class Autopilot : public BikeTest {
protected:
    void SetUp() override {
        BikeTest::SetUp();
        traffic = TrafficManager::Instance();
        traffic->SetEnabled(false);  // no spawning: the road holds only what a test parks on it
        traffic->SetTrafficSegment("Generic_TwoWay");
        ASSERT_NE(traffic->GetTrafficSegment(), nullptr);
        road->terrainLeftBorder = -kRoadEdge;  // the layout's own borders, outer lanes included
        road->terrainRightBorder = kRoadEdge;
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
    EXPECT_LT(std::fabs(bike->GetPosX()), kRoadEdge - bike->quarterWidth);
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
    for (float x : kEveryLane) Parked(x, 12);
    bike->curSpeed = 80 * kKmh;
    Steps(2);
    EXPECT_TRUE(input->brakePressed);
    EXPECT_FALSE(input->gasPressed);
}

// More lanes than the rider weighs side by side at once: the one clear lane is among the last
// it rates.
TEST_F(Autopilot, FindsTheOneClearLaneOfAWideRoad) {
    TrafficSegment wide{"Wide", {}, 2.96184f, false, {}};
    for (int k = 0; k < 6; ++k) wide.lanes.push_back(1.48092f + 2.96184f * static_cast<float>(k));
    traffic->activeTrafficSegment = wide;
    road->terrainRightBorder = 18;
    PlaceBike(wide.lanes[4], bike->GetPosZ());
    rider->SetEnabled(false);
    rider = engine::GameObject::Create("Rider")->AddComponent<AutopilotRider>();
    Steps(1);
    for (int k = 0; k < 5; ++k) Parked(wide.lanes[static_cast<std::size_t>(k)], bike->GetPosZ() + 90);
    const float wall = bike->GetPosZ() + 90;
    float xPassing = 0;
    for (int i = 0; i < 300 && bike->GetPosZ() < wall; ++i) {
        RideAt(80, kStep);
        xPassing = bike->GetPosX();
    }
    EXPECT_GT(bike->GetPosZ(), wall);
    EXPECT_FALSE(bike->isCrashed);
    EXPECT_NEAR(xPassing, wide.lanes[5], 1.0f);
}

TEST_F(Autopilot, BrakesSoonEnoughThatAWallOfTrafficAheadIsNoCrash) {
    for (float x : kEveryLane) Parked(x, 150);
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
    for (float x : kEveryLane) Parked(x, bike->GetPosZ() + 40);
    RideAt(80, 0.1f);
    EXPECT_EQ(bike->wheelieState, WheelieState::Charging);
}

TEST_F(Autopilot, TakesTheOncomingSideDuringItsTurnWhenItIsClear) {
    rider->onOncomingPhase = true;
    // Every own lane blocked further ahead; the oncoming side is empty.
    for (float x : kOwnLanes) Parked(x, 90);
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
    for (float x : kOwnLanes) Parked(x, 60);
    bool wasOncoming = false;
    for (int i = 0; i < 60 && !wasOncoming; ++i) {
        RideAt(100, kStep);
        wasOncoming = bike->isOnOppositeLane;
    }
    EXPECT_TRUE(wasOncoming);
    EXPECT_FALSE(bike->isCrashed);
}

TEST_F(Autopilot, StaysBehindAWallWhileTheOncomingSideIsBusy) {
    for (float x : kOwnLanes) Parked(x, 90);
    for (float x : {-1.48092f, -4.44276f, -7.4046f}) {
        TrafficMover* tm = Parked(x, 170);
        tm->isOnOppositeLane = true;
        tm->curSpeed = 50 * kKmh;
    }
    bike->curSpeed = 100 * kKmh;  // then its own pedals
    for (int i = 0; i < 150; ++i) {
        Steps(1);
        ASSERT_FALSE(bike->isOnOppositeLane) << i;
    }
    EXPECT_FALSE(bike->isCrashed);
    EXPECT_LT(bike->GetPosZ(), 90);
}

// A car in the next lane: in the scoring modes the rider passes it close for the near miss; in
// Relax, which scores none, it keeps to the middle of its own lane.
TEST_F(Autopilot, PassesCloseForTheNearMissExceptInRelax) {
    auto nearestPass = [&](GameMode mode) {
        GameStateManager::gameMode = mode;
        rider->SetEnabled(false);
        rider = engine::GameObject::Create("Rider")->AddComponent<AutopilotRider>();
        Steps(1);
        TrafficMover* car = Parked(4.44276f, bike->GetPosZ() + 80);
        float nearest = 1e6f;
        for (int i = 0; i < 200 && bike->GetPosZ() < car->GetPosZ() + 5; ++i) {
            RideAt(140, kStep);
            if (std::fabs(bike->GetPosZ() - car->GetPosZ()) < car->frontLength)
                nearest = std::min(nearest, std::fabs(bike->GetPosX() - car->GetPosX()));
        }
        EXPECT_FALSE(bike->isCrashed);
        car->Deactivate(false);
        return nearest;
    };
    const float scoring = nearestPass(GameMode::Endless);
    const float relaxed = nearestPass(GameMode::Relax);
    EXPECT_NEAR(relaxed, 2.96184f, 0.15f) << "a lane's width from the car";
    EXPECT_LT(scoring, relaxed - 0.25f);
}

}  // namespace
}  // namespace game::testing
