#include "engine/platform/sdl_gl/SdlGlPlatform.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <memory>

#include "engine/core/Input.h"

using namespace engine;

namespace {

void PressF11() {
    for (Uint32 type : {SDL_KEYDOWN, SDL_KEYUP}) {
        SDL_Event e{};
        e.type = type;
        e.key.state = type == SDL_KEYDOWN ? SDL_PRESSED : SDL_RELEASED;
        e.key.keysym.sym = SDLK_F11;
        SDL_PushEvent(&e);
    }
}

// SDL's off-screen video driver has a display but no window manager, as a bare X server has:
// F11 has to cover the display by itself, and bring the windowed size back.
TEST(SdlGlPlatformOffscreen, F11CoversTheDisplayAndComesBackToTheWindowedSize) {
    setenv("SDL_VIDEODRIVER", "offscreen", 1);
    PlatformConfig config;
    config.interactive = false;
    config.audio = false;
    config.width = 800;
    config.height = 450;
    std::unique_ptr<SdlGlPlatform> p = SdlGlPlatform::Create(config);
    unsetenv("SDL_VIDEODRIVER");
    if (!p) GTEST_SKIP() << "no off-screen GL here";
    SDL_Rect display{};
    ASSERT_EQ(SDL_GetDisplayBounds(0, &display), 0) << SDL_GetError();
    EXPECT_EQ(Screen::width(), 800);
    EXPECT_EQ(Screen::height(), 450);

    PressF11();
    p->PumpEvents();
    EXPECT_TRUE(Screen::fullScreen);
    EXPECT_EQ(Screen::width(), display.w);
    EXPECT_EQ(Screen::height(), display.h);
    EXPECT_EQ(p->windowedSize().width, 800);  // the size to open at next time stays the windowed one

    PressF11();
    p->PumpEvents();
    EXPECT_FALSE(Screen::fullScreen);
    EXPECT_EQ(Screen::width(), 800);
    EXPECT_EQ(Screen::height(), 450);
    EXPECT_EQ(p->windowedSize().height, 450);
    p.reset();
    Screen::SetSize(1280, 720);
}

}  // namespace
