/*
 * Turns animator flags and triggers into eased rotations of a hand, its fingers and its lever.
 * Start looks the parts up once; Update moves each angle towards its target.
 */
#include "game/scenes/art/HandPoser.h"

#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/render/RenderSettings.h"

namespace game {

void HandPoser::Start() {
    animator_ = GetComponent<engine::Animator>();
    fingers_ = transform()->Find("fingers");
    if (engine::Transform* bar = transform()->parent()) lever_ = bar->Find(isRightHand ? "brakeLever" : "clutchLever");
}

void HandPoser::Update() {
    // While the world is not seen, the pose and timer freeze and triggers are left unconsumed.
    if (!animator_ || !engine::RenderSettings::worldSeen) return;
    static const int throttle = engine::Animator::StringToHash("throttle");
    static const int brake = engine::Animator::StringToHash("brake");
    static const int clutch = engine::Animator::StringToHash("activateClutch");
    const float dt = engine::Time::deltaTime();
    // A new trigger restarts the pull instead of adding to it.
    if (animator_->ConsumeTrigger(isRightHand ? brake : clutch)) squeezeLeft_ = squeezeTime;
    squeezeLeft_ = squeezeLeft_ > dt ? squeezeLeft_ - dt : 0;

    // At 0.02 s a frame k is 0.36, so the fingers go 0, 12.6, 20.7 degrees towards 35.
    const float k = engine::Mathf::Clamp01(poseRate * dt);
    twist_ = engine::Mathf::Lerp(twist_, isRightHand && animator_->GetBool(throttle) ? twistAngle : 0, k);
    squeeze_ = engine::Mathf::Lerp(squeeze_, squeezeLeft_ > 0 ? squeezeAngle : 0, k);
    transform()->SetLocalEulerAngles({restAngle + twist_, 0, 0});
    if (fingers_) fingers_->SetLocalEulerAngles({squeeze_, 0, 0});
    // The brake lever reaches toward +x and the clutch lever toward −x: each swings back by its own sign.
    if (lever_ && squeezeAngle != 0)
        lever_->SetLocalEulerAngles({0, (isRightHand ? 1.0f : -1.0f) * leverAngle * squeeze_ / squeezeAngle, 0});
}

}  // namespace game
