/*
 * Lets tests drive a complete ride scene with its HUD. StartHudRide comes first: it writes the
 * setup into static game state, builds the scene and fills the pointers the other helpers and
 * tests rely on. Tests then usually run past the countdown before they look at elements or click
 * them by name.
 */
#pragma once
#include "engine/core/SceneManager.h"
#include "engine/ui/UISystem.h"
#include "game/modes/ContinuePopup.h"
#include "game/modes/GameOverPanel.h"
#include "game/modes/UIController.h"
#include "game/progress/PlayerDataPref.h"
#include "game/ride/run/RideFixture.h"
#include "game/scenes/RideScene.h"

namespace game::testing {

// A riding scene as its builder makes it, HUD included, driven through the engine.
class HudTest : public RideTest {
protected:
    // These values are static and outlive the scene, so one test's earnings would otherwise show
    // up in the next.
    void TearDown() override {
        RideTest::TearDown();
        PlayerStats::level = 1;
        PlayerStats::experience = 0;
        PlayerStats::lifetimeGold = PlayerStats::lifetimeCash = PlayerStats::lifetimePlayCount = 0;
        PlayerStats::lifetimeContinued = 0;
        GameOverPanel::willOpenCareerMenu = false;
    }

    void StartHudRide(const RideSetup& setup = {}) {
        // Mode, bike, mission and controls are set before Build, so the scene comes up with them.
        GameStateManager::gameMode = setup.mode;
        GameStateManager::selectedMotorIndex = setup.bikeIndex;
        engine::PlayerPrefs::SetInt("CurrentMission", setup.missionIndex);
        ControllerStates::SetThrottleType(setup.throttle);
        ControllerStates::SetSteeringType(setup.steering);
        RideScene::Build(*engine::SceneManager::GetActiveScene(), RideScene::LoadData());
        gm = GameManager::Instance();
        hud = UIController::Instance();
        bike = gm->motorMover;
        world.Frame(kStep);
    }
    // The 3-2-1-Go countdown runs 3.4 s of real time.
    void PastCountdown() { Run(3.5f); }
    // A null pointer counts as not shown, and so does an active object under an inactive parent.
    bool Shown(engine::Component* c) const { return c && c->gameObject()->activeInHierarchy(); }
    bool Shown(engine::GameObject* g) const { return g && g->activeInHierarchy(); }
    bool Click(const std::string& name) { return engine::UISystem::Current()->ClickByName(name); }

    UIController* hud = nullptr;
};

}  // namespace game::testing
