/*
 * Sets up the bike's lamp, sun light, display colours and gloves, then keeps the hands and wheels
 * moving. PrepareLightsAndGloves has to come first: SetUpLights uses its lamp intensity, and
 * HandleHands and ShiftGear use its animation ids. SetUpLights then fits everything to the time of
 * day.
 */
#include <string>

#include "engine/core/Debug.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/render/Animator.h"
#include "engine/render/Light.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/RenderSettings.h"
#include "engine/render/TextMesh.h"
#include "game/ride/bike/MotorMover.h"
#include "game/ride/controls/InputController.h"
#include "game/ride/run/GameStateManager.h"
#include "game/ride/run/Globals.h"
#include "game/scenes/art/ArtLibrary.h"

namespace game {

namespace {

struct SunLook {
    float intensity, colourFactor;
};

SunLook SunFor(TimeOfDay t) {
    switch (t) {
        case TimeOfDay::Noon: return {1.2f, 1.0f};
        case TimeOfDay::Evening: return {0.4f, 0.6f};
        case TimeOfDay::Night: return {0.2f, 0.26f};
    }
    // Reached only by a value outside the cases above, which then looks like noon.
    return {1.2f, 1.0f};
}

void DressHand(engine::GameObject* hand, const engine::MaterialPtr& glove) {
    if (!hand) return;
    for (engine::MeshRenderer* r : hand->GetComponentsInChildren<engine::MeshRenderer>(true)) r->SetMaterial(glove);
}

}  // namespace

void MotorMover::PrepareLightsAndGloves() {
    shortSpotLightIntensityInDark = 4.2f;
    longSpotLightIntensityInLight = 0.8f;
    longSpotLightIntensityInDark = 4.5f;
    shortSpotLightIntensityInTunnel = 1.5f;
    longSpotLightIntensityInTunnel = 1.7f;

    clutchAnimationId = engine::Animator::StringToHash("activateClutch");
    throttleAnimationId = engine::Animator::StringToHash("throttle");
    brakeAnimationId = engine::Animator::StringToHash("brake");

    // The index counts from 0 and the material names from 1, so index 0 loads GloveMat1.
    const std::string name = "_GloveMats/GloveMat" + std::to_string(Globals::selectedGloveIndex + 1);
    engine::MaterialPtr glove = ArtLibrary::Material(name);
    // Without the material the hands keep the look they were built with.
    if (!glove) {
        engine::Debug::LogWarning("no glove material '" + name + "'");
        // The intensities and animation ids are already set by now, so leaving here costs only the
        // gloves.
        return;
    }
    DressHand(leftHandMesh, glove);
    DressHand(rightHandMesh, glove);
}

void MotorMover::SetUpLights() {
    const TimeOfDay timeOfDay = GameStateManager::timeOfDay;
    spotLightState = oldSpotLightState = SpotLightState::Closed;
    if (hasSpotlight && spotLight) {
        if (auto* light = spotLight->GetComponent<engine::Light>()) {
            light->intensity = shortSpotLightIntensityInDark;
            light->spotAngle = 65;
            light->range = 60;
        }
        // The lamp is prepared at any hour but switched on only at night; evening leaves it off.
        spotLight->SetActive(timeOfDay == TimeOfDay::Night);
    }

    // Evening shares the night colour.
    const engine::Color textColor = timeOfDay == TimeOfDay::Noon ? digitalIndicatorColorDay : digitalIndicatorColorNight;
    for (auto [has, text] : {std::pair{hasDigitalSpeedIndicator, digitalSpeedIndicatorText},
                             std::pair{hasDigitalRpmIndicator, digitalRpmIndicatorText},
                             std::pair{hasDigitalGearIndicator, digitalGearIndicatorText}})
        if (has && text) text->color = textColor;

    const SunLook sun = SunFor(timeOfDay);
    // If no such object is found, directionalLight keeps what it held before.
    if (engine::GameObject* sunObject = engine::GameObject::Find("Directional light"))
        directionalLight = sunObject->GetComponent<engine::Light>();
    if (directionalLight) directionalLight->intensity = sun.intensity;
    orjDirectionalColor = {sun.colourFactor, sun.colourFactor, sun.colourFactor, 1};
    // Takes the ambient light as it is at this moment, so calling this after something has dimmed
    // it would store the dimmed value as the original.
    orjAmbientColor = engine::RenderSettings::ambientLight;
}

void MotorMover::HandleHands() {
    const InputController* input = InputController::Instance();
    // The animator is told only when the pedal changes, not on every call.
    if (input->gasPressed != oldGasPressed) {
        if (rightHandAnimator) rightHandAnimator->SetBool(throttleAnimationId, input->gasPressed);
        oldGasPressed = input->gasPressed;
    }
    if (input->brakePressed != oldBrakePressed) {
        // The brake is a one-shot trigger fired on the press; a release only updates the
        // remembered state, so that the next press counts again.
        if (input->brakePressed && rightHandAnimator) rightHandAnimator->SetTrigger(brakeAnimationId);
        oldBrakePressed = input->brakePressed;
    }
}

void MotorMover::HandleWheels(float dt) {
    if (!wheelRotate) return;
    const float degrees = GetSpeedKmh() * wheelAngel * rotateRatio * dt;
    // Multiplying on the right adds the turn about the wheel's own z axis, on top of the rotation
    // it already has.
    for (engine::Transform* wheel : objWheel)
        if (wheel) wheel->SetLocalRotation(wheel->localRotation() * engine::Quaternion::Euler({0, 0, degrees}));
}

}  // namespace game
