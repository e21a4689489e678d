#include <gtest/gtest.h>

#include <fstream>
#include <nlohmann/json.hpp>
#include <set>
#include <string>

#include "engine/core/GameObject.h"
#include "engine/data/Localization.h"
#include "engine/ui/Text.h"
#include "game/menus/DictionaryText.h"
#include "game/menus/Languages.h"
#include "tests/game/menus/MenuFixture.h"

namespace game::testing {
namespace {

using MenuTexts = MenuTest;

std::set<std::string> LabelKeys() {
    std::set<std::string> keys;
    for (DictionaryText* t : engine::GameObject::FindObjectsOfType<DictionaryText>(true)) keys.insert(t->key);
    return keys;
}

// Every label of the menus, the garage and their popups has its text in every language the
// settings offer, so none falls back to English.
TEST_F(MenuTexts, EveryMenuLabelIsTranslatedInEveryLanguage) {
    OpenMenu();
    const std::set<std::string> keys = LabelKeys();
    for (const char* seen : {"Garage", "Bikes", "Power", "Shop", "DailyReward", "ShopMain"}) ASSERT_TRUE(keys.count(seen)) << seen;
    for (const auto& language : Languages::All()) {
        std::ifstream in(std::string(LANESPLIT_DATA_DIR) + "/localization/" + language.name + ".json");
        const nlohmann::json dictionary = nlohmann::json::parse(in, nullptr, false);
        ASSERT_TRUE(dictionary.is_object()) << language.name;
        for (const std::string& key : keys) EXPECT_TRUE(dictionary.contains(key)) << language.name << " lacks " << key;
    }
}

// A change of language re-labels the garage at once, tabs and panels alike.
TEST_F(MenuTexts, TheGarageSpeaksTheChosenLanguage) {
    OpenMenu();
    ASSERT_TRUE(Click("BtnGarage"));
    engine::Localization::SetLanguage("German");
    DictionaryText::RefreshAll();
    auto label = [](const std::string& name) {
        engine::GameObject* g = engine::GameObject::Find(name);
        auto* t = g ? g->GetComponentInChildren<engine::Text>(true) : nullptr;
        return t ? t->text : std::string("<none>");
    };
    EXPECT_EQ(label("TabMoto"), "MOTORRÄDER");
    EXPECT_EQ(label("BtnShop"), "SHOP");
    EXPECT_EQ(label("BtnDaily"), "TÄGLICH");
    EXPECT_EQ(label("txtLivesLabel"), "LEBEN");
}

}  // namespace
}  // namespace game::testing
