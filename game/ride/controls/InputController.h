#pragma once
#include <string>

#include "game/common/SingleComponent.h"
#include "game/ride/controls/ControllerStates.h"
#include "game/ride/controls/MouseTilt.h"

namespace game {

// Turns the player's input into steering `tilt` (-1 … 1) and the throttle and brake flags,
// once per frame. The on-screen controls and the arrow keys feed the source flags below; the
// device the player last used decides how the ride steers (ControllerStates).
class InputController : public SingleComponent<InputController> {
public:
    float tilt = 0;
    bool brakePressed = false;
    bool gasPressed = true;  // until Start
    bool everBrakePressedInGame = false;
    bool leftBrakePressed = false, rightBrakePressed = false;
    bool leftThrottlePressed = false, rightThrottlePressed = false;
    bool leftButtonPressed = false, rightButtonPressed = false;
    float oldTilt = 0;
    float tiltDamping = 30;
    bool useMouse = false;
    bool isHandlebarPressed = false;
    float handlebarTilt = 0;
    std::string extentionStr = "_Android";

    // Steering buttons and keys reach full lock at this rate (per second) at the middle
    // sensitivity; the sensitivity scales it like the tilt gain.
    static constexpr float kButtonRate = 6;
    // Tilt change (in g) or mouse travel (in screen widths) that hands the steering back from
    // the keys or the pad to the tilt.
    static constexpr float kTiltTakesOver = 0.15f;
    static constexpr float kMouseTakesOver = 0.05f;
    // The crash's rumble.
    static constexpr float kCrashRumbleSeconds = 0.45f;

    void Start() override;
    void Update() override;

    void OnLeftBrakePressed();
    void OnLeftBrakeReleased() { leftBrakePressed = false; }
    void OnRightBrakeReleased() { rightBrakePressed = false; }
    void OnLeftThrottlePressed() { leftThrottlePressed = true; }
    void OnLeftThrottleReleased() { leftThrottlePressed = false; }
    void OnRightThrottleReleased() { rightThrottlePressed = false; }
    void OnLeftButtonPressed() { leftButtonPressed = true; }
    void OnLeftButtonReleased() { leftButtonPressed = false; }
    void OnRightButtonPressed() { rightButtonPressed = true; }
    void OnRightButtonReleased() { rightButtonPressed = false; }

    // Lets go of every steering, throttle and brake source (crash, end of run).
    void ReleaseAllSources();
    // The bike crashed: the sources let go and a gamepad in hand rumbles.
    void OnCrash();

    // Gain of the tilt and the stick (3 … 7) for the stored sensitivity.
    static float SensitivityGain();

private:
    void ReadKeyboard();
    void ReadGamepadButtons();
    void NoticeDeviceInHand();
    void ReadGamepad(float dt, float gain);
    void ReadMouse();
    void ReadTouch(float dt, float gain, SteeringType steering);
    float TiltReading() const;
    void ApplyThrottle(bool manualGas);

    // The pad's button and axis names carry the platform's suffix: made again only when it changes.
    struct PadNames {
        std::string suffix, wheelie, horn, dpad, stick, brake, throttle;
    };
    const PadNames& Pad();
    PadNames pad_;
    bool padNamed_ = false;

    MouseTilt mouseTilt_;
    ControlDevice lastDevice_ = ControlDevice::None;
    float tiltAtHandOver_ = 0;  // accelerometer x when the keys or the pad took over
    float mouseTravel_ = 0;     // pixels the mouse moved since then
};

}  // namespace game
