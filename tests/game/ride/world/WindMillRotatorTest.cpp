/*
 * Runs a rotor through engine frames and measures how far it turned and about which axis, then
 * builds road pieces to see which scenery has such a rotor.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "game/ride/world/WindMillRotator.h"
#include "game/scenes/art/ArtLibrary.h"

namespace game {
namespace {

TEST(WindMillRotator, TurnsItsRotorAboutTheAxle150DegreesASecond) {
    engine::Engine world;
    engine::GameObject* rotor = engine::GameObject::Create("rotor");
    rotor->transform()->SetLocalEulerAngles({90, 0, 0});  // axle along the road
    rotor->AddComponent<WindMillRotator>();
    world.Frame(0.01f);  // started, and turned a first frame
    // Both directions are taken after the first frame, so the angle measured below covers just the
    // ten frames that follow.
    const engine::Vector3 axle = rotor->transform()->up(), blade = rotor->transform()->right();
    world.RunFrames(10, 0.02f);
    EXPECT_NEAR((rotor->transform()->up() - axle).Magnitude(), 0, 1e-4f);
    // Rounding can push the dot product of two unit vectors just past 1, where acos gives NaN,
    // hence the clamp.
    const float turned = std::acos(std::clamp(engine::Vector3::Dot(rotor->transform()->right(), blade), -1.0f, 1.0f));
    // Ten frames of 0.02 s make 0.2 s, so 30 degrees are expected; 57.29578 converts radians to
    // degrees.
    EXPECT_NEAR(turned * 57.29578f, 150 * 0.2f, 0.1f);
}

TEST(WindMillRotator, HighwayScenerySpinsAWindmill) {
    engine::Engine world;
    RoadLayout l = RoadLayout::Around({1.48092f}, {-1.48092f}, 2.96184f, Location::Highway, 150);
    engine::GameObject* piece = ArtLibrary::BuildRoadPiece(l, nullptr);
    EXPECT_EQ(piece->GetComponentsInChildren<WindMillRotator>().size(), 1u);
    l.location = Location::Desert;
    EXPECT_TRUE(ArtLibrary::BuildRoadPiece(l, nullptr)->GetComponentsInChildren<WindMillRotator>().empty());
}

}  // namespace
}  // namespace game
