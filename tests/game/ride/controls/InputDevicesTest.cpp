/*
 * Runs one steering scenario over a table of input devices. Each row pairs a stored steering type
 * with two closures, one that presses left and one that releases it, and the shared test body
 * starts a ride, holds, lets go and compares lane, position and smoothed tilt. The closures only
 * feed raw input, so what reaches the bike has passed through the ride's own control code. The
 * test parameter is an index into the table, which also supplies the test names.
 */
#include <gtest/gtest.h>

#include <cctype>
#include <functional>
#include <string>
#include <vector>

#include "game/ride/controls/ControlsFixture.h"

namespace game::testing {
namespace {

using engine::DeviceMapping;
using engine::GamepadState;
using engine::Input;
using engine::KeyCode;
using engine::Vector2;

// Each device, from the stored steering type it serves, holds "steer left" for a second and
// lets go; the bike must come out in the lane to its left.
struct Device {
    const char* name;
    SteeringType stored;
    std::function<void(ControlsTest&)> hold;
    std::function<void(ControlsTest&)> letGo;
};

// Built on first use and kept for the whole program, so the instantiation, the name generator and
// the test body index the same rows.
const std::vector<Device>& AllDevices() {
    static const std::vector<Device> devices = {
        {"keyboard", SteeringType::Buttons, [](ControlsTest&) { Input::SetKey(KeyCode::LeftArrow, true); },
         [](ControlsTest&) { Input::SetKey(KeyCode::LeftArrow, false); }},
        {"mouse on the on-screen arrow", SteeringType::Buttons, [](ControlsTest&) { Mouse(Centre("btnSteerLeft"), true); },
         [](ControlsTest&) { Mouse(Centre("btnSteerLeft"), false); }},
        {"a finger on the arrow, another on the throttle", SteeringType::Buttons,
         [](ControlsTest& t) { t.Fingers({{0, Centre("btnThrottle")}, {1, Centre("btnSteerLeft")}}); },
         [](ControlsTest& t) { t.Fingers({{0, Centre("btnThrottle")}}); }},
        {"gamepad stick", SteeringType::Buttons,
         [](ControlsTest&) { DeviceMapping::ApplyGamepad({.connected = true, .leftStickX = -1}); },
         [](ControlsTest&) { DeviceMapping::ApplyGamepad({.connected = true}); }},
        {"gamepad d-pad", SteeringType::Tilt,
         [](ControlsTest&) { DeviceMapping::ApplyGamepad({.connected = true, .dpadLeft = true}); },
         [](ControlsTest&) { DeviceMapping::ApplyGamepad({.connected = true}); }},
        {"handlebar drag", SteeringType::Handlebar,
         [](ControlsTest& t) {
             // The press gets a step to itself, so the drag starts on the bar before the pointer
             // leaves it. Letting go lifts only the button and leaves the pointer where it was.
             const Vector2 c = Centre("Handlebar");
             Mouse(c, true);
             t.Steps(1);
             Mouse({c.x - 150, c.y + 20}, true);  // a drag need not stay on the bar
         },
         [](ControlsTest&) { Input::SetMouseButton(0, false); }},
        {"accelerometer", SteeringType::Tilt, [](ControlsTest&) { Input::SetAcceleration({-0.3f, 0, -1}); },
         [](ControlsTest&) { Input::SetAcceleration({0, 0, -1}); }},
        {"mouse standing in for the tilt", SteeringType::Tilt,
         [](ControlsTest& t) {
             // A pointer tilts by moving, so it is walked left one step at a time and not placed
             // once; the held button then keeps the tilt after the motion ends.
             for (float x : {640.0f, 500.0f, 380.0f}) {
                 Input::SetMousePosition({x, 360});
                 t.Steps(1);
             }
             Input::SetMouseButton(1, true);  // a held button keeps it tilted
         },
         [](ControlsTest&) { Input::SetMouseButton(1, false); }},
    };
    return devices;
}

class Devices : public ControlsTest, public ::testing::WithParamInterface<int> {};

TEST_P(Devices, SteerTheBikeIntoTheNextLane) {
    const Device& d = AllDevices()[GetParam()];
    SCOPED_TRACE(d.name);
    StartControlsRide(d.stored);
    const int lane = bike->laneId;
    const float x = bike->GetPosX();
    d.hold(*this);
    Run(1);
    // A bound and not a value, because the devices reach different depths of tilt within the
    // second.
    EXPECT_LT(input->tilt, -0.5f);
    d.letGo(*this);
    Run(1.5f);
    EXPECT_NEAR(input->tilt, 0, 0.05f);
    EXPECT_LT(bike->GetPosX(), x - 1);
    // The next lane to the left: on an Endless (two-way) road that is the oncoming side.
    EXPECT_TRUE(bike->laneId < lane || bike->isOnOppositeLane) << bike->laneId;
    EXPECT_FALSE(bike->isCrashed);
}

INSTANTIATE_TEST_SUITE_P(Each, Devices, ::testing::Range(0, static_cast<int>(AllDevices().size())),
                         [](const ::testing::TestParamInfo<int>& info) {
                             // Test names may hold only letters, digits and underscores, and must
                             // differ after the stripping: "gamepad d-pad" becomes "gamepaddpad".
                             // The cast is needed because isalnum is undefined for negative
                             // characters.
                             std::string name = AllDevices()[info.param].name;
                             std::erase_if(name, [](char c) { return !std::isalnum(static_cast<unsigned char>(c)); });
                             return name;
                         });

}  // namespace
}  // namespace game::testing
