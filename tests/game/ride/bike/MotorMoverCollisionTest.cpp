/*
 * Brings the bike into contact with borders and vehicles and checks the outcome: a bounce, lost
 * speed, a crash or nothing. Many tests place the bike, set its speed and call one handler
 * directly, so a single contact is judged without a frame moving anything; others run frames
 * because timing or the trigger system matters. Speeds are set in internal units through kKmh and
 * read back with GetSpeedKmh(). The run state, the motor state and flags such as canPlayHit carry
 * over from one contact to the next, so tests restore them by hand where needed.
 */
#include <gtest/gtest.h>

#include "game/ride/bike/BikeFixture.h"
#include "game/ride/traffic/TrafficManager.h"

namespace game::testing {
namespace {

class Collision : public BikeTest {
protected:
    // Just over the right border margin.
    void AtRightBorder(float kmh) {
        // The bike's centre may come as close as quarterWidth to the border; 0.1 further out is
        // enough for HandleBorders() to act.
        PlaceBike(kBorder - bike->quarterWidth + 0.1f);
        bike->curSpeed = kmh * kKmh;
    }
};

TEST_F(Collision, TheBorderBouncesUpTo100KmhAndCrashesAbove) {
    AtRightBorder(100);
    EXPECT_FALSE(bike->HandleBorders());
    // A bounce takes 13 km/h, so 100 becomes 87, and the bike is set back exactly onto the margin.
    EXPECT_NEAR(bike->GetSpeedKmh(), 87, 1e-3);
    EXPECT_FLOAT_EQ(bike->GetPosX(), kBorder - bike->quarterWidth);
    EXPECT_FALSE(bike->canPlayHit);
    EXPECT_EQ(GameStateManager::gameState, GameState::Running);

    // The first bounce used up the flag, so it is armed again to give the second contact the same
    // start.
    bike->canPlayHit = true;
    AtRightBorder(101);
    EXPECT_TRUE(bike->HandleBorders());
    EXPECT_TRUE(bike->isCrashed);
    EXPECT_EQ(GameStateManager::gameState, GameState::Finished);
    EXPECT_EQ(ui->gameOverCalls, 1);
}

TEST_F(Collision, WhileBlinkingTheBorderOnlyBounces) {
    GameStateManager::motorState = MotorState::Blinking;
    PlaceBike(-kBorder + bike->quarterWidth - 0.1f);
    bike->curSpeed = 150 * kKmh;
    EXPECT_FALSE(bike->HandleBorders());
    EXPECT_FLOAT_EQ(bike->GetPosX(), -kBorder + bike->quarterWidth);
    // At 150 km/h this would be a crash in normal riding; while blinking it costs the usual 13,
    // which leaves 137.
    EXPECT_NEAR(bike->GetSpeedKmh(), 137, 1e-3);
}

TEST_F(Collision, ABounceCostsOnlyOnceUntilTheBikeIsWellInsideAgain) {
    AtRightBorder(60);
    bike->HandleBorders();
    // Back over the margin at a fresh 60 km/h while canPlayHit is still false, so any loss seen
    // below would come from this second contact.
    AtRightBorder(60);
    bike->HandleBorders();
    EXPECT_NEAR(bike->GetSpeedKmh(), 60, 1e-3);  // put back, but nothing more taken
    EXPECT_FLOAT_EQ(bike->GetPosX(), kBorder - bike->quarterWidth);

    PlaceBike(kBorder - 2 * bike->halfWidth);  // on the re-arm line: not inside yet
    bike->HandleBorders();
    EXPECT_FALSE(bike->canPlayHit);
    // Re-arming takes a distance of more than two halfWidths from the border. Because the line
    // itself does not count, riding along the edge is charged as one hit.
    PlaceBike(kBorder - 2 * bike->halfWidth - 0.01f);
    bike->HandleBorders();
    EXPECT_TRUE(bike->canPlayHit);

    // Never below the floor.
    AtRightBorder(25);
    bike->HandleBorders();
    // 25 - 13 would be 12, so the floor of 20 applies.
    EXPECT_NEAR(bike->GetSpeedKmh(), 20, 1e-3);
}

TEST_F(Collision, UntilReArmedTheThrottleDoesNotAccelerate) {
    input->leftThrottlePressed = true;
    AtRightBorder(60);
    Steps(1);
    const float after = bike->GetSpeedKmh();
    ASSERT_FALSE(bike->canPlayHit);
    // The bounce falls within this one step: 60 - 13 = 47, with 0.1 km/h of slack.
    EXPECT_LT(after, 60 - 12.9f);
    Steps(5);
    EXPECT_LE(bike->GetSpeedKmh(), after);
}

TEST_F(Collision, ScrapingOnlyWhileSteeringIntoTheBorderAndNeverInACrossroad) {
    // The tilt must point at the border the bike is on: +0.5 at the right border scrapes right,
    // while -0.5 there steers away and scrapes nothing. The last two cases steer into a border
    // inside a crossroad.
    struct Case {
        bool rightBorder;
        float tilt;
        bool crossroad;
        bool left, right;
    } cases[] = {
        {true, 0.5f, false, false, true}, {true, 0, false, false, false},  {true, -0.5f, false, false, false},
        {false, -0.5f, false, true, false}, {false, 0.5f, false, false, false}, {true, 1, true, false, false},
        {false, -1, true, false, false},
    };
    for (const Case& c : cases) {
        GameStateManager::isInCrossroad = c.crossroad;
        input->tilt = c.tilt;
        PlaceBike(c.rightBorder ? kBorder : -kBorder);
        // Slow enough that none of the cases can end in a border crash.
        bike->curSpeed = 30 * kKmh;
        bike->HandleBorders();
        EXPECT_EQ(bike->isScrapingLeft, c.left) << c.rightBorder << " " << c.tilt << " " << c.crossroad;
        EXPECT_EQ(bike->isScrapingRight, c.right) << c.rightBorder << " " << c.tilt << " " << c.crossroad;
    }
    PlaceBike(0);
    bike->HandleBorders();
    EXPECT_FALSE(bike->isScrapingLeft || bike->isScrapingRight);
}

TEST_F(Collision, AVehicleAlreadyPassedIsRemovedWithoutEffect) {
    PlaceBike(1.5f, 100);
    bike->curSpeed = 150 * kKmh;
    TrafficMover* tm = Vehicle(1.5f, 0, 30);
    // Puts the car's front half a unit behind the bike's origin, at z = 99.5 against 100, so the
    // car counts as passed.
    tm->transform()->SetPosition({1.5f, 0, 100 - tm->frontLength - 0.5f});
    TrafficManager::Instance()->activeTrafficVehicleCount = 4;
    Touch(tm);
    EXPECT_FALSE(tm->gameObject()->activeSelf());
    EXPECT_EQ(TrafficManager::Instance()->activeTrafficVehicleCount, 3);
    EXPECT_FALSE(tm->hasBeenHit);
    EXPECT_NEAR(bike->GetSpeedKmh(), 150, 1e-3);
    EXPECT_FALSE(bike->isCrashed);
    EXPECT_FALSE(bike->hasHitVehicle);
}

TEST_F(Collision, RearEndingASlowVehicleLeavesItsSpeedLessThirteen) {
    PlaceBike(1.5f, 0);
    bike->curSpeed = 60 * kKmh;
    TrafficMover* tm = Vehicle(1.5f, 30, 20);
    Touch(tm);
    // The result follows from the vehicle's speed and not the bike's: 20 - 13 = 7. The floor of 20
    // that holds for border bounces does not apply here.
    EXPECT_NEAR(bike->GetSpeedKmh(), 7, 1e-3);
    EXPECT_TRUE(bike->hasHitVehicle);
    EXPECT_TRUE(tm->hasBeenHit);
    EXPECT_EQ(bike->vehicleHitLocation, HitLocation::Back);
    // Pushed out behind it, and the push survives the next frame's start.
    EXPECT_FLOAT_EQ(bike->GetPosZ(), 30 - tm->frontLength - bike->frontLength - 0.1f);
    EXPECT_FLOAT_EQ(bike->lastLocalPos.z, bike->GetPosZ());
    EXPECT_FALSE(bike->isCrashed);
}

TEST_F(Collision, FasterThanFiftyKmhOverTheVehicleOrAnyOncomingContactCrashes) {
    // The limit is strict: 71 - 20 = 51 crashes and 70 - 20 = 50 does not. Oncoming vehicles crash
    // the bike whatever the difference, even at 20 against 90.
    struct Case {
        float bikeKmh, carKmh;
        bool oncoming;
        bool crash;
    } cases[] = {{71, 20, false, true}, {70, 20, false, false}, {25, 20, true, true}, {20, 90, true, true}};
    for (const Case& c : cases) {
        // A crash finishes the run, and contacts are ignored after that, so each case starts from
        // a running state again.
        GameStateManager::gameState = GameState::Running;
        GameStateManager::motorState = MotorState::Going;
        bike->isCrashed = false;
        PlaceBike(1.5f, 0);
        bike->curSpeed = c.bikeKmh * kKmh;
        Touch(Vehicle(1.5f, 30, c.carKmh, c.oncoming));
        EXPECT_EQ(bike->isCrashed, c.crash) << c.bikeKmh << " " << c.carKmh << " " << c.oncoming;
    }
}

TEST_F(Collision, ASideRubCostsFourKmhAndPushesTheBikeToThatSide) {
    // With the bike's front past the car's front, the contact is a rub along the side. Which side
    // follows from x: 2.0 lies to the right of the car's 1.5, and 1.0 to the left.
    struct Case {
        float bikeX;
        HitLocation where;
        float side;  // +1: pushed out to the right
    } cases[] = {{2.0f, HitLocation::Right, 1}, {1.0f, HitLocation::Left, -1}};
    for (const Case& c : cases) {
        TrafficMover* tm = Vehicle(1.5f, 0, 50);
        // The distance at which the two bodies just clear each other, half of each width, plus a
        // gap of 0.1.
        const float pushedX = 1.5f + c.side * (tm->halfWidth + bike->halfWidth + 0.1f);
        // Bike origin beside the car, its front ahead of the car's front.
        PlaceBike(c.bikeX, tm->frontLength - bike->frontLength * 0.5f);
        bike->curSpeed = 60 * kKmh;
        Touch(tm);
        // Taken from the vehicle's speed again: 50 - 4 = 46, although the bike came in at 60.
        EXPECT_NEAR(bike->GetSpeedKmh(), 46, 1e-3);
        EXPECT_EQ(bike->vehicleHitLocation, c.where);
        EXPECT_FLOAT_EQ(bike->GetPosX(), pushedX);
    }
}

TEST_F(Collision, ASlowHitHoldsThrottleAndSteeringForHalfASecond) {
    bike->hasHitVehicle = true;
    bike->HandleVehicleHitTimer(0.3f);
    bike->HandleVehicleHitTimer(0.2f);
    EXPECT_TRUE(bike->hasHitVehicle);  // 0.5 s is not more than 0.5 s
    bike->HandleVehicleHitTimer(0.01f);
    EXPECT_FALSE(bike->hasHitVehicle);
    // The timer goes back to zero when it runs out, so the next hit is held for its full half
    // second.
    EXPECT_EQ(bike->vehicleHitTimer, 0);
}

TEST_F(Collision, VehiclesAreIgnoredWhileBlinkingAfterTheRunOrWithoutTheTag) {
    PlaceBike(1.5f, 0);
    bike->curSpeed = 60 * kKmh;
    // An oncoming vehicle would crash the bike at any speed, so a contact that slipped past the
    // blinking or tag check would show at once.
    TrafficMover* tm = Vehicle(1.5f, 10, 20, true);
    GameStateManager::motorState = MotorState::Blinking;
    Touch(tm);
    GameStateManager::motorState = MotorState::Going;
    tm->gameObject()->SetTag("Untagged");
    Touch(tm);
    EXPECT_FALSE(bike->isCrashed);
    EXPECT_NEAR(bike->GetSpeedKmh(), 60, 1e-3);
}

TEST_F(Collision, AContactThatBeganWhileBlinkingIsNotTakenUpWhenItEnds) {
    PlaceBike(1.5f, 0);
    bike->curSpeed = 30 * kKmh;
    bike->BlinkMotor();
    TrafficMover* tm = Vehicle(1.5f, 3, 30, true);  // overlapping the bike through the trigger system
    Steps(2);
    ASSERT_TRUE(vehicleVolume->bounds().Intersects(bike->GetComponent<engine::Collider>()->bounds()));
    EXPECT_FALSE(bike->isCrashed);
    // The car stands still and the loop below keeps putting the bike back, so the overlap lasts
    // without a break until the blinking is over. A contact is reported when it begins, and this
    // one began while it was being ignored.
    tm->curSpeed = 0;
    for (int i = 0; i < 100; ++i) {
        PlaceBike(1.5f, 0);
        Steps(1);
    }
    EXPECT_EQ(GameStateManager::motorState, MotorState::Going);
    EXPECT_FALSE(bike->isCrashed);

    // A fresh contact is evaluated.
    tm->transform()->SetPosition({1.5f, 0, 500});
    // This step lets the trigger system see the two apart. Without it, bringing the car back would
    // continue the old contact instead of beginning a new one.
    Steps(1);
    tm->transform()->SetPosition({1.5f, 0, 3});
    PlaceBike(1.5f, 0);
    Steps(1);
    EXPECT_TRUE(bike->isCrashed);
}

TEST_F(Collision, ACrashEndsTheRunHidesTheBikeAndCountsOnce) {
    // Held down on purpose, so that the check below can show the crash releasing the controls.
    input->leftThrottlePressed = input->rightButtonPressed = true;
    bike->curSpeed = 120 * kKmh;
    bike->Crash();
    EXPECT_TRUE(bike->isCrashed);
    EXPECT_EQ(GameStateManager::gameState, GameState::Finished);
    EXPECT_NEAR(gm->speedOnCrash, 120, 1e-3);
    EXPECT_FALSE(input->leftThrottlePressed || input->rightButtonPressed);
    EXPECT_FALSE(body->enabled());
    EXPECT_EQ(PlayerStats::lifetimeCrashes, 1);

    bike->Crash();  // already over
    EXPECT_EQ(PlayerStats::lifetimeCrashes, 1);
    EXPECT_EQ(ui->gameOverCalls, 1);

    // A crashed bike stays where it is.
    const float z = bike->GetPosZ();
    Steps(10);
    EXPECT_FLOAT_EQ(bike->GetPosZ(), z);
}

TEST_F(Collision, AResetPutsACrashedBikeBackOnItsLaneAndBlinks) {
    struct Case {
        bool driveOnLeft;
        float x;
    } cases[] = {{false, 1.48092f}, {true, -1.48092f}};
    for (const Case& c : cases) {
        Globals::driveOnLeft = c.driveOnLeft;
        GameStateManager::gameState = GameState::Running;
        PlaceBike(-4, 300);
        // Wheelie, speed and gear all get values that differ from those a reset leaves, so each
        // change can be seen.
        bike->wheelieState = WheelieState::Wheeling;
        bike->curWheelieValue = 30;
        bike->curSpeed = 120 * kKmh;
        bike->curGear = 4;
        bike->Crash();
        // Crash() has finished the run, so it is set running again before the bike is put back.
        GameStateManager::gameState = GameState::Running;
        // Only x moves to the lane, on the side given by driveOnLeft, while z stays at 300. Speed
        // falls from 120 to 20 km/h and the gear from 4 to 2.
        bike->ResetMotor(false);
        EXPECT_FALSE(bike->isCrashed);
        EXPECT_FLOAT_EQ(bike->GetPosX(), c.x);
        EXPECT_FLOAT_EQ(bike->GetPosZ(), 300);
        EXPECT_FLOAT_EQ(bike->lastLocalPos.x, c.x);
        EXPECT_TRUE(body->enabled());
        EXPECT_EQ(bike->wheelieState, WheelieState::Charging);
        EXPECT_EQ(bike->curWheelieValue, 0);
        EXPECT_NEAR(bike->GetSpeedKmh(), 20, 1e-3);
        EXPECT_EQ(bike->curGear, 2);
        EXPECT_EQ(GameStateManager::motorState, MotorState::Blinking);
    }
}

TEST_F(Collision, AResumingResetKeepsSpeedAndPlaceOfABikeThatDidNotCrash) {
    PlaceBike(-3, 50);
    bike->curSpeed = 90 * kKmh;
    // With true and no crash behind it, the reset moves nothing and starts no blinking.
    bike->ResetMotor(true);
    EXPECT_FLOAT_EQ(bike->GetPosX(), -3);
    EXPECT_NEAR(bike->GetSpeedKmh(), 90, 1e-3);
    EXPECT_EQ(GameStateManager::motorState, MotorState::Going);
}

TEST_F(Collision, BlinkingHidesAt012AndIsGoingAgainAt18Seconds) {
    // Frames of 10 ms, so each flip is seen within one frame of its time.
    auto at = [&](float t) { return static_cast<int>(t * 100 + 0.5f); };
    bike->BlinkMotor();
    int frame = 0;
    // Runs up to a time counted from BlinkMotor(). The frame counter is kept between calls, so
    // going from 0.11 to 0.13 adds two frames.
    auto runTo = [&](float t) {
        for (; frame < at(t); ++frame) {
            // Held in mid-road at 20 km/h, so that neither a border nor a stall interferes with
            // the blinking.
            PlaceBike(0, 0);
            bike->curSpeed = 20 * kKmh;
            world.Frame(0.01f);
        }
    };
    EXPECT_EQ(GameStateManager::motorState, MotorState::Blinking);
    runTo(0.11f);
    EXPECT_TRUE(body->enabled());
    runTo(0.13f);
    EXPECT_FALSE(body->enabled());
    runTo(0.25f);
    EXPECT_TRUE(body->enabled());
    // The body flips every 0.12 s. By 1.57 s there have been 13 flips, the last at 1.56, so it is
    // hidden; the 14th at 1.68 shows it again.
    runTo(1.57f);
    EXPECT_FALSE(body->enabled());
    runTo(1.69f);
    EXPECT_TRUE(body->enabled());
    runTo(1.79f);
    EXPECT_EQ(GameStateManager::motorState, MotorState::Blinking);
    // 1.80 s is also the 15th multiple of 0.12, where a flip would hide the body. The end of the
    // blinking must leave it visible instead.
    runTo(1.81f);
    EXPECT_EQ(GameStateManager::motorState, MotorState::Going);
    EXPECT_TRUE(body->enabled());
}

TEST_F(Collision, AStallResetsTheBikeWithoutEndingTheRun) {
    PlaceBike(-4, 80);
    // Slow enough to count as a stall. The reset brings the bike back to 20 km/h on its lane
    // without passing through a crash, so the crash count stays at 0.
    bike->curSpeed = 2.9f * kKmh;
    bike->HandleStall();
    EXPECT_EQ(GameStateManager::gameState, GameState::Running);
    EXPECT_FALSE(bike->isCrashed);
    EXPECT_FLOAT_EQ(bike->GetPosX(), 1.48092f);
    EXPECT_NEAR(bike->GetSpeedKmh(), 20, 1e-3);
    EXPECT_EQ(GameStateManager::motorState, MotorState::Blinking);
    EXPECT_EQ(PlayerStats::lifetimeCrashes, 0);
}

}  // namespace
}  // namespace game::testing
