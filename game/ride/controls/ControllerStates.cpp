#include "game/ride/controls/ControllerStates.h"

#include "game/progress/PlayerDataPref.h"

namespace game {

// A stored number that names no steering type reads as the default, so a damaged entry cannot
// leave the ride without a steering source.
SteeringType ControllerStates::steeringType() {
    const int v = PlayerDataPref::SteeringType();
    return v >= 0 && v <= static_cast<int>(SteeringType::Gamepad) ? static_cast<SteeringType>(v) : SteeringType::Buttons;
}
void ControllerStates::SetSteeringType(SteeringType v) { PlayerDataPref::SetSteeringType(static_cast<int>(v)); }

ThrottleType ControllerStates::throttleType() {
    return PlayerDataPref::ThrottleType() == static_cast<int>(ThrottleType::Auto) ? ThrottleType::Auto
                                                                                   : ThrottleType::Manual;
}
void ControllerStates::SetThrottleType(ThrottleType v) { PlayerDataPref::SetThrottleType(static_cast<int>(v)); }

float ControllerStates::sensitivity() { return PlayerDataPref::Sensitivity(); }
void ControllerStates::SetSensitivity(float v) { PlayerDataPref::SetSensitivity(v); }

bool ControllerStates::IsDefaultState() {
    return steeringType() == SteeringType::Tilt && throttleType() == ThrottleType::Manual;
}

}  // namespace game
