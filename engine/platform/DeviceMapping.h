#pragma once
#include "engine/core/Math.h"

namespace engine {

// A gamepad as the backends read it, before it becomes named axes and buttons.
struct GamepadState {
    bool connected = false;
    bool dpadLeft = false, dpadRight = false, dpadUp = false, dpadDown = false;
    float leftStickX = 0;                     // −1 … 1
    float leftStickY = 0;                     // −1 … 1, up positive
    float leftTrigger = 0, rightTrigger = 0;  // 0 … 1
    bool south = false, east = false, west = false;  // A, B, X on an Xbox layout
    bool start = false;
};

// How devices reach the game's input names. The controls read the gamepad through the axes
// "HorizontalDpad_Android" and "HorizontalStick_Android" and the buttons "Brake_Android" and
// "Throttle_Android"; Start pauses like Escape. The menus read the d-pad or the stick as the
// focus buttons "UiUp", "UiDown", "UiLeft", "UiRight", A as "UiSubmit" and B as "UiCancel".
class DeviceMapping {
public:
    static constexpr const char* kPadSuffix = "_Android";
    static constexpr float kStickDeadZone = 0.15f;
    static constexpr float kTriggerPressed = 0.35f;
    static constexpr float kStickNavigates = 0.5f;

    // Writes the pad into Input (all released and centred when it is not connected).
    static void ApplyGamepad(const GamepadState& pad);
    // Tilt stand-in when there is no accelerometer: the mouse across the screen, edges ≈ ±0.4 g.
    static Vector3 MouseTilt(float mouseX, int screenWidth);
};

}  // namespace engine
