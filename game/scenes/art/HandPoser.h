#pragma once

#include "engine/core/Component.h"
#include "engine/render/Animator.h"

namespace game {

// Poses a gloved hand from its animator: the right hand twists the throttle while "throttle"
// is set and pulls the brake lever on "brake"; the left one pulls the clutch on
// "activateClutch". The curling fingers are the child "fingers"; the lever is the handlebar's
// child "brakeLever" or "clutchLever" and swings back toward the grip with them.
class HandPoser : public engine::Component {
public:
    bool isRightHand = true;
    float restAngle = -30;     // the hand's roll about the grip at rest, the back turned to the rider
    float twistAngle = -25;    // grip roll with the throttle open, degrees
    float squeezeAngle = 35;   // fingers on the lever, degrees
    float leverAngle = 14;     // lever travel at a full pull, degrees
    float squeezeTime = 0.35f; // how long a lever pull lasts, seconds
    float poseRate = 18;       // easing per second

    void Start() override;
    void Update() override;

    float twist() const { return twist_; }
    float squeeze() const { return squeeze_; }

private:
    engine::Animator* animator_ = nullptr;
    engine::Transform* fingers_ = nullptr;
    engine::Transform* lever_ = nullptr;
    float twist_ = 0, squeeze_ = 0, squeezeLeft_ = 0;
};

}  // namespace game
