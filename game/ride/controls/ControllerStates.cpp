/*
 * Turns stored preference numbers into checked control settings and combines them with the device
 * last used to decide how the ride steers. The getters read one cached copy of all three settings;
 * the setters write the preference store, and those for the two types then notify the on-screen
 * controls. The device in hand is kept in memory only and overrides the stored steering type
 * without rewriting it.
 */
#include "game/ride/controls/ControllerStates.h"

#include <algorithm>
#include <cmath>

#include "engine/data/PrefCopy.h"
#include "game/progress/PlayerDataPref.h"

namespace game {

namespace {

// A stored number that names no steering type reads as the default, so a damaged entry cannot
// leave the ride without a steering source.
SteeringType ReadSteeringType() {
    const int v = PlayerDataPref::SteeringType();
    return v >= 0 && v <= static_cast<int>(SteeringType::Gamepad) ? static_cast<SteeringType>(v) : SteeringType::Buttons;
}

ThrottleType ReadThrottleType() {
    // Any number but Auto's reads as Manual, so no range check is needed.
    return PlayerDataPref::ThrottleType() == static_cast<int>(ThrottleType::Auto) ? ThrottleType::Auto
                                                                                   : ThrottleType::Manual;
}

// A damaged entry outside 0 … 1 would make the steering numb or violent: it reads clamped.
float ReadSensitivity() {
    const float v = PlayerDataPref::Sensitivity();
    // The finite test comes first because clamp would let a NaN through. An infinity also becomes
    // 0.5, while 1.7 reads as 1.
    return std::isfinite(v) ? std::clamp(v, 0.0f, 1.0f) : 0.5f;
}

// The ride asks for these every frame.
struct StoredControls {
    SteeringType steering = SteeringType::Buttons;
    ThrottleType throttle = ThrottleType::Manual;
    float sensitivity = 0.5f;
};

StoredControls ReadControls() { return {ReadSteeringType(), ReadThrottleType(), ReadSensitivity()}; }

const StoredControls& Stored() {
    static engine::PrefCopy<StoredControls> stored(ReadControls);
    return stored.Get();
}

}  // namespace

SteeringType ControllerStates::steeringType() { return Stored().steering; }
void ControllerStates::SetSteeringType(SteeringType v) {
    PlayerDataPref::SetSteeringType(static_cast<int>(v));
    onControlsChanged.Invoke();
}

ThrottleType ControllerStates::throttleType() { return Stored().throttle; }
void ControllerStates::SetThrottleType(ThrottleType v) {
    PlayerDataPref::SetThrottleType(static_cast<int>(v));
    onControlsChanged.Invoke();
}

float ControllerStates::sensitivity() { return Stored().sensitivity; }
// Written as given: the 0 … 1 limit is applied on reading, and onControlsChanged does not fire.
void ControllerStates::SetSensitivity(float v) { PlayerDataPref::SetSensitivity(v); }

bool ControllerStates::IsDefaultState() {
    return steeringType() == SteeringType::Tilt && throttleType() == ThrottleType::Manual;
}

void ControllerStates::SetDeviceInHand(ControlDevice d) {
    // InputController calls this on every frame a pad is used, so without the early return
    // listeners would refresh every frame.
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
    // With a gamepad type stored and the keys in hand this gives Buttons, while ScreenSteeringType
    // still gives Gamepad.
    return deviceInHand_ == ControlDevice::Keyboard ? SteeringType::Buttons : ScreenSteeringType();
}

}  // namespace game
