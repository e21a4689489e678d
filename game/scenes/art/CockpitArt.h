#pragma once

#include "engine/core/GameObject.h"
#include "engine/render/Animator.h"
#include "engine/render/Light.h"
#include "engine/render/TextMesh.h"

namespace game {

// Where the cockpit sits and its paint; the rest of the look is fixed.
struct CockpitSpec {
    engine::Vector3 head{0, 1.25f, -0.2f};  // the rider's eyes, in the bike's space
    engine::Color paint{0.1f, 0.1f, 0.12f, 1};
};

// The parts of the rider's view that the bike drives (instruments, hands, headlight).
struct CockpitParts {
    engine::GameObject* root = nullptr;
    engine::Transform* handlebar = nullptr;
    engine::Transform* speedNeedle = nullptr;
    engine::Transform* rpmNeedle = nullptr;
    float needleAngleAtZero = 135, needleAngleAtMax = -135;  // about the dial's z, degrees
    engine::TextMesh* speedText = nullptr;
    engine::TextMesh* rpmText = nullptr;
    engine::TextMesh* gearText = nullptr;
    engine::GameObject* leftHand = nullptr;
    engine::GameObject* rightHand = nullptr;
    engine::Animator* leftHandAnimator = nullptr;
    engine::Animator* rightHandAnimator = nullptr;
    engine::GameObject* headlight = nullptr;
};

// The rider's view of the bike: tank and fairing, handlebar with gloved hands, a speed and an
// rpm dial with needles, digital speed, rpm and gear read-outs, and the headlight.
class CockpitArt {
public:
    static CockpitParts Build(const CockpitSpec& cockpit, engine::Transform* bike);
};

}  // namespace game
