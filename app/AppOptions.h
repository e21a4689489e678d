#pragma once
#include <cstdint>
#include <optional>
#include <set>
#include <string>
#include <vector>

#include "game/ride/run/RideTypes.h"

namespace app {

// Command line of the lanesplit executable.
struct AppOptions {
    bool help = false;
    bool version = false;
    bool headless = false;
    int frames = -1;  // -1: until the player quits
    std::string screenshot;
    bool stats = false;
    std::string ride;  // mode name; empty: start in the splash scene
    float seconds = 60;
    std::optional<std::uint32_t> seed;
    bool autopilot = false;
    int mission = -1;
    int bike = -1;  // headless: a catalogue index; -1 keeps the selected bike
    std::string script;
    std::string scene;                     // a riding scene; empty: chosen at random
    std::optional<game::Location> location;  // empty: the stored last selection
    std::string configUrl;                   // remote configuration document; empty: $LANESPLIT_CONFIG_URL
    bool noAds = false;                      // every ad format off, no ad requested
    std::set<std::string> given;             // the options named on the command line

    // A headless ride longer than a day is a mistake (and 1/60 s frames must stay countable).
    static constexpr float kMaxSeconds = 86400;

    // The seed the launch plays with: --seed when given, 0 for a script (its replay must not
    // change), else a fresh one, so a player's launches differ.
    std::uint32_t LaunchSeed() const;

    // Fills `out` from argv; on a bad command line returns false with the reason in `error`.
    // Numbers are plain decimals within their range (see Usage).
    static bool Parse(const std::vector<std::string>& args, AppOptions& out, std::string& error);
    // The options given that this run does not use, each with where it applies.
    std::vector<std::string> Ignored() const;
    static int MissionCount();
    static int BikeCount();  // bikes in the catalogue, for --bike
    static const char* Usage();
};

}  // namespace app
