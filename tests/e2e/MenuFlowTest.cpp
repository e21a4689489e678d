#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "tests/e2e/ScriptOutcome.h"

namespace {

using namespace lanesplit::e2e;

bool Shows(const Outcome& o, const std::string& line) {
    for (const std::string& l : o.lines)
        if (l == line) return true;
    return false;
}

TEST(MenuFlow, SettingsStoredThenMissionFiveFromTheListPausedRestartedAndHomeWithTheExperienceShown) {
    Outcome o = RunScript(Script("menu_flow.script"));
    ASSERT_EQ(o.code, 0) << o.output;
    ASSERT_EQ(o.summaries.size(), 4u) << o.output;
    const nlohmann::json& fresh = o.summaries[0]["settings"];
    EXPECT_FLOAT_EQ(fresh["musicVolume"].get<float>(), 0.7f);
    EXPECT_EQ(fresh["steeringType"], 1);
    EXPECT_EQ(fresh["language"], "English");

    // What the settings screen stored.
    const nlohmann::json& set = o.summaries[1]["settings"];
    EXPECT_FLOAT_EQ(set["musicVolume"].get<float>(), 0.5f);
    EXPECT_FLOAT_EQ(set["sfxVolume"].get<float>(), 0.5f);  // one slider for both
    EXPECT_EQ(set["steeringType"], 0);                     // tilt
    EXPECT_NEAR(set["sensitivity"].get<float>(), 0.6f, 1e-4f);
    EXPECT_EQ(set["graphics"], 2);                         // low
    EXPECT_EQ(set["language"], "German");
    EXPECT_EQ(set["speedUnit"], 1);
    EXPECT_EQ(Printed(o, "txtLanguage"), "Deutsch");
    for (const char* screen : {"screen: Settings", "screen: Languages", "screen: MissionList", "screen: Pause"})
        EXPECT_TRUE(Shows(o, screen)) << screen;

    // Mission 5 from its card, in the chosen language.
    EXPECT_EQ(Printed(o, "txtMissionTitle4"), "MISSION 5");
    EXPECT_EQ(Printed(o, "txtMissionGoal4"), "Überhole 10 Mal in 50 Sekunden");

    // Home from the pause panel pays nothing; the mission ridden to its end does.
    const nlohmann::json& after = o.summaries[2];
    EXPECT_EQ(after["scene"], "Menu");
    EXPECT_EQ(after["screen"], "Title");
    EXPECT_EQ(after["lifetimePlayCount"], 1);
    const int xp = after["experience"].get<int>();
    ASSERT_GT(xp, 0);
    EXPECT_EQ(Printed(o, "txtExp"), "0 / 5,330 EP");  // the first visit home, in German
    std::string shown = std::to_string(xp);  // digits grouped by three, as the label shows them
    for (int i = static_cast<int>(shown.size()) - 3; i > 0; i -= 3) shown.insert(static_cast<size_t>(i), ",");
    EXPECT_TRUE(Shows(o, "txtExp: " + shown + " / 5,330 EP")) << o.output;
    EXPECT_EQ(after["currentMission"], 4);
}

TEST(MenuFlow, ARunThatLevelsUpIsGreetedByThePopupWhoseClaimPaysTheAwards) {
    Outcome o = RunScript(Script("level_up.script"));
    ASSERT_EQ(o.code, 0) << o.output;
    ASSERT_EQ(o.summaries.size(), 3u) << o.output;
    EXPECT_TRUE(Shows(o, "screen: LevelUp")) << o.output;
    EXPECT_NE(o.output.find("txtLevelUpContent: CONGRATULATIONS!\nYOU HAVE REACHED LEVEL 2!\nYou have received "
                            "<color=#FFD700>1 <sprite=0></color> & <color=#FFD700>200 <sprite=1></color>!"),
              std::string::npos)
        << o.output;
    EXPECT_EQ(Printed(o, "txtLevel"), "LEVEL 2");
    const nlohmann::json& before = o.summaries[0];
    const nlohmann::json& after = o.summaries[1];
    EXPECT_EQ(after["level"], 2);
    EXPECT_EQ(after["screen"], "Title");
    // The run's gold (a star or none) and the level's 1 gold; the run's cash and the level's 200.
    const int runGold = after["totalGem"].get<int>() - before["totalGem"].get<int>() - 1;
    EXPECT_TRUE(runGold == 0 || runGold == 1) << runGold;
    const int runCash = after["lifetimeCash"].get<int>();
    EXPECT_EQ(after["totalCash"].get<int>(), before["totalCash"].get<int>() + runCash + 200);
    EXPECT_EQ(Printed(o, "txtCash"), std::to_string(after["totalCash"].get<int>()));  // the header follows
}

}  // namespace

namespace {

TEST(MenuFlow, EveryScreenIsReachedWithTheKeyboardAlone) {
    Outcome o = RunScript(Script("keyboard_tour.script"));
    ASSERT_EQ(o.code, 0) << o.output;
    std::vector<std::string> screens;
    for (const std::string& l : o.lines)
        if (l.rfind("screen: ", 0) == 0) screens.push_back(l.substr(8));
    EXPECT_EQ(screens, (std::vector<std::string>{"Title", "ModeChoice", "MissionList", "ModeChoice", "Title", "Settings",
                                                 "Languages", "Settings", "Title", "Message", "Title", "Pause", "Title"}))
        << o.output;
    ASSERT_FALSE(o.summaries.empty());
    const nlohmann::json& end = o.summaries.back();
    EXPECT_FLOAT_EQ(end["settings"]["musicVolume"].get<float>(), 0.75f);  // Right on the focused slider
    EXPECT_EQ(end["gameMode"], "Endless");                                  // Right, then Enter, on the modes
}

// Language, year and every intro page (the full-screen ad closed, not pressed) with the keys.
TEST(MenuFlow, TheOnboardingIsPassedWithTheKeyboardAlone) {
    Outcome o = RunScript(Script("keyboard_onboarding.script"), "");  // with the ads: the intro has its full-screen one
    ASSERT_EQ(o.code, 0) << o.output;
    std::vector<std::string> screens;
    for (const std::string& l : o.lines)
        if (l.rfind("screen: ", 0) == 0) screens.push_back(l.substr(8));
    EXPECT_EQ(screens, (std::vector<std::string>{"StepLanguage", "StepAgeLeft", "StepIntro"})) << o.output;
    EXPECT_EQ(Printed(o, "txtAge"), "2013") << o.output;
    ASSERT_FALSE(o.summaries.empty());
    EXPECT_EQ(o.summaries.front()["scene"], "Menu") << o.output;
}

// The language a new player taps on the first screen is the menus' one, and is kept.
TEST(MenuFlow, TheOnboardingLanguageTappedIsTheMenusLanguage) {
    Outcome o = RunScript(Script("onboarding_language.script"));
    ASSERT_EQ(o.code, 0) << o.output;
    ASSERT_GE(o.summaries.size(), 2u) << o.output;
    EXPECT_EQ(o.summaries[1]["settings"]["language"], "German");
}

}  // namespace
