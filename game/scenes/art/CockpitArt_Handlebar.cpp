#include "game/scenes/art/ArtMaterials.h"
#include "game/scenes/art/ArtObject.h"
#include "game/scenes/art/CockpitArt.h"
#include "game/scenes/art/HandPoser.h"

namespace game {

using engine::Color;
using engine::Matrix4x4;
using engine::MeshBuilder;
using engine::Quaternion;
using engine::Vector3;

namespace {

constexpr Color kChrome{0.72f, 0.73f, 0.76f, 1};
constexpr Color kAlloy{0.5f, 0.51f, 0.55f, 1};
constexpr Color kBlack{0.09f, 0.09f, 0.1f, 1};
constexpr Color kRubber{0.05f, 0.05f, 0.05f, 1};
constexpr Color kSleeve{0.16f, 0.17f, 0.2f, 1};
// The glove material gives the colour; these only shade its parts.
constexpr Color kGlove{0.95f, 0.95f, 0.95f, 1};
constexpr Color kGloveSeam{0.8f, 0.8f, 0.8f, 1};
constexpr Color kArmour{0.5f, 0.5f, 0.5f, 1};

// The steering pivot on the top yoke, in the cockpit's space; the rest is relative to it.
constexpr Vector3 kPivot{0, -0.26f, 0.56f};
constexpr float kGripX = 0.225f, kGripY = 0.05f, kGripZ = -0.09f;
constexpr float kGripIn = 0.16f, kGripOut = 0.29f, kGripRadius = 0.017f;

// A box turned by `pitch`, `yaw` about its own centre.
void TurnedBox(MeshBuilder& b, Vector3 centre, Vector3 size, float pitch, float yaw, Color c) {
    b.SetTransform(Matrix4x4::TRS(centre, Quaternion::Euler(pitch, yaw, 0), Vector3::One()));
    b.Box({}, size, c);
    b.ResetTransform();
}

// A tapered block turned by `pitch`, `yaw` about its own centre: a hand narrowing to the wrist, a
// cuff flaring toward the sleeve.
void TaperedBox(MeshBuilder& b, Vector3 centre, engine::Vector2 front, engine::Vector2 back, float depth, float pitch,
                float yaw, Color c) {
    b.SetTransform(Matrix4x4::TRS(centre, Quaternion::Euler(pitch, yaw, 0), Vector3::One()));
    b.TaperedBox({}, front, back, depth, c);
    b.ResetTransform();
}

// A lever finger from the knuckle line at `x`: out over the lever, the tip hooked in front of it.
void Finger(MeshBuilder& b, float x, Color c) {
    TurnedBox(b, {x, -0.014f, 0.022f}, {0.019f, 0.017f, 0.052f}, 32, 0, c);
    TurnedBox(b, {x, -0.037f, 0.049f}, {0.018f, 0.022f, 0.014f}, 0, 0, c);
}

void Mirror(MeshBuilder& frame, MeshBuilder& glass, float side) {
    const Vector3 head{side * 0.31f, 0.14f, 0.0f};
    frame.Tube({side * 0.2f, 0.062f, -0.095f}, head + Vector3{-side * 0.03f, -0.018f, 0.006f}, 0.006f, 6, kBlack);
    const Quaternion facing = Quaternion::Euler(0, side * -12, 0);
    frame.SetTransform(Matrix4x4::TRS(head, facing, Vector3::One()));
    frame.Box({0, 0, 0.004f}, {0.08f, 0.042f, 0.016f}, kBlack);
    frame.ResetTransform();
    // The glass shows its half of the rear view (RearViewMirror), turned round as a mirror turns
    // it: the road straight behind at its inner edge, the rider's own side at its outer edge.
    glass.SetTransform(Matrix4x4::TRS(head, facing, Vector3::One()));
    constexpr float w = 0.034f, h = 0.016f, z = -0.0045f;
    const float outer = side < 0 ? 1.0f : 0.0f;  // the rear view's left half is the rider's right
    glass.Quad({-w, -h, z}, {-w, h, z}, {w, h, z}, {w, -h, z}, Color::White(),
               side < 0 ? std::array<engine::Vector2, 4>{{{outer, 0}, {outer, 1}, {0.5f, 1}, {0.5f, 0}}}
                        : std::array<engine::Vector2, 4>{{{0.5f, 0}, {0.5f, 1}, {outer, 1}, {outer, 0}}});
    glass.ResetTransform();
}

}  // namespace

engine::Transform* CockpitArt::BuildHandlebar(engine::Transform* root) {
    engine::GameObject* bar = ArtObject::Child(root, "handlebar", kPivot);
    MeshBuilder mesh, glass;
    // Top yoke with the steering stem nut and the fork tubes through it, raked down out of view.
    mesh.Box({0, -0.012f, 0.01f}, {0.25f, 0.02f, 0.08f}, kAlloy.Shaded(0.55f));
    mesh.Tube({0, 0, 0.01f}, {0, 0.012f, 0.01f}, 0.02f, 8, kChrome);
    for (float side : {-1.0f, 1.0f}) {
        mesh.Tube({side * 0.105f, 0.012f, 0.02f}, {side * 0.105f, -0.5f, 0.2f}, 0.024f, 10, kChrome);
        mesh.Tube({side * 0.105f, 0.0f, 0.02f}, {side * 0.105f, 0.016f, 0.02f}, 0.019f, 6, kAlloy);
    }
    // Tubular bar on two clamps, bending back to the grips.
    const Vector3 clampL{-0.065f, 0.015f, -0.03f}, clampR{0.065f, 0.015f, -0.03f};
    mesh.Tube(clampL, clampR, 0.011f, 8, kBlack);
    for (float side : {-1.0f, 1.0f}) {
        const Vector3 clamp{side * 0.065f, 0.015f, -0.03f};
        mesh.Box(clamp + Vector3{0, -0.004f, 0}, {0.032f, 0.03f, 0.034f}, kAlloy);
        mesh.Tube(clamp, {side * kGripIn, kGripY, kGripZ}, 0.011f, 8, kBlack);
        mesh.Tube({side * kGripIn, kGripY, kGripZ}, {side * kGripOut, kGripY, kGripZ}, kGripRadius, 12, kRubber);
        mesh.Tube({side * kGripOut, kGripY, kGripZ}, {side * (kGripOut + 0.016f), kGripY, kGripZ}, 0.014f, 8, kChrome);
        // Lever perch, kept low so the dials' lower edges stay in sight.
        mesh.Box({side * 0.148f, kGripY + 0.004f, kGripZ + 0.006f}, {0.024f, 0.022f, 0.028f}, kBlack.Shaded(1.4f));
        Mirror(mesh, glass, side);

        // The lever pivots on the perch and reaches out in front of the grip.
        engine::GameObject* lever = ArtObject::Child(bar->transform(), side > 0 ? "brakeLever" : "clutchLever",
                                                     {side * 0.15f, kGripY, kGripZ + 0.025f});
        MeshBuilder l;
        l.Tube({}, {side * 0.028f, 0, 0.02f}, 0.006f, 6, kChrome);
        l.Tube({side * 0.028f, 0, 0.02f}, {side * 0.15f, -0.004f, 0.022f}, 0.0055f, 6, kChrome);
        ArtObject::Show(lever, l.Build(side > 0 ? "BrakeLever" : "ClutchLever"), ArtMaterials::Cockpit());

        // The jacket sleeve reaches back from the wrist, below the view's edge.
        MeshBuilder sleeve;
        TurnedBox(sleeve, {side * (kGripX + 0.05f), kGripY - 0.06f, kGripZ - 0.19f}, {0.08f, 0.07f, 0.17f}, -24,
                  side * -20, kSleeve);
        ArtObject::MeshChild(bar->transform(), side > 0 ? "rightSleeve" : "leftSleeve", sleeve.Build("Sleeve"),
                             ArtMaterials::Cockpit());
    }
    ArtObject::Show(bar, mesh.Build("Handlebar"), ArtMaterials::Cockpit());
    ArtObject::MeshChild(bar->transform(), "mirrorGlass", glass.Build("MirrorGlass"), ArtMaterials::MirrorGlass());
    return bar->transform();
}

engine::GameObject* CockpitArt::BuildHand(engine::Transform* handlebar, const char* name, float side,
                                          engine::Animator*& animator) {
    // The hand's origin is on the grip's axis, so a throttle twist rolls it about the grip.
    engine::GameObject* hand = ArtObject::Child(handlebar, name, {side * kGripX, kGripY, kGripZ});
    MeshBuilder palm, fingers;
    // Back of the hand behind the grip's top, knuckle armour on the knuckle line, a short cuff.
    TaperedBox(palm, {0, 0.026f, -0.036f}, {0.086f, 0.022f}, {0.066f, 0.03f}, 0.072f, 10, 0, kGlove);
    TurnedBox(palm, {0, 0.03f, -0.006f}, {0.078f, 0.01f, 0.02f}, 0, 0, kArmour);
    TaperedBox(palm, {side * 0.006f, 0.02f, -0.09f}, {0.066f, 0.036f}, {0.084f, 0.05f}, 0.045f, -4, side * -12,
               kGloveSeam);
    // Ring and little finger stay wrapped round the grip, over the front and under it.
    for (int i = 0; i < 2; ++i) {
        const float x = side * (0.013f + 0.021f * static_cast<float>(i));
        const Color c = i == 0 ? kGlove : kGloveSeam;
        TurnedBox(palm, {x, 0.022f, 0.014f}, {0.019f, 0.016f, 0.032f}, 25, 0, c);
        TurnedBox(palm, {x, -0.002f, 0.028f - 0.002f * static_cast<float>(i)}, {0.018f, 0.028f, 0.016f}, 0, 0, c);
        TurnedBox(palm, {x, -0.022f, 0.014f}, {0.017f, 0.012f, 0.022f}, -30, 0, c);
    }
    // The thumb wraps under the grip from the inside.
    TurnedBox(palm, {-side * 0.05f, 0.012f, -0.03f}, {0.022f, 0.022f, 0.045f}, 10, side * 14, kGloveSeam);
    TurnedBox(palm, {-side * 0.05f, -0.01f, 0.0f}, {0.019f, 0.019f, 0.032f}, -25, side * 8, kGlove);
    // Index and middle finger reach out to the lever; they curl about the knuckles to pull it.
    Finger(fingers, -side * 0.031f, kGloveSeam);
    Finger(fingers, -side * 0.01f, kGlove);
    ArtObject::Show(hand, palm.Build(std::string(name) + "Palm"), ArtMaterials::Glove());
    ArtObject::MeshChild(hand->transform(), "fingers", fingers.Build(std::string(name) + "Fingers"),
                         ArtMaterials::Glove(), {0, 0.03f, 0.006f});
    animator = hand->AddComponent<engine::Animator>();
    hand->AddComponentWith<HandPoser>([&](HandPoser& p) { p.isRightHand = side > 0; });
    return hand;
}

}  // namespace game
