/*
 * Checks when a UI image may replace the scene behind it. Each row of a table starts from an
 * opaque black image, differs in one respect and asks the renderer whether the image covers a 1280
 * by 720 window. A masked image is tried last, apart from the table, since it needs a parent.
 */
#include <gtest/gtest.h>

#include <functional>

#include "engine/ui/UiFixture.h"
#include "engine/platform/sdl_gl/GlRenderer.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/RectMask.h"

using namespace engine;

using GlBackdropTest = UiFixture;

// Only what hides everything under it may stand in for the scene: anything that lets a pixel of
// the scene through is drawn over it as usual.
TEST_F(GlBackdropTest, OnlyAnOpaquePlainImageOverTheWholeWindowIsABackdrop) {
    struct Case {
        const char* what;
        Rect at;
        std::function<void(Image&)> change;
        bool covers;
    } cases[] = {
        {"opaque, whole window", {0, 0, 1280, 720}, [](Image&) {}, true},
        {"larger than the window", {-10, -10, 1400, 800}, [](Image&) {}, true},
        {"a pixel short", {0, 0, 1279, 720}, [](Image&) {}, false},
        {"nearly opaque", {0, 0, 1280, 720}, [](Image& i) { i.color.a = 0.99f; }, false},
        {"a sprite (may have holes)", {0, 0, 1280, 720}, [](Image& i) { i.sprite = "SoftDisc"; }, false},
        {"filled", {0, 0, 1280, 720}, [](Image& i) { i.type = ImageType::Filled; }, false},
        {"turned", {0, 0, 1280, 720}, [](Image& i) { i.transform()->SetLocalRotation(Quaternion::Euler(0, 0, 10)); }, false},
        {"under a fading group", {0, 0, 1280, 720},
         [](Image& i) { i.gameObject()->AddComponent<CanvasGroup>()->alpha = 0.5f; }, false},
    };
    for (const Case& c : cases) {
        Image* img = Place<Image>(c.what, c.at);
        // Black goes on before the row's change, so that a change to the alpha is not overwritten.
        img->color = Color::Black();
        c.change(*img);
        EXPECT_EQ(GlRenderer::Covers(*img, 1280, 720), c.covers) << c.what;
    }
    Image* view = Place<Image>("SmallView", {100, 100, 400, 300});
    view->gameObject()->AddComponent<RectMask>();
    // From -100, 1500 by 900 spans the window whether counted from the window's corner or the
    // view's, so the mask alone decides.
    Image* inside = Place<Image>("ClippedBackdrop", {-100, -100, 1500, 900}, view->gameObject());
    EXPECT_FALSE(GlRenderer::Covers(*inside, 1280, 720)) << "a mask cuts it to a part of the window";
}
