#include "engine/platform/DeviceMapping.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "engine/core/Input.h"
#include "engine/ui/FocusNavigator.h"

namespace engine {

void DeviceMapping::ApplyGamepad(const GamepadState& pad) {
    const std::string s = kPadSuffix;
    GamepadState p = pad.connected ? pad : GamepadState{};
    float stick = std::clamp(p.leftStickX, -1.0f, 1.0f);
    if (std::fabs(stick) < kStickDeadZone) stick = 0;
    Input::SetAxis("HorizontalDpad" + s, (p.dpadRight ? 1.0f : 0.0f) - (p.dpadLeft ? 1.0f : 0.0f));
    Input::SetAxis("HorizontalStick" + s, stick);
    Input::SetButton("Brake" + s, p.leftTrigger > kTriggerPressed || p.east || p.west);
    Input::SetButton("Throttle" + s, p.rightTrigger > kTriggerPressed || p.south);
    Input::SetButton(FocusNavigator::kUp, p.dpadUp || p.leftStickY > kStickNavigates);
    Input::SetButton(FocusNavigator::kDown, p.dpadDown || p.leftStickY < -kStickNavigates);
    Input::SetButton(FocusNavigator::kLeft, p.dpadLeft || p.leftStickX < -kStickNavigates);
    Input::SetButton(FocusNavigator::kRight, p.dpadRight || p.leftStickX > kStickNavigates);
    Input::SetButton(FocusNavigator::kSubmit, p.south);
    Input::SetButton(FocusNavigator::kCancel, p.east);
}

Vector3 DeviceMapping::MouseTilt(float mouseX, int screenWidth) {
    float x = std::clamp(mouseX / static_cast<float>(std::max(screenWidth, 1)), 0.0f, 1.0f);
    return {(x - 0.5f) * 0.8f, 0, -1};
}

}  // namespace engine
