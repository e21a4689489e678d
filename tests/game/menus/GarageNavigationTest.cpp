#include <gtest/gtest.h>

#include <set>
#include <string>

#include "engine/core/GameObject.h"
#include "engine/ui/FocusNavigator.h"
#include "engine/ui/Selectable.h"
#include "engine/ui/UISystem.h"
#include "tests/game/menus/MenuFixture.h"

namespace game::testing {
namespace {

using GarageNavigation = MenuTest;

// The garage lies under the header, yet it is the screen shown: Escape and its Back button lead
// to the title (not to the question whether to quit), and the keys reach its tabs and buttons.
TEST_F(GarageNavigation, TheGarageIsTheScreenShownAndLeadsBackToTheTitle) {
    OpenMenu();
    ASSERT_EQ(Screen(), "Title");
    ASSERT_TRUE(Click("BtnGarage"));
    Run(0.5f);
    EXPECT_EQ(Screen(), "Garage");
    std::set<std::string> reachable;
    for (engine::Selectable* s : engine::UISystem::Current()->focus().Candidates()) reachable.insert(s->gameObject()->name());
    for (const char* name : {"TabUpgrade", "TabGlove", "BtnShop", "BtnGarageBack", "BtnSetting", "BtnNextBike"})
        EXPECT_TRUE(reachable.count(name)) << name << " out of the keys' reach";
    Tap(engine::KeyCode::Escape);
    EXPECT_EQ(Screen(), "Title");

    ASSERT_TRUE(Click("BtnGarage"));
    Run(0.5f);
    ASSERT_TRUE(Click("BtnGarageBack"));
    Run(0.5f);
    EXPECT_EQ(Screen(), "Title");
}

}  // namespace
}  // namespace game::testing
