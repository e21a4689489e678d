#include "game/ride/controls/InputController.h"

#include <algorithm>
#include <cmath>

#include "engine/core/Input.h"
#include "engine/core/Time.h"
#include "game/ride/controls/ControllerStates.h"
#include "game/ride/run/GameManager.h"
#include "game/ride/run/GameStateManager.h"
#include "game/ride/run/Globals.h"

namespace game {

namespace {
bool IsRunning() { return GameStateManager::gameState == GameState::Running; }
}  // namespace

void InputController::Start() {
    tilt = oldTilt = 0;
    brakePressed = gasPressed = false;
}

void InputController::Update() {
    const float dt = engine::Time::deltaTime();
    const float gain = ControllerStates::sensitivity() * 4.0f + 3.0f;

    if (ControllerStates::steeringType() == SteeringType::Gamepad || Globals::isIOSControllerConnected)
        ReadGamepad(gain);
    else if (useMouse)
        ReadMouse();
    else
        ReadTouch(dt, gain);

    if (GameManager::Instance()->isOnFirstCountdown) brakePressed = gasPressed = false;

    tilt = oldTilt + (tilt - oldTilt) * std::clamp(tiltDamping * dt, 0.0f, 1.0f);
    oldTilt = tilt;
}

void InputController::ReadGamepad(float gain) {
    float dpad = engine::Input::GetAxis("HorizontalDpad" + extentionStr);
    if (dpad < -0.1f || dpad > 0.1f)
        tilt = dpad;
    else
        tilt = std::clamp(engine::Input::GetAxis("HorizontalStick" + extentionStr) * gain * 0.175f, -1.0f, 1.0f);
    if (!IsRunning()) {
        tilt = 0;
        return;
    }
    brakePressed = engine::Input::GetButton("Brake" + extentionStr);
    ApplyThrottle(engine::Input::GetButton("Throttle" + extentionStr));
}

void InputController::ReadMouse() {
    if (ControllerStates::steeringType() == SteeringType::Tilt) {
        const auto width = static_cast<float>(engine::Screen::width());
        if (width > 0) tilt = std::clamp(engine::Input::mousePosition().x, 0.0f, width) / width * 2.0f - 1.0f;
    }
    if (!IsRunning()) {
        tilt = 0;
        return;
    }
    brakePressed = engine::Input::GetMouseButton(0);
    gasPressed = !engine::Input::GetMouseButton(1);
}

void InputController::ReadTouch(float dt, float gain) {
    switch (ControllerStates::steeringType()) {
        case SteeringType::Handlebar: tilt = isHandlebarPressed ? handlebarTilt : 0; break;
        case SteeringType::Buttons:
            if (leftButtonPressed && !rightButtonPressed)
                tilt = std::max(-1.0f, tilt - 6.0f * dt);
            else if (rightButtonPressed && !leftButtonPressed)
                tilt = std::min(1.0f, tilt + 6.0f * dt);
            else if (tilt > 0)
                tilt = std::max(0.0f, tilt - 6.0f * dt);
            else
                tilt = std::min(0.0f, tilt + 6.0f * dt);
            break;
        case SteeringType::Tilt:
            tilt = std::clamp((engine::Input::acceleration().x - ControllerStates::calibrationOffset) * gain, -1.0f, 1.0f);
            break;
        case SteeringType::Gamepad: break;
    }
    if (!IsRunning()) {
        tilt = 0;
        return;
    }
    brakePressed = leftBrakePressed || rightBrakePressed;
    ApplyThrottle(leftThrottlePressed || rightThrottlePressed);
}

void InputController::ApplyThrottle(bool manualGas) {
    gasPressed = ControllerStates::throttleType() == ThrottleType::Manual ? manualGas : !brakePressed;
}

void InputController::OnLeftBrakePressed() {
    leftBrakePressed = true;
    everBrakePressedInGame = true;
}

void InputController::ReleaseAllSources() {
    leftButtonPressed = rightButtonPressed = false;
    leftBrakePressed = rightBrakePressed = false;
    leftThrottlePressed = rightThrottlePressed = false;
}

}  // namespace game
