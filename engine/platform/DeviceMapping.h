#pragma once
#include "engine/core/Math.h"

namespace engine {

// A gamepad as the backends read it, before it becomes named axes and buttons.
struct GamepadState {
    bool connected = false;
    bool dpadLeft = false, dpadRight = false;
    float leftStickX = 0;                     // −1 … 1
    float leftTrigger = 0, rightTrigger = 0;  // 0 … 1
    bool south = false, east = false, west = false;  // A, B, X on an Xbox layout
    bool start = false;
};

// How devices reach the game's input names. The controls read the gamepad through the axes
// "HorizontalDpad_Android" and "HorizontalStick_Android" and the buttons "Brake_Android" and
// "Throttle_Android"; Start pauses like Escape. A and B also answer popups as "Submit" and "Cancel",
// like Enter and Escape.
class DeviceMapping {
public:
    static constexpr const char* kPadSuffix = "_Android";
    static constexpr const char* kSubmit = "Submit";
    static constexpr const char* kCancel = "Cancel";
    static constexpr float kStickDeadZone = 0.15f;
    static constexpr float kTriggerPressed = 0.35f;

    // Writes the pad into Input (all released and centred when it is not connected).
    static void ApplyGamepad(const GamepadState& pad);
    // Tilt stand-in when there is no accelerometer: the mouse across the screen, edges ≈ ±0.4 g.
    static Vector3 MouseTilt(float mouseX, int screenWidth);
};

}  // namespace engine
