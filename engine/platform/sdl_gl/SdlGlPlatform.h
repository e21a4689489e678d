#pragma once
#include <SDL.h>

#include <map>
#include <memory>
#include <set>

#include "engine/core/Input.h"
#include "engine/platform/Platform.h"
#include "engine/platform/RenderScaleControl.h"
#include "engine/platform/sdl_gl/GlRenderer.h"
#include "engine/platform/sdl_gl/SdlAudioOut.h"
#include "engine/platform/sdl_gl/SdlGamepads.h"

namespace engine {

// SDL2 window with an OpenGL 3.3 core context, SDL input devices and an SDL sound device.
// F11 toggles full screen, also on an X server without a window manager. Gamepads feed the named axes and buttons with the "_Android" suffix;
// tilt comes from the accelerometer when there is one. Losing the focus lets go of everything.
class SdlGlPlatform : public Platform {
public:
    // Null (with the reason logged) when there is no display or no GL 3.3 context.
    static std::unique_ptr<SdlGlPlatform> Create(const PlatformConfig& config);
    ~SdlGlPlatform() override;

    const char* name() const override { return "sdl_gl"; }
    bool PumpEvents() override;
    void Render() override;
    void Present() override;
    double WallSeconds() const override;
    bool SaveScreenshot(const std::string& path) override;

    GlRenderer& renderer() { return *renderer_; }
    WindowSize windowedSize() const override { return windowed_; }

private:
    SdlGlPlatform() = default;
    void OnKey(const SDL_KeyboardEvent& e, bool down);
    void OnFinger(const SDL_TouchFingerEvent& e);
    void ReadTilt();
    void SetFocused(bool focused);
    void EndTouchFrame();
    void SetBackground(bool background);
    void ToggleFullScreen();
    // Window coordinates (top-left origin) to drawable pixels with the origin bottom-left.
    Vector2 ToPixels(int windowX, int windowY) const;

    SDL_Window* window_ = nullptr;
    SDL_GLContext context_ = nullptr;
    std::unique_ptr<GlRenderer> renderer_;
    std::unique_ptr<SdlAudioOut> audio_;
    std::unique_ptr<SdlGamepads> pads_;
    SDL_Sensor* accelerometer_ = nullptr;
    std::map<SDL_FingerID, Touch> fingers_;
    std::set<SDL_FingerID> endNextFrame_;
    Uint64 start_ = 0;
    Uint64 renderStart_ = 0;
    RenderScaleControl scale_;
    bool vsync_ = true;
    bool inBackground_ = false;
    bool focused_ = true;
    bool hadFingers_ = false;
    WindowSize windowed_;
};

}  // namespace engine
