#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/render/MeshRenderer.h"
#include "engine/core/SceneManager.h"
#include "engine/render/Camera.h"
#include "game/scenes/art/CockpitArt.h"
#include "game/scenes/art/RideArt.h"
#include "game/scenes/art/HandPoser.h"
#include "game/scenes/art/MeshChecks.h"

namespace {

using engine::GameObject;
using engine::Transform;
using engine::Vector3;
using game::CockpitArt;
using game::CockpitParts;
using game::CockpitStyle;

CockpitStyle SmallBike() {
    CockpitStyle style;
    style.speedDial = {280, 120, -120};
    style.rpmDial = {12000, 135, -135};
    style.redlineRpm = 10500;
    return style;
}

class CockpitArtTest : public ::testing::Test {
protected:
    engine::Engine engine;
    GameObject* bike = GameObject::Create("Bike");
    CockpitStyle style = SmallBike();
    CockpitParts parts = CockpitArt::Build(style, bike->transform());

    // Where a point of `t` lies in the plane of the dial that carries it.
    static Vector3 InDial(Transform* dial, Transform* t, Vector3 local = {}) {
        return dial->InverseTransformPoint(t->TransformPoint(local));
    }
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
    // The hands and levers ride on the handlebar, so steering turns them with it.
    for (const char* name : {"leftHand", "rightHand", "brakeLever", "clutchLever", "leftHand/fingers", "rightHand/fingers"})
        EXPECT_NE(parts.handlebar->Find(name), nullptr) << name;
    // The instruments sit ahead of and below the rider's eyes, the speed dial on the left.
    for (Transform* t : {parts.speedNeedle, parts.rpmNeedle, parts.gearText->transform()}) {
        Vector3 local = parts.root->transform()->InverseTransformPoint(t->position());
        EXPECT_GT(local.z, 0.3f);
        EXPECT_LT(local.y, -0.1f);
    }
    EXPECT_LT(parts.speedNeedle->position().x, parts.rpmNeedle->position().x);
}

// The road ahead and the traffic on it stay in sight: nothing of the cockpit rises above a line
// about 6 degrees under the eyes' horizon.
TEST_F(CockpitArtTest, StaysBelowTheRoadAhead) {
    for (auto* r : parts.root->GetComponentsInChildren<engine::MeshRenderer>(true)) {
        for (const Vector3& v : r->mesh->vertices) {
            Vector3 p = bike->transform()->InverseTransformPoint(r->transform()->TransformPoint(v)) - style.head;
            if (p.z <= 0.05f) continue;  // behind the near plane, never drawn
            EXPECT_LT(p.y / p.z, -0.1f) << r->gameObject()->name();
        }
    }
}

TEST_F(CockpitArtTest, NeedlesSweepFromLowerLeftOverTheTopToLowerRight) {
    engine::Transform* needle = parts.rpmNeedle;
    auto tip = [&](float angle) {
        needle->SetLocalEulerAngles({0, 0, angle});
        return InDial(needle->parent(), needle, {0, 0.05f, 0});
    };
    const game::DialScale& s = style.rpmDial;
    Vector3 zero = tip(s.angleAtZero), mid = tip((s.angleAtZero + s.angleAtMax) / 2), full = tip(s.angleAtMax);
    EXPECT_LT(zero.x, 0);
    EXPECT_LT(zero.y, 0);
    EXPECT_NEAR(mid.x, 0, 1e-4f);
    EXPECT_GT(mid.y, 0);
    EXPECT_GT(full.x, 0);
    EXPECT_LT(full.y, 0);
}

// Each printed number sits where the needle points at that value, so the dial reads true.
TEST_F(CockpitArtTest, PrintedNumbersLieUnderTheNeedleAtTheirValue) {
    struct Dial {
        Transform* needle;
        game::DialScale scale;
        float unit;
        std::vector<int> numbers;
    };
    for (const Dial& d : {Dial{parts.speedNeedle, style.speedDial, 1, {0, 40, 80, 120, 160, 200, 240, 280}},
                          Dial{parts.rpmNeedle, style.rpmDial, 1000, {0, 2, 4, 6, 8, 10, 12}}}) {
        Transform* dial = d.needle->parent();
        int printed = 0;
        for (Transform* child : dial->children())
            if (child->gameObject()->name().rfind("label", 0) == 0) ++printed;
        EXPECT_EQ(printed, static_cast<int>(d.numbers.size())) << dial->gameObject()->name();
        for (int n : d.numbers) {
            Transform* label = dial->Find("label" + std::to_string(n));
            ASSERT_NE(label, nullptr) << dial->gameObject()->name() << " " << n;
            EXPECT_EQ(label->gameObject()->GetComponent<engine::TextMesh>()->text, std::to_string(n));
            d.needle->SetLocalEulerAngles({0, 0, d.scale.AngleOf(static_cast<float>(n) * d.unit)});
            Vector3 pointer = InDial(dial, d.needle, {0, 1, 0}) - InDial(dial, d.needle);
            Vector3 at = label->localPosition();
            EXPECT_NEAR(std::atan2(at.x, at.y), std::atan2(pointer.x, pointer.y), 1e-3f)
                << dial->gameObject()->name() << " " << n;
        }
    }
    // Numbers in the red zone are printed red; below it they are not.
    auto colourOf = [&](const char* name) {
        return parts.rpmNeedle->parent()->Find(name)->gameObject()->GetComponent<engine::TextMesh>()->color;
    };
    EXPECT_GT(colourOf("label12").r, 2 * colourOf("label12").g);
    EXPECT_LT(colourOf("label10").r, 2 * colourOf("label10").g);
}

TEST(CockpitArt, ScaleStepsAreRoundAndEndOnTheDialsLastValueWhenTheyCan) {
    struct Case {
        float max, step;
    };
    for (Case c : {Case{360, 40}, Case{300, 30}, Case{280, 40}, Case{160, 20}, Case{16, 2}, Case{10, 1}, Case{12, 2},
                   Case{220, 30}, Case{1, 0.1f}})
        EXPECT_NEAR(CockpitArt::ScaleStep(c.max), c.step, 1e-4f) << c.max;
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

// A pull brings the lever's tip and the fingertips back toward the rider, on both sides.
TEST_F(CockpitArtTest, APullSwingsTheLeverAndFingersBackTowardTheGrip) {
    struct Side {
        const char* lever;
        GameObject* hand;
        engine::Animator* animator;
        const char* trigger;
        float outward;
    };
    for (const Side& s : {Side{"brakeLever", parts.rightHand, parts.rightHandAnimator, "brake", 1},
                          Side{"clutchLever", parts.leftHand, parts.leftHandAnimator, "activateClutch", -1}}) {
        SCOPED_TRACE(s.lever);
        Transform* bar = parts.handlebar;
        Transform* lever = bar->Find(s.lever);
        Transform* fingers = s.hand->transform()->Find("fingers");
        engine.RunFor(0.3f);
        auto leverTip = [&] { return bar->InverseTransformPoint(lever->TransformPoint({s.outward * 0.15f, 0, 0.02f})); };
        auto fingerTip = [&] { return bar->InverseTransformPoint(fingers->TransformPoint({0, -0.037f, 0.049f})); };
        Vector3 leverAtRest = leverTip(), fingerAtRest = fingerTip();
        s.animator->SetTrigger(s.trigger);
        engine.RunFor(0.2f);
        EXPECT_LT(leverTip().z, leverAtRest.z - 0.02f);
        EXPECT_LT(fingerTip().z, fingerAtRest.z - 0.005f);
        engine.RunFor(0.6f);
        EXPECT_NEAR(leverTip().z, leverAtRest.z, 1e-3f);
    }
}

}  // namespace

// The mirrors show the road behind: a camera looking back from the eyes draws into the texture
// the glass shows, each mirror its own half, turned round as a mirror turns it.
TEST(CockpitMirrors, ShowTheRearViewEachItsOwnSideTurnedRound) {
    engine::Engine engine;
    game::RideArt::Built built;
    engine::SceneManager::Register("MirrorRide", [&](engine::Scene& scene) {
        built = game::RideArt::Build(scene, game::RoadLayout::Around({1.5f}, {}, 3, game::Location::Highway, 100),
                                     game::TimeOfDay::Night);
    });
    engine::SceneManager::LoadScene("MirrorRide");
    engine.Frame(1.0f / 60);
    GameObject* rearObj = GameObject::Find("RearViewCamera");
    ASSERT_NE(rearObj, nullptr);
    engine::Camera* rear = rearObj->GetComponent<engine::Camera>();
    ASSERT_NE(rear->targetTexture, nullptr);
    const Vector3 back = rear->transform()->rotation() * Vector3(0, 0, 1);
    EXPECT_LT(back.z, -0.95f);  // the main camera looks along +z

    CockpitStyle style = SmallBike();
    GameObject* bike = GameObject::Create("Bike");
    CockpitArt::Build(style, bike->transform());
    engine::MeshRenderer* shown = nullptr;
    for (engine::MeshRenderer* r : bike->GetComponentsInChildren<engine::MeshRenderer>())
        if (r->gameObject()->name() == "mirrorGlass") shown = r;
    ASSERT_NE(shown, nullptr);
    EXPECT_EQ(shown->material()->mainTexture, rear->targetTexture);
    EXPECT_TRUE(shown->material()->unlit);  // the picture is already lit
    // Left glass (x < 0) shows the right half of the picture, which looks back over the rider's
    // left; its outer edge shows the far left, so its u falls towards the bar.
    const engine::Mesh& m = *shown->mesh;
    ASSERT_EQ(m.uvs.size(), m.vertices.size());
    for (size_t i = 0; i < m.vertices.size(); ++i) {
        const bool left = m.vertices[i].x < 0;
        EXPECT_EQ(left ? m.uvs[i].x >= 0.5f : m.uvs[i].x <= 0.5f, true) << m.vertices[i].x;
    }
}
