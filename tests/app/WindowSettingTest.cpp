/*
 * Checks that a remembered window size is applied to the next launch's configuration, and that an
 * impossible one is ignored. Remember and Apply meet only in the preference store, which SetUp
 * replaces with an empty in-memory one for each test.
 */
#include "app/WindowSetting.h"

#include <gtest/gtest.h>

#include <memory>

#include "engine/data/MemoryPrefStore.h"
#include "engine/data/PrefStore.h"

namespace {

using app::WindowSetting;

class WindowSettingTest : public ::testing::Test {
protected:
    void SetUp() override { engine::PlayerPrefs::UseStore(std::make_unique<engine::MemoryPrefStore>()); }
    // Starts from a new config on every call, so a size can come back only through the store.
    engine::PlatformConfig Opened() {
        engine::PlatformConfig config;
        WindowSetting::Apply(config);
        return config;
    }
};

TEST_F(WindowSettingTest, TheLastWindowedSizeOpensTheNextLaunch) {
    EXPECT_EQ(Opened().width, 1280);  // nothing stored: the default
    EXPECT_EQ(Opened().height, 720);
    WindowSetting::Remember({1000, 600});
    EXPECT_EQ(Opened().width, 1000);
    EXPECT_EQ(Opened().height, 600);
    WindowSetting::Remember({});  // no window this time: the stored size stays
    EXPECT_EQ(Opened().width, 1000);
}

TEST_F(WindowSettingTest, AStoredSizeNoWindowCanHaveIsLeftOut) {
    // One bad side rejects the pair: 1200x100 must open at 1280x720, not at 1200x720.
    for (auto [w, h] : {std::pair{0, 0}, std::pair{-5, 700}, std::pair{1200, 100}, std::pair{100000, 700}}) {
        engine::PlayerPrefs::SetInt("WindowWidth", w);
        engine::PlayerPrefs::SetInt("WindowHeight", h);
        EXPECT_EQ(Opened().width, 1280) << w << "x" << h;
        EXPECT_EQ(Opened().height, 720) << w << "x" << h;
    }
}

}  // namespace
