/*
 * Checks how a window of a wanted size is placed in the usable area of a display: a table pairs
 * each request with the exact rectangle expected back.
 */
#include "engine/platform/WindowFit.h"

#include <gtest/gtest.h>

namespace {

using engine::WindowFit;

TEST(WindowFit, TheWindowFitsTheDisplayCentredKeepingItsShape) {
    struct Case {
        const char* what;
        int width, height;
        WindowFit::Area usable, placed;
    };
    // A size that does not fit is scaled to nine tenths of the tighter side, then centred: 1024
    // gives 921.6, so 922 by 518, at x (1024 - 922) / 2 = 51.
    const Case cases[] = {
        {"fits as asked", 1280, 720, {0, 0, 1920, 1080}, {320, 180, 1280, 720}},
        {"exactly the display", 1280, 720, {0, 0, 1280, 720}, {0, 0, 1280, 720}},
        {"too wide for 1024x768", 1280, 720, {0, 0, 1024, 768}, {51, 125, 922, 518}},
        {"too tall for the area under a bar", 1280, 720, {0, 40, 1366, 700}, {123, 75, 1120, 630}},
        {"on a second display", 1280, 720, {1920, 0, 1024, 768}, {1971, 125, 922, 518}},
        {"a stored size below the least", 200, 100, {0, 0, 1920, 1080}, {640, 360, 640, 360}},
        {"a display smaller than the least", 1280, 720, {0, 0, 600, 400}, {0, 20, 600, 360}},
        {"no display known", 1280, 720, {0, 0, 0, 0}, {0, 0, 1280, 720}},
    };
    for (const Case& c : cases) {
        const WindowFit::Area a = WindowFit::Place(c.width, c.height, c.usable);
        EXPECT_EQ(a.x, c.placed.x) << c.what;
        EXPECT_EQ(a.y, c.placed.y) << c.what;
        EXPECT_EQ(a.width, c.placed.width) << c.what;
        EXPECT_EQ(a.height, c.placed.height) << c.what;
    }
}

}  // namespace
