/*
 * Pins down the camera's conventions: which way its view axes point, what replaces the view
 * matrix, how the main camera is found and how world points land on the screen. Most cameras here
 * are components inside a live Engine, posed through their transform, with expected values that
 * can be worked out by hand.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Input.h"
#include "engine/render/Camera.h"

using namespace engine;

namespace {
Vector3 ToView(const Camera& cam, Vector3 world) { return cam.worldToCameraMatrix().MultiplyPoint(world); }
}  // namespace

TEST(Camera, ViewLooksDownNegativeZFromItsPose) {
    Engine engine;
    auto* cam = GameObject::Create("cam")->AddComponent<Camera>();
    cam->transform()->SetPosition({0, 2, -10});
    Vector3 ahead = ToView(*cam, {0, 2, 0});
    EXPECT_NEAR(ahead.z, -10, 1e-4);
    EXPECT_NEAR(ahead.x, 0, 1e-4);
    EXPECT_NEAR(ToView(*cam, {3, 2, -10}).x, 3, 1e-4);  // world right stays view right

    cam->transform()->SetRotation(Quaternion::Euler(0, 90, 0));  // now facing +x
    // The point is 5 along x from the camera, which now looks that way, so it lies at view z -5
    // and x 0.
    Vector3 side = ToView(*cam, {5, 2, -10});
    EXPECT_NEAR(side.z, -5, 1e-4);
    EXPECT_NEAR(side.x, 0, 1e-4);
}

TEST(Camera, ViewOverrideWinsUntilReset) {
    Engine engine;
    auto* cam = GameObject::Create("cam")->AddComponent<Camera>();
    cam->transform()->SetPosition({0, 0, -10});
    Matrix4x4 fixed = Matrix4x4::TRS({1, 2, 3}, Quaternion::Identity(), Vector3::One());
    cam->SetWorldToCameraMatrix(fixed);
    cam->transform()->SetPosition({50, 50, 50});  // moving the camera must not matter now
    // The override is a pure shift by (1, 2, 3), so the origin lands on exactly those numbers.
    Vector3 p = ToView(*cam, Vector3::Zero());
    EXPECT_NEAR(p.x, 1, 1e-5);
    EXPECT_NEAR(p.z, 3, 1e-5);
    cam->ResetWorldToCameraMatrix();
    EXPECT_FALSE(cam->hasViewOverride());
    // The camera stands at (50, 50, 50), set during the override, so this point is 10 ahead.
    EXPECT_NEAR(ToView(*cam, {50, 50, 60}).z, -10, 1e-4);
}

TEST(Camera, MainIsTheEnabledTaggedOneAndAllSortByDepth) {
    Engine engine;
    auto* sky = GameObject::Create("sky")->AddComponent<Camera>();
    sky->depth = -1;
    GameObject* mainObj = GameObject::Create("main");
    mainObj->SetTag("MainCamera");
    auto* cam = mainObj->AddComponent<Camera>();
    cam->depth = 1;
    EXPECT_EQ(Camera::main(), cam);
    auto all = Camera::allCameras();
    ASSERT_EQ(all.size(), 2u);
    EXPECT_EQ(all[0], sky);
    cam->SetEnabled(false);
    // The sky camera is still enabled but was given no MainCamera tag, so it does not step in.
    EXPECT_EQ(Camera::main(), nullptr);
    EXPECT_EQ(Camera::allCameras().size(), 1u);
}

TEST(Camera, CullingMaskSelectsLayers) {
    Camera cam;
    cam.cullingMask = 1u << 3;
    EXPECT_TRUE(cam.DrawsLayer(3));
    EXPECT_FALSE(cam.DrawsLayer(0));
    // Layer 40 lies past the 32 bits of the mask, where a plain shift would be undefined in C++.
    EXPECT_FALSE(cam.DrawsLayer(40));
}

TEST(Camera, WorldToScreenPointPerspectiveAndOrthographic) {
    Engine engine;
    Screen::SetSize(1280, 720);
    auto* cam = GameObject::Create("cam")->AddComponent<Camera>();
    cam->transform()->SetPosition({0, 0, -10});
    Vector3 centre = cam->WorldToScreenPoint({0, 0, 0});
    EXPECT_NEAR(centre.x, 640, 1e-2);
    EXPECT_NEAR(centre.y, 360, 1e-2);
    EXPECT_NEAR(centre.z, 10, 1e-4);
    // fov 60: the top edge at distance 10 is 10·tan 30° above the axis.
    EXPECT_NEAR(cam->WorldToScreenPoint({0, 10 * std::tan(30 * kDeg2Rad), 0}).y, 720, 0.5f);
    EXPECT_GT(cam->WorldToScreenPoint({1, 0, 0}).x, 640);  // world right is screen right
    cam->orthographic = true;
    cam->orthographicSize = 4;
    // Half the height is 4, so half the width is 4 * 1280 / 720 = 7.11: this is the bottom right
    // corner.
    Vector3 edge = cam->WorldToScreenPoint({4 * 1280.0f / 720.0f, -4, 30});
    EXPECT_NEAR(edge.x, 1280, 0.5f);
    EXPECT_NEAR(edge.y, 0, 0.5f);  // no perspective: distance does not shrink it
}
