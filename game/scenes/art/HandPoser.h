#pragma once

#include "engine/core/Component.h"
#include "engine/render/Animator.h"

namespace game {

// Poses a gloved hand from its animator: the right hand twists the throttle while "throttle"
// is set and pulls the brake lever on "brake"; the left one pulls the clutch on
// "activateClutch". The fingers are the child "fingers".
class HandPoser : public engine::Component {
public:
    bool isRightHand = true;
    float twistAngle = -25;    // grip roll with the throttle open, degrees
    float squeezeAngle = 35;   // fingers on the lever, degrees
    float squeezeTime = 0.25f; // how long a lever pull lasts, seconds
    float poseRate = 18;       // easing per second

    void Start() override;
    void Update() override;

    float twist() const { return twist_; }
    float squeeze() const { return squeeze_; }

private:
    engine::Animator* animator_ = nullptr;
    engine::Transform* fingers_ = nullptr;
    float twist_ = 0, squeeze_ = 0, squeezeLeft_ = 0;
};

}  // namespace game
