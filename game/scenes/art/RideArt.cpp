#include "game/scenes/art/RideArt.h"

#include "engine/core/Collider.h"
#include "engine/render/Camera.h"
#include "engine/render/LensFlare.h"
#include "engine/render/Light.h"
#include "engine/render/RenderSettings.h"
#include "game/ride/camera/CameraShaker.h"
#include "game/ride/traffic/CrossroadDetector.h"
#include "game/ride/world/MapLoop.h"
#include "game/ride/world/MapLoopObject.h"
#include "game/ride/world/SceneObjectHolder.h"
#include "game/ride/world/StreetLights.h"
#include "game/scenes/art/ArtMaterials.h"

namespace game {

RideArt::Built RideArt::Build(engine::Scene& scene, const RoadLayout& layout, TimeOfDay timeOfDay) {
    Built b;
    // The fog's, the ambient light's and the sky's colours come with the ride's weather.
    engine::RenderSettings::fog = true;
    engine::RenderSettings::fogMode = engine::FogMode::ExponentialSquared;
    engine::RenderSettings::fogDensity = timeOfDay == TimeOfDay::Night ? 0.009f : 0.006f;
    ArtMaterials::LitWindows()->unlit = timeOfDay != TimeOfDay::Noon;  // the rooms' own light after dark

    // The bike sets the sun's intensity for the time of day when it starts.
    b.sun = engine::GameObject::Create("Directional light", &scene);
    b.sun->transform()->SetEulerAngles({50, -30, 0});
    b.sun->AddComponent<engine::Light>()->type = engine::LightType::Directional;

    b.skyCamera = engine::GameObject::Create("SkyCamera", &scene);
    auto* skyCam = b.skyCamera->AddComponent<engine::Camera>();
    skyCam->depth = -1;
    skyCam->cullingMask = 0;  // only its clear: the sky behind everything
    skyCam->clearFlags = engine::CameraClearFlags::Skybox;

    // The weather shows it where its sun stands, and hides it where there is none.
    b.lensFlare = engine::GameObject::Create("LensFlare", &scene);
    auto* flare = b.lensFlare->AddComponent<engine::LensFlare>();
    flare->color = {1, 0.93f, 0.78f, 1};
    flare->brightness = 0.6f;  // a glare, not a second sun
    engine::GameObject::Create("SceneObjectHolder", &scene)->AddComponentWith<SceneObjectHolder>([&](SceneObjectHolder& h) {
        h.skyCamera = b.skyCamera;
        h.directionalLight = b.sun;
        h.lensFlare = b.lensFlare;
    });

    b.mainCamera = engine::GameObject::Create("Main Camera", &scene);
    b.mainCamera->SetTag("MainCamera");
    auto* cam = b.mainCamera->AddComponent<engine::Camera>();
    cam->nearClipPlane = 0.05f;  // the cockpit is a hand's width from the eyes
    cam->farClipPlane = 600;
    cam->clearFlags = engine::CameraClearFlags::Depth;
    b.mainCamera->AddComponentWith<CameraShaker>([&](CameraShaker& s) { s.skyCamera = skyCam; });
    // The mirrors' picture: the road behind, from the rider's eyes, drawn into the mirror glass.
    engine::GameObject* rear = engine::GameObject::Create("RearViewCamera", &scene);
    rear->transform()->SetParent(b.mainCamera->transform(), false);
    rear->transform()->SetLocalPosition({0, 0.05f, -0.1f});
    rear->transform()->SetLocalRotation(engine::Quaternion::Euler(4, 180, 0));
    auto* rearCam = rear->AddComponent<engine::Camera>();
    rearCam->fieldOfView = 14;  // each mirror sees about 27 degrees across
    rearCam->nearClipPlane = 0.3f;
    rearCam->farClipPlane = 120;
    rearCam->depth = -2;
    rearCam->targetTexture = ArtMaterials::RearView();
    rearCam->frameInterval = 2;

    // Parked out of sight until a crash throws it; drifting and tumbling, never falling through the road.
    b.head = engine::GameObject::Create("Head", &scene);
    b.head->SetTag("Head");
    b.head->transform()->SetPosition({0, 5, -1000});
    auto* body = b.head->AddComponent<engine::Rigidbody>();
    body->mass = 60;
    body->drag = 1.2f;
    body->angularDrag = 1.5f;

    engine::GameObject* road = engine::GameObject::Create("Road", &scene);
    for (int i = 0; i < 2; ++i) {
        engine::GameObject* piece =
            RoadArt::Build(layout, road->transform(), "RoadPiece" + std::to_string(i), static_cast<unsigned>(i + 1));
        piece->transform()->SetLocalPosition({0, 0, layout.length * static_cast<float>(i)});
        // The traffic knows a crossroad by its trigger, which loops with the piece.
        for (float z : RoadArt::Crossings(layout))
            CrossroadDetector::Place(piece->transform(), {0, 2, z},
                                     {layout.rightBorder - layout.leftBorder + 2, 4, RoadArt::kCrossingWidth});
        b.roadPieces.push_back(piece);
    }
    road->AddComponentWith<StreetLights>([&](StreetLights& lights) {
        lights.night = timeOfDay != TimeOfDay::Noon;
        for (engine::GameObject* piece : b.roadPieces)
            for (engine::Light* lamp : piece->GetComponentsInChildren<engine::Light>()) lights.lamps.push_back(lamp);
    });
    engine::GameObject::Create("MapLoop", &scene)->AddComponentWith<MapLoop>([&](MapLoop& loop) {
        loop.terrainLeftBorder = layout.leftBorder;
        loop.terrainRightBorder = layout.rightBorder;
        for (engine::GameObject* piece : b.roadPieces)
            loop.stands.push_back(piece->AddComponentWith<MapLoopObject>(
                [&](MapLoopObject& o) { o.end = piece->transform()->Find("end"); }));
    });
    return b;
}

}  // namespace game
