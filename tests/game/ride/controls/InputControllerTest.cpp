/*
 * Feeds the input controller through its on-screen button handlers, keys, mouse, accelerometer and
 * gamepad during a ride, then checks the tilt and the pedal flags that come out. Most tests store
 * a throttle and a steering type, start the ride, change an input, and step the world before
 * reading, because the results are worked out in a step. Tilt is smoothed, so a test that wants
 * the settled value runs for a while, while one that looks at the response reads after a few
 * steps. Later tests cover which device is in hand, how sensitivity acts on each, and rumble.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/data/MemoryPrefStore.h"
#include "engine/platform/DeviceMapping.h"
#include "game/ride/run/RideFixture.h"

namespace game::testing {
namespace {

class Controls : public RideTest {
protected:
    void TearDown() override {
        engine::DeviceMapping::ApplyGamepad({});  // the mapping remembers the last pad
        RideTest::TearDown();
    }

    // Takes the ride past its countdown, because until then the throttle and brake read as
    // released whatever is held. Tests that need a sensitivity of their own set it separately,
    // since it is not part of this setup.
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
    // With the auto throttle the gas is on without a button, and the brake is what lets it go.
    // Once the brake is released the gas returns by itself.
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
    // 40 m/s is 144 km/h, so one second of coasting costs the bike about 47 km/h.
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
    // The brake is pressed during the countdown and not let go. The press is remembered, so it
    // takes effect in the first step after the countdown without a second press.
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
    // One second is enough for both the ramp and the smoothing to reach full tilt, where a single
    // step gave only 0.072.
    Run(1);
    EXPECT_NEAR(input->tilt, 1, 1e-4);
    input->OnLeftButtonPressed();  // both held
    float lowest = 1;
    // Follows the lowest tilt on the way back, because a swing past the centre would not show in
    // the final value.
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
    // With gain 5 and offset 0.3, a reading of 0.4 gives (0.4 - 0.3) x 5 = 0.5. The last two would
    // give 1.5 and -4 and are clamped to 1 and -1.
    for (const Case c : {Case{0.3f, 0}, Case{0.4f, 0.5f}, Case{0.2f, -0.5f}, Case{0.6f, 1}, Case{-0.5f, -1}}) {
        engine::Input::SetAcceleration({c.x, 0, -1});
        Run(1);
        EXPECT_NEAR(input->tilt, c.expected, 1e-4) << c.x;
    }
}

TEST_F(Controls, HandlebarSteersOnlyWhileHeld) {
    Ride(ThrottleType::Auto, SteeringType::Handlebar);
    // A handlebar angle without the pressed flag has no effect, so the tilt stays level until the
    // flag is set.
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
    // A d-pad value of exactly 0.1 either way still leaves the stick in charge, at 3 x 0.175 =
    // 0.525. Beyond that the d-pad wins even when it is the smaller of the two, as 0.5 is here,
    // and the tilt settles on its own value without the stick's gain.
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
    // The stored type stays Buttons; the flag alone makes the ride read the gamepad axes and
    // buttons. The throttle is auto here, so the brake also takes the gas away, unlike with the
    // manual throttle.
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
    // On a screen 1000 wide, x = 250 maps to 250 / 1000 x 2 - 1 = -0.5. The later 2000 counts as
    // the right edge, which gives 1.
    engine::Input::SetMousePosition({250, 100});
    Run(1);
    EXPECT_NEAR(input->tilt, -0.5f, 1e-4);
    engine::Input::SetMousePosition({2000, 100});  // clamped to the screen
    Run(1);
    EXPECT_NEAR(input->tilt, 1, 1e-4);
    EXPECT_TRUE(input->gasPressed);
    // Button 1 only lets go of the auto throttle; button 0 is the one that brakes.
    engine::Input::SetMouseButton(1, true);
    Steps(1);
    EXPECT_FALSE(input->gasPressed);
    engine::Input::SetMouseButton(0, true);
    Steps(1);
    EXPECT_TRUE(input->brakePressed);
    // The size is shared static state, and the pointer positions used further down count 640 as
    // the middle of a screen 1280 wide.
    engine::Screen::SetSize(1280, 720);
}

TEST_F(Controls, AFinishedRunCentresTheSteeringAndKeepsThePedals) {
    Ride(ThrottleType::Manual);
    input->OnRightButtonPressed();
    input->OnLeftThrottlePressed();
    Run(1);
    ASSERT_TRUE(input->gasPressed);
    GameStateManager::gameState = GameState::Finished;
    // The throttle is let go after the finish, yet the gas stays on: the pedals keep the state
    // they had when the run ended. The right button is still held, so the tilt returns to zero
    // because of the finish and not because of a release.
    input->OnLeftThrottleReleased();
    Run(1);
    EXPECT_NEAR(input->tilt, 0, 1e-4);
    EXPECT_TRUE(input->gasPressed);
}

TEST_F(Controls, ArrowKeysFeedTheOnScreenSources) {
    Ride(ThrottleType::Manual);
    using engine::KeyCode;
    // The keys set the same flags as the on-screen buttons, so all three are checked on those
    // flags instead of on the tilt or the pedals.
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
    // This flag remembers that the brake was used at some point, so letting the key go does not
    // clear it.
    EXPECT_TRUE(input->everBrakePressedInGame);
    EXPECT_FALSE(input->leftThrottlePressed);
    EXPECT_FALSE(input->leftButtonPressed);
    EXPECT_TRUE(input->rightButtonPressed);
}

TEST_F(Controls, StoredSettingsAndTheirDefaults) {
    EXPECT_EQ(ControllerStates::steeringType(), SteeringType::Buttons);
    EXPECT_EQ(ControllerStates::throttleType(), ThrottleType::Manual);
    EXPECT_FLOAT_EQ(ControllerStates::sensitivity(), 0.5f);
    // An empty store reads as Buttons with Manual, which does not count as the default state. Tilt
    // with Manual does, and changing the throttle to Auto ends it again.
    EXPECT_FALSE(ControllerStates::IsDefaultState());
    ControllerStates::SetSteeringType(SteeringType::Tilt);
    EXPECT_TRUE(ControllerStates::IsDefaultState());
    // Tilt and Auto are both stored as 0, so the fallback of -1 tells a written value from a
    // missing key.
    EXPECT_EQ(engine::PlayerPrefs::GetInt("SteeringType", -1), 0);
    ControllerStates::SetThrottleType(ThrottleType::Auto);
    EXPECT_EQ(engine::PlayerPrefs::GetInt("ThrottleType", -1), 0);
    EXPECT_FALSE(ControllerStates::IsDefaultState());
    ControllerStates::SetSensitivity(0.8f);
    EXPECT_FLOAT_EQ(engine::PlayerPrefs::GetFloat("Sensitivity", 0), 0.8f);

    engine::PlayerPrefs::SetInt("SteeringType", 9);  // names no steering type
    EXPECT_EQ(ControllerStates::steeringType(), SteeringType::Buttons);
    // A damaged sensitivity reads inside 0 … 1, or as the default when it is no number.
    engine::PlayerPrefs::SetFloat("Sensitivity", 7);
    EXPECT_FLOAT_EQ(ControllerStates::sensitivity(), 1);
    engine::PlayerPrefs::SetFloat("Sensitivity", -2);
    EXPECT_FLOAT_EQ(ControllerStates::sensitivity(), 0);
    // A NaN fails every ordered comparison, so a plain clamp could let it through; it has to be
    // caught separately and read as the default.
    engine::PlayerPrefs::SetFloat("Sensitivity", std::nanf(""));
    EXPECT_FLOAT_EQ(ControllerStates::sensitivity(), 0.5f);

    // A store put in place (another save loaded) is read afresh, not from what was read before.
    auto other = std::make_unique<engine::MemoryPrefStore>();
    // Sensitivity and steering differ from what was last read (0.5 and Buttons), so a value kept
    // from the old store would show up here. The throttle was already Auto.
    other->SetFloat("Sensitivity", 0.25f);
    other->SetInt("ThrottleType", 0);
    other->SetInt("SteeringType", 2);
    // The store takes ownership, so other is null from here on.
    engine::PlayerPrefs::UseStore(std::move(other));
    EXPECT_FLOAT_EQ(ControllerStates::sensitivity(), 0.25f);
    EXPECT_EQ(ControllerStates::throttleType(), ThrottleType::Auto);
    EXPECT_EQ(ControllerStates::steeringType(), SteeringType::Handlebar);
}

// The device in hand decides over the stored type, and the stored type comes back with the screen.
TEST_F(Controls, TheDeviceInHandDecidesHowTheRideSteers) {
    using engine::DeviceMapping;
    using engine::GamepadState;
    using engine::KeyCode;
    Ride(ThrottleType::Manual, SteeringType::Tilt);
    struct Step {
        const char* what;
        std::function<void()> act;
        ControlDevice device;
        SteeringType steering;
    };
    const GamepadState stick{.connected = true, .leftStickX = 0.8f};
    // The order matters, since each step starts from the device the one before left in hand. The
    // stick held still, for example, means something only after the same stick position has been
    // applied and a key has taken over.
    const Step steps[] = {
        {"nothing used yet: the stored type", [] {}, ControlDevice::None, SteeringType::Tilt},
        {"a stick push takes the pad in hand", [&] { DeviceMapping::ApplyGamepad(stick); }, ControlDevice::Gamepad,
         SteeringType::Gamepad},
        {"an arrow key hands it to the keys", [] { engine::Input::SetKey(KeyCode::RightArrow, true); },
         ControlDevice::Keyboard, SteeringType::Buttons},
        {"a stick held still claims nothing", [&] { DeviceMapping::ApplyGamepad(stick); }, ControlDevice::Keyboard,
         SteeringType::Buttons},
        {"the d-pad takes it back", [] { DeviceMapping::ApplyGamepad({.connected = true, .dpadRight = true}); },
         ControlDevice::Gamepad, SteeringType::Gamepad},
        {"unplugged: back to the stored type", [] { DeviceMapping::ApplyGamepad({}); }, ControlDevice::None,
         SteeringType::Tilt},
        {"a touch is the screen", [] { engine::Input::SetTouches({{0, {100, 100}, {}, engine::TouchPhase::Began}}); },
         ControlDevice::Screen, SteeringType::Tilt},
    };
    for (const Step& step : steps) {
        step.act();
        Steps(1);
        EXPECT_EQ(ControllerStates::deviceInHand(), step.device) << step.what;
        EXPECT_EQ(ControllerStates::ActiveSteeringType(), step.steering) << step.what;
        // The key and the touch are let go between steps, but the pad is left as it is. It stays
        // connected until the step that unplugs it.
        engine::Input::SetKey(KeyCode::RightArrow, false);
        engine::Input::SetTouches({});
    }
    // A stored gamepad type with the screen in hand shows and uses the arrows.
    ControllerStates::SetSteeringType(SteeringType::Gamepad);
    EXPECT_EQ(ControllerStates::ActiveSteeringType(), SteeringType::Buttons);
}

TEST_F(Controls, TheKeysAreNeverFoughtByATiltAndTiltingTakesBackOnlyWhenTheyLetGo) {
    ControllerStates::SetSensitivity(0.5f);  // gain 5
    Ride(ThrottleType::Auto, SteeringType::Tilt);
    // With gain 5, a reading of 0.2 is already full tilt to the right, so the left key has to
    // overcome the strongest opposing input.
    engine::Input::SetAcceleration({0.2f, 0, -1});
    Run(0.5f);
    EXPECT_NEAR(input->tilt, 1, 1e-3);
    engine::Input::SetKey(engine::KeyCode::LeftArrow, true);
    Run(1);
    EXPECT_NEAR(input->tilt, -1, 1e-3);  // the keys win over a tilted device
    engine::Input::SetAcceleration({-0.2f, 0, -1});  // tilted on while the key is held
    Run(0.2f);
    EXPECT_EQ(ControllerStates::deviceInHand(), ControlDevice::Keyboard);
    // The device still reads -0.2, which would be full left at this gain. A tilt of zero after the
    // release therefore shows that the keyboard is still in hand.
    engine::Input::SetKey(engine::KeyCode::LeftArrow, false);
    Run(0.5f);
    EXPECT_NEAR(input->tilt, 0, 1e-3);  // the device rests where it was: no take-over
    EXPECT_EQ(ControllerStates::deviceInHand(), ControlDevice::Keyboard);
    // Moving from -0.2 to 0.1 with no key held is what hands steering back to the device, and 0.1
    // x 5 gives the expected 0.5.
    engine::Input::SetAcceleration({0.1f, 0, -1});
    Run(0.5f);
    EXPECT_EQ(ControllerStates::deviceInHand(), ControlDevice::Screen);
    EXPECT_NEAR(input->tilt, 0.5f, 1e-3);
}

// Without an accelerometer the mouse stands in; a resting pointer never steers.
TEST_F(Controls, AMouseTiltsOnlyWhileItMovesOrABUttonHoldsIt) {
    ControllerStates::SetSensitivity(0.5f);
    Ride(ThrottleType::Auto, SteeringType::Tilt);
    engine::Input::SetMousePosition({1200, 300});  // where the pointer happened to rest
    Run(1);
    EXPECT_NEAR(input->tilt, 0, 1e-4);
    // The pointer moves left but is still right of the middle at 640, and the bike tilts right:
    // its position steers, not the direction it moved in.
    engine::Input::SetMousePosition({1000, 300});
    Steps(3);
    EXPECT_GT(input->tilt, 0.9f);
    // The extra half second gives the smoothing time to bring the tilt down once the pointer
    // counts as resting.
    Run(MouseTilt::kRestAfter + 0.5f);  // at rest again: the tilt settles level
    EXPECT_NEAR(input->tilt, 0, 1e-3);
    // The pointer has not moved since it came to rest, so the button alone brings the tilt back.
    engine::Input::SetMouseButton(1, true);
    Steps(10);
    EXPECT_GT(input->tilt, 0.9f);
    Run(1);
    EXPECT_GT(input->tilt, 0.9f);
    engine::Input::SetKey(engine::KeyCode::LeftArrow, true);  // the keys take over from the mouse
    Run(1);
    EXPECT_NEAR(input->tilt, -1, 1e-3);
}

TEST_F(Controls, AKeyAButtonOrAStickReachesTheBikeInTheFrameItIsPressed) {
    struct Case {
        const char* what;
        std::function<void(InputController&)> press, release;
    };
    const Case cases[] = {
        {"arrow key", [](InputController&) { engine::Input::SetKey(engine::KeyCode::RightArrow, true); },
         [](InputController&) { engine::Input::SetKey(engine::KeyCode::RightArrow, false); }},
        {"on-screen arrow", [](InputController& c) { c.OnRightButtonPressed(); },
         [](InputController& c) { c.OnRightButtonReleased(); }},
        {"stick", [](InputController&) { engine::DeviceMapping::ApplyGamepad({.connected = true, .leftStickX = 1}); },
         [](InputController&) { engine::DeviceMapping::ApplyGamepad({.connected = true}); }},
    };
    Ride(ThrottleType::Auto);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // Taken before the press, so that a single step has to change both the tilt and the bike's
        // rotation. This would fail if the bike moved on before the new input had been read.
        const float rotation = bike->curMotorRotation;
        c.press(*input);
        Steps(1);
        EXPECT_GT(input->tilt, 0);
        EXPECT_GT(bike->curMotorRotation, rotation + 0.1f);
        c.release(*input);
        // A second without input lets the tilt settle, so that the next case does not pass on what
        // this one left over.
        Run(1);
    }
}

// Every device answers the sensitivity: the same input steers further with more of it.
TEST_F(Controls, SensitivityChangesTheResponseOfEveryDevice) {
    struct Case {
        const char* what;
        SteeringType stored;
        std::function<void()> hold, release;
    };
    const Case cases[] = {
        {"arrow key", SteeringType::Buttons, [] { engine::Input::SetKey(engine::KeyCode::RightArrow, true); },
         [] { engine::Input::SetKey(engine::KeyCode::RightArrow, false); }},
        {"d-pad", SteeringType::Gamepad, [] { engine::Input::SetAxis("HorizontalDpad_Android", 1); },
         [] { engine::Input::SetAxis("HorizontalDpad_Android", 0); }},
        {"stick", SteeringType::Gamepad, [] { engine::Input::SetAxis("HorizontalStick_Android", 0.5f); },
         [] { engine::Input::SetAxis("HorizontalStick_Android", 0); }},
        {"accelerometer", SteeringType::Tilt, [] { engine::Input::SetAcceleration({0.08f, 0, -1}); },
         [] { engine::Input::SetAcceleration({0, 0, -1}); }},
        {"mouse for the tilt", SteeringType::Tilt,
         [] {
             // 50 pixels right of the middle is 50 / 640, about 0.08, close to the accelerometer
             // case. The button keeps the resting pointer steering while the steps run.
             engine::Input::SetMousePosition({690, 300});
             engine::Input::SetMouseButton(1, true);
         },
         [] {
             engine::Input::SetMousePosition({640, 300});
             engine::Input::SetMouseButton(1, false);
         }},
    };
    Ride(ThrottleType::Auto);
    for (const Case& c : cases) {
        ControllerStates::SetSteeringType(c.stored);
        engine::Input::Reset();  // a fresh device: the accelerometer is there only when it reads
        engine::Input::SetMousePosition({640, 300});
        // With no device in hand the stored type decides, so the device used in the previous case
        // does not carry over.
        ControllerStates::SetDeviceInHand(ControlDevice::None);
        float tilt[2] = {};
        // The index doubles as the sensitivity: 0 is the lowest setting and 1 the highest.
        for (int high = 0; high < 2; ++high) {
            ControllerStates::SetSensitivity(static_cast<float>(high));
            c.hold();
            // Read after five steps, while the tilt is still building up. A key or a d-pad held
            // for longer settles at the same tilt whatever the sensitivity, and the difference
            // would be gone.
            Steps(5);
            tilt[high] = input->tilt;
            c.release();
            Run(1.5f);
        }
        // Without this floor, an input that did nothing at the lowest sensitivity would pass the
        // ratio check below with almost any tilt.
        EXPECT_GT(tilt[0], 0.05f) << c.what;
        EXPECT_GT(tilt[1], tilt[0] * 1.3f) << c.what << ": " << tilt[0] << " then " << tilt[1];
    }
}

TEST_F(Controls, ACrashRumblesTheGamepadOnlyWhenItIsInHand) {
    Ride(ThrottleType::Auto);
    // The arrow key puts the keyboard in hand, so the crash that follows must leave no rumble
    // waiting.
    engine::Input::SetKey(engine::KeyCode::UpArrow, true);
    Steps(1);
    input->OnCrash();
    EXPECT_FALSE(engine::Input::TakeRumble().has_value());
    // The crash clears the throttle flag itself: the key is still down and no step has run since.
    EXPECT_FALSE(input->leftThrottlePressed);

    engine::DeviceMapping::ApplyGamepad({.connected = true, .rightTrigger = 1});
    Steps(1);
    // This time the crash starts at the bike, which also checks that it reaches the input
    // controller.
    bike->Crash();
    // Taking the rumble removes it, so it is kept in a variable for the checks, and a second take
    // must come back empty.
    auto rumble = engine::Input::TakeRumble();
    ASSERT_TRUE(rumble.has_value());
    EXPECT_GT(rumble->lowFrequency, 0);
    EXPECT_FLOAT_EQ(rumble->seconds, InputController::kCrashRumbleSeconds);
    EXPECT_FALSE(engine::Input::TakeRumble().has_value());  // played once
}

TEST_F(Controls, ThePadsWheelieAndHornButtonsWorkTheBike) {
    Ride(ThrottleType::Auto);
    // A full charge is what allows the wheelie button to start the preparation.
    bike->curWheelieCharge = 1;
    engine::DeviceMapping::ApplyGamepad({.connected = true, .north = true, .leftShoulder = true});
    Steps(1);
    EXPECT_EQ(bike->wheelieState, WheelieState::Preparing);
    engine::DeviceMapping::ApplyGamepad({.connected = true});
    Steps(1);
    // Letting go this early costs nothing: the state returns to Charged and does not have to
    // charge again.
    EXPECT_EQ(bike->wheelieState, WheelieState::Charged);  // let go during the preparation
}

}  // namespace
}  // namespace game::testing
