/*
 * Drives the settings screen through real clicks and slider moves, then checks what the player
 * sees, the static settings and the stored preferences. Most tests begin with OpenSettings, which
 * fills the panel pointer they read from. To prove a value was stored, a test changes the static
 * copy or reads the store again, as the next start would. Static state outlives a test, so some
 * tests put back what they changed. The last test goes the other way: it damages the store first
 * and opens the menu afterwards.
 */
#include <cmath>
#include <functional>
#include <string>

#include "app/RenderScaleSetting.h"
#include "engine/core/Application.h"
#include "engine/data/PrefStore.h"
#include "engine/render/RenderSettings.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"
#include "engine/ui/Toggle.h"
#include "game/menus/LocalizedManager.h"
#include "game/menus/SettingPanel.h"
#include "game/progress/GlobalData.h"
#include "game/progress/PlayerDataPref.h"
#include "game/progress/SaveConstants.h"
#include "game/progress/SaveHelper.h"
#include "game/progress/SaveManager.h"
#include "tests/game/menus/MenuFixture.h"

namespace game::testing {
namespace {

class SettingsTest : public MenuTest {
protected:
    // Returns void because a fatal gtest assertion needs that. The 0.4 s run gives the screen time
    // to open before its name is checked.
    void OpenSettings() {
        OpenMenu();
        ASSERT_TRUE(Click("BtnSetting"));
        Run(0.4f);
        ASSERT_EQ(Screen(), "Settings");
        panel = title->settingPanel;
    }
    // True only while the panel itself is open, since activeInHierarchy also needs every parent
    // active. The index is not checked, so it must lie from 0 to kSteeringTypes - 1.
    bool Marked(int steering) const { return panel->steeringMarks[static_cast<size_t>(steering)]->activeInHierarchy(); }
    SettingPanel* panel = nullptr;
};

TEST_F(SettingsTest, OneVolumeForMusicAndEffectsAndTheSensitivityAreStored) {
    OpenSettings();
    EXPECT_FLOAT_EQ(panel->sliderVolume->value(), 0.7f);  // the stored default
    panel->sliderVolume->SetValue(0.3f);
    // The fallback -1 lies outside the slider's values, so a key that was not written fails the
    // check instead of passing by chance.
    EXPECT_FLOAT_EQ(engine::PlayerPrefs::GetFloat("MusicVolume", -1), 0.3f);
    EXPECT_FLOAT_EQ(engine::PlayerPrefs::GetFloat("SFXVolume", -1), 0.3f);
    EXPECT_EQ(panel->txtVolume->text, "30%");
    panel->sliderSensitivity->SetValue(0.8f);
    EXPECT_FLOAT_EQ(ControllerStates::sensitivity(), 0.8f);
    EXPECT_EQ(panel->txtSensitivity->text, "80%");
}

TEST_F(SettingsTest, EachSteeringPictureChoosesItsTypeAndMarksItAlone) {
    OpenSettings();
    EXPECT_TRUE(Marked(1)) << "buttons by default";
    // The position in this array is the steering type's number: pictures[2] is the handlebar, so a
    // click on it must store 2.
    const char* pictures[] = {"btnSteerTilt", "btnSteerButtons", "btnSteerHandlebar", "btnSteerGamepad"};
    // Starts away from the default 1 and ends on it, so each click is a real change: 1 to 2, 0, 3
    // and back to 1.
    for (int type : {2, 0, 3, 1}) {
        ASSERT_TRUE(Click(pictures[type]));
        EXPECT_EQ(static_cast<int>(ControllerStates::steeringType()), type);
        for (int other = 0; other < SettingPanel::kSteeringTypes; ++other) EXPECT_EQ(Marked(other), other == type) << type;
    }
}

TEST_F(SettingsTest, QualityIsStoredAndTakesEffectOnlyAtTheNextStart) {
    OpenSettings();
    EXPECT_TRUE(Find<engine::Toggle>("toggleQualityHigh")->isOn());
    ASSERT_TRUE(Click("toggleQualityLow"));
    EXPECT_EQ(PlayerDataPref::GameGraphicSetting(), 2);
    EXPECT_FALSE(Find<engine::Toggle>("toggleQualityHigh")->isOn());
    EXPECT_TRUE(Globals::showWeatherEffects) << "the weather stays until the next start";
    // Derives the weather switch from the stored quality, here 2, so the effects go off only now
    // and not at the click.
    Globals::AdjustGraphicsQuality();  // what the next start runs
    EXPECT_FALSE(Globals::showWeatherEffects);
}

TEST_F(SettingsTest, RenderScaleAppliesAtOnceAndIsWhatTheNextStartReads) {
    // 0 means automatic, as the last case below shows. The scale is static, so the test sets its
    // own start value and puts 0 back at the end.
    engine::RenderSettings::renderScale = 0;
    OpenSettings();
    EXPECT_TRUE(Find<engine::Toggle>("toggleRenderScaleAuto")->isOn());
    struct Case {
        const char* choice;
        float scale;
    } cases[] = {{"toggleRenderScale50", 0.5f}, {"toggleRenderScale100", 1}, {"toggleRenderScale75", 0.75f}, {"toggleRenderScaleAuto", 0}};
    // Automatic comes last, after 75, so that its 0 has to be written and is not just left over
    // from the start.
    for (const Case& c : cases) {
        ASSERT_TRUE(Click(c.choice)) << c.choice;
        EXPECT_FLOAT_EQ(engine::RenderSettings::renderScale, c.scale) << c.choice;
        EXPECT_FLOAT_EQ(app::RenderScaleSetting::Read(std::nullopt), c.scale) << c.choice;
        for (const char* other : {"toggleRenderScaleAuto", "toggleRenderScale100", "toggleRenderScale75", "toggleRenderScale50"})
            EXPECT_EQ(Find<engine::Toggle>(other)->isOn(), std::string(other) == c.choice) << c.choice << " " << other;
    }
    // A scale set from outside (the environment) marks the nearest choice.
    engine::RenderSettings::renderScale = 0.6f;
    // SetValue marks the toggles from the current scale. 0.6 is 0.1 away from 0.5 but 0.15 from
    // 0.75, so the 50 toggle is marked.
    panel->SetValue();
    EXPECT_TRUE(Find<engine::Toggle>("toggleRenderScale50")->isOn());
    engine::RenderSettings::renderScale = 0;
}

TEST_F(SettingsTest, SpeedUnitAndTrafficSideAreStoredForTheNextRide) {
    OpenSettings();
    ASSERT_TRUE(Click("toggleMph"));
    ASSERT_TRUE(Click("toggleDriveLeft"));
    EXPECT_EQ(Globals::speedUnit, SpeedUnit::Mph);
    EXPECT_TRUE(Globals::driveOnLeft);
    // Both statics are turned to the opposite of what was chosen. Without this the checks after
    // LoadSettings would pass even if nothing had been stored.
    Globals::speedUnit = SpeedUnit::Kmh;
    Globals::driveOnLeft = false;
    SaveManager::LoadSettings();  // a later start reads them back
    EXPECT_EQ(Globals::speedUnit, SpeedUnit::Mph);
    EXPECT_TRUE(Globals::driveOnLeft);
}

TEST_F(SettingsTest, ALanguageFromTheListIsStoredAndEveryLabelFollows) {
    OpenSettings();
    ASSERT_TRUE(Click("btnLanguage"));
    Run(0.4f);
    EXPECT_EQ(Screen(), "Languages");
    ASSERT_TRUE(Click("btnLanguageGerman"));
    Run(0.4f);
    EXPECT_EQ(Screen(), "Settings");
    // The store holds the English name of the language, while the panel shows its own name for
    // itself, "Deutsch".
    EXPECT_EQ(SaveHelper::LoadString(SaveConstants::language, ""), "German");
    EXPECT_EQ(panel->txtLanguage->text, "Deutsch");
    // Labels of screens not shown yet follow too.
    std::string career;
    // The true includes inactive objects, which is how a label of the unopened mode choice is
    // found. If there is none, career stays empty and the check fails.
    for (engine::Text* t : engine::GameObject::FindObjectsOfType<engine::Text>(true))
        if (t->gameObject()->name() == "txtModeCareer") career = t->text;
    EXPECT_EQ(career, "KARRIERE");
}

TEST_F(SettingsTest, EscapeClosesTheLanguageListThenTheSettingsThenAsksWhetherToQuit) {
    OpenSettings();
    ASSERT_TRUE(Click("btnLanguage"));
    Run(0.4f);
    // Each Escape closes just the top layer: language list to settings, settings to title, and on
    // the bare title it opens the quit question.
    for (const char* after : {"Settings", "Title", "Message"}) {
        Tap(engine::KeyCode::Escape);
        EXPECT_EQ(Screen(), after);
    }
    ASSERT_TRUE(Click("btnMessageYes"));
    EXPECT_TRUE(engine::Application::quitRequested);
    // The flag is static, so it is cleared here lest later tests find a quit already requested.
    engine::Application::quitRequested = false;
}

// The next launch's language step shows the stored locale: it followed only the first screen's
// own choice, so a player who went to English in the settings was greeted in German again.
TEST_F(SettingsTest, TheNextLaunchsFirstScreensSpeakTheChosenLanguageWhereTheyHaveIt) {
    // Starts from a locale that no case expects, so the German case passes only if the click
    // writes it. The French case relies on English having been chosen just before.
    GlobalData::SetLanguage(static_cast<int>(LocalizedManager::Language::Iraq));
    OpenSettings();
    struct Case {
        const char* button;
        LocalizedManager::Language locale;
    } cases[] = {{"btnLanguageGerman", LocalizedManager::Language::Germany},
                 {"btnLanguageEnglish", LocalizedManager::Language::English},
                 {"btnLanguageFrench", LocalizedManager::Language::English}};  // none in French: kept
    for (const Case& c : cases) {
        ASSERT_TRUE(Click("btnLanguage"));
        Run(0.4f);
        ASSERT_TRUE(Click(c.button));
        Run(0.4f);
        EXPECT_EQ(GlobalData::Language(), static_cast<int>(c.locale)) << c.button;
    }
}

// The rectangle ad is drawn above every screen, so it must leave while the language list is up
// (it covered two languages) and come back with the panel, however the list closes.
TEST_F(SettingsTest, TheAdGivesWayToTheLanguageListAndReturnsWhenItCloses) {
    bool adWanted = false;
    // Registered before the panel opens, so that its first showing is heard. The listener holds a
    // reference to the local adWanted and so has to be removed before the test returns.
    const auto id = SettingPanel::shownChanged.AddListener([&](SettingPanel&, bool shown) { adWanted = shown; });
    OpenSettings();
    EXPECT_TRUE(adWanted);
    const std::function<void()> closings[] = {[&] { ASSERT_TRUE(Click("btnLanguageFrench")); },
                                              [&] { Tap(engine::KeyCode::Escape); }};
    for (const auto& close : closings) {
        ASSERT_TRUE(Click("btnLanguage"));
        Run(0.4f);
        EXPECT_FALSE(adWanted);
        close();
        Run(0.4f);
        EXPECT_EQ(Screen(), "Settings");
        EXPECT_TRUE(adWanted);
    }
    // The third way the ad goes: here the settings panel itself closes, and the ad must not come
    // back.
    Tap(engine::KeyCode::Escape);
    Run(0.4f);
    EXPECT_FALSE(adWanted);
    SettingPanel::shownChanged.RemoveListener(id);
}

// What a damaged or foreign store holds: the settings show their defaults and store them back.
TEST_F(MenuTest, StoredValuesOutOfRangeShowTheDefaultsAndAreStoredCorrected) {
    // The bad values go in before OpenMenu, because opening the menu is what corrects them. NaN is
    // a case of its own: every ordered comparison with it is false, so a plain "below minimum or
    // above maximum" test would let it through.
    engine::PlayerPrefs::SetInt("SteeringType", 7);
    engine::PlayerPrefs::SetInt("GameGraphicSetting", -4);
    engine::PlayerPrefs::SetFloat("Sensitivity", std::nanf(""));
    engine::PlayerPrefs::SetInt("CurrentMission", 300);
    OpenMenu();
    EXPECT_EQ(engine::PlayerPrefs::GetInt("SteeringType", -1), 1);
    EXPECT_EQ(engine::PlayerPrefs::GetInt("GameGraphicSetting", -1), 0);
    EXPECT_FLOAT_EQ(engine::PlayerPrefs::GetFloat("Sensitivity", -1), 0.5f);
    EXPECT_EQ(engine::PlayerPrefs::GetInt("CurrentMission", -1), 0);
    SettingPanel* panel = title->settingPanel;
    // Uses activeSelf, not Marked, because the settings panel is closed here and its children are
    // inactive in the hierarchy whatever their own state.
    EXPECT_TRUE(panel->steeringMarks[1]->activeSelf());
    ASSERT_TRUE(Click("BtnRace"));
    // The corrected index 0 is shown counted from one.
    EXPECT_EQ(Find<engine::Text>("txtMission")->text, "MISSION 1");

    // A finished career is no damage: its index stays.
    engine::PlayerPrefs::SetInt("CurrentMission", 78);
    engine::PlayerPrefs::SetInt("SteeringType", 3);
    // Opening the menu a second time runs the same correction over the new values: 78 is kept
    // where 300 became 0.
    OpenMenu();
    EXPECT_EQ(engine::PlayerPrefs::GetInt("CurrentMission", -1), 78);
    EXPECT_EQ(engine::PlayerPrefs::GetInt("SteeringType", -1), 3) << "the gamepad is a steering type";
}

}  // namespace
}  // namespace game::testing
