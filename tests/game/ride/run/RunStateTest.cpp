/*
 * Checks the static state and helpers a ride relies on: the scene draw, pausing, the continue
 * price, unit and text formats, graphics settings and ad placement names. The functions under test
 * keep their results in static members and in the preference store, so each test sets the inputs,
 * calls one helper and reads those statics back. The fixture puts the shared ones back afterwards.
 */
#include <gtest/gtest.h>

#include <set>

#include "engine/core/Application.h"
#include "engine/core/Random.h"
#include "engine/core/Time.h"
#include "game/progress/SaveManager.h"
#include "game/progress/StoreFixture.h"
#include "game/ride/run/ConstValue.h"
#include "game/ride/run/GameStateManager.h"
#include "game/ride/run/Globals.h"
#include "game/ride/run/Utility.h"

namespace game::testing {
namespace {

class RunState : public StoreTest {
protected:
    // Statics outlive a test, so a leftover pause or used continue would change the outcome of the
    // next one. The base class clean-up runs last, after the run values are back.
    void TearDown() override {
        engine::Time::SetTimeScale(1);
        GameStateManager::timeOfDay = TimeOfDay::Noon;
        GameStateManager::usedLifeCount = 0;
        Globals::showWeatherEffects = true;
        StoreTest::TearDown();
    }
};

// Choosing a scene also writes the time of day, so both are compared on each draw. The fixed seed
// makes the 200 draws repeatable, and the final set proves that all three maps turn up and no
// fourth one does.
TEST_F(RunState, SceneChoiceNeverGivesEvening) {
    engine::Random::InitState(7);
    std::set<std::string> seen;
    for (int i = 0; i < 200; ++i) {
        const std::string scene = Utility::SelectScene();
        seen.insert(scene);
        EXPECT_EQ(GameStateManager::timeOfDay, scene == "map3Night" ? TimeOfDay::Night : TimeOfDay::Noon) << scene;
    }
    EXPECT_EQ(seen, (std::set<std::string>{"map1Day", "map2Day", "map3Night"}));
}

// Paused is judged from the time scale alone: below 0.1 counts as paused, so 0.1 is still running
// and 0.09 is not. Pausing sets 1e-7 rather than zero, and resuming gives exactly 1.
TEST_F(RunState, PauseKeepsTheTimeScaleAboveZero) {
    EXPECT_FALSE(Utility::IsGamePaused());
    Utility::PauseGame(true);
    EXPECT_FLOAT_EQ(engine::Time::timeScale(), 1e-7f);
    EXPECT_TRUE(Utility::IsGamePaused());
    Utility::ResumeGame(false);
    EXPECT_EQ(engine::Time::timeScale(), 1);
    engine::Time::SetTimeScale(0.1f);
    EXPECT_FALSE(Utility::IsGamePaused());
    engine::Time::SetTimeScale(0.09f);
    EXPECT_TRUE(Utility::IsGamePaused());
}

// The price is 1 plus 2 for each continue already used: 1 + 2 * 2 = 5 after two, and back to 1
// once the counter is zero.
TEST_F(RunState, ContinuePriceRisesByTwoPerContinueAndResetsWithTheRun) {
    GameStateManager::usedLifeCount = 2;
    EXPECT_EQ(Utility::GetContinuePrice(), 5);
    GameStateManager::usedLifeCount = 0;
    EXPECT_EQ(Utility::GetContinuePrice(), 1);
}

TEST_F(RunState, ConversionsAndFormats) {
    EXPECT_FLOAT_EQ(Utility::KmhToMph(100), 62.1371f);
    EXPECT_FLOAT_EQ(Utility::KmToMiles(2), 1.242742f);
    EXPECT_EQ(Utility::IntToStr(1234567), "1,234,567");
    EXPECT_EQ(Utility::IntToStr(12), "12");
    // 3725 = 1 * 3600 + 2 * 60 + 5; the hours are written even when they are zero.
    EXPECT_EQ(Utility::SecondsToStr(3725), "01:02:05");
    EXPECT_EQ(Utility::SecondsToStr(59), "00:00:59");
}

TEST_F(RunState, GraphicsQualityDecidesTheWeatherEffects) {
    struct Case {
        int stored;
        bool weather;
    };
    for (const Case c : {Case{0, true}, Case{1, true}, Case{2, false}}) {
        // Start from the opposite of the expected value, so a call that leaves the flag alone
        // fails. The quality level 3 and frame rate -1 serve the same purpose.
        Globals::showWeatherEffects = !c.weather;
        engine::QualitySettings::SetQualityLevel(3);
        engine::Application::targetFrameRate = -1;
        engine::PlayerPrefs::SetInt("GameGraphicSetting", c.stored);
        Globals::AdjustGraphicsQuality();
        EXPECT_EQ(Globals::showWeatherEffects, c.weather) << c.stored;
        EXPECT_EQ(engine::QualitySettings::GetQualityLevel(), 1);
        EXPECT_EQ(engine::Application::targetFrameRate, 60);
    }
    // A value that names no level changes nothing.
    engine::QualitySettings::SetQualityLevel(3);
    engine::PlayerPrefs::SetInt("GameGraphicSetting", 7);
    Globals::AdjustGraphicsQuality();
    // Still false from the last case of the loop, which stored 2.
    EXPECT_FALSE(Globals::showWeatherEffects);
    EXPECT_EQ(engine::QualitySettings::GetQualityLevel(), 3);
    // The fixture does not restore the quality level, so the test does it here.
    engine::QualitySettings::SetQualityLevel(1);
}

// The two stored settings disagree on purpose: start-up has to let the low graphics quality win
// over the saved weather flag.
TEST_F(RunState, AStoredLowQualityTurnsOffTheStoredWeatherEffectsAtStartUp) {
    Globals::showWeatherEffects = true;
    SaveManager::SaveSettings();  // the weather effects are stored as on
    engine::PlayerPrefs::SetInt("GameGraphicSetting", static_cast<int>(GraphicsQuality::Low));
    Globals::InitializeSettings();
    EXPECT_FALSE(Globals::showWeatherEffects);
}

TEST_F(RunState, AdPlacementNamesAreTheMemberNames) {
    using P = ConstValue::PositionAds;
    struct Case {
        P member;
        int value;
        const char* name;
    };
    const Case cases[] = {
        {P::continue_, 1, "continue_"},
        {P::gameOver_x3_, 2, "gameOver_x3_"},
        {P::start_mode, 3, "start_mode"},
        {P::unlock_moto, 4, "unlock_moto"},
        {P::game_over, 5, "game_over"},
        {P::click_toggle_garage, 6, "click_toggle_garage"},
        {P::click_toggle_item_upgrade, 7, "click_toggle_item_upgrade"},
        {P::click_toggle_item_decal, 8, "click_toggle_item_decal"},
        {P::click_toggle_item_paint, 9, "click_toggle_item_paint"},
        {P::click_toggle_item_glove, 10, "click_toggle_item_glove"},
        {P::click_setting_param, 11, "click_setting_param"},
        {P::unlock_moto_complete, 12, "unlock_moto_complete"},
        {P::click_choice_modePlay, 13, "click_choice_modePlay"},
        {P::click_continue_btnGroup, 14, "click_continue_btnGroup"},
        {P::click_open_setting, 15, "click_open_setting"},
        {P::free_gem, 16, "free_gem"},
        {P::free_cash, 17, "free_cash"},
        {P::crash, 18, "crash"},
    };
    // Numbers and spellings are both pinned, including the trailing underscores, so reordering or
    // renaming a member shows up here.
    for (const Case& c : cases) {
        EXPECT_EQ(static_cast<int>(c.member), c.value);
        EXPECT_EQ(ConstValue::ToString(c.member), c.name);
    }
}

}  // namespace
}  // namespace game::testing
