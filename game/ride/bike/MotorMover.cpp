#include "game/ride/bike/MotorMover.h"

#include <algorithm>
#include <cmath>

#include "engine/core/GameObject.h"
#include "engine/core/Input.h"
#include "engine/core/Time.h"
#include "engine/render/RenderSettings.h"
#include "game/modes/UIController.h"
#include "game/ride/camera/CameraShaker.h"
#include "game/progress/MotorManager.h"
#include "game/ride/bike/AudioManager.h"
#include "game/ride/controls/InputController.h"
#include "game/ride/run/GameStateManager.h"

namespace game {

// The catalogue stats are taken at creation rather than at Start, so the scene's other
// components (the traffic's speed classes) can read the top speed when they start.
void MotorMover::Awake() {
    curSpeed = baseSpeed;
    curRpm = MinEngineRPM;
    curLoad = minLoad;
    quarterWidth = halfWidth * 0.5f;
    wheelieState = WheelieState::Charging;
    lastLocalPos = transform()->localPosition();
    const MotorProperties& bike = MotorManager::Instance()->GetCurrentMotoDataIndex();
    ApplyStats(bike);
    if (!bike.soundEventName.empty()) eventName = bike.soundEventName;
    PrepareLightsAndGloves();
}

void MotorMover::Start() {
    SetUpLights();
    StartEngineSound();
}

float MotorMover::GetSpeedKmh() const { return curSpeed * GameStateManager::msToKmhFactor; }
float MotorMover::GetMaxSpeedKmh() const { return maxSpeed * GameStateManager::msToKmhFactor; }
float MotorMover::GetWheelRPM() const { return curSpeed * 6.0f * GameStateManager::msToKmhFactor; }
engine::Vector3 MotorMover::GetPosition() const { return transform()->position(); }

// The bike's whole per-frame work. Each step reads what the steps before it left; the steps
// of steering, wheelie, collisions and sound slot in where marked.
void MotorMover::Update() {
    const float dt = engine::Time::deltaTime();
    if (GameStateManager::gameState == GameState::Finished && HandleFinishedRun(dt)) return;

    // Only this frame's own steps move the bike: anything else is undone here.
    transform()->SetLocalPosition(lastLocalPos);
    if (HandleBorders()) return;
    HandleTiltEffectOnSpeed();
    HandleSpeed(dt);
    HandleGear();
    HandleEngineSimulation(dt);
    HandleVehicleHitTimer(dt);
    HandleSteering(dt);
    HandleKeyboardShortcuts();
    HandleWheelie(dt);
    HandleLeanAngles();
    HandleHandlebar(dt);
    HandleEngineLoad(dt);
    HandleEngineSound(dt);
    HandleCameraShake(dt);
    HandleStall();
}

void MotorMover::FixedUpdate() {
    CapEngineVolume();
    if (GameStateManager::gameState != GameState::Finished) {
        HandleHands();
        HandleWheels(engine::Time::deltaTime());
        // The dials are only looked at.
        if (engine::RenderSettings::worldSeen) HandleInstruments();
    }
    HandleLaneAndSide();
}

// True when the frame ends here. A crashed bike, or one whose run ended without the game-over
// screen, only lets its engine wind down; behind the game-over screen it rides on.
bool MotorMover::HandleFinishedRun(float dt) {
    const bool gameOverShown = UIController::Instance()->isPanelGameOverActive;
    if (isCrashed || !gameOverShown) {
        curRpm = std::max(MinEngineRPM, curRpm - 10000.0f * dt);
        WindDownEngineSound(dt);
        // Scraping belongs to a running ride; the border step, which stops it there, is skipped here.
        Audio()->StopMetalScrapeLoop();
        return true;
    }
    EndWheelie();
    return false;
}

// Steering costs acceleration: at 200 km/h or more, full lock leaves none.
void MotorMover::HandleTiltEffectOnSpeed() {
    const float tilt = InputController::Instance()->tilt;
    curTiltEffectOnSpeed = 1.0f - std::min(1.0f, curSpeed * 0.005f * GameStateManager::msToKmhFactor) * std::fabs(tilt);
}

// Braking shakes the view harder: the extra eases in while the brake is held and drops at once.
void MotorMover::HandleCameraShake(float dt) {
    const float kmh = GetSpeedKmh();
    if (InputController::Instance()->brakePressed)
        brakingShake_ += ((kmh - 20) * 5 - brakingShake_) * std::clamp(dt, 0.0f, 1.0f);
    else
        brakingShake_ = 0;
    CameraShaker::Instance()->ShakeWithSpeed(kmh + brakingShake_);
}

// The horn and wheelie keys; the arrow keys feed the input controller's sources, which reads
// them before the steering is worked out.
void MotorMover::HandleKeyboardShortcuts() {
    using engine::Input;
    using engine::KeyCode;
    if (Input::GetKeyDown(KeyCode::R)) HornPressed();
    if (Input::GetKeyUp(KeyCode::R)) HornReleased();
    if (Input::GetKeyDown(KeyCode::W) || (resumeHeldWheelie_ && Input::GetKey(KeyCode::W))) StartWheelie();
    if (Input::GetKeyUp(KeyCode::W)) EndWheelie();
    resumeHeldWheelie_ = false;
}

}  // namespace game
