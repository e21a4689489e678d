#include <gtest/gtest.h>

#include <string>

#include "engine/core/GameObject.h"
#include "engine/ui/RectTransform.h"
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
};

// The banner sits at the bottom: the title's key hints stay above it, and the header at the top
// stays clear of the title.
TEST_P(MenuLayout, TitleTextsClearTheHeaderAndTheBanner) {
    engine::Screen::SetSize(GetParam().first, GetParam().second);
    OpenMenu();
    const engine::Rect hints = RectOf("KeysHintStrip");
    ASSERT_GT(hints.width, 0);
    const float banner = services::AdScreen::AdaptiveBannerSizeDp().y * services::AdScreen::Density();
    EXPECT_GE(hints.y, banner) << "the hints under the banner";
    for (const char* header : {"LevelBox", "txtCashBox", "txtGoldBox", "BtnSetting"})
        for (const char* text : {"txtGameTitle", "txtTagline"})
            EXPECT_FALSE(Overlap(RectOf(header), RectOf(text))) << header << " over " << text;
}

INSTANTIATE_TEST_SUITE_P(Windows, MenuLayout,
                         ::testing::Values(std::pair{1280, 720}, std::pair{1024, 768}, std::pair{1920, 1080}));

}  // namespace
}  // namespace game::testing
