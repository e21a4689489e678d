/*
 * Checks how the locale index is chosen, first from the device language and later on request. A
 * request made through LocalizedManager waits until LocalizationSettings is initialized, and then
 * both the selected locale and the index stored by GlobalData change. Device language and
 * localization settings are global, so the fixture resets them before the store's own teardown.
 */
#include "game/menus/LocalizedManager.h"

#include "../progress/StoreFixture.h"
#include "engine/core/Application.h"
#include "engine/core/Engine.h"
#include "engine/data/LocalizationSettings.h"
#include "game/progress/GlobalData.h"

namespace game {
namespace {

using engine::LocalizationSettings;
using engine::SystemLanguage;
using Language = LocalizedManager::Language;

class LocalizedManagerTest : public testing::StoreTest {
protected:
    void TearDown() override {
        engine::Application::systemLanguage = SystemLanguage::English;
        LocalizationSettings::Reset();
        StoreTest::TearDown();
    }
};

TEST_F(LocalizedManagerTest, FirstLaunchPicksTheLocaleFromTheDeviceLanguage) {
    struct Case {
        SystemLanguage device;
        int locale;
    };
    // Afrikaans and Unknown get 1, the same index as English.
    const Case cases[] = {{SystemLanguage::Hindi, 4},      {SystemLanguage::Afrikaans, 1},
                          {SystemLanguage::Arabic, 0},     {SystemLanguage::German, 3},
                          {SystemLanguage::Vietnamese, 5}, {SystemLanguage::English, 1},
                          {SystemLanguage::Unknown, 1}};
    for (const Case& c : cases) {
        SCOPED_TRACE(static_cast<int>(c.device));
        // A stored choice wins over the device language, so each case has to start from an empty
        // store.
        engine::PlayerPrefs::DeleteAll();
        engine::Application::systemLanguage = c.device;
        LocalizedManager::SetDefaultLanguage();
        EXPECT_EQ(GlobalData::Language(), c.locale);
    }
    // Once chosen, the device language no longer matters.
    GlobalData::SetLanguage(2);
    engine::Application::systemLanguage = SystemLanguage::German;
    LocalizedManager::SetDefaultLanguage();
    EXPECT_EQ(GlobalData::Language(), 2);
}

TEST_F(LocalizedManagerTest, ChangeWaitsForThePackageAndIgnoresASecondRequest) {
    engine::Engine engine;
    // Set before the first Instance call here, since the manager's set-up picks the default from
    // it: Hindi gives 4.
    engine::Application::systemLanguage = SystemLanguage::Hindi;
    LocalizedManager* manager = LocalizedManager::Instance();
    EXPECT_EQ(GlobalData::Language(), 4) << "set-up chose the default";
    ASSERT_EQ(LocalizationSettings::AvailableLocales().size(), 6u);
    EXPECT_EQ(LocalizationSettings::AvailableLocales()[3], "de-DE");

    LocalizationSettings::Reset();  // the package is still starting up
    manager->ChangeLocal(Language::Germany);
    EXPECT_TRUE(manager->active);
    // The first request is still pending, so this one is dropped: the index ends at 3 for Germany,
    // not at 5.
    manager->ChangeLocal(Language::VietNam);
    engine.RunFrames(3);
    EXPECT_TRUE(manager->active);
    // Nothing is stored while the request waits; the old index 4 stays until the package is ready.
    EXPECT_EQ(GlobalData::Language(), 4);

    LocalizationSettings::Initialize();
    engine.RunFrames(1);
    EXPECT_FALSE(manager->active);
    EXPECT_EQ(LocalizationSettings::SelectedLocaleIndex(), 3);
    EXPECT_EQ(GlobalData::Language(), 3);

    // The manager is idle again, so a new request is accepted, and with the package ready one
    // frame completes it.
    manager->ChangeLocal(Language::Philip);
    engine.RunFrames(1);
    EXPECT_EQ(LocalizationSettings::SelectedLocaleIndex(), 2);
    EXPECT_EQ(engine::PlayerPrefs::GetInt("Language"), 2);
}

}  // namespace
}  // namespace game
