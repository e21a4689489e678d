#include <gtest/gtest.h>

#include "engine/core/Input.h"
#include "engine/platform/DeviceMapping.h"

using namespace engine;

namespace {
struct Read {
    float dpad, stick;
    bool brake, throttle;
    bool submit = false, cancel = false;  // answers to popups
};
Read ReadPadNames() {
    return {Input::GetAxis("HorizontalDpad_Android"), Input::GetAxis("HorizontalStick_Android"),
            Input::GetButton("Brake_Android"), Input::GetButton("Throttle_Android"),
            Input::GetButton(DeviceMapping::kSubmit), Input::GetButton(DeviceMapping::kCancel)};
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
    GamepadState drift{.connected = true, .leftStickX = 0.1f};
    GamepadState steer{.connected = true, .leftStickX = -0.6f};
    GamepadState triggers{.connected = true, .leftTrigger = 0.8f, .rightTrigger = 0.9f};
    GamepadState light{.connected = true, .leftTrigger = 0.2f, .rightTrigger = 0.2f};
    GamepadState buttons{.connected = true, .south = true, .west = true};
    GamepadState back{.connected = true, .east = true};
    GamepadState gone = triggers;
    gone.connected = false;
    Case cases[] = {
        {"d-pad left", left, {-1, 0, false, false}},
        {"both d-pad sides cancel", both, {0, 0, false, false}},
        {"stick drift inside the dead zone", drift, {0, 0, false, false}},
        {"stick steering", steer, {0, -0.6f, false, false}},
        {"triggers brake and throttle", triggers, {0, 0, true, true}},
        {"light trigger touches do nothing", light, {0, 0, false, false}},
        {"face buttons", buttons, {0, 0, true, true, true, false}},
        {"B brakes and answers no", back, {0, 0, true, false, false, true}},
        {"disconnected pad releases everything", gone, {0, 0, false, false}},
    };
    for (const Case& c : cases) {
        Input::Reset();
        DeviceMapping::ApplyGamepad(c.pad);
        Read r = ReadPadNames();
        EXPECT_FLOAT_EQ(r.dpad, c.want.dpad) << c.what;
        EXPECT_FLOAT_EQ(r.stick, c.want.stick) << c.what;
        EXPECT_EQ(r.brake, c.want.brake) << c.what;
        EXPECT_EQ(r.throttle, c.want.throttle) << c.what;
        EXPECT_EQ(r.submit, c.want.submit) << c.what;
        EXPECT_EQ(r.cancel, c.want.cancel) << c.what;
    }
    Input::Reset();
}

TEST(DeviceMapping, MouseStandsInForTilt) {
    EXPECT_FLOAT_EQ(DeviceMapping::MouseTilt(640, 1280).x, 0);
    EXPECT_FLOAT_EQ(DeviceMapping::MouseTilt(0, 1280).x, -0.4f);
    EXPECT_FLOAT_EQ(DeviceMapping::MouseTilt(5000, 1280).x, 0.4f);  // outside the window clamps
    EXPECT_FLOAT_EQ(DeviceMapping::MouseTilt(10, 0).x, 0.4f);       // no width: no division by zero
}
