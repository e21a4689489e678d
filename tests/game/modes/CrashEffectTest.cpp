#include <gtest/gtest.h>

#include "engine/core/Time.h"
#include "engine/ui/Image.h"
#include "game/menus/MenuGlobals.h"
#include "game/modes/HudFixture.h"
#include "game/ride/run/Utility.h"

namespace game::testing {
namespace {

class CrashEffectTest : public HudTest {
protected:
    void TearDown() override {
        MenuGlobals::UnblockButtons();
        HudTest::TearDown();
    }
};

// A crash locks the menu buttons for one animation duration and flashes the screen meanwhile.
TEST_F(CrashEffectTest, ACrashFlashesAndLocksTheButtonsForOneAnimation) {
    StartHudRide({.mode = GameMode::Endless});
    PastCountdown();
    ASSERT_NE(hud->crashFlash, nullptr);
    EXPECT_FALSE(Shown(hud->crashFlash));
    bike->Crash();
    EXPECT_FALSE(MenuGlobals::IsButtonsReady());
    Steps(1);
    ASSERT_TRUE(Shown(hud->crashFlash));
    EXPECT_GT(hud->crashFlash->color.a, 0);
    EXPECT_FALSE(hud->crashFlash->raycastTarget) << "the flash must not swallow taps";
    Run(0.2f);
    EXPECT_FALSE(MenuGlobals::IsButtonsReady());
    Run(0.2f);
    EXPECT_TRUE(MenuGlobals::IsButtonsReady());
    EXPECT_FALSE(Shown(hud->crashFlash));
}

// While the game is paused the lock runs on real time, at most 0.1 s a frame.
TEST_F(CrashEffectTest, ThePausedLockCountsRealTimeCappedPerFrame) {
    StartHudRide({.mode = GameMode::Endless});
    PastCountdown();
    Utility::PauseGame();
    ASSERT_TRUE(Utility::IsGamePaused());
    MenuGlobals::BlockButtons();
    world.Frame(0.5f);  // one long frame counts as 0.1 s
    world.Frame(0.5f);
    EXPECT_FALSE(MenuGlobals::IsButtonsReady());
    world.Frame(0.5f);
    world.Frame(0.5f);
    EXPECT_TRUE(MenuGlobals::IsButtonsReady());
    // A new lock restarts the count in full.
    MenuGlobals::BlockButtons();
    world.Frame(0.5f);
    world.Frame(0.5f);
    MenuGlobals::BlockButtons();
    world.Frame(0.5f);
    world.Frame(0.5f);
    EXPECT_FALSE(MenuGlobals::IsButtonsReady());
    Utility::ResumeGame();
}

}  // namespace
}  // namespace game::testing
