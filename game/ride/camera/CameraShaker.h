#pragma once
#include "engine/core/Math.h"
#include "engine/render/Camera.h"
#include "game/common/SingleComponent.h"

namespace game {

// On the main camera: a continuous speed shake plus short bursts for hits and wheelie landings,
// applied to the camera's view matrix so the camera's transform is never moved. Keeps the sky
// camera turned with the main one.
class CameraShaker : public SingleComponent<CameraShaker> {
public:
    engine::Camera* skyCamera = nullptr;
    engine::Transform* skyCamTrans = nullptr;
    float targetShakeAmount = 0.1f, targetRotationAmount = 0.1f, targetSpeed = 10;
    float curShakeAmount = 0, curRotationAmount = 0, curSpeed = 0;
    float damping = 8;
    engine::Camera* cam = nullptr;
    engine::Transform* camTrans = nullptr;
    float mod1 = 0, mod2 = 0, mod3 = 0;
    float timer = 0;
    engine::Vector3 seed{};
    engine::Vector3 shakePosition{};
    engine::Quaternion shakeRotation = engine::Quaternion::Identity();

    void Awake() override;
    void LateUpdate() override;
    // The view from the camera's transform as it is now, with the current shake: the rig calls
    // it after placing the camera, so the view never lags a frame behind the bike.
    void ApplyView();

    // Every frame from the bike, with its km/h plus the braking term.
    void ShakeWithSpeed(float speed);
    // Border bounce and slow vehicle hit, with the bike's km/h.
    void CrashWithSpeed(float speed);
    // Wheelie landing, with the last pitch in degrees.
    void FallShake(float fallStrength);

private:
    // The sky camera turned with this one, and this frame's shake in the view.
    void Shake();
};

}  // namespace game
