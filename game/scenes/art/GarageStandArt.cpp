/*
 * Builds the garage scene from code: a room with two walls, a stand whose top is a separate object
 * so that it can turn, the lights and the camera. Static geometry is gathered into a few meshes,
 * split by material, because surfaces that glow need the lamp material and the rest take the bike
 * parts' one. Build also changes the global render settings, and hands back the objects and camera
 * positions that the menu moves later. The room is left open towards +x and +z, where the camera
 * stands.
 */
#include "game/scenes/art/GarageStandArt.h"

#include "engine/core/Scene.h"
#include "engine/render/Camera.h"
#include "engine/render/Light.h"
#include "engine/render/MeshBuilder.h"
#include "engine/render/RenderSettings.h"
#include "game/scenes/art/ArtMaterials.h"
#include "game/scenes/art/ArtObject.h"

namespace game {

using engine::Color;
using engine::MeshBuilder;
using engine::Vector3;

namespace {

constexpr Color kFloor{0.2f, 0.205f, 0.215f, 1};
constexpr Color kFloorLine{0.15f, 0.155f, 0.165f, 1};
constexpr Color kWall{0.24f, 0.25f, 0.27f, 1};
constexpr Color kWallPanel{0.2f, 0.21f, 0.23f, 1};
// Also colours the chest's drawer lines, the tyre hubs and the lines on the turntable, so a change
// here shows in all of them.
constexpr Color kStandBase{0.1f, 0.1f, 0.11f, 1};
constexpr Color kStandTop{0.3f, 0.31f, 0.33f, 1};
constexpr Color kGlowRing{0.2f, 0.75f, 1.0f, 1};
constexpr Color kStrip{0.95f, 0.96f, 1.0f, 1};
constexpr Color kShelf{0.32f, 0.22f, 0.12f, 1};
constexpr Color kTyre{0.07f, 0.07f, 0.075f, 1};
constexpr Color kToolRed{0.7f, 0.12f, 0.1f, 1};

// Floor and the two walls behind the stand, with panel seams, a tool chest and tyre stacks.
void BuildRoom(engine::Transform* root) {
    MeshBuilder room, lights;
    room.Box({0, -0.05f, -1}, {16, 0.1f, 16}, kFloor);
    // The floor's top is at y = 0 and the seams rise to 0.002, just enough not to flicker against
    // it. The z positions are shifted by −1 to follow the floor's centre.
    for (int i = -7; i <= 7; ++i) {
        room.Box({static_cast<float>(i), 0.001f, -1}, {0.02f, 0.002f, 16}, kFloorLine);
        room.Box({0, 0.001f, static_cast<float>(i) - 1}, {16, 0.002f, 0.02f}, kFloorLine);
    }
    room.Box({0, 2.5f, -4.6f}, {16, 5, 0.2f}, kWall);
    room.Box({-4.6f, 2.5f, -1}, {0.2f, 5, 16}, kWall);
    // The wall's face is at z = −4.5 and the panels stand 0.02 proud of it. Panels 1.9 wide every
    // 2 units leave seams of 0.1 where the wall shows through.
    for (int i = -3; i <= 3; ++i) room.Box({static_cast<float>(i) * 2, 1.6f, -4.49f}, {1.9f, 2.6f, 0.02f}, kWallPanel);
    for (int i = -3; i <= 2; ++i) room.Box({-4.49f, 1.6f, static_cast<float>(i) * 2}, {0.02f, 2.6f, 1.9f}, kWallPanel);
    // Light strips along the walls, lit by themselves.
    lights.Box({0, 3.2f, -4.48f}, {12, 0.05f, 0.02f}, kStrip);
    lights.Box({-4.48f, 3.2f, -1}, {0.02f, 0.05f, 10}, kStrip);
    lights.Box({0, 0.05f, -4.48f}, {12, 0.02f, 0.02f}, kGlowRing.Shaded(0.7f));
    // A tool chest in the corner and stacked tyres by the wall.
    room.Box({-3.6f, 0.55f, -3.7f}, {1.2f, 1.1f, 0.6f}, kToolRed);
    // Drawer lines at heights 0.2 to 1.0, starting at the chest's front face, z = −3.4, and
    // standing out by 0.02.
    for (int i = 0; i < 5; ++i)
        room.Box({-3.6f, 0.2f + 0.2f * static_cast<float>(i), -3.39f}, {1.1f, 0.015f, 0.02f}, kStandBase);
    room.Box({1.8f, 1.2f, -4.3f}, {2.4f, 0.05f, 0.35f}, kShelf);
    room.Box({1.8f, 1.9f, -4.3f}, {2.4f, 0.05f, 0.35f}, kShelf);
    for (int i = 0; i < 3; ++i) {
        // Tyres 0.28 high every 0.3 leave a gap of 0.02. The hub is 0.3 high, so it shows on the
        // top face and closes the gaps between tyres.
        room.Cylinder({3.6f, 0.16f + 0.3f * static_cast<float>(i), -3.6f}, 0.36f, 0.28f, 18, kTyre);
        room.Cylinder({3.6f, 0.16f + 0.3f * static_cast<float>(i), -3.6f}, 0.2f, 0.3f, 18, kStandBase);
    }
    ArtObject::MeshChild(root, "Room", room.Build("GarageRoom"), ArtMaterials::BikeParts());
    ArtObject::MeshChild(root, "RoomLights", lights.Build("GarageLights"), ArtMaterials::Lamp());
}

}  // namespace

GarageStand GarageStandArt::Build(engine::Scene& scene) {
    GarageStand stand;
    // These settings are global and stay in force after Build returns, so a scene shown afterwards
    // has to set its own fog and ambient light.
    engine::RenderSettings::fog = false;
    engine::RenderSettings::ambientLight = {0.42f, 0.43f, 0.47f, 1};

    engine::GameObject* root = engine::GameObject::Create("Garage", &scene);
    BuildRoom(root->transform());

    // The stand: a dark base with a glowing ring, and the top that turns.
    MeshBuilder base, ring;
    base.Cylinder({0, 0.05f, 0}, 1.35f, 0.1f, 40, kStandBase);
    // Only 0.03 wider than the base, so all that shows is a thin glowing rim around it.
    ring.Cylinder({0, 0.06f, 0}, 1.38f, 0.03f, 40, kGlowRing);
    ArtObject::MeshChild(root->transform(), "StandBase", base.Build("StandBase"), ArtMaterials::BikeParts());
    ArtObject::MeshChild(root->transform(), "StandRing", ring.Build("StandRing"), ArtMaterials::Lamp());
    engine::GameObject* top = ArtObject::Child(root->transform(), "Turntable", {0, 0.1f, 0});
    MeshBuilder plate;
    plate.Cylinder({0, 0.02f, 0}, 1.25f, 0.04f, 40, kStandTop);
    for (int i = 0; i < 8; ++i) {
        // Each bar crosses the full plate, so eight bars 22.5 degrees apart, from 0 to 157.5, make
        // sixteen evenly spaced spokes. The transform applies to what the builder adds next, which
        // is why the plate itself is added before it.
        plate.SetTransform(engine::Matrix4x4::TRS({}, engine::Quaternion::Euler(0, 22.5f * static_cast<float>(i), 0),
                                                  Vector3::One()));
        plate.Box({0, 0.041f, 0}, {2.4f, 0.002f, 0.03f}, kStandBase);
    }
    plate.ResetTransform();
    ArtObject::Show(top, plate.Build("TurntablePlate"), ArtMaterials::BikeParts());
    stand.turntable = top->transform();
    // Children of the root and not of the turntable, so they keep their place while the top turns.
    stand.frontPivot = ArtObject::Child(root->transform(), "FrontLensPivot", {0, 0.9f, 1.2f});
    stand.rearPivot = ArtObject::Child(root->transform(), "RearLensPivot", {0, 0.9f, -1.2f});

    engine::GameObject* sun = engine::GameObject::Create("Directional light", &scene);
    sun->transform()->SetEulerAngles({42, -120, 0});
    auto* light = sun->AddComponent<engine::Light>();
    light->type = engine::LightType::Directional;
    light->intensity = 0.9f;
    light->color = {1, 0.97f, 0.92f, 1};
    // Two spots from above pick the bike out of the room.
    const Vector3 spots[] = {{1.8f, 3.6f, 1.6f}, {-1.6f, 3.6f, -0.6f}};
    // Both spots are about 4 units or less from their aim point, well within the range of 8.
    for (const Vector3& at : spots) {
        engine::GameObject* s = ArtObject::Child(root->transform(), "StandSpot", at);
        s->transform()->LookAt({0, 0.4f, 0});
        auto* spot = s->AddComponent<engine::Light>();
        spot->type = engine::LightType::Spot;
        spot->spotAngle = 55;
        spot->range = 8;
        spot->intensity = 0.9f;
        spot->color = {0.85f, 0.92f, 1, 1};
    }

    stand.target = {0, 0.55f, 0};
    stand.normalPosition = {2.9f, 1.4f, 2.0f};
    const Vector3 ray = stand.normalPosition - stand.target;
    // All three on one line through the target, so the camera keeps its aim as it moves.
    stand.closePosition = stand.target + ray * 0.86f;
    // The usual view is about 3.6 units from the target; 0.86 and 1.18 of that put the close view
    // at about 3.1 and the far one at about 4.3.
    stand.farPosition = stand.target + ray * 1.18f;
    stand.camera = engine::GameObject::Create("GarageCamera", &scene);
    stand.camera->SetTag("MainCamera");
    auto* cam = stand.camera->AddComponent<engine::Camera>();
    cam->fieldOfView = 38;
    cam->nearClipPlane = 0.1f;
    cam->farClipPlane = 60;
    cam->clearFlags = engine::CameraClearFlags::SolidColor;
    cam->backgroundColor = {0.07f, 0.075f, 0.09f, 1};
    // The camera starts at the far view; moving it to the others is up to the caller.
    stand.camera->transform()->SetPosition(stand.farPosition);
    stand.camera->transform()->LookAt(stand.target);
    return stand;
}

}  // namespace game
