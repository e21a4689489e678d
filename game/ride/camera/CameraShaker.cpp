#include "game/ride/camera/CameraShaker.h"

#include <cmath>

#include "engine/core/Random.h"
#include "engine/core/Time.h"
#include "engine/render/RenderSettings.h"
#include "game/ride/run/GameStateManager.h"

namespace game {

using engine::Mathf::Clamp01;
using engine::Mathf::Lerp;

void CameraShaker::Awake() {
    cam = GetComponent<engine::Camera>();
    camTrans = transform();
    if (skyCamera) skyCamTrans = skyCamera->transform();
}

void CameraShaker::ApplyView() {
    // Only drawing reads the view: unseen, it is left as it stands.
    if (!cam || !engine::RenderSettings::worldSeen) return;
    engine::Matrix4x4 shake = engine::Matrix4x4::TRS(-shakePosition, shakeRotation, {1, 1, -1});
    cam->SetWorldToCameraMatrix(shake * camTrans->localToWorldMatrix().InverseAffine());
}

void CameraShaker::LateUpdate() {
    if (!cam) return;
    const float dt = engine::Time::deltaTime();
    if (GameStateManager::gameState == GameState::Finished) targetShakeAmount = targetRotationAmount = 0;

    const float k = Clamp01(damping * dt);
    curShakeAmount = Lerp(curShakeAmount, targetShakeAmount, k);
    curRotationAmount = Lerp(curRotationAmount, targetRotationAmount, k);
    curSpeed = Lerp(curSpeed, targetSpeed, k);

    timer += dt * curSpeed;
    // The shake is only looked at; its clock and its draws go on unseen, so a seeded ride is the
    // same either way.
    if (engine::RenderSettings::worldSeen) Shake();

    if (timer > 2 * engine::kPi) {
        // New signs per axis each cycle; until the first one ends they are 0 and nothing shakes.
        timer = 0;
        seed = engine::Random::insideUnitSphere();
        mod1 = seed.x > 0.5f ? 1.0f : -1.0f;
        mod2 = seed.y > 0.5f ? 1.0f : -1.0f;
        mod3 = seed.z > 0.5f ? 1.0f : -1.0f;
    }
}

void CameraShaker::Shake() {
    if (skyCamera && !skyCamTrans) skyCamTrans = skyCamera->transform();
    if (skyCamera) {
        skyCamTrans->SetRotation(camTrans->rotation());
        skyCamera->fieldOfView = cam->fieldOfView;
    }
    const float s = std::sin(timer), c = std::cos(timer);
    shakePosition = engine::Vector3(mod1 * s, mod2 * c, mod3 * s) * curShakeAmount;
    shakeRotation = engine::Quaternion::Euler(engine::Vector3(mod1 * c, mod2 * s, mod3 * c) * curRotationAmount).Normalized();
    ApplyView();
}

void CameraShaker::ShakeWithSpeed(float speed) {
    targetRotationAmount = 0.02f;
    targetShakeAmount = speed * 5e-6f;
    targetSpeed = speed + 20;
}

void CameraShaker::CrashWithSpeed(float speed) {
    curRotationAmount = 0.2f;
    curShakeAmount = speed * 5e-4f;
    curSpeed = speed + 20;
}

void CameraShaker::FallShake(float fallStrength) {
    curRotationAmount = 0.1f;
    curShakeAmount = fallStrength * 5e-4f;
    curSpeed = fallStrength * 0.001f;
}

}  // namespace game
