/*
 * Checks how the HUD's settings are read from ui/hud.json: the shipped file agrees with the
 * struct's own defaults, good values replace them, and values of a wrong type, shape or range fall
 * back with a warning. Author writes a file and points the asset root at it, so it has to run
 * before Load.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "engine/data/Assets.h"
#include "engine/data/LogCapture.h"
#include "game/modes/HudData.h"
#include "services/ScratchDir.h"

using game::HudData;

namespace {

// A data root holding only ui/hud.json with `text`.
class HudDataTest : public ::testing::Test {
protected:
    // The asset root is shared by the whole process, so without this a later test would still look
    // in the scratch folder.
    void TearDown() override {
        engine::Assets::SetRoot(LANESPLIT_DATA_DIR);
    }
    void Author(const std::string& text) {
        // An ofstream doesn't create folders. The temporary stream below closes at the end of its
        // statement, so the text is on disk before the root changes.
        std::filesystem::create_directories(root / "ui");
        std::ofstream(root / "ui" / "hud.json") << text;
        engine::Assets::SetRoot(root.path());
    }
    // Tests of this suite run side by side, so each writes its own data root.
    testing_support::ScratchDir root;
};

}  // namespace

TEST_F(HudDataTest, ShippedDataMatchesTheBuiltInColours) {
    HudData shipped = HudData::Load();
    HudData builtin;
    EXPECT_EQ(shipped.textGreenColor, builtin.textGreenColor);
    EXPECT_EQ(shipped.textOrangeColor, builtin.textOrangeColor);
    EXPECT_EQ(shipped.textWheelieColor, builtin.textWheelieColor);
    EXPECT_EQ(shipped.floatingTexts, 6);
}

TEST_F(HudDataTest, AuthoredValuesOverrideAndBadOnesFallBack) {
    struct Case {
        const char* text;
        int floatingTexts;
        const char* yes;
        // Red channel of textGreenColor: 0 when the authored green is used, 0.3098 when the
        // default is. In the last row 32 is the top of the range and is kept, while the 9 makes
        // the whole colour fall back, its valid red included.
        float greenRed;
        bool warned;
    } cases[] = {
        {R"({"floatingTexts": 3, "buttonYes": "OUI", "textGreenColor": [0, 1, 0, 1]})", 3, "OUI", 0, false},
        {R"({"textGreenColor": [0, 1]})", 6, "Yes", 0.3098f, true},
        {R"({"floatingTexts": "many"})", 6, "Yes", 0.3098f, true},
        {"not json", 6, "Yes", 0.3098f, true},
        {R"({"floatingTexts": 2147483647})", 6, "Yes", 0.3098f, true},
        {R"({"floatingTexts": -1})", 6, "Yes", 0.3098f, true},
        {R"({"floatingTexts": 32, "textGreenColor": [0, 9, 0, 1]})", 32, "Yes", 0.3098f, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        Author(c.text);
        LogCapture log;
        HudData d = HudData::Load();
        EXPECT_EQ(d.floatingTexts, c.floatingTexts);
        EXPECT_EQ(d.buttonYes, c.yes);
        EXPECT_FLOAT_EQ(d.textGreenColor[0], c.greenRed);
        EXPECT_EQ(log.Count(LogCapture::Level::Warning) > 0, c.warned);
    }
}

TEST_F(HudDataTest, AnOutOfRangeValueIsReportedWithItsFileAndField) {
    Author(R"({"floatingTexts": 2147483647, "floatingTextX": 1e30})");
    LogCapture log;
    HudData d = HudData::Load();
    EXPECT_EQ(d.floatingTexts, 6);
    EXPECT_EQ(d.floatingTextX, HudData{}.floatingTextX);
    EXPECT_TRUE(log.Contains(LogCapture::Level::Warning, "ui/hud: floatingTexts = 2147483647 is outside 0 to 32; using 6"));
    EXPECT_TRUE(log.Contains(LogCapture::Level::Warning, "ui/hud: floatingTextX = 1e+30 is outside -2000 to 2000"));
}
