#pragma once
#include "engine/ui/UIEvent.h"

namespace game {

enum class SteeringType { Tilt = 0, Buttons = 1, Handlebar = 2, Gamepad = 3 };
enum class ThrottleType { Auto = 0, Manual = 1 };
// The device the player last rode with in this app run: none yet, the keys, the screen (touch,
// the on-screen controls or the tilt) or a gamepad.
enum class ControlDevice { None, Keyboard, Screen, Gamepad };

// The stored control settings. Each property writes the preference store directly; the types and
// the sensitivity are read from it again only once it has changed.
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

    // The device in hand decides over the stored steering type: a gamepad steers with the pad,
    // the keys steer as the on-screen arrows do, and the screen brings back the stored type
    // (with a stored gamepad type and no pad in hand, the arrows).
    static ControlDevice deviceInHand() { return deviceInHand_; }
    static void SetDeviceInHand(ControlDevice d);
    // How the ride steers now.
    static SteeringType ActiveSteeringType();
    // Which on-screen steering control the riding screen shows: the stored type's, none while
    // the gamepad is in hand.
    static SteeringType ScreenSteeringType();

    // Fired when the steering or throttle type is set or the device in hand changes; the
    // on-screen controls refresh themselves on it.
    static inline engine::UIEvent<> onControlsChanged;

private:
    static inline ControlDevice deviceInHand_ = ControlDevice::None;
};

}  // namespace game
