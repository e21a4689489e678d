#include <cstdio>
#include <string>
#include <vector>

#include "app/AppOptions.h"
#include "app/AppRunner.h"
#include "app/RideLauncher.h"
#include "game/scenes/RideScene.h"
#include "game/shell/HeadlessRide.h"

namespace {

int Unavailable(const char* what) {
    std::fprintf(stderr, "lanesplit: %s is not available in this build yet\n", what);
    return 1;
}

}  // namespace

int main(int argc, char** argv) {
    app::AppOptions options;
    std::string error;
    if (!app::AppOptions::Parse(std::vector<std::string>(argv + 1, argv + argc), options, error)) {
        std::fprintf(stderr, "lanesplit: %s\n%s", error.c_str(), app::AppOptions::Usage());
        return 2;
    }
    if (options.help) {
        std::printf("%s", app::AppOptions::Usage());
        return 0;
    }
    game::GameMode mode{};
    if (!options.ride.empty() && !app::RideLauncher::ParseMode(options.ride, mode)) {
        std::fprintf(stderr, "lanesplit: unknown ride mode %s (Career, Endless, TimeTrial or Relax)\n%s",
                     options.ride.c_str(), app::AppOptions::Usage());
        return 2;
    }
    if (!options.script.empty()) return Unavailable("--script");
    if (!options.ride.empty() && options.headless)
        return game::HeadlessRide::Main(
            {mode, options.seconds, options.seed.value_or(0), options.autopilot, options.mission});

    app::AppRunner runner(options);
    if (!runner.Open()) return 1;
    game::RideScene::Register();
    runner.StartScene(options.ride.empty() ? "Splash" : app::RideLauncher::Prepare(options, mode));
    runner.RunFrames(options.frames);
    return runner.Finish();
}
