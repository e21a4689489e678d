#pragma once
#include <string>

#include "app/AppOptions.h"
#include "game/ride/run/RideTypes.h"

namespace app {

// Starts a ride straight from the command line (`--ride MODE`), skipping the menus.
class RideLauncher {
public:
    // "Career", "Endless", "TimeTrial" or "Relax", in any letter case; false for anything else.
    static bool ParseMode(const std::string& name, game::GameMode& mode);
    // Sets the run's mode and, when asked, its place (the stored settings must be loaded), seeds the
    // shared random source when asked and returns the riding scene to start: the one asked for, else
    // one at random (either sets the time of day).
    static std::string Prepare(const AppOptions& options, game::GameMode mode);
};

}  // namespace app
