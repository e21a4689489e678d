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
    bool south = false, east = false, west = false, north = false;  // A, B, X, Y on an Xbox layout
    bool leftShoulder = false, rightShoulder = false;
    bool start = false;
};

// How devices reach the game's input names. The controls read the gamepad through the axes
// "HorizontalDpad_Android" and "HorizontalStick_Android" and the buttons "Brake_Android",
// "Throttle_Android", "Wheelie_Android" and "Horn_Android"; Start pauses like Escape. The menus
// read the d-pad or the stick as the focus buttons "UiUp", "UiDown", "UiLeft", "UiRight", A as
// "UiSubmit" and B as "UiCancel".
class DeviceMapping {
public:
    static constexpr const char* kPadSuffix = "_Android";
    static constexpr float kStickDeadZone = 0.15f;
    static constexpr float kTriggerPressed = 0.35f;
    // A stick pushed this far counts as the player taking the pad in hand.
    static constexpr float kStickUsed = 0.35f;
    static constexpr float kStickNavigates = 0.5f;

    // Writes the pad into Input (all released and centred when it is not connected), marks
    // the pad connected, and marks it used when a control leaves its rest this call.
    static void ApplyGamepad(const GamepadState& pad);

private:
    static inline GamepadState last_{};
};

}  // namespace engine
