#pragma once
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Input.h"
#include "engine/core/Time.h"
#include "engine/data/Assets.h"
#include "engine/data/PrefStore.h"
#include "game/modes/MissionManager.h"
#include "game/modes/UIController.h"
#include "game/progress/PlayerStats.h"
#include "game/ride/bike/MotorMover.h"
#include "game/ride/controls/ControllerStates.h"
#include "game/ride/controls/InputController.h"
#include "game/ride/run/GameManager.h"
#include "game/ride/run/GameStateManager.h"
#include "game/ride/run/Globals.h"
#include "game/ride/traffic/TrafficManager.h"

namespace game::testing {

// The HUD's entry points as the run controller calls them, recorded.
class RecordingUI : public UIController {
public:
    struct FloatText {
        UILocation location;
        engine::Color color;
        std::string text;
    };
    std::vector<FloatText> texts;
    std::vector<int> combos;
    int gameOverCalls = 0;
    int removeAllUICalls = 0;

    void HandleGameOver() override {
        ++gameOverCalls;
        UIController::HandleGameOver();
    }
    void RemoveAllUI() override {
        ++removeAllUICalls;
        UIController::RemoveAllUI();
    }
    void ShowCombo(int score) override { combos.push_back(score); }
    void ActiveTxtMover(UILocation location, engine::Color color, const std::string& text) override {
        texts.push_back({location, color, text});
    }
};

struct RideSetup {
    GameMode mode = GameMode::Endless;
    int missionIndex = 0;  // stored career cursor
    int bikeIndex = 0;     // catalogue index
    ThrottleType throttle = ThrottleType::Manual;
    SteeringType steering = SteeringType::Buttons;
};

// A riding scene as the scene builder makes it, with the HUD recorded. Every test starts from
// an empty store and the run state of a fresh launch; the engine runs one fixed step per frame.
class RideTest : public ::testing::Test {
protected:
    static constexpr float kStep = 0.02f;

    void SetUp() override {
        engine::Assets::SetRoot(LANESPLIT_DATA_DIR);
        engine::PlayerPrefs::DeleteAll();
        engine::Input::Reset();
        ResetRunState();
    }
    void TearDown() override {
        engine::PlayerPrefs::DeleteAll();
        engine::Input::Reset();
        ResetRunState();
    }

    static void ResetRunState() {
        GameStateManager::gameMode = GameMode::Endless;
        GameStateManager::difficultyMode = DifficultyMode::OneWay;
        GameStateManager::location = Location::Highway;
        GameStateManager::timeOfDay = TimeOfDay::Noon;
        GameStateManager::selectedMotorIndex = 0;
        GameStateManager::gameState = GameState::Running;
        GameStateManager::motorState = MotorState::Going;
        GameStateManager::lifeCount = 0;
        GameStateManager::usedLifeCount = 0;
        GameStateManager::isInCrossroad = false;
        GameStateManager::isLensFlareActive = false;
        Globals::driveOnLeft = false;
        Globals::speedUnit = SpeedUnit::Kmh;
        Globals::gamesPlayed = 0;
        Globals::isIOSControllerConnected = false;
        PlayerStats::extraLifeCount = 0;
        PlayerStats::gamesPlayedAfterLastAd = 0;
        ControllerStates::calibrationOffset = 0;
        ControllerStates::SetDeviceInHand(ControlDevice::None);
        engine::Time::SetTimeScale(1);
    }

    // Builds the scene; the first frame then starts every component.
    void StartRide(const RideSetup& setup = {}) {
        GameStateManager::gameMode = setup.mode;
        GameStateManager::selectedMotorIndex = setup.bikeIndex;
        engine::PlayerPrefs::SetInt("CurrentMission", setup.missionIndex);
        ControllerStates::SetThrottleType(setup.throttle);
        ControllerStates::SetSteeringType(setup.steering);
        {
            engine::Engine::AwakeBatch batch;
            missions = engine::GameObject::Create("MissionManager")->AddComponent<MissionManager>();
            input = engine::GameObject::Create("InputController")->AddComponent<InputController>();
            ui = engine::GameObject::Create("UIController")->AddComponent<RecordingUI>();
            AddIdleTraffic();
            gm = engine::GameObject::Create("GameManager")->AddComponent<GameManager>();
        }
        bike = gm->motorMover;
        world.Frame(kStep);
    }

    // The spawner takes its road layout but never starts: these rides have the road to themselves.
    static void AddIdleTraffic() {
        engine::GameObject::Create("TrafficManager")->AddComponent<TrafficManager>()->SetEnabled(false);
    }

    // The start countdown is over: throttle and brake reach the bike.
    void EndCountdown() {
        ui->StopAllCoroutines();  // the HUD's own countdown would otherwise end it again later
        gm->isOnFirstCountdown = false;
    }
    void Run(float seconds) { world.RunFor(seconds, kStep); }
    void Steps(int n) { world.RunFrames(n, kStep); }

    engine::Engine world;
    MissionManager* missions = nullptr;
    InputController* input = nullptr;
    RecordingUI* ui = nullptr;
    GameManager* gm = nullptr;
    MotorMover* bike = nullptr;
};

}  // namespace game::testing
