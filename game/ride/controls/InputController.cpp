#include "game/ride/controls/InputController.h"

#include <algorithm>
#include <cmath>

#include "engine/core/Input.h"
#include "engine/core/Time.h"
#include "engine/ui/PointerEvents.h"
#include "engine/ui/UISystem.h"
#include "game/ride/bike/MotorMover.h"
#include "game/ride/run/GameManager.h"
#include "game/ride/run/GameStateManager.h"
#include "game/ride/run/Globals.h"

namespace game {

namespace {
using engine::Input;
using engine::KeyCode;

bool IsRunning() { return GameStateManager::gameState == GameState::Running; }

float Toward(float v, float target, float step) { return v < target ? std::min(target, v + step) : std::max(target, v - step); }

MotorMover* Bike() {
    GameManager* run = GameManager::Instance();
    return run ? run->motorMover : nullptr;
}
}  // namespace

float InputController::SensitivityGain() { return ControllerStates::sensitivity() * 4.0f + 3.0f; }

void InputController::Start() {
    tilt = oldTilt = 0;
    brakePressed = gasPressed = false;
}

void InputController::Update() {
    const float dt = engine::Time::deltaTime();
    const float gain = SensitivityGain();
    ReadKeyboard();
    ReadGamepadButtons();
    NoticeDeviceInHand();

    const SteeringType steering = ControllerStates::ActiveSteeringType();
    if (steering == SteeringType::Gamepad || Globals::isIOSControllerConnected)
        ReadGamepad(dt, gain);
    else if (useMouse)
        ReadMouse();
    else
        ReadTouch(dt, gain, steering);

    if (GameManager::Instance()->isOnFirstCountdown) brakePressed = gasPressed = false;

    tilt = oldTilt + (tilt - oldTilt) * std::clamp(tiltDamping * dt, 0.0f, 1.0f);
    oldTilt = tilt;
}

// The arrow keys feed the on-screen sources here, before the steering is worked out, so a key
// reaches the bike in the frame it goes down. A held arrow asserts its source every frame, so a
// key held through a crash, a reset or a countdown acts as soon as the bike can move again
// (those clear the sources); its release lets go.
void InputController::ReadKeyboard() {
    struct KeySource {
        KeyCode key;
        bool InputController::*source;
    };
    static constexpr KeySource kKeys[] = {{KeyCode::LeftArrow, &InputController::leftButtonPressed},
                                          {KeyCode::RightArrow, &InputController::rightButtonPressed},
                                          {KeyCode::UpArrow, &InputController::leftThrottlePressed},
                                          {KeyCode::DownArrow, &InputController::leftBrakePressed}};
    bool pressed = Input::GetKeyDown(KeyCode::W);
    for (const KeySource& k : kKeys) {
        pressed |= Input::GetKeyDown(k.key);
        if (Input::GetKey(k.key)) this->*k.source = true;
        if (Input::GetKeyUp(k.key)) this->*k.source = false;
    }
    if (Input::GetKeyDown(KeyCode::DownArrow)) everBrakePressedInGame = true;
    if (pressed) ControllerStates::SetDeviceInHand(ControlDevice::Keyboard);
}

const InputController::PadNames& InputController::Pad() {
    if (!padNamed_ || pad_.suffix != extentionStr) {
        pad_ = {extentionStr,
                "Wheelie" + extentionStr,
                "Horn" + extentionStr,
                "HorizontalDpad" + extentionStr,
                "HorizontalStick" + extentionStr,
                "Brake" + extentionStr,
                "Throttle" + extentionStr};
        padNamed_ = true;
    }
    return pad_;
}

// The pad's wheelie and horn buttons do what the W and R keys do.
void InputController::ReadGamepadButtons() {
    MotorMover* bike = Bike();
    if (!bike) return;
    const PadNames& pad = Pad();
    if (Input::GetButtonDown(pad.wheelie)) bike->StartWheelie();
    if (Input::GetButtonUp(pad.wheelie)) bike->EndWheelie();
    if (Input::GetButtonDown(pad.horn)) bike->HornPressed();
    if (Input::GetButtonUp(pad.horn)) bike->HornReleased();
}

void InputController::NoticeDeviceInHand() {
    // A mouse button held on an on-screen control presses that control; it does not tilt.
    auto onControl = [] {
        engine::UISystem* ui = engine::UISystem::Current();
        return ui && ui->PressedObject(engine::PointerEventData::kMouse);
    };
    const bool held = (Input::GetMouseButton(0) || Input::GetMouseButton(1) || Input::GetMouseButton(2)) && !onControl();
    mouseTilt_.Update(Input::mousePosition(), held, engine::Time::unscaledDeltaTime(), engine::Screen::width());

    if (Input::gamepadUsed())
        ControllerStates::SetDeviceInHand(ControlDevice::Gamepad);
    else if (ControllerStates::deviceInHand() == ControlDevice::Gamepad && !Input::gamepadConnected())
        ControllerStates::SetDeviceInHand(ControlDevice::None);  // unplugged: back to the stored type
    const auto& touches = Input::touches();
    if (Input::GetMouseButtonDown(0) ||
        std::any_of(touches.begin(), touches.end(), [](const engine::Touch& t) { return t.phase == engine::TouchPhase::Began; }))
        ControllerStates::SetDeviceInHand(ControlDevice::Screen);

    const ControlDevice device = ControllerStates::deviceInHand();
    if (device != lastDevice_) {
        lastDevice_ = device;
        tiltAtHandOver_ = Input::acceleration().x;
        mouseTravel_ = 0;
    }
    // With tilt steering chosen, tilting (or moving the mouse that stands in for it) takes the
    // steering back from the keys or the pad, but never while a steering key is held.
    const bool handedOver = device == ControlDevice::Keyboard || device == ControlDevice::Gamepad;
    if (!handedOver || ControllerStates::steeringType() != SteeringType::Tilt) return;
    if (Input::GetKey(KeyCode::LeftArrow) || Input::GetKey(KeyCode::RightArrow)) {
        // Whatever the device does meanwhile is not a take-over; what it does afterwards is.
        tiltAtHandOver_ = Input::acceleration().x;
        mouseTravel_ = 0;
        return;
    }
    mouseTravel_ += mouseTilt_.movedX();
    const bool tilted = Input::accelerometerPresent()
                            ? std::fabs(Input::acceleration().x - tiltAtHandOver_) > kTiltTakesOver
                            : mouseTravel_ > kMouseTakesOver * static_cast<float>(engine::Screen::width());
    if (tilted) ControllerStates::SetDeviceInHand(ControlDevice::Screen);
}

// The d-pad is digital and ramps like the steering buttons; the stick is proportional.
void InputController::ReadGamepad(float dt, float gain) {
    const PadNames& pad = Pad();
    const float dpad = Input::GetAxis(pad.dpad);
    if (dpad < -0.1f || dpad > 0.1f)
        tilt = Toward(tilt, dpad, kButtonRate * gain / 5.0f * dt);
    else
        tilt = std::clamp(Input::GetAxis(pad.stick) * gain * 0.175f, -1.0f, 1.0f);
    if (!IsRunning()) {
        tilt = 0;
        return;
    }
    brakePressed = Input::GetButton(pad.brake);
    ApplyThrottle(Input::GetButton(pad.throttle));
}

void InputController::ReadMouse() {
    if (ControllerStates::steeringType() == SteeringType::Tilt) {
        const auto width = static_cast<float>(engine::Screen::width());
        if (width > 0) tilt = std::clamp(Input::mousePosition().x, 0.0f, width) / width * 2.0f - 1.0f;
    }
    if (!IsRunning()) {
        tilt = 0;
        return;
    }
    brakePressed = Input::GetMouseButton(0);
    gasPressed = !Input::GetMouseButton(1);
}

// The accelerometer around its calibration, or the mouse that stands in for a missing one.
float InputController::TiltReading() const {
    return Input::accelerometerPresent() ? Input::acceleration().x - ControllerStates::calibrationOffset : mouseTilt_.x();
}

void InputController::ReadTouch(float dt, float gain, SteeringType steering) {
    switch (steering) {
        case SteeringType::Handlebar: tilt = isHandlebarPressed ? handlebarTilt : 0; break;
        case SteeringType::Buttons: {
            const float target = leftButtonPressed == rightButtonPressed ? 0.0f : leftButtonPressed ? -1.0f : 1.0f;
            tilt = Toward(tilt, target, kButtonRate * gain / 5.0f * dt);
            break;
        }
        case SteeringType::Tilt: tilt = std::clamp(TiltReading() * gain, -1.0f, 1.0f); break;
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

void InputController::OnCrash() {
    ReleaseAllSources();
    if (ControllerStates::deviceInHand() == ControlDevice::Gamepad || Globals::isIOSControllerConnected)
        Input::RumbleGamepad({0.9f, 0.6f, kCrashRumbleSeconds});
}

}  // namespace game
