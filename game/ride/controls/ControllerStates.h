#pragma once

namespace game {

enum class SteeringType { Tilt = 0, Buttons = 1, Handlebar = 2, Gamepad = 3 };
enum class ThrottleType { Auto = 0, Manual = 1 };

// The stored control settings. Each property reads and writes the preference store directly.
class ControllerStates {
public:
    static SteeringType steeringType();
    static void SetSteeringType(SteeringType v);
    static ThrottleType throttleType();
    static void SetThrottleType(ThrottleType v);
    static float sensitivity();
    static void SetSensitivity(float v);

    // Accelerometer x at rest; loaded and saved with the control settings.
    static inline float calibrationOffset = 0;

    static bool IsDefaultState();
};

}  // namespace game
