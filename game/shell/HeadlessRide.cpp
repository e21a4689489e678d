/*
 * Plays one ride without drawing it and reports the result as JSON. Ride sets up a fresh engine
 * world and the global ride state from the options, loads the scene and steps it in frames of
 * fixed length, with a RideRecord looking at each one. It stops when the requested time is used up
 * or the record says the ride has ended. Main prints the summary on one line.
 */
#include "game/shell/HeadlessRide.h"

#include <cmath>
#include <cstdio>
#include <memory>
#include <nlohmann/json.hpp>

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Random.h"
#include "engine/core/SceneManager.h"
#include "engine/render/RenderSettings.h"
#include "engine/data/MemoryPrefStore.h"
#include "engine/data/PrefStore.h"
#include "game/progress/PlayerDataPref.h"
#include "game/ride/controls/AutopilotRider.h"
#include "game/ride/controls/ControllerStates.h"
#include "game/ride/run/GameStateManager.h"
#include "game/ride/run/Globals.h"
#include "game/ride/run/Utility.h"
#include "game/scenes/RideScene.h"
#include "game/shell/RideRecord.h"
#include "engine/core/Collider.h"

namespace game {

namespace {
// Widened to double before rounding, so the JSON shows 12.35 for 12.3456 and not the long tail of
// a float.
double Round2(float v) { return std::round(static_cast<double>(v) * 100) / 100; }
}  // namespace

std::string HeadlessRideSummary::ToJson() const {
    nlohmann::ordered_json j;
    j["mode"] = mode;
    j["seed"] = seed;
    j["bike"] = bike;
    j["seconds"] = Round2(seconds);
    j["score"] = Round2(score);
    j["distance_m"] = Round2(distanceMeters);
    j["top_speed_kmh"] = Round2(topSpeedKmh);
    j["close_calls"] = closeCalls;
    j["max_combo"] = maxCombo;
    j["crashes"] = crashes;
    j["wheelie_seconds"] = Round2(wheelieSeconds);
    j["oncoming_seconds"] = Round2(oncomingSeconds);
    j["ended"] = ended;
    // The key is present in both cases; null marks a ride that ran out its time.
    j["end_reason"] = ended ? nlohmann::ordered_json(endReason) : nlohmann::ordered_json(nullptr);
    return j.dump();
}

HeadlessRideSummary HeadlessRide::Ride(const HeadlessRideOptions& options) {
    engine::Engine world;
    // The store is replaced before the first setting is written, so the preferences set below go
    // into this one.
    engine::PlayerPrefs::UseStore(std::make_unique<engine::MemoryPrefStore>());
    // Nothing is drawn: the cheapest looks (no wheel spin, no weather effects, no particles)
    // change no outcome.
    PlayerDataPref::SetGameGraphicSetting(static_cast<int>(GraphicsQuality::Low));
    // The destructor puts the flag back however Ride is left, an exception included. Being
    // declared after the world, it runs before the world is destroyed.
    struct Unseen {
        Unseen() { engine::RenderSettings::worldSeen = false; }
        ~Unseen() { engine::RenderSettings::worldSeen = true; }
    } unseen;
    // Seeded before the scene loads, so the random draws made while it is built follow from the
    // seed too.
    engine::Random::InitState(static_cast<int>(options.seed));
    Globals::InitializeSettings();
    GameStateManager::gameMode = options.mode;
    GameStateManager::gameState = GameState::Running;
    GameStateManager::motorState = MotorState::Going;
    GameStateManager::trafficWarmedUp = false;  // every ride fills its road from the start
    // A two-way road unless a mission says otherwise, so the oncoming side is there to use.
    GameStateManager::difficultyMode = DifficultyMode::TwoWay;
    if (options.mode == GameMode::Career && options.mission >= 0)
        engine::PlayerPrefs::SetInt("CurrentMission", options.mission);
    if (options.bike >= 0) GameStateManager::selectedMotorIndex = options.bike;
    if (options.autopilot) {
        ControllerStates::SetSteeringType(SteeringType::Buttons);
        ControllerStates::SetThrottleType(ThrottleType::Manual);
    }
    RideRecord record(options.mode, options.seed);

    RideScene::Register();
    if (options.location) GameStateManager::location = *options.location;
    engine::SceneManager::LoadScene(Utility::UseScene(options.scene) ? options.scene : Utility::SelectScene());
    // This first frame is recorded but not counted in `ridden`, so the record can see one frame
    // more than the requested length. The autopilot joins after it.
    world.Frame(kFrame);
    record.AfterFrame(kFrame);
    if (options.autopilot) engine::GameObject::Create("AutopilotRider")->AddComponent<AutopilotRider>();

    // Rounded to the nearest whole frame; a negative time gives no further frames.
    const int frames = static_cast<int>(std::lround(std::max(0.0f, options.seconds) / kFrame));
    for (int ridden = 0; ridden < frames && !record.ended();) {
        world.Frame(kFrame);
        ++ridden;
        // The callback runs before the record takes in the same frame, and also for the frame that
        // ends the ride.
        if (options.afterFrame) options.afterFrame(ridden);
        record.AfterFrame(kFrame);
    }
    return record.Summary();
}

int HeadlessRide::Main(const HeadlessRideOptions& options) {
    std::printf("%s\n", Ride(options).ToJson().c_str());
    return 0;
}

}  // namespace game
