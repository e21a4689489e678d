#include "game/ride/controls/ControllerStates.h"

#include <algorithm>
#include <cmath>

#include "game/progress/PlayerDataPref.h"

namespace game {

// A stored number that names no steering type reads as the default, so a damaged entry cannot
// leave the ride without a steering source.
SteeringType ControllerStates::steeringType() {
    const int v = PlayerDataPref::SteeringType();
    return v >= 0 && v <= static_cast<int>(SteeringType::Gamepad) ? static_cast<SteeringType>(v) : SteeringType::Buttons;
}
void ControllerStates::SetSteeringType(SteeringType v) {
    PlayerDataPref::SetSteeringType(static_cast<int>(v));
    onControlsChanged.Invoke();
}

ThrottleType ControllerStates::throttleType() {
    return PlayerDataPref::ThrottleType() == static_cast<int>(ThrottleType::Auto) ? ThrottleType::Auto
                                                                                   : ThrottleType::Manual;
}
void ControllerStates::SetThrottleType(ThrottleType v) {
    PlayerDataPref::SetThrottleType(static_cast<int>(v));
    onControlsChanged.Invoke();
}

// A damaged entry outside 0 … 1 would make the steering numb or violent: it reads clamped.
float ControllerStates::sensitivity() {
    const float v = PlayerDataPref::Sensitivity();
    return std::isfinite(v) ? std::clamp(v, 0.0f, 1.0f) : 0.5f;
}
void ControllerStates::SetSensitivity(float v) { PlayerDataPref::SetSensitivity(v); }

bool ControllerStates::IsDefaultState() {
    return steeringType() == SteeringType::Tilt && throttleType() == ThrottleType::Manual;
}

void ControllerStates::SetDeviceInHand(ControlDevice d) {
    if (d == deviceInHand_) return;
    deviceInHand_ = d;
    onControlsChanged.Invoke();
}

SteeringType ControllerStates::ScreenSteeringType() {
    const SteeringType stored = steeringType();
    switch (deviceInHand_) {
        case ControlDevice::Gamepad: return SteeringType::Gamepad;
        case ControlDevice::Screen: return stored == SteeringType::Gamepad ? SteeringType::Buttons : stored;
        default: return stored;
    }
}

SteeringType ControllerStates::ActiveSteeringType() {
    return deviceInHand_ == ControlDevice::Keyboard ? SteeringType::Buttons : ScreenSteeringType();
}

}  // namespace game
