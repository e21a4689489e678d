#pragma once
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Input.h"
#include "engine/core/SceneManager.h"
#include "engine/core/Time.h"
#include "engine/data/Assets.h"
#include "engine/data/Localization.h"
#include "engine/data/MemoryPrefStore.h"
#include "engine/ui/UISystem.h"
#include "game/menus/MenuGlobals.h"
#include "game/menus/TitleController.h"
#include "game/progress/DailyResetPlayerPref.h"
#include "game/progress/LocalClock.h"
#include "game/progress/PlayerDataPref.h"
#include "game/progress/PlayerStats.h"
#include "game/ride/run/GameStateManager.h"
#include "game/ride/run/Globals.h"
#include "game/scenes/MenuScene.h"
#include "game/shell/ScriptRunner.h"

namespace game::testing {

// The menu scene as its builder makes it, from an empty store, driven through the engine at
// 60 frames a second; OpenMenu waits out the loading picture.
class MenuTest : public ::testing::Test {
protected:
    void SetUp() override {
        engine::Assets::SetRoot(LANESPLIT_DATA_DIR);
        engine::PlayerPrefs::UseStore(std::make_unique<engine::MemoryPrefStore>());
        engine::Input::Reset();
        engine::Time::SetTimeScale(1);
        engine::Localization::SetLanguage("English");
        PlayerStats::level = 1;
        PlayerStats::experience = 0;
        Globals::speedUnit = SpeedUnit::Kmh;
        Globals::driveOnLeft = false;
        Globals::showWeatherEffects = true;
        GameStateManager::selectedMotorIndex = 0;
        // Today's daily reward already seen, so the title is what the menu shows.
        engine::PlayerPrefs::SetString(DailyResetPlayerPref::LastResetDateKey, std::to_string(LocalClock::Today()));
        PlayerDataPref::SetFirstOpenDailyReward(1);
        MenuScene::Register();
        // Riding scenes that build nothing: a test sees which one the menu loads.
        for (const char* ride : {"map1Day", "map2Day", "map3Night"})
            engine::SceneManager::Register(ride, [](engine::Scene&) {});
    }
    void TearDown() override {
        engine::Input::Reset();
        engine::Localization::SetLanguage("English");
        Globals::speedUnit = SpeedUnit::Kmh;
        Globals::driveOnLeft = false;
        Globals::showWeatherEffects = true;
        PlayerStats::level = 1;
        PlayerStats::experience = 0;
        MenuGlobals::UnblockButtons();
    }

    void OpenMenu() {
        engine::SceneManager::LoadScene("Menu");
        Run(1.5f);
        title = TitleController::Instance();
    }
    void Run(float seconds) { world.RunFor(seconds, 1.0f / 60); }
    // A tap as a player makes it: after the screen's animation has let the buttons go.
    void WaitForButtons() {
        for (int i = 0; i < 60 && !MenuGlobals::IsButtonsReady(); ++i) Run(1.0f / 60);
    }
    bool Click(const std::string& name) {
        WaitForButtons();
        for (int i = 0; i < 60 && !engine::UISystem::Current()->CanClick(name); ++i) Run(1.0f / 60);
        const bool reached = engine::UISystem::Current()->ClickByName(name);
        Run(0.05f);
        return reached;
    }
    void Tap(engine::KeyCode key) {
        WaitForButtons();
        engine::Input::SetKey(key, true);
        Run(1.0f / 60);
        engine::Input::SetKey(key, false);
        Run(0.4f);
    }
    static std::string Screen() { return ScriptRunner::CurrentScreen(); }
    static std::string SceneName() { return engine::SceneManager::GetActiveScene()->name(); }
    template <class T>
    static T* Find(const std::string& name) {
        engine::GameObject* g = engine::GameObject::Find(name);
        return g ? g->GetComponent<T>() : nullptr;
    }

    engine::Engine world;
    TitleController* title = nullptr;
};

}  // namespace game::testing
