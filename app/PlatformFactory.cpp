#include <cstdio>

#include "app/AppRunner.h"
#include "app/WindowSetting.h"
#include "engine/platform/headless/HeadlessPlatform.h"
#include "engine/platform/sdl_gl/SdlGlPlatform.h"

namespace app {

std::unique_ptr<engine::Platform> MakePlatform(const AppOptions& options) {
    if (options.headless) return std::make_unique<engine::HeadlessPlatform>();
    engine::PlatformConfig config;
    // Benchmarks and screenshots want every frame drawn, not paced by the display.
    config.vsync = !options.stats && options.frames < 0;
    config.interactive = options.frames < 0;
    // A counted run (screenshots, timings) is the same size on every machine and every launch.
    if (config.interactive) WindowSetting::Apply(config);
    if (auto p = engine::SdlGlPlatform::Create(config)) return p;
    std::fprintf(stderr,
                 "lanesplit: the window cannot open here (no display or no OpenGL 3.3).\n"
                 "Run without a window instead:  lanesplit --headless --frames 600\n");
    return nullptr;
}

}  // namespace app
