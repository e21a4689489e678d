/*
 * Turns the argument list into a filled AppOptions through two tables of handlers, one for bare
 * switches and one for options that take the next argument, then checks a rule that spans several
 * options. While it walks the list, Parse records the option names it meets, and Ignored later
 * weighs that record against the kind of run chosen. The bounds of --mission and --bike come from
 * the sizes of the game's catalogues. LaunchSeed is separate: it settles which seed to play with
 * once parsing is done.
 */
#include "app/AppOptions.h"

#include <functional>
#include <limits>
#include <map>
#include <random>
#include <set>

#include "app/RideLauncher.h"
#include "engine/data/StrictNumber.h"
#include "game/progress/MotorManager.h"
#include "game/modes/MissionManager.h"
#include "game/ride/run/Utility.h"

namespace app {

namespace {

// The match is exact, so "desert" is refused, whereas the ride mode accepts any letter case. On
// failure `out` keeps its value.
bool ParseLocation(const std::string& text, game::Location& out) {
    static const std::map<std::string, game::Location> kNames{{"Highway", game::Location::Highway},
                                                             {"Desert", game::Location::Desert},
                                                             {"City", game::Location::City},
                                                             {"Winter", game::Location::Winter}};
    auto it = kNames.find(text);
    if (it == kNames.end()) return false;
    out = it->second;
    return true;
}

}  // namespace

const char* AppOptions::Usage() {
    return "usage: lanesplit [options]\n"
           "  --help               show this text\n"
           "  --version            show the version\n"
           "  --headless           run without window or sound device\n"
           "  --frames N           run N frames, then exit\n"
           "  --screenshot FILE    save the last frame as PNG (windowed)\n"
           "  --stats              print frame-time median, 95th percentile and worst at exit\n"
           "  --ride MODE          ride one run of MODE (Career, Endless, TimeTrial, Relax)\n"
           "  --seconds S          length of a headless ride in seconds (default 60, at most 86400)\n"
           "  --seed N             seed for a reproducible ride, 0 to 4294967295 (without it every launch\n"
           "                       differs; a headless ride prints the seed it drew)\n"
           "  --autopilot          let the game steer and throttle\n"
           "  --mission K          career mission of a headless ride (0 to 77)\n"
           "  --bike K             bike of a headless ride, by its place in the catalogue (default: the selected one)\n"
           "  --script FILE        replay a timed input script\n"
           "  --scene NAME         riding scene of --ride: map1Day, map2Day (noon) or map3Night\n"
           "  --location PLACE     place of --ride: Highway, Desert, City or Winter\n"
           "  --config-url URL     remote configuration (http, https or file URL; default $LANESPLIT_CONFIG_URL,\n"
           "                       none: offline, the last fetched configuration or the built-in one)\n"
           "  --no-ads             play without ads: none is requested or shown\n";
}

// Without --seed or a script, each call draws a new number, so a caller must call once and pass
// the result on.
std::uint32_t AppOptions::LaunchSeed() const {
    if (seed) return *seed;
    if (!script.empty()) return 0;
    return std::random_device{}();
}

// The catalogue is built at the first call and only its size is kept. Valid indices run from 0 to
// this count minus one.
int AppOptions::MissionCount() {
    static const int count = static_cast<int>(game::MissionManager::BuildCatalogue().size());
    return count;
}

int AppOptions::BikeCount() {
    static const int count = static_cast<int>(game::MotorManager::ReadCatalogue().size());
    return count;
}

// `out` is not reset first and is filled as the walk goes, so after a failure it holds the options
// read up to that point. An option given twice keeps the later value: "--frames 5 --frames 9" runs
// 9 frames.
bool AppOptions::Parse(const std::vector<std::string>& args, AppOptions& out, std::string& error) {
    using engine::StrictNumber;
    using Flag = std::function<bool()>;
    using Valued = std::function<bool(const std::string&)>;
    // Each handler returns the value it has just assigned, which is true; the result only
    // satisfies the Flag type and the loop below drops it.
    const std::map<std::string, Flag> flags{
        {"--help", [&] { return out.help = true; }},
        {"--version", [&] { return out.version = true; }},
        {"--headless", [&] { return out.headless = true; }},
        {"--stats", [&] { return out.stats = true; }},
        {"--autopilot", [&] { return out.autopilot = true; }},
        {"--no-ads", [&] { return out.noAds = true; }},
    };
    // A handler returns false to refuse its value. The text options store first and test
    // afterwards, so an empty argument, as in --script "", is a bad value and not the same as
    // leaving the option out.
    const std::map<std::string, Valued> valued{
        {"--frames",
         [&](const std::string& v) { return StrictNumber::Parse(v, out.frames, 0, std::numeric_limits<int>::max()); }},
        {"--screenshot", [&](const std::string& v) { return !(out.screenshot = v).empty(); }},
        {"--ride", [&](const std::string& v) { return !(out.ride = v).empty(); }},
        // Above zero, and few enough frames at 1/60 s that the count cannot overflow.
        {"--seconds",
         [&](const std::string& v) { return StrictNumber::Parse(v, out.seconds, 0.0f, kMaxSeconds) && out.seconds > 0; }},
        {"--seed",
         [&](const std::string& v) {
             // Parsed into a local first, so that `seed` stays unset when the text is refused and
             // LaunchSeed cannot take it for a given seed.
             std::uint32_t s = 0;
             if (!StrictNumber::Parse(v, s, 0u, std::numeric_limits<std::uint32_t>::max())) return false;
             out.seed = s;
             return true;
         }},
        {"--mission", [&](const std::string& v) { return StrictNumber::Parse(v, out.mission, 0, MissionCount() - 1); }},
        {"--bike", [&](const std::string& v) { return StrictNumber::Parse(v, out.bike, 0, BikeCount() - 1); }},
        {"--script", [&](const std::string& v) { return !(out.script = v).empty(); }},
        {"--config-url", [&](const std::string& v) { return !(out.configUrl = v).empty(); }},
        {"--scene", [&](const std::string& v) { return game::Utility::IsRidingScene(out.scene = v); }},
        {"--location",
         [&](const std::string& v) {
             game::Location l{};
             if (!ParseLocation(v, l)) return false;
             out.location = l;
             return true;
         }},
    };
    for (std::size_t i = 0; i < args.size(); ++i) {
        const std::string& a = args[i];
        // Recorded under the option's name even when its value equals the default, which the
        // fields alone could not tell apart.
        out.given.insert(a);
        if (auto f = flags.find(a); f != flags.end()) {
            f->second();
            continue;
        }
        auto v = valued.find(a);
        if (v == valued.end()) {
            error = "unknown option " + a;
            return false;
        }
        if (i + 1 >= args.size()) {
            error = a + " needs a value";
            return false;
        }
        // Stepping `i` here keeps the value from being read as an option in the next round. It is
        // taken whatever it looks like: "--ride --stats" sets the ride to "--stats" and does not
        // turn statistics on.
        const std::string& value = args[++i];
        if (!v->second(value)) {
            error = "bad value for " + a + ": " + value;
            return false;
        }
    }
    // A headless run has no window to close, so something else must end it. `frames` is negative
    // only when --frames was not given, since its range starts at 0; "--headless --frames 0"
    // therefore passes. Help and version end before any run and are exempt.
    if (out.headless && !out.help && !out.version && out.frames < 0 && out.ride.empty() && out.script.empty()) {
        error = "--headless needs --frames N, --ride MODE or --script FILE";
        return false;
    }
    return true;
}

std::vector<std::string> AppOptions::Ignored() const {
    const bool headlessRide = headless && !ride.empty();
    game::GameMode mode{};
    // ParseMode must come first: it fills `mode`, and with no ride or an unknown name it returns
    // false, so the value-initialised mode is never taken for a choice.
    const bool career = RideLauncher::ParseMode(ride, mode) && mode == game::GameMode::Career;
    struct Rule {
        const char* option;
        bool applies;
        const char* where;
    };
    // One row per option whose use depends on the kind of run, with the condition under which it
    // takes effect. For "--headless --ride Relax --mission 3", `headlessRide` is true but `career`
    // is false, so the result is "--mission applies only with --headless --ride Career". An option
    // that gains or loses such a condition needs its row changed here.
    const Rule rules[] = {
        {"--seconds", headlessRide, "with --headless --ride"},
        {"--mission", headlessRide && career, "with --headless --ride Career"},
        {"--scene", !ride.empty(), "with --ride"},
        {"--location", !ride.empty(), "with --ride"},
        {"--frames", !headlessRide && script.empty(), "without --script or --headless --ride"},
        {"--screenshot", !headlessRide, "without --headless --ride"},
        {"--stats", !headlessRide, "without --headless --ride"},
        {"--script", !headlessRide, "without --headless --ride"},
    };
    std::vector<std::string> ignored;
    for (const Rule& r : rules)
        if (!r.applies && given.count(r.option)) ignored.push_back(std::string(r.option) + " applies only " + r.where);
    return ignored;
}

}  // namespace app
