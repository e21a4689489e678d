/*
 * Turns one pad reading into the named axes and buttons of Input. Each call compares the reading
 * with the one kept in last_ to notice fresh use, then writes the whole set of names again, so a
 * released control is cleared by the same lines that set it. ApplyGamepad therefore has to see
 * readings in the order they were taken.
 */
#include "engine/platform/DeviceMapping.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "engine/core/Input.h"
#include "engine/ui/FocusNavigator.h"

namespace engine {

namespace {
// A control that went from rest to pressed since the last reading: only changes count, so a
// drifting stick or a trigger resting half down does not keep claiming the pad.
bool AnyPressed(const GamepadState& was, const GamepadState& now) {
    auto rose = [](bool a, bool b) { return !a && b; };
    // Takes the size without the sign, so a stick thrown from -1 to 1 between two readings was
    // beyond the limit both times and does not count as a new press.
    auto beyond = [](float v, float limit) { return std::fabs(v) > limit; };
    return rose(was.dpadLeft, now.dpadLeft) || rose(was.dpadRight, now.dpadRight) || rose(was.dpadUp, now.dpadUp) ||
           rose(was.dpadDown, now.dpadDown) ||
           rose(beyond(was.leftStickY, DeviceMapping::kStickUsed), beyond(now.leftStickY, DeviceMapping::kStickUsed)) ||
           rose(beyond(was.leftStickX, DeviceMapping::kStickUsed), beyond(now.leftStickX, DeviceMapping::kStickUsed)) ||
           rose(was.leftTrigger > DeviceMapping::kTriggerPressed, now.leftTrigger > DeviceMapping::kTriggerPressed) ||
           rose(was.rightTrigger > DeviceMapping::kTriggerPressed, now.rightTrigger > DeviceMapping::kTriggerPressed) ||
           rose(was.south, now.south) || rose(was.east, now.east) || rose(was.west, now.west) ||
           rose(was.north, now.north) || rose(was.leftShoulder, now.leftShoulder) ||
           rose(was.rightShoulder, now.rightShoulder) || rose(was.start, now.start);
}
}  // namespace

void DeviceMapping::ApplyGamepad(const GamepadState& pad) {
    const std::string s = kPadSuffix;
    // A disconnected pad becomes the default state, which releases whatever was held. It also
    // resets last_, so a button already down on reconnection counts as pressed anew.
    GamepadState p = pad.connected ? pad : GamepadState{};
    // Must run before last_ is overwritten, or no change would ever be seen.
    if (AnyPressed(last_, p)) Input::NoteGamepadUsed();
    last_ = p;
    Input::SetGamepadConnected(p.connected);
    float stick = std::clamp(p.leftStickX, -1.0f, 1.0f);
    // Values past the dead zone are not rescaled: 0.14 gives 0, while 0.2 stays 0.2.
    if (std::fabs(stick) < kStickDeadZone) stick = 0;
    // Left and right held together cancel out to 0.
    Input::SetAxis("HorizontalDpad" + s, (p.dpadRight ? 1.0f : 0.0f) - (p.dpadLeft ? 1.0f : 0.0f));
    Input::SetAxis("HorizontalStick" + s, stick);
    Input::SetButton("Brake" + s, p.leftTrigger > kTriggerPressed || p.east || p.west);
    Input::SetButton("Throttle" + s, p.rightTrigger > kTriggerPressed || p.south);
    Input::SetButton("Wheelie" + s, p.north || p.rightShoulder);
    Input::SetButton("Horn" + s, p.leftShoulder);
    // Navigation reads the stick as delivered, without the dead zone, and needs a firmer push than
    // use does: 0.4 marks the pad as used but moves no focus.
    Input::SetButton(FocusNavigator::kUp, p.dpadUp || p.leftStickY > kStickNavigates);
    Input::SetButton(FocusNavigator::kDown, p.dpadDown || p.leftStickY < -kStickNavigates);
    Input::SetButton(FocusNavigator::kLeft, p.dpadLeft || p.leftStickX < -kStickNavigates);
    Input::SetButton(FocusNavigator::kRight, p.dpadRight || p.leftStickX > kStickNavigates);
    Input::SetButton(FocusNavigator::kSubmit, p.south);
    Input::SetButton(FocusNavigator::kCancel, p.east);
}

}  // namespace engine
