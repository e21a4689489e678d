#include "game/ride/camera/CameraMover.h"

#include <algorithm>

#include "engine/core/Random.h"
#include "engine/core/Time.h"
#include "engine/render/Camera.h"
#include "game/ride/bike/MotorMover.h"
#include "game/ride/camera/CameraShaker.h"
#include "game/ride/controls/InputController.h"
#include "game/ride/run/GameStateManager.h"

namespace game {

using engine::Vector3;
using engine::Mathf::Clamp;
using engine::Mathf::Clamp01;
using engine::Mathf::Lerp;

namespace {
constexpr Vector3 kHeadParking{0, 5, -1000};
}

void CameraMover::Start() {
    if (!motorMover) motorMover = GetComponent<MotorMover>();
    if (!cameraTrans)
        if (engine::Camera* main = engine::Camera::main()) cameraTrans = main->transform();
    if (!headObj) headObj = engine::GameObject::FindWithTag("Head");
    if (headObj) {
        headTrans = headObj->transform();
        headRigid = headObj->GetComponent<engine::Rigidbody>();
    }
    if (!audioManagerTrans)
        if (engine::GameObject* audio = engine::GameObject::Find("AudioManager")) audioManagerTrans = audio->transform();
    if (motorMover) {
        wheelieHeightCoeff = motorMover->wheelieCamHeightCoeff;
        wheelieStrafeCoeff = motorMover->wheelieCamStrafeCoeff;
    }
}

void CameraMover::LateUpdate() {
    if (!motorMover || !cameraTrans || !parentTrans) return;
    Place(engine::Time::deltaTime());
}

void CameraMover::Place(float dt) {
    engine::Camera* cam = cameraTrans->gameObject()->GetComponent<engine::Camera>();
    const bool finished = GameStateManager::gameState == GameState::Finished;
    if (finished && motorMover->isCrashed) {
        if (cam) cam->fieldOfView = Lerp(cam->fieldOfView, 60, Clamp01(10 * dt));
        return;
    }
    const WheelieState wheelie = motorMover->wheelieState;
    const bool preparing = wheelie == WheelieState::Preparing;
    const bool wheeling = wheelie == WheelieState::Wheeling;
    const float pitch = motorMover->curWheelieValue;

    if (!preparing) {
        if (InputController::Instance()->brakePressed) {
            float braked = std::min(GameStateManager::braking * motorMover->GetSpeedKmh() * 1e-5f, 0.15f);
            forwardDistance = Lerp(forwardDistance, braked, Clamp01(4.5f * dt));
        } else {
            forwardDistance = Lerp(forwardDistance, 0, Clamp01(0.5f * dt));
        }
    } else {
        forwardDistance = Lerp(forwardDistance, 0.06f, Clamp01(3 * dt));
    }

    const float fov = Clamp(motorMover->curSpeed * 0.0333f + 60, 60.0f, 70.0f);
    if (cam) cam->fieldOfView = fov;

    float side = Clamp(motorMover->curStrafe, -0.18f, 0.18f);
    if (wheeling)
        side = motorMover->isWheelingRight ? std::max(side, pitch * wheelieStrafeCoeff)
                                           : std::min(side, -pitch * wheelieStrafeCoeff);

    if (!preparing)
        wheelieHeightTarget = Lerp(wheelieHeightTarget, pitch * wheelieHeightCoeff, Clamp01((wheeling ? 6.0f : 2.0f) * dt));
    else
        wheelieHeightTarget = Lerp(wheelieHeightTarget, -0.1f, Clamp01(3 * dt));

    // Follow the bike's pitch and roll with a lag, never its yaw: the yaw is the look angle.
    engine::Quaternion q =
        engine::Quaternion::Lerp(cameraTrans->rotation(), parentTrans->rotation(), std::min(1.0f, strafeDamping * dt));
    Vector3 e = q.EulerAngles();
    const float previousLook = currentLookAngle;
    currentLookAngle = Lerp(currentLookAngle, targetLookAngle, Clamp01(4 * dt));
    cameraTrans->SetRotation(engine::Quaternion::Euler(e.x, currentLookAngle, e.z));

    oldStrafeX += (side + previousLook * 0.004f - oldStrafeX) * Clamp01(strafeDamping * dt);
    Vector3 anchor = parentTrans->position();
    cameraTrans->SetPosition(
        {anchor.x + oldStrafeX, anchor.y + wheelieHeightTarget, anchor.z + forwardDistance + (fov - 60) / 120});

    if (!finished && audioManagerTrans) audioManagerTrans->SetLocalPosition(cameraTrans->localPosition());
    if (auto* shaker = cameraTrans->gameObject()->GetComponent<CameraShaker>()) shaker->ApplyView();
}

void CameraMover::Push() {
    if (!cameraTrans || !headTrans) return;
    headTrans->SetPosition(cameraTrans->position());
    headTrans->SetRotation(cameraTrans->rotation());
    cameraTrans->SetParent(headTrans, true);
    if (!headRigid || !motorMover) return;

    const float tilt = InputController::Instance()->tilt;
    const float force = Clamp(motorMover->GetSpeedKmh() * 200, 10000.0f, 25000.0f);
    const Vector3 dir = Vector3(tilt * 0.2f, 0.8f, 1).Normalized();
    // Off the body's centre, so the head tumbles as it flies.
    const Vector3 at = cameraTrans->position() + Vector3(tilt, -0.5f, -2) + engine::Random::insideUnitSphere() * -0.5f;
    headRigid->isKinematic = false;
    headRigid->AddForceAtPosition(dir * force, at);
}

void CameraMover::Reset() {
    if (!cameraTrans) return;
    cameraTrans->SetParent(nullptr, true);
    if (parentTrans) {
        cameraTrans->SetPosition(parentTrans->position());
        cameraTrans->SetRotation(parentTrans->rotation());
    }
    if (headTrans) {
        headTrans->SetPosition(kHeadParking);
        headTrans->SetRotation(engine::Quaternion::Identity());
    }
    if (headRigid) {
        // Parked at rest: a later crash must not add its throw to this one's.
        headRigid->isKinematic = true;
        headRigid->velocity = {};
        headRigid->angularVelocity = {};
    }
}

}  // namespace game
