#pragma once
#include <optional>

#include "app/AppOptions.h"
#include "game/ride/run/RideTypes.h"
#include "game/shell/RideRecord.h"

namespace app {

// `--autopilot` in the window: the autopilot rides every ride the session loads, for a demo or
// to look at the picture. A ride started with `--ride` is recorded, and its one-line summary
// is printed at exit as a headless ride prints it.
class WindowedAutopilot {
public:
    // Rides from now on; `rideMode` is the mode of `--ride`, when there is one.
    WindowedAutopilot(const AppOptions& options, std::optional<game::GameMode> rideMode);

    void AfterFrame();
    void PrintSummary() const;

private:
    std::optional<game::RideRecord> record_;
};

}  // namespace app
