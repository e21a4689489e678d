/*
 * Builds whole ride scenes through RideArt::Build and checks that they hold what the ride code
 * looks for. Each test registers a scene whose builder stores the returned handles in a local
 * variable, loads it, runs one frame and only then inspects the objects. The desert case covers
 * the camera rig, sun, head and joined road pieces, and the city case covers the crossroad
 * triggers.
 */
#include <gtest/gtest.h>

#include "engine/core/Collider.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/SceneManager.h"
#include "engine/render/Camera.h"
#include "game/ride/camera/CameraShaker.h"
#include "game/ride/traffic/CrossroadDetector.h"
#include "game/ride/world/MapLoop.h"
#include "game/ride/world/MapLoopObject.h"
#include "game/scenes/art/RideArt.h"

namespace {

using engine::GameObject;
using game::Location;
using game::RideArt;
using game::RoadLayout;
using game::TimeOfDay;

TEST(RideArt, BuildsTheCameraRigSunHeadAndTwoRoadPiecesEndToEnd) {
    engine::Engine engine;
    RideArt::Built built;
    engine::SceneManager::Register("ArtRide", [&](engine::Scene& scene) {
        // Lane centres lie one lane width apart (4.44276 - 1.48092 = 2.96184). The border checks
        // below rest on this: the outermost centre plus half a lane is 4.44276 + 1.48092 =
        // 5.92368.
        RoadLayout l = RoadLayout::Around({1.48092f, 4.44276f}, {-1.48092f, -4.44276f}, 2.96184f, Location::Desert, 150);
        // The builder captures built by reference, so built must outlive the load and its pointers
        // mean nothing before the builder has run.
        built = RideArt::Build(scene, l, TimeOfDay::Night);
    });
    engine::SceneManager::LoadScene("ArtRide");
    engine.Frame(1.0f / 60);

    // What the bike and the camera rig look up by name, tag and type.
    EXPECT_EQ(engine::Camera::main(), built.mainCamera->GetComponent<engine::Camera>());
    EXPECT_EQ(game::CameraShaker::Instance(), built.mainCamera->GetComponent<game::CameraShaker>());
    EXPECT_EQ(game::CameraShaker::Instance()->skyCamera, built.skyCamera->GetComponent<engine::Camera>());
    EXPECT_EQ(GameObject::Find("Directional light"), built.sun);
    EXPECT_EQ(GameObject::FindWithTag("Head"), built.head);
    ASSERT_NE(built.head->GetComponent<engine::Rigidbody>(), nullptr);

    // The second piece starts where the first one ends.
    ASSERT_EQ(built.roadPieces.size(), 2u);
    engine::Transform* end0 = built.roadPieces[0]->transform()->Find("end");
    ASSERT_NE(end0, nullptr);
    EXPECT_EQ(end0->position(), built.roadPieces[1]->transform()->position());
    // Two pieces of 150 each, laid from the origin, so the far end is at 300.
    EXPECT_EQ(built.roadPieces[1]->transform()->Find("end")->position(), engine::Vector3(0, 0, 300));
    // The pieces are the road loop's, and its borders are the painted road edges.
    game::MapLoop* loop = game::MapLoop::Instance();
    ASSERT_EQ(loop->stands.size(), 2u);
    EXPECT_EQ(loop->stands[0]->GetEndZ(), 150);
    EXPECT_NEAR(loop->TerrainLeftBorder(), -5.92368f, 1e-4f);
    EXPECT_NEAR(loop->TerrainRightBorder(), 5.92368f, 1e-4f);
}

TEST(RideArt, CityPiecesCarryACrossroadTriggerOverTheirCrossStreet) {
    engine::Engine engine;
    RideArt::Built built;
    RoadLayout l = RoadLayout::Around({1.48092f}, {-1.48092f}, 2.96184f, Location::City, 200);
    engine::SceneManager::Register("ArtCity", [&](engine::Scene& scene) { built = RideArt::Build(scene, l, TimeOfDay::Noon); });
    engine::SceneManager::LoadScene("ArtCity");
    engine.Frame(1.0f / 60);
    for (GameObject* piece : built.roadPieces) {
        auto detectors = piece->GetComponentsInChildren<game::CrossroadDetector>();
        // Exactly one detector per piece; the assertion also guards the [0] accesses below.
        ASSERT_EQ(detectors.size(), 1u);
        auto* box = detectors[0]->GetComponent<engine::Collider>();
        ASSERT_NE(box, nullptr);
        // The local z is compared, so the same crossing offset holds for both pieces wherever they
        // stand along the road.
        EXPECT_FLOAT_EQ(detectors[0]->transform()->localPosition().z, game::RoadArt::Crossings(l)[0]);
        EXPECT_GT(box->size.x, l.rightBorder - l.leftBorder);  // spans the whole road
    }
}

}  // namespace
