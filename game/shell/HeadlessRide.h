#pragma once
#include <cstdint>
#include <functional>
#include <optional>
#include <string>

#include "game/ride/run/RideTypes.h"

namespace game {

// What `--headless --ride` asks for.
struct HeadlessRideOptions {
    GameMode mode = GameMode::Endless;
    float seconds = 60;  // simulated seconds at most
    std::uint32_t seed = 0;
    bool autopilot = false;
    int mission = -1;  // Career: the mission index; -1 keeps the stored cursor
    std::string scene;                 // a riding scene; empty: chosen at random
    std::optional<Location> location;  // empty: the stored one (a career mission sets its own)
    // Called after each ridden frame with the number of frames so far (measurements).
    std::function<void(int)> afterFrame;
    int bike = -1;  // a catalogue index, ridden as if owned; -1 keeps the selected bike
};

// The figures of one ride.
struct HeadlessRideSummary {
    std::string mode;
    std::string bike;  // the catalogue name of the bike ridden
    std::uint32_t seed = 0;
    float seconds = 0;
    float score = 0;
    float distanceMeters = 0;
    float topSpeedKmh = 0;
    int closeCalls = 0;
    int maxCombo = 0;
    int crashes = 0;
    float wheelieSeconds = 0;
    float oncomingSeconds = 0;
    bool ended = false;
    std::string endReason;  // "crash", "time", "mission", "idle"; empty while the ride goes on

    // One line of JSON, keys in the order above.
    std::string ToJson() const;
};

// One ride in a world of its own, without window or sound device, stepped 1/60 s per frame
// from a seeded generator and an in-memory store, so the same options give the same summary
// and the player's saves are never touched.
class HeadlessRide {
public:
    static constexpr float kFrame = 1.0f / 60.0f;
    // A run that stays over this long is not coming back (the HUD revives within 3 s).
    static constexpr float kEndedAfter = 4;

    static HeadlessRideSummary Ride(const HeadlessRideOptions& options);
    // The command: prints the summary line on stdout; the exit code.
    static int Main(const HeadlessRideOptions& options);
};

}  // namespace game
