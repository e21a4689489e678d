#include <cstdio>
#include <string>
#include <vector>

#include "app/AppOptions.h"
#include "app/AppRunner.h"
#include "game/scenes/MenuScene.h"
#include "game/scenes/RideScene.h"
#include "game/shell/ScriptRunner.h"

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
    if (!options.ride.empty()) return Unavailable("--ride");

    app::AppRunner runner(options);
    if (!runner.Open()) return 1;
    game::RideScene::Register();
    game::MenuScene::Register();
    runner.StartScene("Splash");
    if (!options.script.empty()) return game::ScriptRunner::RunFile(options.script, [&] { return runner.RunFrames(1); });
    runner.RunFrames(options.frames);
    return runner.Finish();
}
