/*
 * Takes a launch from its arguments to an exit code. Bad arguments end with 2, help and version
 * with 0, and a headless ride is handed over whole; other runs go through an AppRunner. For those,
 * scenes, services and stored settings are set up before the first scene starts, then a script or
 * the plain frame loop drives the game.
 */
#include <algorithm>
#include <cstdio>
#include <optional>
#include <string>
#include <vector>

#include "app/AppOptions.h"
#include "app/AppRunner.h"
#include "app/RideLauncher.h"
#include "app/WindowedAutopilot.h"
#include "Version.h"
#include "engine/core/Random.h"
#include "engine/core/SceneManager.h"
#include "game/ads/AdsManager.h"
#include "game/analytics/NetConfigsSO.h"
#include "game/analytics/RemoteConfig.h"
#include "game/progress/SaveManager.h"
#include "game/ride/run/Globals.h"
#include "game/scenes/AdsBuilder.h"
#include "game/scenes/AdsTestScene.h"
#include "game/scenes/MenuScene.h"
#include "game/scenes/RideScene.h"
#include "game/scenes/ServicesBuilder.h"
#include "game/scenes/SplashScene.h"
#include "game/shell/HeadlessRide.h"
#include "game/shell/ScriptRunner.h"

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
    if (options.version) {
        std::printf("lanesplit %s\n", build_settings::kVersion);
        return 0;
    }
    // Goes to stderr, which keeps stdout for the figures and summaries a run prints.
    for (const std::string& unused : options.Ignored()) std::fprintf(stderr, "lanesplit: %s; ignored\n", unused.c_str());
    game::GameMode mode{};
    // Parse accepts any non-empty mode text, so the name is checked here, before anything opens.
    if (!options.ride.empty() && !app::RideLauncher::ParseMode(options.ride, mode)) {
        std::fprintf(stderr, "lanesplit: unknown ride mode %s (Career, Endless, TimeTrial or Relax)\n%s",
                     options.ride.c_str(), app::AppOptions::Usage());
        return 2;
    }
    // Drawn once and kept, because an unseeded launch would get another number from a second call.
    const std::uint32_t seed = options.LaunchSeed();
    if (!options.ride.empty() && options.headless)
        return game::HeadlessRide::Main(
            {mode, options.seconds, seed, options.autopilot, options.mission, options.scene, options.location, {},
             options.bike});
    // Covers random draws during set-up and in the menus. Prepare seeds again when --seed was
    // given, so draws made in between do not shift the ride.
    engine::Random::InitState(static_cast<int>(seed));

    app::AppRunner runner(options);
    if (!runner.Open()) return 1;
    // Registration has to precede StartScene, which only warns and runs an empty world for a name
    // it does not find.
    game::RideScene::Register();
    game::MenuScene::Register();
    game::SplashScene::Register();
    game::AdsTestScene::Register();
    game::ServicesBuilder::Build();
    game::Globals::InitializeSettings();
    game::SaveManager::LoadLanguage();
    // Must come before the ads are built, whether just below or by the splash.
    if (options.noAds) game::NetConfigsSO::Ins().adsEnabled = false;
    // The splash builds the ads; a ride started from the command line skips it, so they start here.
    if (!options.ride.empty()) {
        game::AdsBuilder::Build(*engine::SceneManager::PersistentScene());
        // The splash's end shows the banner once the configuration is in.
        game::RemoteConfig::OnFetchComplete.AddListener([] { game::AdsManager::ShowBanner(); });
    }
    // Lives outside the `if` because the afterFrame callback refers to it during the loop and the
    // summary is printed after it. It is filled before StartScene so that its listener sees the
    // first scene load.
    std::optional<app::WindowedAutopilot> autopilot;
    if (options.autopilot) {
        autopilot.emplace(options, options.ride.empty() ? std::nullopt : std::optional(mode));
        runner.afterFrame = [&] { autopilot->AfterFrame(); };
    }
    if (!options.ride.empty())
        runner.StartScene(app::RideLauncher::Prepare(options, mode));
    else
        runner.StartScene("Splash");
    // The script decides when each single frame runs. Finish is called even if the script failed,
    // and the larger code wins, so a failure on either side shows in the exit code.
    if (!options.script.empty()) {
        const int code = game::ScriptRunner::RunFile(
            options.script, [&] { return runner.RunFrames(1); },
            [&](const std::string& file) { return runner.platform().SaveScreenshot(file); });
        return std::max(code, runner.Finish());
    }
    // The result is dropped: quitting early is an ordinary end and still goes through Finish.
    runner.RunFrames(options.frames);
    const int code = runner.Finish();
    if (autopilot) autopilot->PrintSummary();
    return code;
}
