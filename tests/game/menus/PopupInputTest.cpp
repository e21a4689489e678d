#include <gtest/gtest.h>

#include "engine/core/GameObject.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UISystem.h"
#include "game/menus/MenuGlobals.h"
#include "tests/game/menus/MenuFixture.h"

namespace game::testing {
namespace {

using PopupInput = MenuTest;

engine::Vector2 CentreOf(const char* name) {
    const engine::Rect r = engine::RectTransform::ScreenRectOf(engine::GameObject::Find(name));
    return {r.x + r.width / 2, r.y + r.height / 2};
}

// The quit question's NO, then a second quick tap where the race button lies beneath the popup:
// while the popup fades out it still swallows that tap, whatever the button lock says; once it
// has gone, the same tap starts the race choice.
TEST_F(PopupInput, AClosingPopupSwallowsTheTapsThatLandOnIt) {
    OpenMenu();
    Tap(engine::KeyCode::Escape);
    ASSERT_EQ(Screen(), "Message");
    const engine::Vector2 race = CentreOf("BtnRace");
    ASSERT_TRUE(Click("btnMessageNo"));
    EXPECT_EQ(Screen(), "Title");

    MenuGlobals::UnblockButtons();  // the lock may end before the fade does
    engine::UISystem::Current()->Click(race);
    Run(1.0f);
    EXPECT_EQ(Screen(), "Title") << "the tap fell through the closing popup";

    engine::UISystem::Current()->Click(race);
    Run(1.0f);
    EXPECT_EQ(Screen(), "ModeChoice");
}

// A press that began on the title and ends after the question opened over it clicks nothing.
TEST_F(PopupInput, APressHeldWhileAPopupOpensIsNoClick) {
    OpenMenu();
    engine::UISystem* ui = engine::UISystem::Current();
    const engine::Vector2 race = CentreOf("BtnRace");
    ui->PointerPress(engine::PointerEventData::kMouse, race);
    Tap(engine::KeyCode::Escape);
    ASSERT_EQ(Screen(), "Message");
    ui->PointerRelease(engine::PointerEventData::kMouse, race);
    Run(1.0f);
    EXPECT_EQ(Screen(), "Message");
}

}  // namespace
}  // namespace game::testing
