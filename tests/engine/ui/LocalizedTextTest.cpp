/*
 * Checks that localized strings follow the selected locale and that a label takes on the new
 * string by itself. Every test writes a small set of locale tables to a temporary directory,
 * points the static asset root there and initialises the static localization settings. Teardown
 * undoes both, since that state would otherwise outlive the test.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>

#include <unistd.h>

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/data/Assets.h"
#include "engine/data/LocalizationSettings.h"
#include "engine/ui/LocalizedText.h"
#include "engine/ui/Text.h"

using namespace engine;

namespace {

void Write(const std::filesystem::path& p, const std::string& text) {
    std::filesystem::create_directories(p.parent_path());
    std::ofstream(p) << text;
}

// Two locales, English and German; German lacks one key.
class LocalizedTextTest : public ::testing::Test {
protected:
    void SetUp() override {
        // Per process: test runs of other checkouts share the temporary directory.
        root = std::filesystem::path(testing::TempDir()) / ("localized_text_test_" + std::to_string(getpid()));
        std::filesystem::remove_all(root);
        Write(root / "localization/locales.json", R"(["en", "de-DE"])");
        Write(root / "localization/Onboarding/en.json", R"({"Next": "NEXT", "Only": "ENGLISH ONLY"})");
        // German has no "Only" and gives "Broken" a number instead of a string, so the two keys
        // take different fallback paths in the first test.
        Write(root / "localization/Onboarding/de-DE.json", R"({"Next": "WEITER", "Broken": 3})");
        Assets::SetRoot(root);
        // What an earlier test loaded is dropped first. The root has to be switched by now, so
        // that the initialisation finds the files written above.
        LocalizationSettings::Reset();
        LocalizationSettings::Initialize();
    }
    void TearDown() override {
        LocalizationSettings::Reset();
        Assets::SetRoot(LANESPLIT_DATA_DIR);
        std::filesystem::remove_all(root);
    }
    std::filesystem::path root;
    Engine world;
};

TEST_F(LocalizedTextTest, FollowsTheSelectedLocaleWithEnglishAndTheKeyBehind) {
    EXPECT_EQ(LocalizationSettings::GetLocalizedString("Onboarding", "Next"), "NEXT");  // nothing selected yet
    LocalizationSettings::SelectLocale(1);
    EXPECT_EQ(LocalizationSettings::GetLocalizedString("Onboarding", "Next"), "WEITER");
    EXPECT_EQ(LocalizationSettings::GetLocalizedString("Onboarding", "Only"), "ENGLISH ONLY");
    // The German value is not a string and English has no such key, so both lookups fail and the
    // key itself comes back. A missing table ends the same way.
    EXPECT_EQ(LocalizationSettings::GetLocalizedString("Onboarding", "Broken"), "Broken");
    EXPECT_EQ(LocalizationSettings::GetLocalizedString("Missing", "Next"), "Next");
}

TEST_F(LocalizedTextTest, ALabelRefreshesWhenAnotherLocaleIsSelected) {
    GameObject* g = GameObject::Create("label");
    Text* text = g->AddComponent<Text>();
    g->AddComponentWith<LocalizedText>([](LocalizedText& l) {
        l.table = "Onboarding";
        l.key = "Next";
    });
    world.Frame(0.02f);
    EXPECT_EQ(text->text, "NEXT");
    // Nothing touches the label after this call. It has to notice the change itself within the
    // next frame.
    LocalizationSettings::SelectLocale(1);
    world.Frame(0.02f);
    EXPECT_EQ(text->text, "WEITER");
}

}  // namespace
