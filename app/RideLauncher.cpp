/*
 * Maps a mode name to a GameMode and sets the shared ride state before the riding scene loads.
 * ParseMode changes nothing but its output, so it also serves as a check; Prepare writes static
 * state and leaves loading the returned scene to its caller.
 */
#include "app/RideLauncher.h"

#include <algorithm>
#include <cctype>

#include "engine/core/Random.h"
#include "game/ride/run/GameStateManager.h"
#include "game/ride/run/Utility.h"

namespace app {

namespace {
// The unsigned char parameter matters: std::tolower is undefined for negative values, which a
// plain char can hold.
std::string Lower(std::string s) {
    std::transform(s.begin(), s.end(), s.begin(), [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    return s;
}
}  // namespace

bool RideLauncher::ParseMode(const std::string& name, game::GameMode& mode) {
    struct Named {
        const char* name;
        game::GameMode mode;
    };
    static constexpr Named kModes[] = {{"career", game::GameMode::Career},
                                       {"endless", game::GameMode::Endless},
                                       {"timetrial", game::GameMode::TimeTrial},
                                       {"relax", game::GameMode::Relax}};
    const std::string key = Lower(name);
    for (const Named& m : kModes)
        if (key == m.name) {
            mode = m.mode;
            return true;
        }
    return false;
}

std::string RideLauncher::Prepare(const AppOptions& options, game::GameMode mode) {
    game::GameStateManager::gameMode = mode;
    // Seeds before a scene is picked, so that the pick can repeat too. Seeds above 2147483647 wrap
    // to negative ints: 4294967295 becomes -1.
    if (options.seed) engine::Random::InitState(static_cast<int>(*options.seed));
    if (options.location) game::GameStateManager::location = *options.location;
    if (game::Utility::UseScene(options.scene)) return options.scene;
    return game::Utility::SelectScene();
}

}  // namespace app
