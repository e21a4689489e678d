/*
 * Drives the mode choice screen by clicks and keys and follows it to the ride, the message about a
 * missing bike or the mission list. Tests enter through OpenModes, which stores the mission cursor
 * before the menu opens and then leaves the panel in a field for them. Time is advanced by hand
 * between steps, since fades and scene changes finish after delays.
 */
#include <string>

#include "engine/data/PrefStore.h"
#include "engine/ui/Button.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Text.h"
#include "game/modes/ChoiceModeItem.h"
#include "game/modes/ChoiceModePanel.h"
#include "game/modes/MissionListPanel.h"
#include "game/progress/MotorManager.h"
#include "game/ride/run/Utility.h"
#include "game/shell/LoadingScene.h"
#include "tests/game/menus/MenuFixture.h"

namespace game::testing {
namespace {

class ModeChoiceTest : public MenuTest {
protected:
    // The argument is the zero-based cursor, so 9 shows as MISSION 10. The default of 0 suits
    // tests that do not care about the career.
    void OpenModes(int currentMission = 0) {
        engine::PlayerPrefs::SetInt("CurrentMission", currentMission);
        OpenMenu();
        ASSERT_TRUE(Click("BtnRace"));
        Run(0.9f);
        ASSERT_EQ(Screen(), "ModeChoice");
        panel = title->choiceModePanel;
    }
    // Gives null when no item has the mode; the callers use the result unchecked, so a mode
    // removed from the panel would crash the test.
    ChoiceModeItem* Item(GameMode mode) const {
        for (ChoiceModeItem* i : panel->items)
            if (i->gameMode == mode) return i;
        return nullptr;
    }
    ChoiceModePanel* panel = nullptr;
};

TEST_F(ModeChoiceTest, TheCareerShowsTheNextMissionAndItsGoal) {
    OpenModes(9);
    EXPECT_EQ(panel->txtMission->text, "MISSION 10");
    EXPECT_EQ(panel->txtMissionGoal->text, "Reach the finish before the time runs out");
    Tap(engine::KeyCode::Escape);
    EXPECT_EQ(Screen(), "Title");
}

TEST_F(ModeChoiceTest, ChoosingEndlessFadesTheOthersAndRidesAfterTheDelay) {
    OpenModes();
    ASSERT_TRUE(Click("btnEndless"));
    EXPECT_EQ(GameStateManager::gameMode, GameMode::Endless);
    // Long enough for the fade to end but short of the 0.7 s before loading starts. The later 0.8
    // s brings the total to 1.2 s, past that delay.
    Run(0.4f);
    for (GameMode other : {GameMode::Career, GameMode::TimeTrial, GameMode::Relax})
        EXPECT_FLOAT_EQ(Item(other)->effect->alpha, 0) << ToString(other);
    EXPECT_FLOAT_EQ(Item(GameMode::Endless)->effect->alpha, 1);
    EXPECT_TRUE(LoadingScene::Instance()->loadingTarget().empty()) << "not before 0.7 s";
    Run(0.8f);
    EXPECT_TRUE(Utility::IsRidingScene(SceneName()));
}

TEST_F(ModeChoiceTest, ABikeThatIsNotOwnedDoesNotRideAndSaysWhy) {
    OpenModes();
    // Changes the entry in place through the returned reference, after the panel is open, so
    // ownership has to be looked up when a mode is clicked.
    MotorManager::Instance()->GetCurrentMotoDataIndex().isOwned = false;
    ASSERT_TRUE(Click("btnTimeTrial"));
    Run(1.2f);
    EXPECT_EQ(SceneName(), "Menu");
    EXPECT_EQ(Screen(), "Message");
    Tap(engine::KeyCode::Escape);
    for (ChoiceModeItem* i : panel->items) EXPECT_FLOAT_EQ(i->effect->alpha, 1) << "the modes are back";
    EXPECT_TRUE(Click("btnRelax")) << "and answer again";
}

TEST_F(ModeChoiceTest, TheMissionListOpensOnTheNextMissionWhichAloneCanBePlayed) {
    OpenModes(12);  // mission 13, on the second page of eight
    ASSERT_TRUE(Click("btnMissionList"));
    Run(0.4f);
    EXPECT_EQ(Screen(), "MissionList");
    MissionListPanel* list = panel->missionList;
    // Eight missions to a page: 12 / 8 is page 1 counted from zero, and the remainder 4 makes
    // mission 13 the fifth card. All 78 missions need 10 pages, the last starting at index 72, so
    // its cards 6 and 7 have nothing to show.
    EXPECT_EQ(list->page(), 1);
    EXPECT_EQ(list->txtPage->text, "2 / 10");
    for (size_t i = 0; i < list->cards.size(); ++i) {
        const MissionListPanel::Card& c = list->cards[i];
        const int index = 8 + static_cast<int>(i);
        EXPECT_EQ(c.txtTitle->text, "MISSION " + std::to_string(index + 1));
        EXPECT_EQ(c.btnPlay->gameObject()->activeSelf(), index == 12) << index;
        if (index != 12) {
            EXPECT_EQ(c.txtState->text, index < 12 ? "DONE" : "LOCKED") << index;
        }
    }
    EXPECT_EQ(list->cards[4].txtInfo->text, "DESERT  ·  ONE WAY  ·  75 s");
    EXPECT_EQ(list->cards[4].txtGoal->text, "Ride 4 km in 75 seconds");
    // The last page has six missions; the pager stops at both ends.
    list->ShowPage(99);
    EXPECT_EQ(list->page(), 9);
    EXPECT_FALSE(list->cards[6].root->activeSelf());
    EXPECT_FALSE(list->btnNext->interactable);
    list->ShowPage(-1);
    EXPECT_EQ(list->page(), 0);
    EXPECT_FALSE(list->btnPrev->interactable);

    // The pager was left on the first page, where the missions are done. The Play button belongs
    // to mission 13, so its page must be shown before the click.
    list->ShowPage(1);
    ASSERT_TRUE(Click("btnPlayMission"));
    EXPECT_EQ(GameStateManager::gameMode, GameMode::Career);
    Run(1.2f);
    EXPECT_TRUE(Utility::IsRidingScene(SceneName()));
}

}  // namespace
}  // namespace game::testing
