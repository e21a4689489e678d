/*
 * Checks that the ride's captions follow the chosen language and exist in each language offered,
 * that the continue offer and the results have opaque boxes, and that a banner leaves the bottom
 * controls clear. Captions are mostly found by object name in the built scene. Language and ad
 * setup are static state, so the tests set them before building the ride, and a switch during the
 * ride needs an explicit refresh.
 */
#include <gtest/gtest.h>

#include <fstream>
#include <nlohmann/json.hpp>
#include <set>
#include <string>

#include "engine/data/Localization.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "game/ads/AdsManager.h"
#include "game/ads/CallAdsManager.h"
#include "game/analytics/NetConfigsSO.h"
#include "game/scenes/AdsBuilder.h"
#include "services/ads/AdScreen.h"
#include "engine/ui/Text.h"
#include "game/menus/DictionaryText.h"
#include "game/menus/Languages.h"
#include "game/menus/SettingPanel.h"
#include "game/modes/HudFixture.h"
#include "game/modes/InfoUI.h"

using namespace game;
using namespace game::testing;

namespace {

// The text of `name`, shown or not, under `root` (or anywhere shown).
std::string LabelOf(const std::string& name, engine::Component* root = nullptr) {
    engine::GameObject* g = nullptr;
    if (!root) {
        g = engine::GameObject::Find(name);
    } else if (engine::Transform* t = root->transform()->Find(name)) {
        g = t->gameObject();
    }
    // The flag includes inactive children, so captions on a panel that has not opened yet can be
    // read as well.
    auto* t = g ? g->GetComponentInChildren<engine::Text>(true) : nullptr;
    // A marker and not an empty string, so a failure tells a missing label from a blank one.
    return t ? t->text : "<none>";
}

class HudTexts : public HudTest {
protected:
    // The language is static, so it would carry over into later tests that expect English.
    void TearDown() override {
        engine::Localization::SetLanguage("English");
        HudTest::TearDown();
    }
};

}  // namespace

// The captions of the ride, its continue offer and its results follow the chosen language, and
// none of them falls back to English in any language the settings offer.
TEST_F(HudTexts, CaptionsSpeakTheChosenLanguageAndEveryLanguageHasThem) {
    engine::Localization::SetLanguage("German");
    StartHudRide({.mode = GameMode::Endless});
    PastCountdown();
    auto* info = engine::GameObject::FindObjectOfType<InfoUI>();
    ASSERT_NE(info, nullptr);
    info->FixedUpdate();
    EXPECT_EQ(LabelOf("lblScore"), "PUNKTE");
    EXPECT_EQ(info->lblDistance->text, "STRECKE (KM)");
    EXPECT_EQ(info->lblSpeed->text, "TEMPO (KM/H)");

    // Picked in the pause panel: the captions with a unit follow too.
    engine::Localization::SetLanguage("Spanish");
    // A switch during the ride takes more than SetLanguage: RefreshAll redoes the captions that
    // hold a key, and the event tells its listeners. The update that follows gives the readouts
    // their turn to rewrite.
    DictionaryText::RefreshAll();
    SettingPanel::languageChanged.Invoke();
    info->FixedUpdate();
    EXPECT_EQ(LabelOf("lblScore"), "PUNTOS");
    EXPECT_EQ(info->lblDistance->text, "DISTANCIA (KM)");

    std::set<std::string> keys;
    // Inactive objects are included, so the captions of the still hidden continue offer and
    // results are collected too.
    for (DictionaryText* t : engine::GameObject::FindObjectsOfType<DictionaryText>(true)) keys.insert(t->key);
    // Guards the loop over the languages, which would pass without testing anything if the set
    // were empty.
    for (const char* seen : {"Score", "Time", "Gear", "GameOver", "ContinueQuestion", "Overtakes", "Home"})
        ASSERT_TRUE(keys.count(seen)) << seen;
    // The captions with a unit keep their keys in fields of the readout, so they are added by
    // hand.
    keys.insert({info->captionDistance, info->captionSpeed});
    for (const auto& language : Languages::All()) {
        // Reads each dictionary file directly, because a lookup through the game could hide a
        // missing key behind the English text.
        std::ifstream in(std::string(LANESPLIT_DATA_DIR) + "/localization/" + language.name + ".json");
        // With exceptions off, a missing or broken file gives a discarded value, and the next
        // check fails with the language's name.
        const nlohmann::json dictionary = nlohmann::json::parse(in, nullptr, false);
        ASSERT_TRUE(dictionary.is_object()) << language.name;
        for (const std::string& key : keys) EXPECT_TRUE(dictionary.contains(key)) << language.name << " lacks " << key;
    }

    // With a life left, the end of the ride leads to the continue offer, and declining it leads to
    // the results.
    GameStateManager::lifeCount = 1;
    hud->HandleGameOver();
    Run(3.1f);
    ASSERT_TRUE(Shown(hud->continuePopup));
    EXPECT_EQ(LabelOf("continueQuestion", hud->continuePopup), "¿CONTINUAR?");
    ASSERT_TRUE(Click("btnNo"));
    Run(4.1f);
    ASSERT_TRUE(Shown(hud->gameOverPanel));
    EXPECT_EQ(LabelOf("txtPointsCaption", hud->gameOverPanel), "PUNTOS");
    EXPECT_EQ(LabelOf("btnRestart", hud->gameOverPanel), engine::Localization::Get("Restart"));
}

