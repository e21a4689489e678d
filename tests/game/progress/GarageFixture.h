#pragma once
#include <string>

#include "StoreFixture.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/SceneManager.h"
#include "engine/ui/Text.h"
#include "engine/ui/UISystem.h"
#include "game/menus/MenuGlobals.h"
#include "game/menus/MenuScreen.h"
#include "game/menus/Message.h"
#include "game/progress/DailyRewardPanel.h"
#include "game/progress/LocalClock.h"
#include "game/progress/MotorManager.h"
#include "game/progress/PlayerDataPref.h"
#include "game/progress/PlayerStats.h"
#include "game/progress/SaveManager.h"
#include "game/progress/UpgradeController.h"
#include "game/ride/run/GameStateManager.h"
#include "game/ride/run/Globals.h"
#include "game/scenes/MenuScene.h"

namespace game::testing {

// The menu scene as its builder makes it, on a fresh save, a clock that tests set, driven
// through the UI as a player would.
class GarageTest : public StoreTest {
protected:
    static constexpr float kStep = 1.0f / 60.0f;
    // Noon of a day in 2026, local time.
    static constexpr long long kDay = 739'606LL * LocalClock::kTicksPerDay;

    void SetUp() override {
        StoreTest::SetUp();
        now = kDay + 12 * LocalClock::kTicksPerHour;
        LocalClock::nowOverride = [this] { return now; };
        PlayerStats::level = 1;
        PlayerStats::experience = 0;
        GameStateManager::selectedMotorIndex = 0;
        MenuGlobals::UnblockButtons();
        Globals::InitializeSettings();
    }
    void TearDown() override {
        LocalClock::nowOverride = nullptr;
        PlayerStats::level = 1;
        GameStateManager::selectedMotorIndex = 0;
        Globals::selectedGloveIndex = 0;
        StoreTest::TearDown();
    }

    // A visit of the menu: a new scene, its first frame, and the loading overlay lifting off it.
    void OpenMenu() {
        engine::SceneManager::LoadScene("Menu");
        world.Frame(kStep);
        Run(1.5f);
        garage = UpgradeController::Instance();
    }
    // The garage screen from the title; the first visit of the day opens the daily reward,
    // which these tests put away first.
    void OpenGarage() {
        OpenMenu();
        if (Daily()->IsShown()) Press("BtnCloseDaily");
        Press("BtnGarage");
    }

    void Run(float seconds) { world.RunFor(seconds, kStep); }
    // Steps the stand's arrows to a bike, as a player reaches one the list does not show.
    void SelectBike(int index) {
        for (int i = 0; i < 20 && GameStateManager::selectedMotorIndex != index; ++i)
            Press(GameStateManager::selectedMotorIndex < index ? "BtnNextBike" : "BtnPrevBike");
    }
    // A tap once the menu's buttons take taps again, then a short pause for what it opens.
    bool Press(const std::string& name) {
        for (int i = 0; i < 120 && !MenuGlobals::IsButtonsReady(); ++i) world.Frame(kStep);
        const bool reached = engine::UISystem::Current()->ClickByName(name);
        Run(0.4f);
        return reached;
    }
    // An object by "name" or "name/child/…", its first part an active object.
    static engine::GameObject* FindPath(const std::string& path) {
        const auto slash = path.find('/');
        engine::GameObject* g = engine::GameObject::Find(path.substr(0, slash));
        if (!g || slash == std::string::npos) return g;
        engine::Transform* t = g->transform()->Find(path.substr(slash + 1));
        return t ? t->gameObject() : nullptr;
    }
    static std::string Label(const std::string& path) {
        engine::GameObject* g = FindPath(path);
        engine::Text* t = g ? g->GetComponentInChildren<engine::Text>(true) : nullptr;
        return t ? t->text : "<none>";
    }
    static bool Shown(const std::string& path) {
        engine::GameObject* g = FindPath(path);
        return g && g->activeInHierarchy();
    }
    static void SetCash(int cash) { PlayerDataPref::SetTotalCash(cash); }
    static void SetGold(int gold) { PlayerDataPref::SetTotalGem(gold); }
    static MotorProperties& Bike(int index) { return *MotorManager::Instance()->GetMotoByIndex(index); }
    static MotorProperties& Selected() { return MotorManager::Instance()->GetCurrentMotoDataIndex(); }
    // The bike's record as stored.
    static SaveMotoData Stored(int index) { return PlayerDataPref::LoadMotoData(Bike(index).uniqueId, {}); }
    static DailyRewardPanel* Daily() { return engine::GameObject::FindObjectOfType<DailyRewardPanel>(true); }
    static bool MessageShown(std::string& text) {
        Message* m = engine::GameObject::FindObjectOfType<Message>(true);
        if (!m || !m->screen || !m->screen->IsShown() || !m->txtMessage) return false;
        text = m->txtMessage->text;
        return true;
    }

    engine::Engine world;
    long long now = 0;
    UpgradeController* garage = nullptr;

private:
    struct Registered {
        Registered() { MenuScene::Register(); }
    };
    Registered registered_;
};

}  // namespace game::testing
