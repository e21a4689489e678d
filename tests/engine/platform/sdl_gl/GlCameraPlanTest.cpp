#include <gtest/gtest.h>

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/platform/sdl_gl/GlCameraPlan.h"
#include "engine/render/Camera.h"

using namespace engine;

namespace {
Camera* MakeCamera(CameraClearFlags clear, unsigned mask) {
    auto* cam = GameObject::Create("cam")->AddComponent<Camera>();
    cam->clearFlags = clear;
    cam->cullingMask = mask;
    return cam;
}
}  // namespace

// The riding scenes: a sky-only camera under the main camera, which clears depth only.
TEST(GlCameraPlan, ASkyOnlyCameraHandsItsSkyToTheDepthClearingCameraAfterIt) {
    Engine engine;
    Camera* sky = MakeCamera(CameraClearFlags::Skybox, 0);
    Camera* main = MakeCamera(CameraClearFlags::Depth, ~0u);
    std::vector<GlCameraPlan::Pass> plan = GlCameraPlan::Of({sky, main});
    ASSERT_EQ(plan.size(), 1u);
    EXPECT_EQ(plan[0].camera, main);
    EXPECT_TRUE(plan[0].sky);
}

TEST(GlCameraPlan, CamerasThatDrawOrClearTheirOwnWayKeepTheirPass) {
    Engine engine;
    struct Case {
        const char* what;
        CameraClearFlags first;
        unsigned firstMask;
        CameraClearFlags second;
        bool firstSky, secondSky;
    };
    const Case cases[] = {
        // The sky camera draws objects of its own: they must stay under the next camera's.
        {"sky camera with layers", CameraClearFlags::Skybox, 1u, CameraClearFlags::Depth, true, false},
        // A solid clear paints over the sky anyway; the sky is not moved onto it.
        {"next clears to a colour", CameraClearFlags::Skybox, 0, CameraClearFlags::SolidColor, true, false},
        {"next keeps depth too", CameraClearFlags::Skybox, 0, CameraClearFlags::Nothing, true, false},
        {"first has no sky", CameraClearFlags::Depth, 0, CameraClearFlags::Depth, false, false},
        {"both skies", CameraClearFlags::Skybox, 1u, CameraClearFlags::Skybox, true, true},
    };
    for (const Case& c : cases) {
        Camera* a = MakeCamera(c.first, c.firstMask);
        Camera* b = MakeCamera(c.second, ~0u);
        std::vector<GlCameraPlan::Pass> plan = GlCameraPlan::Of({a, b});
        ASSERT_EQ(plan.size(), 2u) << c.what;
        EXPECT_EQ(plan[0].camera, a) << c.what;
        EXPECT_EQ(plan[0].sky, c.firstSky) << c.what;
        EXPECT_EQ(plan[1].camera, b) << c.what;
        EXPECT_EQ(plan[1].sky, c.secondSky) << c.what;
    }
}

TEST(GlCameraPlan, ALoneOrLastSkyOnlyCameraStillDrawsItsSky) {
    Engine engine;
    Camera* main = MakeCamera(CameraClearFlags::Depth, ~0u);
    Camera* sky = MakeCamera(CameraClearFlags::Skybox, 0);
    std::vector<GlCameraPlan::Pass> plan = GlCameraPlan::Of({main, sky});
    ASSERT_EQ(plan.size(), 2u);
    EXPECT_FALSE(plan[0].sky);
    EXPECT_EQ(plan[1].camera, sky);
    EXPECT_TRUE(plan[1].sky);
    EXPECT_TRUE(GlCameraPlan::Of({}).empty());
}

// A camera drawing into a texture (the mirrors' rear view) is not one of the screen's passes.
TEST(GlCameraPlan, CamerasWithATargetTextureDrawApart) {
    Engine engine;
    Camera* sky = MakeCamera(CameraClearFlags::Skybox, 0);
    Camera* rear = MakeCamera(CameraClearFlags::Skybox, ~0u);
    rear->targetTexture = std::make_shared<Texture2D>(64, 16);
    Camera* main = MakeCamera(CameraClearFlags::Depth, ~0u);
    std::vector<GlCameraPlan::Pass> plan = GlCameraPlan::Of({sky, rear, main});
    ASSERT_EQ(plan.size(), 1u);  // and the sky still goes to the main camera
    EXPECT_EQ(plan[0].camera, main);
    EXPECT_TRUE(plan[0].sky);
}