// Over a moving road a see-through box lets the traffic show through its figures.
TEST_F(HudTexts, ContinueOfferAndResultsStandOnSolidBoxes) {
    // Both boxes exist, hidden, as soon as the scene is built, so nothing has to be played to
    // inspect them.
    StartHudRide({.mode = GameMode::Endless});
    for (engine::Component* box : {static_cast<engine::Component*>(hud->continuePopup), static_cast<engine::Component*>(hud->gameOverPanel)}) {
        auto* image = box->GetComponent<engine::Image>();
        ASSERT_NE(image, nullptr) << box->gameObject()->name();
        EXPECT_EQ(image->color.a, 1) << box->gameObject()->name();
    }
}

// A banner stays up through the ride: the speed box, the controls and the results stand above it.
TEST_F(HudTexts, WithABannerTheBottomOfTheRideStaysClearOfIt) {
    // The ads come before the ride, so the banner is already enabled when the HUD is built.
    AdsBuilder::Build(*engine::SceneManager::GetActiveScene());
    AdsManager::InitAdsConfig(NetConfigsSO::Ins().AdsConfigsDefault());
    ASSERT_TRUE(CallAdsManager::IsBannerEnabled());
    StartHudRide({.mode = GameMode::Endless});
    PastCountdown();
    // The size is in dp, and times the density it is in pixels, to match the screen rectangles: 50
    // dp at density 2 would be 100 pixels.
    const float banner = services::AdScreen::AdaptiveBannerSizeDp().y * services::AdScreen::Density();
    // Screen y is taken to grow upwards from the bottom, so y is the lower edge and must be at
    // least the banner's height.
    auto bottom = [](engine::GameObject* g) { return engine::RectTransform::ScreenRectOf(g).y; };
    for (const char* name : {"SpeedGroup", "BottomControlLeft", "BottomControlRight"}) {
        engine::GameObject* g = engine::GameObject::Find(name);
        ASSERT_NE(g, nullptr) << name;
        EXPECT_GE(bottom(g), banner) << name << " under the banner";
    }
    // With no life left there is no continue offer to answer, so waiting is enough to reach the
    // results.
    GameStateManager::lifeCount = 0;
    hud->HandleGameOver();
    Run(6.5f);
    ASSERT_TRUE(Shown(hud->gameOverPanel));
    EXPECT_GE(bottom(hud->gameOverPanel->gameObject()), banner) << "the results under the banner";
}
