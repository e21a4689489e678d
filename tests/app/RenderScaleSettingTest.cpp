/*
 * Checks how the render scale is chosen from two sources: the text passed to Read, standing for
 * the environment, comes first, then the stored preference, then 0 for automatic. Each test starts
 * on an empty in-memory store, so no value carries over from another test or from the user's own
 * preferences.
 */
#include "app/RenderScaleSetting.h"

#include <gtest/gtest.h>

#include <memory>
#include <optional>
#include <string_view>

#include "engine/data/MemoryPrefStore.h"
#include "engine/data/PrefStore.h"
#include "game/menus/SettingPanel.h"

namespace {

using app::RenderScaleSetting;

class RenderScaleSettingTest : public ::testing::Test {
protected:
    void SetUp() override { engine::PlayerPrefs::UseStore(std::make_unique<engine::MemoryPrefStore>()); }
};

TEST_F(RenderScaleSettingTest, TheEnvironmentOverridesTheStoredScaleAndNothingMeansAutomatic) {
    EXPECT_EQ(RenderScaleSetting::Read(std::nullopt), 0);
    engine::PlayerPrefs::SetFloat(game::SettingPanel::kRenderScalePref, 0.75f);
    EXPECT_FLOAT_EQ(RenderScaleSetting::Read(std::nullopt), 0.75f);
    EXPECT_FLOAT_EQ(RenderScaleSetting::Read("1"), 1);
    EXPECT_FLOAT_EQ(RenderScaleSetting::Read("0"), 0);  // automatic for this session
}

TEST_F(RenderScaleSettingTest, AnUnreadableScaleFallsBackInsteadOfBeingUsed) {
    engine::PlayerPrefs::SetFloat(game::SettingPanel::kRenderScalePref, 0.5f);
    for (std::string_view bad : {"", "fast", "1.5", "-1", "nan", "0.5x"})
        EXPECT_FLOAT_EQ(RenderScaleSetting::Read(bad), 0.5f) << bad;  // the stored one
    // A stored value out of range has nothing further to fall back on, so the answer is 0,
    // automatic, and not the nearest allowed scale.
    for (float stored : {-0.5f, 2.0f, 1e30f}) {
        engine::PlayerPrefs::SetFloat(game::SettingPanel::kRenderScalePref, stored);
        EXPECT_EQ(RenderScaleSetting::Read(std::nullopt), 0) << stored;
    }
}

}  // namespace
