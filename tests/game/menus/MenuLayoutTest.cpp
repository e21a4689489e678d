#include <gtest/gtest.h>

#include <string>

#include "engine/core/GameObject.h"
#include "engine/ui/RectTransform.h"
#include "game/ads/AdsManager.h"
#include "game/ads/CallAdsManager.h"
#include "game/analytics/NetConfigsSO.h"
#include "game/scenes/AdsBuilder.h"
#include "services/ads/AdScreen.h"
#include "tests/game/menus/MenuFixture.h"

namespace game::testing {
namespace {

engine::Rect RectOf(const std::string& name) {
    engine::GameObject* g = engine::GameObject::Find(name);
    return g ? engine::RectTransform::ScreenRectOf(g) : engine::Rect{};
}

bool Overlap(engine::Rect a, engine::Rect b) {
    return a.x < b.x + b.width && b.x < a.x + a.width && a.y < b.y + b.height && b.y < a.y + a.height;
}

class MenuLayout : public MenuTest, public ::testing::WithParamInterface<std::pair<int, int>> {
protected:
    void TearDown() override {
        engine::Screen::SetSize(1280, 720);
        MenuTest::TearDown();
    }
    // Ads with their default configuration, under which a banner is shown.
    static bool BannersOn() {
        AdsBuilder::Build(*engine::SceneManager::GetActiveScene());
        AdsManager::InitAdsConfig(NetConfigsSO::Ins().AdsConfigsDefault());
        return CallAdsManager::IsBannerEnabled();
    }
    static float BannerHeight() {
        return services::AdScreen::AdaptiveBannerSizeDp().y * services::AdScreen::Density();
    }
};

// The banner sits at the bottom: the title's key hints stay above it, and the header at the top
// stays clear of the title.
TEST_P(MenuLayout, TitleTextsClearTheHeaderAndTheBanner) {
    engine::Screen::SetSize(GetParam().first, GetParam().second);
    OpenMenu();
    const engine::Rect hints = RectOf("KeysHintStrip");
    ASSERT_GT(hints.width, 0);
    const float banner = BannerHeight();
    EXPECT_GE(hints.y, banner) << "the hints under the banner";
    for (const char* header : {"LevelBox", "txtCashBox", "txtGoldBox", "BtnSetting"})
        for (const char* text : {"txtGameTitle", "txtTagline"})
            EXPECT_FALSE(Overlap(RectOf(header), RectOf(text))) << header << " over " << text;
}

// The garage fills the screen edge to edge: on a 4:3 or a wide window nothing of it falls off the
// screen or runs into its neighbour.
TEST_P(MenuLayout, TheGarageFitsTheWindowWithoutOverlaps) {
    engine::Screen::SetSize(GetParam().first, GetParam().second);
    OpenMenu();
    ASSERT_TRUE(Click("BtnGarage"));
    Run(1);
    const engine::Rect screen{0, 0, static_cast<float>(GetParam().first), static_cast<float>(GetParam().second)};
    for (const char* name : {"InfoPanel", "BtnListPrev", "BtnListNext", "BtnUpgrade", "BtnShop", "BtnDaily", "Tabs"}) {
        const engine::Rect r = RectOf(name);
        EXPECT_TRUE(r.x >= screen.x - 0.5f && r.y >= screen.y - 0.5f && r.x + r.width <= screen.width + 0.5f &&
                    r.y + r.height <= screen.height + 0.5f)
            << name << " off the screen";
    }
    const std::pair<const char*, const char*> neighbours[] = {
        {"BtnListNext", "BtnUpgrade"}, {"BtnPrevBike", "InfoPanel"}, {"BtnShop", "BtnSetting"},
        {"BtnShop", "txtGoldBox"},    {"BtnGarageBack", "InfoPanel"}, {"BtnGarageBack", "LevelBox"}};
    for (const auto& [a, b] : neighbours) EXPECT_FALSE(Overlap(RectOf(a), RectOf(b))) << a << " over " << b;
}

// With banners on, nothing of the garage lies under the banner at the bottom.
TEST_P(MenuLayout, WithABannerTheGarageStaysClearOfIt) {
    engine::Screen::SetSize(GetParam().first, GetParam().second);
    ASSERT_TRUE(BannersOn());
    OpenMenu();
    ASSERT_TRUE(Click("BtnGarage"));
    Run(1);
    ASSERT_TRUE(Click("TabUpgrade"));  // its action button shows
    const float banner = BannerHeight();
    for (const char* name : {"Lists", "BtnListPrev", "BtnListNext", "BtnUpgrade", "Tabs"})
        EXPECT_GE(RectOf(name).y, banner) << name << " under the banner";
    EXPECT_FALSE(Overlap(RectOf("Tabs"), RectOf("InfoPanel")));

    // The mission list's page row too, under its cards.
    ASSERT_TRUE(Click("TabMoto"));
    ASSERT_TRUE(Click("BtnRace"));
    Run(1);
    ASSERT_TRUE(Click("btnMissionList"));
    Run(1);
    for (const char* name : {"btnPrevPage", "txtPage", "btnNextPage"}) {
        EXPECT_GE(RectOf(name).y, banner) << name << " under the banner";
        EXPECT_FALSE(Overlap(RectOf(name), RectOf("MissionCard7"))) << name;
    }
}

// The settings are taller than any other popup: with a banner up their last row and the way out
// stay above it.
TEST_P(MenuLayout, WithABannerTheSettingsStayClearOfIt) {
    engine::Screen::SetSize(GetParam().first, GetParam().second);
    ASSERT_TRUE(BannersOn());
    OpenMenu();
    ASSERT_TRUE(Click("BtnSetting"));
    Run(0.5f);
    const float banner = BannerHeight();
    const engine::Rect box = RectOf("SettingBox");
    EXPECT_GE(box.y, banner) << "the settings under the banner";
    EXPECT_LE(box.y + box.height, static_cast<float>(GetParam().second) + 0.5f) << "the settings off the top";
}

INSTANTIATE_TEST_SUITE_P(Windows, MenuLayout,
                         ::testing::Values(std::pair{1280, 720}, std::pair{1024, 768}, std::pair{1920, 1080},
                                           std::pair{2560, 1080}));

}  // namespace
}  // namespace game::testing
