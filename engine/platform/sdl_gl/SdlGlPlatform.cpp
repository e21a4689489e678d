#include "engine/platform/sdl_gl/SdlGlPlatform.h"

#include <future>
#include <string>
#include <vector>
#ifdef __GLIBC__
#include <malloc.h>
#endif

#include "engine/core/Debug.h"
#include "engine/render/RenderSettings.h"
#include "engine/platform/WindowFit.h"
#include "engine/platform/sdl_gl/GlApi.h"
#include "engine/platform/sdl_gl/PngWriter.h"

namespace engine {

std::unique_ptr<SdlGlPlatform> SdlGlPlatform::Create(const PlatformConfig& config) {
#ifdef __GLIBC__
    // A software GL rasteriser allocates and frees large bins every frame; kept on the heap
    // instead of fresh mappings they cost no page faults (about a quarter of a frame here).
    mallopt(M_MMAP_THRESHOLD, 256 << 20);
    mallopt(M_TRIM_THRESHOLD, 512 << 20);
#endif
    // The font is read while SDL, the window and the GL driver start (the longest part of a start).
    std::future<std::unique_ptr<GlFont>> font = std::async(std::launch::async, &GlRenderer::BakeFont);
    if (SDL_Init(SDL_INIT_VIDEO | SDL_INIT_GAMECONTROLLER | SDL_INIT_SENSOR) != 0) {
        Debug::LogError(std::string("SDL: cannot start video (") + SDL_GetError() + ")");
        return nullptr;
    }
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MAJOR_VERSION, 3);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MINOR_VERSION, 3);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_PROFILE_MASK, SDL_GL_CONTEXT_PROFILE_CORE);
    SDL_GL_SetAttribute(SDL_GL_DOUBLEBUFFER, 1);
    // A view fixed at full size is drawn straight to the window, which then needs a depth
    // buffer. Any other is drawn into its own target and stretched over the window, which a
    // software rasteriser does in its fast path only onto a window without one (about half
    // the cost); at scale 1 (the automatic scale's sharpest) it is then copied over.
    SDL_GL_SetAttribute(SDL_GL_DEPTH_SIZE, RenderSettings::renderScale >= 1 ? 24 : 0);
    std::unique_ptr<SdlGlPlatform> p(new SdlGlPlatform());
    // Off screen there is no display to fit: the frames are the size asked for.
    const char* driver = SDL_GetCurrentVideoDriver();
    const bool offscreen = driver && std::string(driver) == "offscreen";
    WindowFit::Area usable;
    if (SDL_Rect r; !offscreen && SDL_GetDisplayUsableBounds(0, &r) == 0) usable = {r.x, r.y, r.w, r.h};
    const WindowFit::Area at = WindowFit::Place(config.width, config.height, usable);
    const bool placed = usable.width > 0;
    p->window_ = SDL_CreateWindow(config.title.c_str(), placed ? at.x : SDL_WINDOWPOS_CENTERED,
                                  placed ? at.y : SDL_WINDOWPOS_CENTERED, at.width, at.height,
                                  SDL_WINDOW_OPENGL | SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI);
    if (!p->window_) {
        Debug::LogError(std::string("SDL: cannot open a window (") + SDL_GetError() + ")");
        return nullptr;
    }
    SDL_GetWindowSize(p->window_, &p->windowed_.width, &p->windowed_.height);
    // Without a display SDL falls back to drawing off screen: right for screenshots and
    // statistics, but a session someone should play would run unseen.
    if (config.interactive && offscreen) {
        Debug::LogError("SDL: no display to show the window on");
        return nullptr;
    }
    p->context_ = SDL_GL_CreateContext(p->window_);
    if (!p->context_) {
        Debug::LogError(std::string("SDL: no OpenGL 3.3 core context (") + SDL_GetError() + ")");
        return nullptr;
    }
    if (SDL_GL_SetSwapInterval(config.vsync ? 1 : 0) != 0 && config.vsync)
        Debug::LogWarning("sdl_gl: vsync not available, frames are paced by the app");
    p->vsync_ = config.vsync;
    p->renderer_ = std::make_unique<GlRenderer>(font.get());
    if (config.audio) p->audio_ = std::make_unique<SdlAudioOut>();
    p->pads_ = std::make_unique<SdlGamepads>();
    for (int i = 0; i < SDL_NumSensors(); ++i)
        if (SDL_SensorGetDeviceType(i) == SDL_SENSOR_ACCEL) {
            p->accelerometer_ = SDL_SensorOpen(i);
            break;
        }
    int w = 0, h = 0;
    SDL_GL_GetDrawableSize(p->window_, &w, &h);
    Screen::SetSize(w, h);
    p->start_ = SDL_GetPerformanceCounter();
    return p;
}

SdlGlPlatform::~SdlGlPlatform() {
    audio_.reset();
    renderer_.reset();
    if (accelerometer_) SDL_SensorClose(accelerometer_);
    pads_.reset();
    if (context_) SDL_GL_DeleteContext(context_);
    if (window_) SDL_DestroyWindow(window_);
    SDL_Quit();
}

void SdlGlPlatform::Render() {
    int w = 0, h = 0;
    SDL_GL_GetDrawableSize(window_, &w, &h);
    if (w <= 0 || h <= 0) return;
    // The UI is laid out for what is drawn, even where a change of size sent no event.
    if (w != Screen::width() || h != Screen::height()) Screen::SetSize(w, h);
    renderStart_ = SDL_GetPerformanceCounter();
    scale_.SetFixed(RenderSettings::renderScale);
    renderer_->RenderFrame(w, h, scale_.scale());
}

void SdlGlPlatform::Present() {
    if (audio_) audio_->Pump();
    // The scale follows how long drawing takes; with vsync the swap waits for the display, so
    // the drawing is finished and timed before it.
    // Frames without a 3D view (loading pictures, menus) say nothing of what a scale costs.
    auto drawn = [&] {
        if (!renderStart_) return;
        if (renderer_->viewDrawn())
            scale_.AddFrame(static_cast<double>(SDL_GetPerformanceCounter() - renderStart_) /
                            static_cast<double>(SDL_GetPerformanceFrequency()));
        renderStart_ = 0;
    };
    if (vsync_) {
        glFinish();
        drawn();
    }
    SDL_GL_SwapWindow(window_);
    drawn();
}

double SdlGlPlatform::WallSeconds() const {
    return static_cast<double>(SDL_GetPerformanceCounter() - start_) / static_cast<double>(SDL_GetPerformanceFrequency());
}

bool SdlGlPlatform::SaveScreenshot(const std::string& path) {
    int w = 0, h = 0;
    SDL_GL_GetDrawableSize(window_, &w, &h);
    std::vector<std::uint8_t> px(static_cast<std::size_t>(w) * h * 4);
    glPixelStorei(GL_PACK_ALIGNMENT, 1);
    glReadBuffer(GL_BACK);
    glReadPixels(0, 0, w, h, GL_RGBA, GL_UNSIGNED_BYTE, px.data());
    for (std::size_t i = 3; i < px.size(); i += 4) px[i] = 255;
    return WritePng(path, w, h, px, true);
}

}  // namespace engine
