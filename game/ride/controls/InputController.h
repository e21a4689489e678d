#pragma once
#include <string>

#include "game/common/SingleComponent.h"

namespace game {

// Turns the player's input into steering `tilt` (-1 … 1) and the throttle and brake flags,
// once per frame. The on-screen controls and the keyboard feed the source flags below.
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

private:
    void ReadGamepad(float gain);
    void ReadMouse();
    void ReadTouch(float dt, float gain);
    void ApplyThrottle(bool manualGas);
};

}  // namespace game
