#include <gtest/gtest.h>

#include <set>
#include <string>

#include "engine/core/GameObject.h"
#include "engine/ui/FocusNavigator.h"
#include "engine/ui/Selectable.h"
#include "engine/ui/UISystem.h"
#include "game/menus/MenuScreen.h"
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

// The garage's race button opens the modes in the garage's place, and their Back returns to the
// garage, not to the title laid over it.
TEST_F(GarageNavigation, TheModesOpenedFromTheGarageGoBackToTheGarage) {
    OpenMenu();
    ASSERT_TRUE(Click("BtnGarage"));
    Run(0.5f);
    ASSERT_TRUE(Click("BtnRace"));
    Run(1.2f);
    EXPECT_EQ(Screen(), "ModeChoice");
    auto shown = [](const char* name) {
        for (MenuScreen* s : engine::GameObject::FindObjectsOfType<MenuScreen>(true))
            if (s->screenName() == name) return s->gameObject()->activeInHierarchy();
        return false;
    };
    EXPECT_FALSE(shown("Garage")) << "the garage stays behind the modes";
    ASSERT_TRUE(Click("btnBack"));
    Run(1.5f);
    EXPECT_EQ(Screen(), "Garage");
    EXPECT_TRUE(shown("Garage"));
    EXPECT_FALSE(shown("Title")) << "the title came back over the garage";
}

}  // namespace
}  // namespace game::testing
