#include <gtest/gtest.h>

#include <cstdlib>
#include <memory>

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/platform/sdl_gl/GlOffscreen.h"
#include "engine/render/Camera.h"
#include "engine/render/Material.h"
#include "engine/render/MeshBuilder.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/RenderSettings.h"

using namespace engine;
using gl_offscreen::Rgb;

namespace {

bool Near(Rgb a, Color c) {
    auto near = [](int v, float f) { return std::abs(v - static_cast<int>(f * 255 + 0.5f)) <= 2; };
    return near(a.r, c.r) && near(a.g, c.g) && near(a.b, c.b);
}

// The sky is all the colour a frame gets where nothing opaque stands: no pixel of what was on
// the screen before it may show through. Both ways of drawing a view: into its own target over a
// window without depth (any scale but a fixed 1), straight to a window with depth (fixed at 1).
class GlSkyOffscreen : public ::testing::TestWithParam<float> {
protected:
    void TearDown() override { RenderSettings::renderScale = 0; }
};

TEST_P(GlSkyOffscreen, PaintsEveryPixelNothingCoversOverWhatTheFrameBeforeLeft) {
    RenderSettings::renderScale = GetParam();
    auto p = gl_offscreen::Open(320, 180);
    if (!p) GTEST_SKIP() << "no off-screen GL here";
    Engine eng;
    auto* cam = GameObject::Create("Camera")->AddComponent<Camera>();
    cam->clearFlags = CameraClearFlags::SolidColor;
    cam->backgroundColor = {1, 0, 0, 1};
    eng.Frame(1.0f / 60.0f);
    p->renderer().RenderFrame(320, 180, GetParam() > 0 ? GetParam() : 1);  // all red

    cam->clearFlags = CameraClearFlags::Skybox;
    MeshBuilder b;
    b.Box({0, 0, 5}, {1, 1, 1}, Color::White());
    auto mat = std::make_shared<Material>();
    mat->unlit = true;
    mat->SetColorMain({0, 0, 1, 1});
    GameObject::Create("Box")->AddComponent<MeshRenderer>(b.Build("box"), mat);
    RenderSettings::fog = false;
    eng.Frame(1.0f / 60.0f);
    p->renderer().RenderFrame(320, 180, GetParam() > 0 ? GetParam() : 1);
    const gl_offscreen::Pixels px(320, 180);
    int red = 0;
    for (int y = 0; y < 180; ++y)
        for (int x = 0; x < 320; ++x)
            if (Near(px.at(x, y), {1, 0, 0, 1})) ++red;
    EXPECT_EQ(red, 0);
    EXPECT_TRUE(Near(px.at(160, 90), {0, 0, 1, 1})) << "the box, in front of the sky";
    const Color top = RenderSettings::skyboxTint, horizon = Color::Lerp(top, Color::White(), 0.5f);
    EXPECT_TRUE(Near(px.at(5, 175), top));
    EXPECT_TRUE(Near(px.at(5, 5), horizon));
    EXPECT_TRUE(Near(px.at(5, 90), Color::Lerp(horizon, top, 0.5f))) << "halfway up, halfway between";
}

INSTANTIATE_TEST_SUITE_P(Scales, GlSkyOffscreen, ::testing::Values(0.0f, 1.0f, 0.5f));

// A sky that is not the frame's first pass cannot count on the frame's clear for its top band.
TEST(GlSkyOffscreenPasses, ASkyAfterAnotherCameraPaintsItsTopToo) {
    auto p = gl_offscreen::Open(320, 180);
    if (!p) GTEST_SKIP() << "no off-screen GL here";
    Engine eng;
    auto* first = GameObject::Create("First")->AddComponent<Camera>();
    first->clearFlags = CameraClearFlags::SolidColor;
    first->backgroundColor = {1, 0, 0, 1};
    first->depth = 0;
    auto* second = GameObject::Create("Second")->AddComponent<Camera>();
    second->clearFlags = CameraClearFlags::Skybox;
    second->depth = 1;
    RenderSettings::fog = false;
    eng.Frame(1.0f / 60.0f);
    p->renderer().RenderFrame(320, 180);
    const gl_offscreen::Pixels px(320, 180);
    const Color top = RenderSettings::skyboxTint, horizon = Color::Lerp(top, Color::White(), 0.5f);
    EXPECT_TRUE(Near(px.at(160, 175), top));
    EXPECT_TRUE(Near(px.at(160, 90), Color::Lerp(horizon, top, 0.5f)));
    EXPECT_TRUE(Near(px.at(160, 5), horizon));
}

}  // namespace
