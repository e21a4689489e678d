#pragma once
#include "engine/core/Collider.h"
#include "engine/render/MeshRenderer.h"
#include "game/ride/run/RideFixture.h"
#include "game/ride/traffic/TrafficMover.h"
#include "game/ride/world/MapLoop.h"

namespace game::testing {

inline constexpr float kKmh = 0.4f;  // internal speed units per km/h

// A started ride past its countdown, on a road with borders at x = -6 and +6, the bike with a
// visible body.
class BikeTest : public RideTest {
protected:
    static constexpr float kBorder = 6;

    void SetUp() override {
        RideTest::SetUp();
        PlayerStats::lifetimeCrashes = 0;
        road = engine::GameObject::Create("MapLoop")->AddComponent<MapLoop>();
        road->terrainLeftBorder = -kBorder;
        road->terrainRightBorder = kBorder;
        StartRide();
        EndCountdown();
        body = engine::GameObject::Create("Body", bike->transform())->AddComponent<engine::MeshRenderer>();
    }

    // Puts the bike at (x, 0, z) as its own motion would, so the next frame starts there.
    void PlaceBike(float x, float z = 0) {
        bike->transform()->SetPosition({x, 0, z});
        bike->lastLocalPos = bike->transform()->localPosition();
    }

    // A same-direction (or oncoming) vehicle with its origin at (x, z).
    TrafficMover* Vehicle(float x, float z, float kmh, bool oncoming = false) {
        engine::GameObject* go = engine::GameObject::Create("Car");
        go->SetTag("TrafficVehicle");
        auto* tm = go->AddComponent<TrafficMover>();
        tm->isOnOppositeLane = oncoming;
        tm->curSpeed = kmh * kKmh;
        tm->isActive = true;
        go->transform()->SetPosition({x, 0, z});
        vehicleVolume = go->AddComponent<engine::Collider>();
        vehicleVolume->size = {2 * tm->halfWidth, 2, 2 * tm->frontLength};
        vehicleVolume->center = {0, 1, 0};
        return tm;
    }
    void Touch(TrafficMover* tm) { bike->OnTriggerEnter(tm->GetComponent<engine::Collider>()); }

    MapLoop* road = nullptr;
    engine::MeshRenderer* body = nullptr;
    engine::Collider* vehicleVolume = nullptr;
};

}  // namespace game::testing
