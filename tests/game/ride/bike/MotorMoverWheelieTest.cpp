/*
 * Follows the wheelie through its states: Charging fills the charge to Charged, StartWheelie leads
 * to Preparing, and after a fixed time the bike is Wheeling until the charge is spent or something
 * ends it, which leads back to Charging. StartWheelie and EndWheelie request a change,
 * HandleWheelie advances charge and nose angle with time, and border and vehicle contacts can end
 * a wheelie from outside. Tests with Steps run the whole bike, while those calling HandleWheelie
 * see its logic alone and choose the frame length.
 */
#include <gtest/gtest.h>

#include "game/ride/bike/BikeFixture.h"

namespace game::testing {
namespace {

class Wheelie : public BikeTest {
protected:
    void SetUp() override {
        BikeTest::SetUp();
        // Set after the base set-up, which provides the input; the throttle is then held in every
        // test here.
        input->leftThrottlePressed = true;
    }
    // Frames until the state changes (at most `limit`); -1 when it never does.
    int FramesUntilStateLeaves(WheelieState s, int limit = 200) {
        for (int i = 1; i <= limit; ++i) {
            // Keeps the bike in the middle of the road at its own z, since touching a border would
            // end the wheelie early.
            PlaceBike(0, bike->GetPosZ());
            Steps(1);
            if (bike->wheelieState != s) return i;
        }
        return -1;
    }
};

TEST_F(Wheelie, ThePreparationRevsDropsAndRevsThenLiftsAfter06Seconds) {
    bike->curWheelieCharge = 1;
    bike->wheelieState = WheelieState::Charged;
    bike->curStrafe = 0.01f;
    bike->StartWheelie();
    EXPECT_EQ(bike->wheelieState, WheelieState::Preparing);
    EXPECT_FLOAT_EQ(bike->targetRpmSoundForWheelie, bike->MaxEngineRPM - 500);
    Steps(10);  // 0.22 s
    EXPECT_FLOAT_EQ(bike->targetRpmSoundForWheelie, bike->MinSoundRPM);
    Steps(5);  // 0.32 s
    EXPECT_FLOAT_EQ(bike->targetRpmSoundForWheelie, bike->MaxEngineRPM - 500);
    EXPECT_EQ(bike->wheelieState, WheelieState::Preparing);
    // The clock is one 0.02 s step ahead of the count, so 29 steps make 0.60 s. The lift needs
    // more than 0.6 and comes with the 30th step.
    Steps(14);  // 0.60 s: not more than 0.6
    EXPECT_EQ(bike->wheelieState, WheelieState::Preparing);
    Steps(2);
    EXPECT_EQ(bike->wheelieState, WheelieState::Wheeling);
}

TEST_F(Wheelie, WithAnEmptyChargeTheBikeWheelsForOneFrame) {
    bike->StartWheelie();
    ASSERT_EQ(FramesUntilStateLeaves(WheelieState::Preparing), 30);
    EXPECT_EQ(bike->wheelieState, WheelieState::Wheeling);
    // The charge does not matter for starting, only for lasting: the first frame of wheeling finds
    // it spent, yet still raises the nose.
    EXPECT_EQ(FramesUntilStateLeaves(WheelieState::Wheeling), 1);
    EXPECT_EQ(bike->wheelieState, WheelieState::Charging);
    EXPECT_EQ(bike->curWheelieCharge, 0);
    EXPECT_GT(bike->curWheelieValue, 0);  // the nose came up a little
}

TEST_F(Wheelie, ACancelledPreparationLeavesChargedAndTheChargeNoLongerRefills) {
    bike->curWheelieCharge = 0.4f;
    bike->StartWheelie();
    Steps(10);
    bike->EndWheelie();
    EXPECT_EQ(bike->wheelieState, WheelieState::Charged);
    // These 60 steps go well past the 30th, where the cancelled preparation would have lifted. In
    // Charging, the charge would have grown by 0.001 a step to 0.46.
    Steps(60);
    EXPECT_EQ(bike->wheelieState, WheelieState::Charged);  // the stale preparation did not lift
    EXPECT_FLOAT_EQ(bike->curWheelieCharge, 0.4f);
}

// EndWheelie acts on a wheelie that is being prepared or ridden; in the two resting states it must
// leave the charge alone.
TEST_F(Wheelie, EndingWhileChargingOrChargedChangesNothing) {
    for (WheelieState s : {WheelieState::Charging, WheelieState::Charged}) {
        bike->wheelieState = s;
        bike->curWheelieCharge = 0.7f;
        bike->EndWheelie();
        EXPECT_EQ(bike->wheelieState, s);
        EXPECT_FLOAT_EQ(bike->curWheelieCharge, 0.7f);
    }
}

TEST_F(Wheelie, AFullChargeDrainsIn83SecondsAndRefillsIn20) {
    bike->wheelieState = WheelieState::Wheeling;
    bike->curWheelieCharge = 1;
    int frames = 0;
    while (bike->wheelieState == WheelieState::Wheeling && frames < 1000) {
        bike->HandleWheelie(0.02f);
        ++frames;
    }
    // Each frame takes 0.12 × 0.02 = 0.0024 of the charge, and 1 / 0.0024 = 416.7, so the 417th
    // frame empties it.
    EXPECT_EQ(frames, 417);  // 1 / 0.12 = 8.33 s
    EXPECT_NEAR(bike->curWheelieValue, 36, 1e-3);
    EXPECT_EQ(bike->wheelieState, WheelieState::Charging);
    EXPECT_EQ(bike->curWheelieCharge, 0);

    frames = 0;
    while (bike->wheelieState == WheelieState::Charging && frames < 2000) {
        bike->HandleWheelie(0.02f);
        ++frames;
    }
    // Refilling adds 0.05 × 0.02 = 0.001 a frame. Rounding in the float sum may shift the end by
    // one frame.
    EXPECT_NEAR(frames, 1000, 1);
    EXPECT_EQ(bike->wheelieState, WheelieState::Charged);
    // The charge is held at exactly 1, and a further call does not push it higher.
    EXPECT_EQ(bike->curWheelieCharge, 1);
    bike->HandleWheelie(0.02f);
    EXPECT_EQ(bike->curWheelieCharge, 1);
}

TEST_F(Wheelie, TheNoseFallsFasterAndFasterAndLandsAtZero) {
    bike->wheelieState = WheelieState::Wheeling;
    bike->curWheelieValue = 36;
    bike->curWheelieCharge = 0.5f;
    bike->HandleWheelie(1.0f / 60);
    bike->EndWheelie();
    EXPECT_FLOAT_EQ(bike->maxWheelieValue, 36);
    float prev = bike->curWheelieValue, prevDrop = 0;
    int frames = 0;
    while (bike->curWheelieValue > 0 && frames < 200) {
        bike->HandleWheelie(1.0f / 60);
        const float drop = prev - bike->curWheelieValue;
        // The last drop is cut short at zero and may be smaller than the one before, so it is not
        // compared.
        if (bike->curWheelieValue > 0) {
            EXPECT_GT(drop, prevDrop);
        }
        prevDrop = drop;
        prev = bike->curWheelieValue;
        ++frames;
    }
    EXPECT_EQ(bike->curWheelieValue, 0);
    // The tolerance allows a fall of roughly 36 to 48 frames.
    EXPECT_NEAR(frames / 60.0f, 0.7f, 0.1f);
}

TEST_F(Wheelie, ABorderBounceEndsTheWheelieAndBlocksANewOneUntilReArmed) {
    bike->wheelieState = WheelieState::Wheeling;
    bike->curWheelieCharge = 0.8f;
    PlaceBike(kBorder);
    bike->curSpeed = 60 * kKmh;
    bike->HandleBorders();
    EXPECT_EQ(bike->wheelieState, WheelieState::Charging);
    EXPECT_EQ(bike->curWheelieCharge, 0);
    // The bounce has disarmed the border, and until HandleBorders sees the bike away from it a
    // start is refused. Afterwards the start works even with no charge.
    bike->StartWheelie();
    EXPECT_EQ(bike->wheelieState, WheelieState::Charging);

    PlaceBike(0);
    bike->HandleBorders();
    bike->StartWheelie();
    EXPECT_EQ(bike->wheelieState, WheelieState::Preparing);
}

TEST_F(Wheelie, ASlowVehicleHitEndsTheWheelie) {
    bike->wheelieState = WheelieState::Wheeling;
    bike->curWheelieCharge = 0.8f;
    PlaceBike(1.5f, 0);
    bike->curSpeed = 40 * kKmh;
    Touch(Vehicle(1.5f, 30, 30));
    EXPECT_EQ(bike->wheelieState, WheelieState::Charging);
}

TEST_F(Wheelie, TheWKeyStartsAndEndsIt) {
    bike->curWheelieCharge = 1;
    bike->wheelieState = WheelieState::Charged;
    engine::Input::SetKey(engine::KeyCode::W, true);
    Steps(1);
    EXPECT_EQ(bike->wheelieState, WheelieState::Preparing);
    // The key has to stay down: letting go during the preparation cancels it, which leaves Charged
    // and not Charging.
    engine::Input::SetKey(engine::KeyCode::W, false);
    Steps(1);
    EXPECT_EQ(bike->wheelieState, WheelieState::Charged);
}

}  // namespace
}  // namespace game::testing
