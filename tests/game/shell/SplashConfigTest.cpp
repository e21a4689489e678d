/*
 * Checks how the splash section is read from JSON into SplashCustomConfigValue and written back.
 * Keys left out keep their defaults, but a value of the wrong type or an unknown enumeration
 * member leaves the result empty, so each test checks the result before reading fields from it.
 */
#include <gtest/gtest.h>

#include "engine/data/JsonUtility.h"
#include "game/shell/SplashConfig.h"

namespace game::testing {
namespace {

using BT = ButtonCustom::ButtonType;
using BP = ButtonCustom::ButtonPosition;

TEST(SplashConfig, EnumerationsReadAsNamesOrNumbersAndAbsentKeysKeepDefaults) {
    const auto value = SplashCustomConfigValue::FromJson(engine::JsonUtility::Parse(R"({
        "loadIntro": true, "timeoutMin": 3, "timeoutMax": 6,
        "splashConfigs": [{"type": "Language"}, {"type": 0}, {"type": "Intro"}],
        "selectAgeConfig": {"adsType": "MREC", "buttonType": 2, "buttonPos": "BottomRight", "nextTime": 8,
                            "nextType": "ClickPolicy", "buttonColor": "#ff8800"},
        "introConfig": {"tutorialCount": 3, "isShowNativeFull": true}
    })"));
    ASSERT_TRUE(value);
    EXPECT_TRUE(value->loadIntro);
    EXPECT_FALSE(value->interComplete);
    EXPECT_EQ(value->testSegment, 0);
    ASSERT_EQ(value->splashConfigs.size(), 3u);
    EXPECT_EQ(value->splashConfigs[0].type, SplashType::Language);
    // Names and numbers can be mixed in one list; here 0 stands for AgeLeft.
    EXPECT_EQ(value->splashConfigs[1].type, SplashType::AgeLeft);
    EXPECT_EQ(value->splashConfigs[2].type, SplashType::Intro);
    EXPECT_EQ(value->selectAgeConfig.adsType, AdFormatType::MREC);
    EXPECT_EQ(value->selectAgeConfig.buttonType, BT::WithImage);
    EXPECT_EQ(value->selectAgeConfig.buttonPos, BP::BottomRight);
    EXPECT_EQ(value->selectAgeConfig.nextType, AgeNextType::ClickPolicy);
    EXPECT_EQ(value->selectAgeConfig.buttonColor, "#ff8800");
    EXPECT_EQ(value->introConfig.tutorialCount, 3);
    EXPECT_EQ(value->introConfig.adsType, AdFormatType::Native);  // absent: the first member
    // The whole selectLanguageConfig section is absent, and its fields still have their defaults.
    EXPECT_EQ(value->selectLanguageConfig.buttonPos, BP::Center);

    // What is written reads back the same.
    const auto again = SplashCustomConfigValue::FromJson(value->ToJson());
    ASSERT_TRUE(again);
    // Comparing the written forms covers each key that ToJson writes without listing them here.
    EXPECT_EQ(again->ToJson(), value->ToJson());
}

// One bad value, even inside a nested section or a list entry, rejects the whole section instead
// of falling back to a default: 9 is no SplashType, and timeoutMin takes no fraction such as 1.5.
TEST(SplashConfig, BadSectionsGiveNothing) {
    for (const char* text : {R"([1, 2])", R"("Splash")", R"({"loadIntro": "yes"})", R"({"splashConfigs": [{"type": "Bogus"}]})",
                             R"({"splashConfigs": [{"type": 9}]})", R"({"timeoutMin": 1.5})",
                             R"({"selectAgeConfig": {"buttonPos": "Middle"}})"})
        EXPECT_FALSE(SplashCustomConfigValue::FromJson(engine::JsonUtility::Parse(text))) << text;
    EXPECT_TRUE(SplashCustomConfigValue::FromJson(engine::JsonUtility::Parse("{}")));
}

}  // namespace
}  // namespace game::testing
