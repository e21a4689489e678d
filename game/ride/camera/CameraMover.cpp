#include "game/ride/camera/CameraMover.h"

#include <algorithm>

#include "engine/core/Random.h"
#include "engine/core/Time.h"
#include "engine/render/Camera.h"
#include "engine/render/RenderSettings.h"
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
    // Where the camera stands is only looked at (and heard from): unseen, it stays put.
    if (!motorMover || !cameraTrans || !parentTrans || !engine::RenderSettings::worldSeen) return;
    Place(engine::Time::deltaTime());
}

void CameraMover::Place(float dt) {
    engine::Camera* cam = cameraTrans->gameObject()->GetComponent<engine::Camera>();
    const bool finished = GameStateManager::gameState == GameState::Finished;
    if (finished && motorMover->isCrashed) {
        if (cam) cam->fieldOfView = Lerp(cam->fieldOfView, 60, Clamp01(10 * dt));
        if (flying_) FlyCrashCamera(dt);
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
        engine::Quaternion::Lerp(cameraTrans->rotation(), ViewOfAnchor(), std::min(1.0f, strafeDamping * dt));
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

engine::Quaternion CameraMover::ViewOfAnchor() const {
    Vector3 e = parentTrans->rotation().EulerAngles();
    const float pitch = engine::Mathf::DeltaAngle(0, e.x);  // negative: nose up
    if (pitch < 0) e.x = std::max(pitch * kWheeliePitchShare, -kMaxWheeliePitch);
    return engine::Quaternion::Euler(e);
}

void CameraMover::Push() {
    if (!cameraTrans || !headTrans) return;
    headTrans->SetPosition(cameraTrans->position());
    headTrans->SetRotation(cameraTrans->rotation());
    cameraTrans->SetParent(headTrans, true);
    if (!motorMover) return;
    // Flown rather than thrown free: a free body went through the vehicle the bike hit and
    // came to rest looking at the sky.
    if (headRigid) {
        headRigid->isKinematic = true;
        headRigid->velocity = {};
        headRigid->angularVelocity = {};
    }
    crashPoint_ = motorMover->GetPosition();
    crashStart_ = cameraTrans->position();
    crashSide_ = crashPoint_.x > 0 ? -1.0f : 1.0f;  // towards the middle of the road
    // The steering at the crash, and a little chance, choose which way the view tumbles.
    const float tilt = InputController::Instance()->tilt;
    crashTumble_ = (tilt != 0 ? (tilt > 0 ? 1.0f : -1.0f) : 1.0f) * (14 + 8 * engine::Random::value());
    crashTime_ = 0;
    flying_ = true;
}

// Thrown at once, slowing as it goes: up faster than back, so nothing just behind is flown
// through, and off the face of what the bike ran into within a few frames.
void CameraMover::FlyCrashCamera(float dt) {
    crashTime_ += dt;
    auto ease = [](float t) {
        t = 1 - Clamp01(t);
        return 1 - t * t * t;
    };
    const float up = ease(crashTime_ / 0.5f), away = ease(crashTime_ / 1.3f);
    const Vector3 target = crashPoint_ + Vector3(crashSide_ * kCrashSide, kCrashHeight, -kCrashBack);
    const Vector3 at{Lerp(crashStart_.x, target.x, away), Lerp(crashStart_.y, target.y, up),
                     Lerp(crashStart_.z, target.z, away)};
    // Looking down at the crash and what it ran into, just ahead of it.
    const Vector3 look = crashPoint_ + Vector3(0, 0.5f, 5) - at;
    const float yaw = std::atan2(look.x, look.z) * engine::kRad2Deg;
    const float pitch = -std::atan2(look.y, std::sqrt(look.x * look.x + look.z * look.z)) * engine::kRad2Deg;
    const float roll = crashTumble_ * std::exp(-2.5f * crashTime_) * std::sin(7 * crashTime_);
    headTrans->SetPosition(at);
    headTrans->SetRotation(engine::Quaternion::Euler(pitch, yaw, roll));
}

void CameraMover::Reset() {
    flying_ = false;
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
