/*
 * Checks how a running ride is paused and left: through the buttons of the pause panel and by the
 * window losing focus. Both tests start a ride and pass its countdown before they expect a pause
 * to hold. Scene changes are judged by the active scene's name alone.
 */
#include <string>

#include "engine/core/SceneManager.h"
#include "game/menus/SettingPanel.h"
#include "game/ride/run/Utility.h"
#include "tests/game/modes/HudFixture.h"

namespace game::testing {
namespace {

class PausePanelTest : public HudTest {
protected:
    void SetUp() override {
        HudTest::SetUp();
        // Scenes that build nothing: a test sees where the panel goes.
        for (const char* scene : {"Menu", "map1Day", "map2Day", "map3Night"})
            engine::SceneManager::Register(scene, [](engine::Scene&) {});
    }
    std::string SceneName() const { return engine::SceneManager::GetActiveScene()->name(); }
};

TEST_F(PausePanelTest, RestartRidesAgainAndHomeGoesToTheMenuBothUnpaused) {
    struct Case {
        const char* button;
        bool toMenu;
    } cases[] = {{"btnRestart", false}, {"btnHome", true}};
    // Each round starts a new ride, so the second does not depend on where the first button led.
    for (const Case& c : cases) {
        StartHudRide({.mode = GameMode::Career});
        PastCountdown();
        ASSERT_TRUE(Click("btnPause"));
        ASSERT_TRUE(Utility::IsGamePaused());
        ASSERT_TRUE(Click(c.button));
        // Checked before time advances: the pause must be lifted by the click itself, or the next
        // scene would start frozen.
        EXPECT_FALSE(Utility::IsGamePaused()) << c.button;
        Run(0.5f);
        EXPECT_EQ(SceneName() == "Menu", c.toMenu) << c.button << " went to " << SceneName();
        EXPECT_EQ(Utility::IsRidingScene(SceneName()), !c.toMenu) << c.button;
        EXPECT_EQ(GameStateManager::gameMode, GameMode::Career) << "a restart rides the same mode";
    }
}

TEST_F(PausePanelTest, AWindowThatLosesTheKeyboardPausesARunningRideOnly) {
    StartHudRide({.mode = GameMode::Endless});
    world.SetApplicationFocus(false);
    EXPECT_FALSE(Utility::IsGamePaused()) << "the first countdown is not paused";
    PastCountdown();
    // The same focus loss as above, now past the countdown; the pair shows that the countdown
    // alone makes the difference.
    world.SetApplicationFocus(false);
    EXPECT_TRUE(Utility::IsGamePaused());
    EXPECT_TRUE(Shown(hud->settingPanel));
    world.SetApplicationFocus(true);
    EXPECT_TRUE(Utility::IsGamePaused()) << "coming back leaves the choice to the player";
}

}  // namespace
}  // namespace game::testing
