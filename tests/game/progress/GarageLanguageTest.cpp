#include <fstream>
#include <nlohmann/json.hpp>

#include "engine/data/Localization.h"
#include "game/menus/Languages.h"
#include "game/progress/GarageFixture.h"

namespace game {
namespace {

// Labels the garage, the shop and the daily reward build in code (states, class, days, offer
// titles) follow the chosen language as their fixed labels do; they were English in every one.
class GarageLanguageTest : public testing::GarageTest {
protected:
    void SetUp() override {
        GarageTest::SetUp();
        engine::Localization::SetLanguage("German");
    }
    void TearDown() override {
        engine::Localization::SetLanguage("English");
        GarageTest::TearDown();
    }
};

TEST_F(GarageLanguageTest, StatesDaysAndOfferTitlesSpeakTheChosenLanguage) {
    OpenMenu();
    ASSERT_TRUE(Daily()->IsShown());
    EXPECT_EQ(Label("Day0/txtDay"), "Tag 1");
    Press("BtnCloseDaily");
    Press("BtnGarage");
    EXPECT_EQ(Label("txtClass"), "KLASSE E");
    EXPECT_EQ(Label("Moto0/txtState"), "AUSGEWÄHLT");
    EXPECT_EQ(Label("Moto1/txtState"), "LEVEL 2 NÖTIG");
    Press("TabPaint");
    EXPECT_EQ(Label("Color1/txtState"), "GESPERRT");
    Press("BtnShop");
    EXPECT_EQ(Label("ShopListMAIN/Offer0/txtTitle"), "GELD");
    EXPECT_EQ(Label("ShopListMAIN/Offer2/txtTitle"), "GELDSTAPEL");
    EXPECT_EQ(Label("ShopListMAIN/Offer0/BtnWatch/txtBtn"), "WERBUNG ANSEHEN <sprite=0>");
    // A long translation shrinks to its button rather than spill over it.
    const engine::Text* watch = FindPath("ShopListMAIN/Offer0/BtnWatch/txtBtn")->GetComponent<engine::Text>();
    EXPECT_LT(watch->drawnFontSize(), watch->fontSize);
}

// A language picked from the garage's settings relabels the bike's panel at once.
TEST_F(GarageLanguageTest, ALanguagePickedInTheGarageRelabelsTheBikePanel) {
    engine::Localization::SetLanguage("English");
    OpenGarage();
    EXPECT_EQ(Label("txtClass"), "CLASS E");
    ASSERT_TRUE(Press("BtnSetting"));
    ASSERT_TRUE(Press("btnLanguage"));
    ASSERT_TRUE(Press("btnLanguageGerman"));
    EXPECT_EQ(Label("txtClass"), "KLASSE E");
    EXPECT_EQ(Label("Moto0/txtState"), "AUSGEWÄHLT");
}

// Every language has the keys code looks up for these labels, and every authored offer title.
TEST(GarageTexts, EveryDictionaryHasTheKeysOfCodeBuiltLabelsAndOfferTitles) {
    std::vector<std::string> keys = {"ClassX", "Selected", "Owned",  "Lock",    "Apply",   "Applied",        "ReachLevelX",
                                     "WatchAd", "WatchXOfY", "LevelX", "DayX", "Loading", "MissionComplete"};
    std::ifstream shop(std::string(LANESPLIT_DATA_DIR) + "/resources/ShopConfig.json");
    const nlohmann::json offers = nlohmann::json::parse(shop, nullptr, false);
    ASSERT_TRUE(offers.is_object());
    for (const auto& [list, items] : offers.items())
        for (const auto& item : items) keys.push_back(item.at("title").get<std::string>());
    for (const auto& language : Languages::All()) {
        std::ifstream in(std::string(LANESPLIT_DATA_DIR) + "/localization/" + language.name + ".json");
        const nlohmann::json dictionary = nlohmann::json::parse(in, nullptr, false);
        ASSERT_TRUE(dictionary.is_object()) << language.name;
        for (const std::string& key : keys) EXPECT_TRUE(dictionary.contains(key)) << language.name << " lacks " << key;
    }
}

}  // namespace
}  // namespace game
