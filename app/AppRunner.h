#pragma once
#include <chrono>
#include <functional>
#include <memory>
#include <string>

#include "app/AppOptions.h"
#include "engine/core/Engine.h"
#include "engine/platform/FrameStats.h"
#include "engine/platform/Platform.h"

namespace app {

// Owns the engine and the backend for one session and drives the frame loop. A headless
// session, or one asked for a number of frames, steps 1/60 s per frame so it replays exactly
// (and N frames are N/60 s of game); an open-ended windowed one follows the wall clock.
class AppRunner {
public:
    explicit AppRunner(AppOptions options);
    ~AppRunner();

    // Opens the backend; false (reason printed) when the window cannot open.
    bool Open();
    // Loads `scene` when it is registered; warns and keeps the empty world otherwise.
    void StartScene(const std::string& scene);
    // Runs `frames` frames (all if negative: until the player quits). False once quit.
    bool RunFrames(int frames);
    // Called after every frame, when set.
    std::function<void()> afterFrame;
    // Screenshot and statistics the options asked for; the process exit code.
    int Finish();

    engine::Engine& engine() { return engine_; }
    engine::Platform& platform() { return *platform_; }
    const AppOptions& options() const { return options_; }

private:
    AppOptions options_;
    engine::Engine engine_;
    std::unique_ptr<engine::Platform> platform_;
    engine::FrameStats stats_;
    double lastFrameStart_ = -1;
    // From the start of the session to the first frame on screen, for --stats.
    std::chrono::steady_clock::time_point started_ = std::chrono::steady_clock::now();
    double firstFrameSeconds_ = -1;
    bool toldForeground_ = false;
};

// The backend the options ask for: headless, or the window (null when it cannot open).
std::unique_ptr<engine::Platform> MakePlatform(const AppOptions& options);

}  // namespace app
