#pragma once
#include <memory>
#include <string>

#include "engine/core/EngineSystem.h"

namespace engine {

struct PlatformConfig {
    // The window's size asked for; it opens smaller, centred, where the display is smaller.
    int width = 1280, height = 720;
    std::string title = "Lanesplit";
    bool vsync = true;
    bool audio = true;
    // Someone will play: a window nobody can see is refused.
    bool interactive = true;
};

// What the app needs from a backend, and nothing more: device input into engine::Input and
// Screen, drawing the loaded scenes, presenting the frame, and a wall clock for pacing only.
class Platform {
public:
    virtual ~Platform() = default;
    virtual const char* name() const = 0;
    // Feeds pending device events into Input/Screen; false once the user asked to quit.
    virtual bool PumpEvents() = 0;
    // Draws the cameras of the loaded scenes and the UI (called from the engine's render step).
    virtual void Render() = 0;
    // Shows the frame and hands the frame's sound to the device.
    virtual void Present() = 0;
    // Seconds since an arbitrary start; for frame pacing and statistics, never for game time.
    virtual double WallSeconds() const = 0;
    // Writes the last rendered frame as PNG; a backend that cannot warns and returns false.
    virtual bool SaveScreenshot(const std::string& path);

    struct WindowSize {
        int width = 0, height = 0;
    };
    // The window's size when it was last not full screen, to open at next time; none (0 x 0)
    // for a backend without a window.
    virtual WindowSize windowedSize() const { return {}; }
};

// Lets the engine's frame call the platform's Render at the render step.
class PlatformRenderSystem : public EngineSystem {
public:
    explicit PlatformRenderSystem(Platform* p) : platform_(p) {}
    void Render() override {
        if (platform_) platform_->Render();
    }

private:
    Platform* platform_;
};

}  // namespace engine
