#include "game/scenes/art/CockpitArt.h"

#include <cmath>

#include "engine/render/MeshBuilder.h"
#include "game/scenes/art/ArtMaterials.h"
#include "game/scenes/art/ArtObject.h"
#include "game/scenes/art/HandPoser.h"

namespace game {

using engine::Color;
using engine::Matrix4x4;
using engine::MeshBuilder;
using engine::Quaternion;
using engine::Vector3;

namespace {

constexpr Color kChrome{0.75f, 0.76f, 0.78f, 1};
constexpr Color kRubber{0.08f, 0.08f, 0.08f, 1};
constexpr Color kDialFace{0.05f, 0.05f, 0.06f, 1};
constexpr Color kTick{0.9f, 0.9f, 0.9f, 1};
constexpr Color kRedline{0.9f, 0.15f, 0.1f, 1};
constexpr Color kNeedle{1.0f, 0.35f, 0.05f, 1};
constexpr Color kGlove{1, 1, 1, 1};  // the rider's glove material gives the colour
constexpr float kDialRadius = 0.065f;
constexpr float kGripX = 0.34f, kGripRise = 0.07f;
// Dials lean back toward the rider.
constexpr float kDialTilt = -25;

// A cylinder lying along x (handlebar, grips).
void BarX(MeshBuilder& b, Vector3 centre, float radius, float length, Color c) {
    b.SetTransform(Matrix4x4::TRS(centre, Quaternion::Euler(0, 0, 90), Vector3::One()));
    b.Cylinder({}, radius, length, 10, c);
    b.ResetTransform();
}

engine::Transform* Dial(engine::Transform* parent, const char* name, Vector3 at, float angleAtZero, float angleAtMax,
                        float redlineFrom) {
    engine::GameObject* dial = ArtObject::Child(parent, name, at);
    dial->transform()->SetLocalEulerAngles({kDialTilt, 0, 0});
    MeshBuilder face;
    // The face is a disc facing the rider (−z); ticks stand just in front of it.
    face.SetTransform(Matrix4x4::TRS({0, 0, 0.004f}, Quaternion::Euler(90, 0, 0), Vector3::One()));
    face.Cylinder({}, kDialRadius, 0.008f, 20, kDialFace);
    face.Cylinder({}, kDialRadius + 0.006f, 0.006f, 20, kChrome);
    face.ResetTransform();
    for (int i = 0; i <= 10; ++i) {
        float f = static_cast<float>(i) / 10;
        float a = (angleAtZero + (angleAtMax - angleAtZero) * f) * engine::kDeg2Rad;
        // Angle 0 points up; positive turns toward −x, as the needle's rotation about z does.
        Vector3 dir{-std::sin(a), std::cos(a), 0};
        face.SetTransform(Matrix4x4::TRS(dir * (kDialRadius * 0.82f) + Vector3(0, 0, -0.002f),
                                         Quaternion::Euler(0, 0, a * engine::kRad2Deg), Vector3::One()));
        face.Box({}, {0.004f, 0.014f, 0.002f}, f >= redlineFrom ? kRedline : kTick);
    }
    face.ResetTransform();
    ArtObject::Show(dial, face.Build(std::string(name) + "Face"), ArtMaterials::Cockpit());

    MeshBuilder needle;
    needle.Box({0, kDialRadius * 0.4f, 0}, {0.005f, kDialRadius * 0.9f, 0.002f}, kNeedle);
    needle.Box({0, 0, 0}, {0.012f, 0.012f, 0.003f}, kChrome);
    engine::GameObject* n =
        ArtObject::MeshChild(dial->transform(), "needle", needle.Build("Needle"), ArtMaterials::Lamp(), {0, 0, -0.006f});
    n->transform()->SetLocalEulerAngles({0, 0, angleAtZero});
    return n->transform();
}

engine::TextMesh* Readout(engine::Transform* parent, const char* name, Vector3 at, float size, const char* initial) {
    engine::GameObject* g = ArtObject::Child(parent, name, at);
    g->transform()->SetLocalEulerAngles({kDialTilt, 0, 0});
    auto* t = g->AddComponent<engine::TextMesh>();
    t->text = initial;
    t->characterSize = size;
    t->color = {0.6f, 0.95f, 1.0f, 1};
    return t;
}

engine::GameObject* Hand(engine::Transform* handlebar, const char* name, float side, engine::Animator*& animator) {
    engine::GameObject* hand = ArtObject::Child(handlebar, name, {side * kGripX, kGripRise, 0});
    MeshBuilder palm, fingers;
    palm.Box({0, 0.035f, -0.01f}, {0.1f, 0.05f, 0.1f}, kGlove);
    palm.Box({-side * 0.055f, 0.02f, 0.02f}, {0.03f, 0.03f, 0.07f}, kGlove);  // thumb
    palm.Box({0, 0.03f, -0.1f}, {0.08f, 0.06f, 0.1f}, kGlove);                 // cuff
    fingers.Box({0, 0.01f, 0.05f}, {0.095f, 0.03f, 0.04f}, kGlove);
    fingers.Box({0, -0.02f, 0.06f}, {0.095f, 0.04f, 0.025f}, kGlove);
    ArtObject::Show(hand, palm.Build(std::string(name) + "Palm"), ArtMaterials::Glove());
    ArtObject::MeshChild(hand->transform(), "fingers", fingers.Build(std::string(name) + "Fingers"),
                         ArtMaterials::Glove());
    animator = hand->AddComponent<engine::Animator>();
    hand->AddComponentWith<HandPoser>([&](HandPoser& p) { p.isRightHand = side > 0; });
    return hand;
}

}  // namespace

CockpitParts CockpitArt::Build(const CockpitSpec& cockpit, engine::Transform* bike) {
    CockpitParts parts;
    parts.root = ArtObject::Child(bike, "Cockpit", cockpit.head);
    engine::Transform* root = parts.root->transform();

    MeshBuilder body, screen;
    body.Box({0, -0.62f, 0.2f}, {0.36f, 0.26f, 0.5f}, cockpit.paint);     // tank
    body.Box({0, -0.335f, 0.56f}, {0.5f, 0.16f, 0.1f}, cockpit.paint);     // fairing under the dials
    body.Box({0, -0.4f, 0.44f}, {0.1f, 0.1f, 0.08f}, kChrome);         // steering head
    screen.Box({0, -0.16f, 0.56f}, {0.3f, 0.05f, 0.01f}, {0.15f, 0.2f, 0.25f, 0.35f});
    ArtObject::MeshChild(root, "body", body.Build("CockpitBody"), ArtMaterials::Cockpit());
    ArtObject::MeshChild(root, "windscreen", screen.Build("Windscreen"), ArtMaterials::Visor());

    // The bar itself stays below the view; risers lift the grips and hands into its corners.
    engine::GameObject* bar = ArtObject::Child(root, "handlebar", {0, -0.31f, 0.42f});
    MeshBuilder barMesh;
    BarX(barMesh, {}, 0.014f, 2 * kGripX - 0.12f, kRubber);
    for (float side : {-1.0f, 1.0f}) {
        barMesh.Box({side * (kGripX - 0.07f), kGripRise / 2, 0}, {0.025f, kGripRise + 0.02f, 0.025f}, kChrome);
        BarX(barMesh, {side * kGripX, kGripRise, 0}, 0.022f, 0.12f, kRubber);
        barMesh.Box({side * (kGripX - 0.03f), kGripRise, 0.07f}, {0.1f, 0.008f, 0.016f}, kChrome);  // clutch, brake lever
    }
    ArtObject::Show(bar, barMesh.Build("Handlebar"), ArtMaterials::Cockpit());
    parts.handlebar = bar->transform();
    parts.leftHand = Hand(parts.handlebar, "leftHand", -1, parts.leftHandAnimator);
    parts.rightHand = Hand(parts.handlebar, "rightHand", 1, parts.rightHandAnimator);

    parts.speedNeedle = Dial(root, "speedDial", {-0.085f, -0.222f, 0.5f}, parts.needleAngleAtZero,
                             parts.needleAngleAtMax, 2.0f);
    parts.rpmNeedle = Dial(root, "rpmDial", {0.085f, -0.222f, 0.5f}, parts.needleAngleAtZero, parts.needleAngleAtMax,
                           0.8f);
    parts.speedText = Readout(root, "speedText", {-0.085f, -0.244f, 0.492f}, 0.018f, "0");
    parts.rpmText = Readout(root, "rpmText", {0.085f, -0.244f, 0.492f}, 0.014f, "0");
    parts.gearText = Readout(root, "gearText", {0, -0.212f, 0.5f}, 0.03f, "1");

    parts.headlight = ArtObject::Child(root, "headlight", {0, -0.5f, 0.8f});
    parts.headlight->transform()->SetLocalEulerAngles({18, 0, 0});
    auto* light = parts.headlight->AddComponent<engine::Light>();
    light->type = engine::LightType::Spot;
    light->color = {1.0f, 0.96f, 0.85f, 1};
    return parts;
}

}  // namespace game
