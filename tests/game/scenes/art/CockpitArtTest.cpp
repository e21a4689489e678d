#include <gtest/gtest.h>

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/render/MeshRenderer.h"
#include "game/scenes/art/CockpitArt.h"
#include "game/scenes/art/HandPoser.h"
#include "game/scenes/art/MeshChecks.h"

namespace {

using engine::GameObject;
using engine::Vector3;
using game::CockpitArt;
using game::CockpitParts;

class CockpitArtTest : public ::testing::Test {
protected:
    engine::Engine engine;
    GameObject* bike = GameObject::Create("Bike");
    CockpitParts parts = CockpitArt::Build({}, bike->transform());
};

TEST_F(CockpitArtTest, HasEveryPartTheBikeDrivesAndDrawableMeshes) {
    ASSERT_NE(parts.root, nullptr);
    ExpectWellFormed(parts.root);
    for (void* p : {static_cast<void*>(parts.handlebar), static_cast<void*>(parts.speedNeedle),
                    static_cast<void*>(parts.rpmNeedle), static_cast<void*>(parts.speedText),
                    static_cast<void*>(parts.rpmText), static_cast<void*>(parts.gearText),
                    static_cast<void*>(parts.leftHand), static_cast<void*>(parts.rightHand),
                    static_cast<void*>(parts.leftHandAnimator), static_cast<void*>(parts.rightHandAnimator),
                    static_cast<void*>(parts.headlight)})
        EXPECT_NE(p, nullptr);
    EXPECT_NE(parts.headlight->GetComponent<engine::Light>(), nullptr);
    // The hands ride on the handlebar, so steering turns them with it.
    EXPECT_TRUE(parts.leftHand->transform()->IsChildOf(parts.handlebar));
    EXPECT_TRUE(parts.rightHand->transform()->IsChildOf(parts.handlebar));
    // The instruments sit ahead of and below the rider's eyes.
    for (engine::Transform* t : {parts.speedNeedle, parts.rpmNeedle, parts.gearText->transform()}) {
        Vector3 local = parts.root->transform()->InverseTransformPoint(t->position());
        EXPECT_GT(local.z, 0.3f);
        EXPECT_LT(local.y, -0.1f);
    }
}

TEST_F(CockpitArtTest, NeedlesSweepFromLowerLeftOverTheTopToLowerRight) {
    engine::Transform* needle = parts.speedNeedle;
    auto tip = [&](float angle) {
        needle->SetLocalEulerAngles({0, 0, angle});
        // The needle's tip, in its dial's plane.
        Vector3 world = needle->TransformPoint({0, 0.05f, 0});
        return needle->parent()->InverseTransformPoint(world);
    };
    Vector3 zero = tip(parts.needleAngleAtZero), mid = tip((parts.needleAngleAtZero + parts.needleAngleAtMax) / 2),
            full = tip(parts.needleAngleAtMax);
    EXPECT_LT(zero.x, 0);
    EXPECT_LT(zero.y, 0);
    EXPECT_NEAR(mid.x, 0, 1e-4f);
    EXPECT_GT(mid.y, 0);
    EXPECT_GT(full.x, 0);
    EXPECT_LT(full.y, 0);
}

TEST_F(CockpitArtTest, HandsFollowTheirAnimatorParameters) {
    auto* right = parts.rightHand->GetComponent<game::HandPoser>();
    auto* left = parts.leftHand->GetComponent<game::HandPoser>();
    ASSERT_NE(right, nullptr);
    ASSERT_NE(left, nullptr);
    engine.RunFor(0.5f);
    EXPECT_NEAR(right->twist(), 0, 1e-4f);

    parts.rightHandAnimator->SetBool("throttle", true);
    parts.rightHandAnimator->SetTrigger("brake");
    engine.RunFor(0.15f);
    EXPECT_LT(right->twist(), -10);
    EXPECT_GT(right->squeeze(), 10);
    EXPECT_NEAR(left->squeeze(), 0, 1e-4f);
    // A lever pull lets go by itself; the throttle stays open while its flag is set.
    engine.RunFor(0.6f);
    EXPECT_LT(right->squeeze(), 1);
    EXPECT_LT(right->twist(), -20);

    parts.leftHandAnimator->SetTrigger("activateClutch");
    parts.rightHandAnimator->SetBool("throttle", false);
    engine.RunFor(0.15f);
    EXPECT_GT(left->squeeze(), 10);
    EXPECT_GT(right->twist(), -5);
}

}  // namespace
