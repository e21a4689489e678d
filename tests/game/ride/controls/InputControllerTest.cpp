#include <gtest/gtest.h>

#include <algorithm>

#include "game/ride/run/RideFixture.h"

namespace game::testing {
namespace {

class Controls : public RideTest {
protected:
    void Ride(ThrottleType throttle, SteeringType steering = SteeringType::Buttons) {
        RideSetup setup;
        setup.throttle = throttle;
        setup.steering = steering;
        StartRide(setup);
        EndCountdown();
    }
};

TEST_F(Controls, AutoThrottleIsReleasedByTheBrake) {
    Ride(ThrottleType::Auto);
    Steps(1);
    EXPECT_TRUE(input->gasPressed);
    input->OnLeftBrakePressed();
    Steps(1);
    EXPECT_TRUE(input->brakePressed);
    EXPECT_FALSE(input->gasPressed);
    EXPECT_TRUE(input->everBrakePressedInGame);
    input->OnLeftBrakeReleased();
    Steps(1);
    EXPECT_TRUE(input->gasPressed);
    EXPECT_FALSE(input->brakePressed);
}

TEST_F(Controls, ManualThrottleNeedsAButtonAndTheBikeCoastsWithout) {
    Ride(ThrottleType::Manual);
    bike->curSpeed = 40;
    Run(1);
    EXPECT_FALSE(input->gasPressed);
    EXPECT_NEAR(bike->GetSpeedKmh(), 97, 0.35);
    input->OnLeftThrottlePressed();
    Steps(1);
    EXPECT_TRUE(input->gasPressed);
    input->OnLeftThrottleReleased();
    Steps(1);
    EXPECT_FALSE(input->gasPressed);
}

TEST_F(Controls, TheStartCountdownHoldsThrottleAndBrake) {
    RideSetup setup;
    setup.throttle = ThrottleType::Auto;
    StartRide(setup);  // countdown still on
    input->OnLeftThrottlePressed();
    Steps(3);
    EXPECT_FALSE(input->gasPressed);
    EXPECT_FALSE(input->brakePressed);
    input->OnLeftBrakePressed();
    Steps(1);
    EXPECT_FALSE(input->brakePressed);
    EndCountdown();
    Steps(1);
    EXPECT_TRUE(input->brakePressed);
}

TEST_F(Controls, SteeringButtonsRampAndBothTogetherCentre) {
    Ride(ThrottleType::Auto);
    input->OnRightButtonPressed();
    Steps(1);
    // The ramp gives 6 x 0.02, the smoothing lets 30 x 0.02 of it through.
    EXPECT_NEAR(input->tilt, 0.12f * 0.6f, 1e-5);
    Run(1);
    EXPECT_NEAR(input->tilt, 1, 1e-4);
    input->OnLeftButtonPressed();  // both held
    float lowest = 1;
    for (int i = 0; i < 25; ++i) {
        Steps(1);
        lowest = std::min(lowest, input->tilt);
    }
    EXPECT_NEAR(input->tilt, 0, 1e-5);
    EXPECT_GE(lowest, 0);  // back to the centre without crossing it
    input->OnRightButtonReleased();  // left alone
    Run(1);
    EXPECT_NEAR(input->tilt, -1, 1e-4);
    input->OnLeftButtonReleased();
    Run(0.5f);
    EXPECT_NEAR(input->tilt, 0, 1e-5);
}

TEST_F(Controls, AccelerometerSteersAroundTheCalibrationOffset) {
    ControllerStates::SetSensitivity(0.5f);  // gain 5
    Ride(ThrottleType::Auto, SteeringType::Tilt);
    ControllerStates::calibrationOffset = 0.3f;
    struct Case {
        float x, expected;
    };
    for (const Case c : {Case{0.3f, 0}, Case{0.4f, 0.5f}, Case{0.2f, -0.5f}, Case{0.6f, 1}, Case{-0.5f, -1}}) {
        engine::Input::SetAcceleration({c.x, 0, -1});
        Run(1);
        EXPECT_NEAR(input->tilt, c.expected, 1e-4) << c.x;
    }
}

TEST_F(Controls, HandlebarSteersOnlyWhileHeld) {
    Ride(ThrottleType::Auto, SteeringType::Handlebar);
    input->handlebarTilt = 0.7f;
    Run(1);
    EXPECT_NEAR(input->tilt, 0, 1e-5);
    input->isHandlebarPressed = true;
    Run(1);
    EXPECT_NEAR(input->tilt, 0.7f, 1e-4);
}

TEST_F(Controls, GamepadDpadOverridesTheStickOnlyBeyondATenth) {
    ControllerStates::SetSensitivity(0);  // stick gain 3 x 0.175
    Ride(ThrottleType::Manual, SteeringType::Gamepad);
    engine::Input::SetAxis("HorizontalStick_Android", 1);
    struct Case {
        float dpad, expected;
    };
    for (const Case c : {Case{0.1f, 0.525f}, Case{-0.1f, 0.525f}, Case{0.5f, 0.5f}, Case{-0.8f, -0.8f}}) {
        engine::Input::SetAxis("HorizontalDpad_Android", c.dpad);
        Run(1);
        EXPECT_NEAR(input->tilt, c.expected, 1e-4) << c.dpad;
    }
    engine::Input::SetButton("Throttle_Android", true);
    Steps(1);
    EXPECT_TRUE(input->gasPressed);
    engine::Input::SetButton("Brake_Android", true);
    Steps(1);
    EXPECT_TRUE(input->brakePressed);
    EXPECT_TRUE(input->gasPressed);  // manual throttle: both can be held
}

TEST_F(Controls, AConnectedControllerForcesGamepadSteering) {
    Ride(ThrottleType::Auto, SteeringType::Buttons);
    Globals::isIOSControllerConnected = true;
    engine::Input::SetAxis("HorizontalDpad_Android", -1);
    engine::Input::SetButton("Brake_Android", true);
    Run(1);
    EXPECT_NEAR(input->tilt, -1, 1e-4);
    EXPECT_TRUE(input->brakePressed);
    EXPECT_FALSE(input->gasPressed);
}

TEST_F(Controls, MouseSteersAcrossTheScreenWidth) {
    Ride(ThrottleType::Auto, SteeringType::Tilt);
    input->useMouse = true;
    engine::Screen::SetSize(1000, 500);
    engine::Input::SetMousePosition({250, 100});
    Run(1);
    EXPECT_NEAR(input->tilt, -0.5f, 1e-4);
    engine::Input::SetMousePosition({2000, 100});  // clamped to the screen
    Run(1);
    EXPECT_NEAR(input->tilt, 1, 1e-4);
    EXPECT_TRUE(input->gasPressed);
    engine::Input::SetMouseButton(1, true);
    Steps(1);
    EXPECT_FALSE(input->gasPressed);
    engine::Input::SetMouseButton(0, true);
    Steps(1);
    EXPECT_TRUE(input->brakePressed);
    engine::Screen::SetSize(1280, 720);
}

TEST_F(Controls, AFinishedRunCentresTheSteeringAndKeepsThePedals) {
    Ride(ThrottleType::Manual);
    input->OnRightButtonPressed();
    input->OnLeftThrottlePressed();
    Run(1);
    ASSERT_TRUE(input->gasPressed);
    GameStateManager::gameState = GameState::Finished;
    input->OnLeftThrottleReleased();
    Run(1);
    EXPECT_NEAR(input->tilt, 0, 1e-4);
    EXPECT_TRUE(input->gasPressed);
}

TEST_F(Controls, ArrowKeysFeedTheOnScreenSources) {
    Ride(ThrottleType::Manual);
    using engine::KeyCode;
    engine::Input::SetKey(KeyCode::DownArrow, true);
    engine::Input::SetKey(KeyCode::UpArrow, true);
    engine::Input::SetKey(KeyCode::LeftArrow, true);
    Steps(1);
    EXPECT_TRUE(input->leftBrakePressed);
    EXPECT_TRUE(input->everBrakePressedInGame);
    EXPECT_TRUE(input->leftThrottlePressed);
    EXPECT_TRUE(input->leftButtonPressed);
    engine::Input::SetKey(KeyCode::DownArrow, false);
    engine::Input::SetKey(KeyCode::UpArrow, false);
    engine::Input::SetKey(KeyCode::LeftArrow, false);
    engine::Input::SetKey(KeyCode::RightArrow, true);
    Steps(1);
    EXPECT_FALSE(input->leftBrakePressed);
    EXPECT_TRUE(input->everBrakePressedInGame);
    EXPECT_FALSE(input->leftThrottlePressed);
    EXPECT_FALSE(input->leftButtonPressed);
    EXPECT_TRUE(input->rightButtonPressed);
}

TEST_F(Controls, StoredSettingsAndTheirDefaults) {
    EXPECT_EQ(ControllerStates::steeringType(), SteeringType::Buttons);
    EXPECT_EQ(ControllerStates::throttleType(), ThrottleType::Manual);
    EXPECT_FLOAT_EQ(ControllerStates::sensitivity(), 0.5f);
    EXPECT_FALSE(ControllerStates::IsDefaultState());
    ControllerStates::SetSteeringType(SteeringType::Tilt);
    EXPECT_TRUE(ControllerStates::IsDefaultState());
    EXPECT_EQ(engine::PlayerPrefs::GetInt("SteeringType", -1), 0);
    ControllerStates::SetThrottleType(ThrottleType::Auto);
    EXPECT_EQ(engine::PlayerPrefs::GetInt("ThrottleType", -1), 0);
    EXPECT_FALSE(ControllerStates::IsDefaultState());
    ControllerStates::SetSensitivity(0.8f);
    EXPECT_FLOAT_EQ(engine::PlayerPrefs::GetFloat("Sensitivity", 0), 0.8f);

    engine::PlayerPrefs::SetInt("SteeringType", 9);  // names no steering type
    EXPECT_EQ(ControllerStates::steeringType(), SteeringType::Buttons);
}

}  // namespace
}  // namespace game::testing
