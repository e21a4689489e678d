#include <gtest/gtest.h>

#include "engine/platform/sdl_gl/GlOffscreen.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiFixture.h"

using namespace engine;
using gl_offscreen::Rgb;

namespace {

using GlTextEdgeOffscreen = UiFixture;

// An outlined letter drawn off screen, read back: the edge is as wide as asked on both sides of
// a stroke, and nothing of the atlas around the letter shows beyond it.
TEST_F(GlTextEdgeOffscreen, AnOutlineRingsTheLetterAtItsWidthAndNoFurther) {
    auto p = gl_offscreen::Open(1280, 720);
    if (!p) GTEST_SKIP() << "no off-screen GL here";
    Place<Image>("Backdrop", {0, 0, 1280, 720})->color = {0, 1, 0, 1};
    // Letters drawn before fill the atlas beside the one under test.
    auto* other = Place<Text>("Other", {0, 0, 600, 100});
    other->text = "WMBQ@#";
    auto* t = Place<Text>("Bar", {600, 300, 200, 200});
    t->text = "I";
    t->fontSize = 120;
    t->color = Color::White();
    t->outlineColor = Color::Black();
    t->outlineWidth = 4;
    eng.Frame(1.0f / 60.0f);
    p->renderer().RenderFrame(1280, 720);
    const gl_offscreen::Pixels px(1280, 720);
    auto at = [&](int x, int y) { return px.at(x, y); };
    auto kind = [](Rgb c) { return c.g > 200 && c.r < 60 ? 'g' : c.r > 200 && c.g > 200 ? 'w' : c.g < 60 ? 'k' : '~'; };
    // Across the bar's middle: green, a black edge, the white stroke, a black edge, green.
    const int y = 400;
    int firstWhite = -1, lastWhite = -1;
    for (int x = 600; x < 800; ++x)
        if (kind(at(x, y)) == 'w') {
            if (firstWhite < 0) firstWhite = x;
            lastWhite = x;
        }
    ASSERT_GT(firstWhite, 600) << "no letter drawn";
    auto edgeWidth = [&](int from, int dir) {
        int n = 0;
        for (int x = from + dir; kind(at(x, y)) != 'g' && n < 20; x += dir) ++n;
        return n;
    };
    for (int w : {edgeWidth(firstWhite, -1), edgeWidth(lastWhite, 1)}) {
        EXPECT_GE(w, 3);
        EXPECT_LE(w, 6);
    }
    // Every pixel of edge lies within its width of the letter: none from the atlas around it.
    int stray = 0;
    auto nearLetter = [&](int x, int yy) {
        for (int dy = -6; dy <= 6; ++dy)
            for (int dx = -6; dx <= 6; ++dx)
                if (dx * dx + dy * dy <= 36 && kind(at(x + dx, yy + dy)) == 'w') return true;
        return false;
    };
    for (int yy = 280; yy < 520; ++yy)
        for (int x = 580; x < 820; ++x)
            if (kind(at(x, yy)) == 'k' && !nearLetter(x, yy)) ++stray;
    EXPECT_EQ(stray, 0);
    p.reset();
    Screen::SetSize(1280, 720);
}

}  // namespace
