/*
 * Plays the popups of a ride by keyboard and pad: the continue offer after a crash, the results
 * and the pause panel. Helpers build on each other, ToResults going through ToOffer and a decline,
 * so a test starts at the popup it is about. Outcomes are read from the gold, the used lives, the
 * visible panels and the active scene.
 */
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "engine/core/Input.h"
#include "engine/core/SceneManager.h"
#include "engine/ui/FocusNavigator.h"
#include "engine/audio/AudioSource.h"
#include "game/modes/HudFixture.h"
#include "game/ride/bike/AudioManager.h"
#include "game/ride/run/Utility.h"

using namespace game;
using namespace game::testing;

namespace {

// One press of a key or pad button, as a whole frame's worth of input.
struct Press {
    const char* name;
    // Called with true to press and false to let go, so Tap can treat keys and pad buttons alike.
    std::function<void(bool)> set;
};

const Press kEnter{"Enter", [](bool on) { engine::Input::SetKey(engine::KeyCode::Return, on); }};
const Press kEscape{"Escape", [](bool on) { engine::Input::SetKey(engine::KeyCode::Escape, on); }};
const Press kPadA{"pad A", [](bool on) { engine::Input::SetButton(engine::FocusNavigator::kSubmit, on); }};
const Press kPadB{"pad B", [](bool on) { engine::Input::SetButton(engine::FocusNavigator::kCancel, on); }};

class PopupKeysTest : public HudTest {
protected:
    void SetUp() override {
        HudTest::SetUp();
        engine::SceneManager::Register("Menu", [](engine::Scene&) {});
    }
    // Held for one frame and released for another. Without the released frame a second Tap of the
    // same key would look like one long press.
    void Tap(const Press& p) {
        p.set(true);
        Steps(1);
        p.set(false);
        Steps(1);
    }
    // An Endless crash with lives and gold to spare, up to the continue offer.
    void ToOffer(int gold) {
        StartHudRide({.mode = GameMode::Endless});
        PastCountdown();
        GameStateManager::lifeCount = 2;
        PlayerDataPref::SetTotalGem(gold);
        // Ends the ride directly instead of staging a crash; the offer then takes about three
        // seconds to appear, hence the wait below.
        hud->HandleGameOver();
        Run(3.1f);
        ASSERT_TRUE(Shown(hud->continuePopup));
    }
    void ToResults() {
        // Without gold, and declined through the handler, so that no key press is spent before the
        // test makes its own.
        ToOffer(0);
        hud->continuePopup->NoClicked();
        // Steps until the results show, but gives up after 300 frames so a missing panel fails the
        // check below instead of hanging.
        for (int i = 0; i < 300 && !Shown(hud->gameOverPanel); ++i) Steps(1);
        ASSERT_TRUE(Shown(hud->gameOverPanel));
        Run(1.1f);  // the buttons wait out the show animation
    }
    std::string ActiveScene() { return engine::SceneManager::GetActiveScene()->name(); }
};

// One press answers: Enter or A takes the offer, Escape or B declines it.
TEST_F(PopupKeysTest, EnterAndPadAContinueEscapeAndPadBDecline) {
    struct Case {
        const Press& press;
        int gold;
        bool continued;
    } cases[] = {{kEnter, 5, true}, {kPadA, 5, true}, {kEscape, 5, false}, {kPadB, 5, false}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.press.name);
        engine::SceneManager::Register("Empty", [](engine::Scene&) {});
        engine::SceneManager::LoadScene("Empty");  // a fresh scene per case
        Steps(1);
        ToOffer(c.gold);
        Tap(c.press);
        EXPECT_FALSE(Shown(hud->continuePopup));
        // The count starts over with every ride: the second accepted offer still expects 1, not 2.
        // Continuing costs one gold, so 5 becomes 4, and a decline costs nothing.
        EXPECT_EQ(GameStateManager::usedLifeCount, c.continued ? 1 : 0);
        EXPECT_EQ(PlayerDataPref::totalGem(), c.continued ? 4 : 5);
        EXPECT_EQ(AudioManager::Instance()->menuMusicSource->isPlaying(), !c.continued);  // the ride's own sound is back
        if (!c.continued) {
            Run(4.1f);
            EXPECT_TRUE(Shown(hud->gameOverPanel));
        }
    }
}

TEST_F(PopupKeysTest, WithoutTheGoldEnterStaysOnTheOffer) {
    ToOffer(0);  // no rewarded video is ready either
    Tap(kEnter);
    EXPECT_TRUE(Shown(hud->continuePopup));
    EXPECT_EQ(GameStateManager::usedLifeCount, 0);
}

TEST_F(PopupKeysTest, OnTheResultsEscapeGoesHomeAndEnterRidesAgain) {
    ToResults();
    Tap(kEscape);
    Run(1);
    EXPECT_EQ(ActiveScene(), "Menu");

    // Registered only for the restart half. These scenes build nothing, so the name of the active
    // scene is all that can be checked.
    engine::SceneManager::Register("map1Day", [](engine::Scene&) {});
    engine::SceneManager::Register("map2Day", [](engine::Scene&) {});
    engine::SceneManager::Register("map3Night", [](engine::Scene&) {});
    // The menu is still the active scene here, so the later check that it is not proves the
    // restart loaded another one.
    ToResults();
    Tap(kEnter);
    Run(1);
    EXPECT_NE(ActiveScene(), "Menu");
    EXPECT_TRUE(Utility::IsRidingScene(ActiveScene()));
}

TEST_F(PopupKeysTest, EnterOnThePausePanelResumes) {
    StartHudRide({.mode = GameMode::Endless});
    PastCountdown();
    Tap(kEscape);
    ASSERT_TRUE(Utility::IsGamePaused());
    Tap(kEnter);
    EXPECT_FALSE(Shown(hud->settingPanel));
    // Resuming hides the panel at once but leads into a countdown, so the pause is checked only
    // after it has passed.
    PastCountdown();  // the ride goes on after its countdown
    EXPECT_FALSE(Utility::IsGamePaused());
}

TEST_F(PopupKeysTest, EscapeTwiceLeavesARelaxRide) {
    StartHudRide({.mode = GameMode::Relax});
    PastCountdown();
    Tap(kEscape);
    ASSERT_TRUE(Utility::IsGamePaused());
    // The first press paused the ride; the same key on the open panel now leaves for the menu, and
    // the pause must not follow it there.
    Tap(kEscape);
    Run(1);
    EXPECT_EQ(ActiveScene(), "Menu");
    EXPECT_FALSE(Utility::IsGamePaused());
}

}  // namespace
