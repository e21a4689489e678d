#pragma once

#include <string>

#include "engine/core/GameObject.h"
#include "engine/render/Animator.h"
#include "engine/render/Light.h"
#include "engine/render/MeshBuilder.h"
#include "engine/render/Texture2D.h"
#include "engine/render/TextMesh.h"

namespace game {

// A dial's needle scale: the value at full deflection and the needle's angles (degrees about
// the dial's z) at zero and there.
struct DialScale {
    float max = 1;
    float angleAtZero = 135, angleAtMax = -135;
    float AngleOf(float value) const { return angleAtZero + (angleAtMax - angleAtZero) * value / max; }
};

// One bike's cockpit: where it sits, its colours and the scales its dials are printed with
// (the needles turn on the same scales).
struct CockpitStyle {
    engine::Vector3 head{0, 1.25f, -0.2f};  // the rider's eyes, in the bike's space
    engine::Color paint{0.1f, 0.1f, 0.12f, 1};  // tank and headlight cowl
    engine::TexturePtr decal;  // worn on the tank top, as on the garage's bike; null: plain paint
    engine::Color dialFace{0.05f, 0.05f, 0.06f, 1};
    engine::Color needle{1.0f, 0.35f, 0.05f, 1};
    engine::Color readout{0.6f, 0.95f, 1.0f, 1};  // digital speed, rpm and gear
    DialScale speedDial{360};  // km/h, or mph when `isMph`
    bool isMph = false;
    DialScale rpmDial{16000};
    float redlineRpm = 14000;  // the rpm dial is red from here to its end
};

// The parts of the rider's view that the bike drives (instruments, hands, headlight).
struct CockpitParts {
    engine::GameObject* root = nullptr;
    engine::Transform* handlebar = nullptr;
    engine::Transform* speedNeedle = nullptr;
    engine::Transform* rpmNeedle = nullptr;
    engine::TextMesh* speedText = nullptr;
    engine::TextMesh* rpmText = nullptr;
    engine::TextMesh* gearText = nullptr;
    engine::GameObject* leftHand = nullptr;
    engine::GameObject* rightHand = nullptr;
    engine::Animator* leftHandAnimator = nullptr;
    engine::Animator* rightHandAnimator = nullptr;
    engine::GameObject* headlight = nullptr;
};

// The rider's view of the bike, low-poly and flat-shaded: tank top, headlight cowl with a tinted
// screen, tubular handlebar on its clamp with grips, levers and mirrors, fork tubes, gloved hands,
// a speed and an rpm dial with printed scales and needles, and digital speed, rpm and gear.
class CockpitArt {
public:
    static CockpitParts Build(const CockpitStyle& style, engine::Transform* bike);

    // The step between the numbers printed on a dial that ends at `max` (at most ten steps).
    static float ScaleStep(float max);

private:
    static void BuildBody(const CockpitStyle& style, engine::Transform* root);
    static engine::Transform* BuildHandlebar(engine::Transform* root);
    static engine::GameObject* BuildHand(engine::Transform* handlebar, const char* name, float side,
                                         engine::Animator*& animator);
    static void BuildCluster(const CockpitStyle& style, engine::Transform* root, CockpitParts& parts);
    // `unit` divides the printed numbers (rpm in thousands); red from `redFrom` on, if below max.
    static engine::Transform* BuildDial(const CockpitStyle& style, engine::Transform* parent, const char* name,
                                        engine::Vector3 at, const DialScale& scale, float unit, float redFrom);
    static engine::TextMesh* Text(engine::Transform* parent, const std::string& name, engine::Vector3 at, float size,
                                  const std::string& text, engine::Color color);
};

}  // namespace game
