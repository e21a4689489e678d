#pragma once
#include <cstdlib>
#include <memory>
#include <vector>

#include "engine/platform/sdl_gl/SdlGlPlatform.h"

// A GL window on SDL's off-screen driver and what it drew, for tests that look at pixels.
namespace gl_offscreen {

// Null where this machine has no off-screen GL (the test then skips).
inline std::unique_ptr<engine::SdlGlPlatform> Open(int width, int height) {
    setenv("SDL_VIDEODRIVER", "offscreen", 1);
    engine::PlatformConfig config;
    config.interactive = false;
    config.audio = false;
    config.width = width;
    config.height = height;
    std::unique_ptr<engine::SdlGlPlatform> p = engine::SdlGlPlatform::Create(config);
    unsetenv("SDL_VIDEODRIVER");
    return p;
}

struct Rgb {
    int r, g, b;
};

// The back buffer as drawn, rows from the bottom.
class Pixels {
public:
    Pixels(int width, int height) : width_(width), px_(static_cast<std::size_t>(width) * height * 4) {
        glReadPixels(0, 0, width, height, GL_RGBA, GL_UNSIGNED_BYTE, px_.data());
    }
    Rgb at(int x, int y) const {
        const unsigned char* q = &px_[(static_cast<std::size_t>(y) * width_ + x) * 4];
        return {q[0], q[1], q[2]};
    }

private:
    int width_;
    std::vector<unsigned char> px_;
};

}  // namespace gl_offscreen
