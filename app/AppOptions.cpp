#include "app/AppOptions.h"

#include <charconv>
#include <cmath>
#include <functional>
#include <map>
#include <random>

#include "game/ride/run/Utility.h"

namespace app {

namespace {

template <class T>
bool ParseNumber(const std::string& text, T& out) {
    const char* end = text.data() + text.size();
    auto [ptr, ec] = std::from_chars(text.data(), end, out);
    return ec == std::errc() && ptr == end;
}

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
           "  --seconds S          length of a headless ride in seconds (default 60)\n"
           "  --seed N             seed for a reproducible ride (without it every launch differs;\n"
           "                       a headless ride prints the seed it drew)\n"
           "  --autopilot          let the game steer and throttle\n"
           "  --mission K          career mission to ride\n"
           "  --bike K             bike of a headless ride, by its place in the catalogue (default: the selected one)\n"
           "  --script FILE        replay a timed input script\n"
           "  --scene NAME         riding scene of --ride: map1Day, map2Day (noon) or map3Night\n"
           "  --location PLACE     place of --ride: Highway, Desert, City or Winter\n"
           "  --config-url URL     remote configuration (http, https or file URL; default $LANESPLIT_CONFIG_URL,\n"
           "                       none: offline, the last fetched configuration or the built-in one)\n";
}

std::uint32_t AppOptions::LaunchSeed() const {
    if (seed) return *seed;
    if (!script.empty()) return 0;
    return std::random_device{}();
}

bool AppOptions::Parse(const std::vector<std::string>& args, AppOptions& out, std::string& error) {
    using Flag = std::function<bool()>;
    using Valued = std::function<bool(const std::string&)>;
    const std::map<std::string, Flag> flags{
        {"--help", [&] { return out.help = true; }},
        {"--version", [&] { return out.version = true; }},
        {"--headless", [&] { return out.headless = true; }},
        {"--stats", [&] { return out.stats = true; }},
        {"--autopilot", [&] { return out.autopilot = true; }},
    };
    const std::map<std::string, Valued> valued{
        {"--frames", [&](const std::string& v) { return ParseNumber(v, out.frames) && out.frames >= 0; }},
        {"--screenshot", [&](const std::string& v) { return !(out.screenshot = v).empty(); }},
        {"--ride", [&](const std::string& v) { return !(out.ride = v).empty(); }},
        {"--seconds",
         [&](const std::string& v) { return ParseNumber(v, out.seconds) && std::isfinite(out.seconds) && out.seconds > 0; }},
        {"--seed",
         [&](const std::string& v) {
             std::uint32_t s = 0;
             if (!ParseNumber(v, s)) return false;
             out.seed = s;
             return true;
         }},
        {"--mission", [&](const std::string& v) { return ParseNumber(v, out.mission) && out.mission >= 0; }},
        {"--bike", [&](const std::string& v) { return ParseNumber(v, out.bike) && out.bike >= 0; }},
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
        const std::string& value = args[++i];
        if (!v->second(value)) {
            error = "bad value for " + a + ": " + value;
            return false;
        }
    }
    if (out.headless && !out.help && !out.version && out.frames < 0 && out.ride.empty() && out.script.empty()) {
        error = "--headless needs --frames N, --ride MODE or --script FILE";
        return false;
    }
    return true;
}

}  // namespace app
