/*
 * Feeds made-up gamepad states into the device mapping and reads the results back through Input,
 * under the names that game controls and menu focus use. The mapping tests reset Input before each
 * case, so that no case depends on another. The test of pad use instead applies its states as a
 * sequence of frames, because there the result depends on what was held before.
 */
#include <gtest/gtest.h>

#include <string>

#include "engine/core/Input.h"
#include "engine/platform/DeviceMapping.h"
#include "engine/ui/FocusNavigator.h"

using namespace engine;

namespace {
// The order of the fields matters: the expected values in the table are filled in by position.
struct Read {
    float dpad, stick;
    bool brake, throttle;
};
Read ReadPadNames() {
    return {Input::GetAxis("HorizontalDpad_Android"), Input::GetAxis("HorizontalStick_Android"),
            Input::GetButton("Brake_Android"), Input::GetButton("Throttle_Android")};
}
}  // namespace

TEST(DeviceMapping, GamepadReachesTheControlsNames) {
    struct Case {
        const char* what;
        GamepadState pad;
        Read want;
    };
    GamepadState left{.connected = true, .dpadLeft = true};
    GamepadState both{.connected = true, .dpadLeft = true, .dpadRight = true};
    // 0.1 falls inside the dead zone and reads as 0, while the -0.6 below must come through
    // unchanged, so the range outside the zone is not rescaled.
    GamepadState drift{.connected = true, .leftStickX = 0.1f};
    GamepadState steer{.connected = true, .leftStickX = -0.6f};
    // The triggers are analogue but act as buttons: 0.8 and 0.9 count as pressed, 0.2 does not.
    GamepadState triggers{.connected = true, .leftTrigger = 0.8f, .rightTrigger = 0.9f};
    GamepadState light{.connected = true, .leftTrigger = 0.2f, .rightTrigger = 0.2f};
    // Both buttons are held at once, so this case shows that the pair gives brake and throttle,
    // but not which gives which.
    GamepadState buttons{.connected = true, .south = true, .west = true};
    // Keeps the pulled triggers and changes only the connection, to show that the values of a
    // disconnected pad are ignored.
    GamepadState gone = triggers;
    gone.connected = false;
    Case cases[] = {
        {"d-pad left", left, {-1, 0, false, false}},
        {"both d-pad sides cancel", both, {0, 0, false, false}},
        {"stick drift inside the dead zone", drift, {0, 0, false, false}},
        {"stick steering", steer, {0, -0.6f, false, false}},
        {"triggers brake and throttle", triggers, {0, 0, true, true}},
        {"light trigger touches do nothing", light, {0, 0, false, false}},
        {"face buttons", buttons, {0, 0, true, true}},
        {"disconnected pad releases everything", gone, {0, 0, false, false}},
    };
    for (const Case& c : cases) {
        // Without this, a button held in one case could still read as held in the next.
        Input::Reset();
        DeviceMapping::ApplyGamepad(c.pad);
        Read r = ReadPadNames();
        EXPECT_FLOAT_EQ(r.dpad, c.want.dpad) << c.what;
        EXPECT_FLOAT_EQ(r.stick, c.want.stick) << c.what;
        EXPECT_EQ(r.brake, c.want.brake) << c.what;
        EXPECT_EQ(r.throttle, c.want.throttle) << c.what;
    }
    Input::Reset();
}

// Only a control leaving its rest claims the pad: holding it, or a stick drifting, does not.
TEST(DeviceMapping, ThePadCountsAsUsedWhenAControlLeavesItsRest) {
    struct Step {
        const char* what;
        GamepadState pad;
        bool used, connected;
    };
    // The order of the rows is part of the test. The stick at 0.2 is still at rest, -0.6 leaves
    // it, and -0.9 is only further out, so it does not count again. The last row counts although
    // the trigger value is the same as in the row before, because unplugging had released it.
    const Step steps[] = {
        {"plugged in at rest", {.connected = true}, false, true},
        {"d-pad pressed", {.connected = true, .dpadRight = true}, true, true},
        {"d-pad held", {.connected = true, .dpadRight = true}, false, true},
        {"stick drifting", {.connected = true, .leftStickX = 0.2f}, false, true},
        {"stick pushed", {.connected = true, .leftStickX = -0.6f}, true, true},
        {"stick held over", {.connected = true, .leftStickX = -0.9f}, false, true},
        {"trigger pulled", {.connected = true, .rightTrigger = 0.8f}, true, true},
        {"wheelie button", {.connected = true, .rightTrigger = 0.8f, .north = true}, true, true},
        {"unplugged", {.connected = false, .rightTrigger = 0.8f}, false, false},
        {"plugged in with the trigger pulled", {.connected = true, .rightTrigger = 0.8f}, true, true},
    };
    Input::Reset();
    for (const Step& s : steps) {
        DeviceMapping::ApplyGamepad(s.pad);
        EXPECT_EQ(Input::gamepadUsed(), s.used) << s.what;
        EXPECT_EQ(Input::gamepadConnected(), s.connected) << s.what;
        // Each step is a frame of its own. Input is not reset between steps, since the next row is
        // judged against the controls held in this one.
        Input::EndFrame();
    }
    // Two buttons in one state must both arrive, each under its own name.
    DeviceMapping::ApplyGamepad({.connected = true, .north = true, .leftShoulder = true});
    EXPECT_TRUE(Input::GetButton("Wheelie_Android"));
    EXPECT_TRUE(Input::GetButton("Horn_Android"));
    DeviceMapping::ApplyGamepad({});
    Input::Reset();
}

TEST(DeviceMapping, PadMovesTheMenuFocusWithDpadOrAFirmStick) {
    struct Case {
        const char* what;
        GamepadState pad;
        const char* held;  // the one focus button held, or none
    };
    // Positive stick Y means up. The push needed to move the focus lies between 0.3 and 0.8, so
    // light steering on both axes moves nothing.
    Case cases[] = {
        {"d-pad up", {.connected = true, .dpadUp = true}, FocusNavigator::kUp},
        {"d-pad down", {.connected = true, .dpadDown = true}, FocusNavigator::kDown},
        {"stick pushed up", {.connected = true, .leftStickY = 0.8f}, FocusNavigator::kUp},
        {"stick pushed left", {.connected = true, .leftStickX = -0.8f}, FocusNavigator::kLeft},
        {"stick steering lightly", {.connected = true, .leftStickX = 0.3f, .leftStickY = -0.3f}, nullptr},
        {"A presses", {.connected = true, .south = true}, FocusNavigator::kSubmit},
        {"B goes back", {.connected = true, .east = true}, FocusNavigator::kCancel},
        {"disconnected", {.connected = false, .dpadUp = true}, nullptr},
    };
    // No case expects kRight; it is listed so that every case also checks that it stays released.
    const char* names[] = {FocusNavigator::kUp, FocusNavigator::kDown, FocusNavigator::kLeft, FocusNavigator::kRight,
                           FocusNavigator::kSubmit, FocusNavigator::kCancel};
    for (const Case& c : cases) {
        Input::Reset();
        DeviceMapping::ApplyGamepad(c.pad);
        // The test for null has to come first, as a std::string must not be built from a null
        // pointer. Checking every name, not just the expected one, catches a state that presses
        // two focus buttons.
        for (const char* n : names) EXPECT_EQ(Input::GetButton(n), c.held && std::string(c.held) == n) << c.what << " " << n;
    }
    Input::Reset();
}
