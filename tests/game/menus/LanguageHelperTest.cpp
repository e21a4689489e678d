/*
 * Checks the texts shown in the chosen language, from the stored tables to the finished strings.
 * One test loads the JSON tables directly and holds them against the English one; the others
 * select a language through Localization and read what LanguageHelper returns for it. The selected
 * language and the speed unit are global and outlive a test, so the fixture puts English back
 * afterwards and the test that changes the unit restores it itself.
 */
#include "game/menus/LanguageHelper.h"

#include <gtest/gtest.h>

#include <regex>
#include <set>

#include "../../engine/data/LogCapture.h"
#include "engine/data/Assets.h"
#include "engine/data/Localization.h"
#include "game/ride/run/Globals.h"

namespace game {
namespace {

using engine::Localization;

// The languages the save model can store, and the keys the game shows in the ride, the mission
// lines, the results and the menus: these must read in every language, not fall back to English.
const char* const kLanguages[] = {"English", "Chinese", "Danish", "Dutch", "French", "German",
                                  "Hungarian", "Indonesian", "Italian", "Japanese", "Korean", "Polish",
                                  "Portuguese", "Romanian", "Russian", "Spanish", "Swedish", "Turkish"};
// A key added here needs a non-empty string in each table named in kLanguages, English included,
// or the table test fails.
const char* const kShownKeys[] = {
    "Go", "Progress", "DistanceLeft", "ComboLeft", "OvertakesLeft", "Mission", "Finish_in_Time",
    "Y_Overtakes_in_X_Secs", "Y_MaxCombo_in_X_Secs", "Y_Distance_in_X_Secs", "Y_Distance_in_X_Secs_Miles",
    "Crashed", "TimeIsUp", "Complete_Early", "MissionCompleted", "MissionX", "HighScore", "Next", "Play", "Ok",
    "OkShort", "Yes", "Buy", "Unlock", "Quit", "MessageQuit", "RequireLevel", "LevelUpDesc", "Career", "Endless",
    "TimeTrial", "Relax", "OneWay", "TwoWay", "Highway", "Desert", "City", "Winter", "Noon", "Evening", "Night",
    "High", "Medium", "Low", "Watch", "WatchLater", "ComingSoon", "MessagePleaseWait", "MessageSpendCashFail",
    "MessageSpendGoldFail", "MessageMissionsCompleted", "SkipMission"};

// Gathers the distinct placeholders of a text. Being a set, it ignores order and repetition, so a
// translation may move %2 before %1 or use %1 twice and still match; a percent sign without a
// digit from 1 to 9 after it, as in "100%", is no mark.
std::set<std::string> Marks(const std::string& text) {
    std::set<std::string> marks;
    static const std::regex mark("%[1-9]");
    for (auto it = std::sregex_iterator(text.begin(), text.end(), mark); it != std::sregex_iterator(); ++it)
        marks.insert(it->str());
    return marks;
}

class LanguageHelperTest : public ::testing::Test {
protected:
    // The tables are loaded by names relative to this root, so it has to be set before a test
    // loads one or selects a language.
    void SetUp() override { engine::Assets::SetRoot(LANESPLIT_DATA_DIR); }
    void TearDown() override { Localization::SetLanguage("English"); }
};

// English stands first in kLanguages, so its own keys are asserted before another language is
// compared with it. A failed ASSERT ends the whole test, leaving the languages after it unchecked;
// the traces name the language and key at fault.
TEST_F(LanguageHelperTest, EveryLanguageTranslatesTheShownKeysWithTheSamePlaceholders) {
    for (const char* language : kLanguages) {
        SCOPED_TRACE(language);
        const nlohmann::json doc = engine::Assets::LoadJson(std::string("localization/") + language);
        ASSERT_TRUE(doc.is_object());
        const nlohmann::json english = engine::Assets::LoadJson("localization/English");
        for (const char* key : kShownKeys) {
            SCOPED_TRACE(key);
            // Indexing a const json object with a missing key is undefined, so the key's presence
            // must be asserted before doc[key] is read.
            ASSERT_TRUE(doc.contains(key));
            ASSERT_TRUE(doc[key].is_string());
            EXPECT_FALSE(doc[key].get<std::string>().empty());
            EXPECT_EQ(Marks(doc[key].get<std::string>()), Marks(english[key].get<std::string>()));
        }
        // The opposite direction: a table may lack an English key that is not in kShownKeys, but
        // may not hold one that English lacks, which catches misspelt keys.
        for (const auto& [key, text] : doc.items()) EXPECT_TRUE(english.contains(key)) << key << " is not an English key";
    }
}

TEST_F(LanguageHelperTest, GettersFillTheirPlaceholders) {
    Localization::SetLanguage("English");
    // The seconds are passed first although the English sentence names them last: 60 and 15 give
    // "15 overtakes in 60 seconds".
    EXPECT_EQ(LanguageHelper::GetMissionOvertakeText(60, 15), "Make 15 overtakes in 60 seconds");
    EXPECT_EQ(LanguageHelper::GetMissionMaxComboText(45, 8), "Reach a 8x combo in 45 seconds");
    EXPECT_EQ(LanguageHelper::GetMissionFinishInTimeText(), "Reach the finish before the time runs out");
    EXPECT_EQ(LanguageHelper::GetRequireLevelText(12), "REQUIRES LEVEL 12");
    EXPECT_EQ(LanguageHelper::GetCloudSummaryText(1500, -3, 4), "cash 1500, gold -3, bikes 4");
    EXPECT_EQ(LanguageHelper::GetCloudDateText("2026-12-23"), "Date: 2026-12-23");
    EXPECT_EQ(LanguageHelper::GetMessage_GGS_Error_ShortText(), "Connection failed");
    EXPECT_EQ(LanguageHelper::GetComboText(7), "COMBO x7");
    // Seconds are shown with one decimal, so 1.54 reads 1.5.
    EXPECT_EQ(LanguageHelper::GetOncomingText(1.54f), "ONCOMING 1.5s");

    Localization::SetLanguage("Chinese");
    // The same arguments as in English, but here the seconds come first in the sentence: values
    // follow the number of the mark, not its position.
    EXPECT_EQ(LanguageHelper::GetMissionOvertakeText(60, 15), "在60秒内超车15次");
    EXPECT_EQ(LanguageHelper::GetComboText(7), "连击 x7");
    EXPECT_EQ(LanguageHelper::GetGoText(), "出发！");
}

TEST_F(LanguageHelperTest, FillReplacesEveryMarkAndNothingElse) {
    // With two values, both %1 marks are filled, while %3 and %9 have no value and stay as they
    // are, like the bare percent sign.
    EXPECT_EQ(LanguageHelper::Fill("%1-%2-%1 %3 %9 100%", {"a", "b"}), "a-b-a %3 %9 100%");
    // A filled-in value is not searched for marks again; otherwise a value containing %1 would
    // keep growing.
    EXPECT_EQ(LanguageHelper::Fill("%1", {"%1%1"}), "%1%1");
}

TEST_F(LanguageHelperTest, MissingTextsFallBackToEnglishThenToTheKey) {
    LogCapture log;
    Localization::SetLanguage("German");
    EXPECT_EQ(LanguageHelper::GetGoText(), "LOS!");
    // Not translated: the English text.
    EXPECT_EQ(LanguageHelper::GetCloudNoDataText(), "There is no progress stored in the cloud.");
    // A key found in neither German nor English comes back as the text itself.
    EXPECT_EQ(LanguageHelper::GetTextFromKey("NoSuchKey"), "NoSuchKey");

    Localization::SetLanguage("Klingon");
    // An unknown language is not refused: it logs a warning and remains the selected name, while
    // the texts come from English.
    EXPECT_TRUE(log.Contains(LogCapture::Level::Warning, "Klingon"));
    EXPECT_EQ(LanguageHelper::GetGoText(), "GO!");
    EXPECT_EQ(Localization::Language(), "Klingon");
}


TEST_F(LanguageHelperTest, DistanceGoalFollowsTheSpeedUnit) {
    Localization::SetLanguage("English");
    Globals::speedUnit = SpeedUnit::Kmh;
    EXPECT_EQ(LanguageHelper::GetMissionDistanceText(90, 5.0f), "Ride 5 km in 90 seconds");
    // Kilometres are cut to a whole number, not rounded: 5.9 still reads 5.
    EXPECT_EQ(LanguageHelper::GetMissionDistanceText(90, 5.9f), "Ride 5 km in 90 seconds");
    Globals::speedUnit = SpeedUnit::Mph;
    // The goal is given in kilometres in both units; 5 km is about 3.107 miles, shown as 3.1.
    EXPECT_EQ(LanguageHelper::GetMissionDistanceText(90, 5.0f), "Ride 3.1 miles in 90 seconds");
    // TearDown restores only the language, so the unit must be put back here for the tests that
    // follow.
    Globals::speedUnit = SpeedUnit::Kmh;
}

// French is used because its words differ from the English ones, so a lookup that fell back to
// English or to the bare key would fail.
TEST_F(LanguageHelperTest, EnumerationGettersUseTheMemberNames) {
    Localization::SetLanguage("French");
    EXPECT_EQ(LanguageHelper::GetGameModeText(GameMode::TimeTrial), "CONTRE LA MONTRE");
    EXPECT_EQ(LanguageHelper::GetDifficultyModeText(DifficultyMode::TwoWay), "DOUBLE SENS");
    EXPECT_EQ(LanguageHelper::GetLocationText(Location::Winter), "HIVER");
    EXPECT_EQ(LanguageHelper::GetTimeOfDayText(TimeOfDay::Evening), "SOIR");
    EXPECT_EQ(LanguageHelper::GetGraphicsQualityText(GraphicsQuality::Low), "BASSE");
}

}  // namespace
}  // namespace game
