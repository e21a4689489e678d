/*
 * Checks how SaveManager moves the static fields of PlayerStats and LockInfo to and from the
 * store, and what a start looks like with nothing saved, damaged items or a damaged store file.
 * The usual path is to set fields, save them by group, overwrite them, load and compare. Time
 * comes from LocalClock, whose override lets tests move the date by assigning to a member.
 * Separate tests cover the choice of language and the real clock. Because so much state is static,
 * the fixtures put back what they replace.
 */
#include "game/progress/SaveManager.h"

#include <chrono>
#include <ctime>
#include <filesystem>
#include <fstream>

#include <unistd.h>

#include "StoreFixture.h"
#include "engine/data/FilePrefStore.h"
#include "engine/core/Application.h"
#include "engine/data/Localization.h"
#include "game/progress/CustomConfigValue.h"
#include "game/progress/LocalClock.h"
#include "game/progress/LockInfo.h"
#include "game/progress/PlayerDataPref.h"
#include "game/progress/PlayerStats.h"
#include "game/progress/SaveConstants.h"
#include "game/progress/SaveHelper.h"
#include "game/progress/StringEncryptor.h"

namespace game {
namespace {

using engine::PlayerPrefs;
using P = PlayerStats;

class SaveManagerTest : public testing::StoreTest {
protected:
    void SetUp() override {
        StoreTest::SetUp();
        // The lambda reads the member at every call, so a test that changes it moves the clock at
        // once, with nothing to install again.
        LocalClock::nowOverride = [this] { return now; };
    }
    void TearDown() override {
        // The override captures this fixture, so it must be gone before the object is destroyed.
        // The wall clock test at the end also relies on no override being set.
        LocalClock::nowOverride = nullptr;
        StoreTest::TearDown();
    }
    // Values no load would give by default, so a test sees what a load overwrote.
    static void Scribble() {
        P::level = 77;
        P::experience = 77;
        P::lifetimePlayCount = 77;
        P::lifetimeMaxSpeed = 77;
        // These two start as true on a fresh installation, so false is the value that shows
        // whether a load has run.
        P::tryToConnectGPGSAtStart = false;
        P::isDailyVideoAwardActive = false;
        P::everShownTutorialWheelie = true;
        LockInfo::winterNightOwned = true;
    }
    static void LoadAll() {
        SaveManager::LoadPlayerStats();
        SaveManager::LoadPlayerActions();
        SaveManager::LoadLockInfo();
        SaveManager::LoadAdStats();
        SaveManager::LoadTutorials();
    }

    // A day in 2026, 14:30 local.
    long long now = 739'606LL * LocalClock::kTicksPerDay + 14 * LocalClock::kTicksPerHour + 30 * 60 * LocalClock::kTicksPerSecond;
};

TEST_F(SaveManagerTest, FreshInstallationStartsFromTheDefaults) {
    // Static fields may already hold their defaults, so they are spoiled first; otherwise a load
    // that skipped a field would go unnoticed.
    Scribble();
    LoadAll();
    EXPECT_EQ(P::level, 1);
    EXPECT_EQ(P::experience, 0);
    EXPECT_EQ(P::lifetimePlayCount, 0);
    EXPECT_EQ(P::lifetimeMaxSpeed, 0);
    EXPECT_TRUE(P::tryToConnectGPGSAtStart);
    EXPECT_TRUE(P::isDailyVideoAwardActive);
    EXPECT_FALSE(P::everShownTutorialWheelie);
    EXPECT_FALSE(LockInfo::winterNightOwned);
    // The integer division drops the time of day and leaves midnight. With the clock at 14:30,
    // three o'clock lies eleven and a half hours back, so the expected time is not moved to the
    // next day.
    const long long todayAtThree = now / LocalClock::kTicksPerDay * LocalClock::kTicksPerDay + 3 * LocalClock::kTicksPerHour;
    EXPECT_EQ(P::nextDailyBonusTime, todayAtThree);
    EXPECT_EQ(P::timeForNextDailyVideoAward, todayAtThree);

    // The starting balances come from the shipped economy values.
    ASSERT_GT(CustomConfigValue::Builtin().startCash, 0);
    EXPECT_EQ(PlayerDataPref::totalCash(), CustomConfigValue::Builtin().startCash);
    EXPECT_EQ(PlayerDataPref::totalGem(), CustomConfigValue::Builtin().startGem);
    // Only the first-opening time is written by a load.
    EXPECT_TRUE(SaveHelper::HasKey(SaveConstants::firstTimeTheGameOpened));
    // Defaults reach the fields but not the store, so an item stays absent until its group is
    // saved.
    EXPECT_FALSE(SaveHelper::HasKey(SaveConstants::level));
}

TEST_F(SaveManagerTest, StatisticsRoundTrip) {
    P::extraLifeCount = 2;
    P::experience = 1234;
    P::level = 9;
    P::localMaxScoreTimeTrialTwoWay = 5555;
    P::lifetimeCash = 100000;
    P::lifetimePlayCount = 3;
    P::lifetimeOvertakes = 42;
    P::lifetimeDistanceTraveled = 12.345f;
    P::lifetimeMaxSpeed = 187.5f;
    P::everRatedMe = true;
    P::lastTakenDailyBonusDay = 4;
    // The odd offset of five ticks shows that the stored text keeps the full tick, not just whole
    // seconds.
    P::nextDailyBonusTime = now + 5;
    P::lifetimeWatchedVideoCount = 6;
    P::everShownTutorialBrake = true;
    LockInfo::cityNightOwned = true;
    SaveManager::SavePlayerStats();
    SaveManager::SavePlayerActions();
    SaveManager::SaveAdStats();
    SaveManager::SaveTutorials();
    SaveManager::SaveLockInfo();
    Scribble();
    // Scribble covers only some of the fields saved above, so the remaining ones are cleared by
    // hand before the load.
    P::extraLifeCount = P::localMaxScoreTimeTrialTwoWay = P::lifetimeCash = P::lifetimeOvertakes = 0;
    P::lifetimeDistanceTraveled = 0;
    P::everRatedMe = P::everShownTutorialBrake = LockInfo::cityNightOwned = false;
    P::lastTakenDailyBonusDay = P::lifetimeWatchedVideoCount = 0;
    P::nextDailyBonusTime = 0;

    LoadAll();
    EXPECT_EQ(P::extraLifeCount, 2);
    EXPECT_EQ(P::experience, 1234);
    EXPECT_EQ(P::level, 9);
    EXPECT_EQ(P::localMaxScoreTimeTrialTwoWay, 5555);
    EXPECT_EQ(P::lifetimeCash, 100000);
    EXPECT_EQ(P::lifetimePlayCount, 3);
    EXPECT_EQ(P::lifetimeOvertakes, 42);
    EXPECT_EQ(P::lifetimeDistanceTraveled, 12.345f);
    EXPECT_EQ(P::lifetimeMaxSpeed, 187.5f);
    EXPECT_TRUE(P::everRatedMe);
    EXPECT_EQ(P::lastTakenDailyBonusDay, 4);
    EXPECT_EQ(P::nextDailyBonusTime, now + 5);
    EXPECT_EQ(P::lifetimeWatchedVideoCount, 6);
    EXPECT_TRUE(P::everShownTutorialBrake);
    EXPECT_TRUE(LockInfo::cityNightOwned);
    // Scribble switched this on after the save, so false must have come from the stored item.
    EXPECT_FALSE(LockInfo::winterNightOwned);
}

TEST_F(SaveManagerTest, DeletingTheControlCopyOfTheLevelStartsAtLevelOne) {
    P::level = 12;
    SaveManager::SavePlayerStats();
    PlayerPrefs::DeleteKey(StringEncryptor::EncryptStrControl(SaveConstants::level));
    SaveManager::LoadPlayerStats();
    EXPECT_EQ(P::level, 1);
    // The rest of the group is untouched by one damaged item.
    P::level = 12;
    // A lost item would give -1 here, which cannot be confused with the default experience of 0.
    EXPECT_EQ(SaveHelper::LoadInt(SaveConstants::experience, -1), P::experience);
}

TEST_F(SaveManagerTest, FirstOpeningMovesForwardUntilARunIsSaved) {
    P::lifetimePlayCount = 0;
    SaveManager::SavePlayerStats();
    SaveManager::LoadPlayerStats();
    const long long first = now;
    EXPECT_EQ(P::firstTimeTheGameOpened, first);

    // The stored run count is still 0, so loading a day later replaces the first-opening time with
    // the current one.
    now += LocalClock::kTicksPerDay;
    SaveManager::LoadPlayerStats();
    EXPECT_EQ(P::firstTimeTheGameOpened, now) << "no run yet: every start counts as the first";

    P::lifetimePlayCount = 1;
    SaveManager::SavePlayerStats();
    const long long opened = now;
    now += LocalClock::kTicksPerDay;
    SaveManager::LoadPlayerStats();
    // The load on the third day still gives the second day's time, because a run count of 1 was
    // stored in between.
    EXPECT_EQ(P::firstTimeTheGameOpened, opened);
}

TEST_F(SaveManagerTest, DateTimeTextKeepsTicksAndLocalKind) {
    const std::string text = LocalClock::ToText(now);
    const long long binary = std::stoll(text);
    EXPECT_LT(binary, 0) << "the local kind sets the top bit";
    // The shift leaves the two top bits: 2 means the highest is set and the next is clear. The
    // cast to unsigned matters, as shifting the negative value itself would carry the sign along.
    EXPECT_EQ(static_cast<unsigned long long>(binary) >> 62, 2u);
    EXPECT_EQ(LocalClock::FromText(text), now);
    // Ticks stored without kind bits read back as they are.
    EXPECT_EQ(LocalClock::FromText(std::to_string(now)), now);
    // The text begins with digits but must be refused whole, not read as 12 ticks.
    EXPECT_FALSE(LocalClock::FromText("12:30"));
    EXPECT_FALSE(LocalClock::FromText(""));

    // A damaged date item falls back to its default.
    SaveHelper::SaveString(SaveConstants::nextDailyBonusTime, "tomorrow");
    SaveManager::LoadPlayerActions();
    EXPECT_EQ(P::nextDailyBonusTime, LocalClock::TodayAtThree());
}

TEST_F(SaveManagerTest, WholeStoreOperations) {
    SaveManager::SavePlayerStats();
    SaveManager::SaveAllGameData();
    // Saving the statistics only changed the store; the single flush belongs to SaveAllGameData.
    EXPECT_EQ(store->saves, 1);
    PlayerDataPref::SetTotalCash(10);
    // The reset has to clear both kinds of entry, the enciphered items and the plain balances.
    SaveManager::ResetGameData();
    EXPECT_FALSE(SaveHelper::HasKey(SaveConstants::level));
    EXPECT_FALSE(PlayerPrefs::HasKey("Player_TotalCash"));
}

// A store file that is damaged on disk never stops the start: the game begins from the defaults
// and the damaged file is kept beside the new one.
TEST_F(SaveManagerTest, DamagedStoreFileStartsWithDefaultsAndIsKept) {
    // The process id keeps test runs going on at the same time out of each other's directory.
    const auto dir = std::filesystem::temp_directory_path() / ("lanesplit-saves-" + std::to_string(::getpid()));
    struct Damage {
        const char* what;
        void (*apply)(const std::filesystem::path& file);
    };
    const Damage damages[] = {
        {"truncated",
         [](const std::filesystem::path& f) { std::filesystem::resize_file(f, std::filesystem::file_size(f) / 2); }},
        {"random bytes",
         [](const std::filesystem::path& f) {
             std::ofstream out(f, std::ios::binary | std::ios::trunc);
             // A fixed formula gives the same bytes on every run, starting 7, 158, 53. As 151 is
             // odd, each byte value turns up exactly twice in the 512.
             for (int i = 0; i < 512; ++i) out.put(static_cast<char>((i * 151 + 7) % 256));
         }},
    };
    for (const Damage& d : damages) {
        SCOPED_TRACE(d.what);
        // Starting from an empty directory keeps the count of damaged files below to those of this
        // round.
        std::filesystem::remove_all(dir);
        {
            auto file = std::make_unique<engine::FilePrefStore>(dir);
            PlayerPrefs::UseStore(std::move(file));
            P::level = 8;
            P::lifetimePlayCount = 4;
            SaveManager::SavePlayerStats();
            PlayerDataPref::SetTotalCash(777);
            SaveManager::SaveAllGameData();
            // Letting go of this store before the file is changed means the next one has to read
            // the damage from disk.
            PlayerPrefs::UseStore(nullptr);
        }
        const auto path = dir / engine::FilePrefStore::kFileName;
        d.apply(path);

        PlayerPrefs::UseStore(std::make_unique<engine::FilePrefStore>(dir));
        Scribble();
        LoadAll();
        // Level 8 and 777 cash were saved, so these values show that nothing was salvaged from the
        // damaged file.
        EXPECT_EQ(P::level, 1);
        EXPECT_EQ(PlayerDataPref::totalCash(), CustomConfigValue::Builtin().startCash);
        int kept = 0;
        for (const auto& entry : std::filesystem::directory_iterator(dir))
            kept += entry.path().filename().string().starts_with("prefs.json.damaged");
        // Exactly one file is set aside; the loop matches only the beginning of the name and so
        // leaves its ending open.
        EXPECT_EQ(kept, 1);
        // The store is dropped before its directory is deleted, either by the next round or after
        // the loop.
        PlayerPrefs::UseStore(nullptr);
    }
    std::filesystem::remove_all(dir);
}

}  // namespace
}  // namespace game

namespace game {
namespace {

// Fixture for the language tests. The device language and the active language are static and would
// carry over into later tests, so both return to English before the base fixture is torn down.
class LanguageLoadTest : public testing::StoreTest {
protected:
    void TearDown() override {
        engine::Application::systemLanguage = engine::SystemLanguage::English;
        engine::Localization::SetLanguage("English");
        StoreTest::TearDown();
    }
};

TEST_F(LanguageLoadTest, DeviceLanguageChosenOnceThenKept) {
    engine::Application::systemLanguage = engine::SystemLanguage::Portuguese;
    SaveManager::LoadLanguage();
    EXPECT_EQ(engine::Localization::Language(), "Portuguese");
    EXPECT_EQ(SaveHelper::LoadString(SaveConstants::language, ""), "Portuguese");
    EXPECT_EQ(store->saves, 0) << "stored without a flush";

    // The device has changed, but the stored choice wins, so the player's language does not follow
    // the device afterwards.
    engine::Application::systemLanguage = engine::SystemLanguage::German;
    SaveManager::LoadLanguage();
    EXPECT_EQ(engine::Localization::Language(), "Portuguese");
}

TEST_F(LanguageLoadTest, DeviceLanguagesOutsideTheDictionariesPlayInEnglish) {
    for (auto device : {engine::SystemLanguage::Afrikaans, engine::SystemLanguage::Hindi,
                        engine::SystemLanguage::ChineseSimplified}) {
        // Without this, the language stored in the previous round would be kept and the new device
        // language never looked at.
        engine::PlayerPrefs::DeleteAll();
        engine::Application::systemLanguage = device;
        SaveManager::LoadLanguage();
        EXPECT_EQ(engine::Localization::Language(), "English");
    }
    engine::PlayerPrefs::DeleteAll();
    // Chinese has a dictionary of its own, whereas the separate ChineseSimplified value above
    // falls back to English.
    engine::Application::systemLanguage = engine::SystemLanguage::Chinese;
    SaveManager::LoadLanguage();
    EXPECT_EQ(engine::Localization::Language(), "Chinese");
}

TEST_F(LanguageLoadTest, DamagedStoredLanguageIsChosenAgainFromTheDevice) {
    SaveHelper::SaveString(SaveConstants::language, "Italian");
    // Without its control copy the item reads as absent, so Italian is lost and the device decides
    // as on a first start.
    engine::PlayerPrefs::DeleteKey(StringEncryptor::EncryptStrControl(SaveConstants::language));
    engine::Application::systemLanguage = engine::SystemLanguage::Swedish;
    SaveManager::LoadLanguage();
    EXPECT_EQ(engine::Localization::Language(), "Swedish");
    EXPECT_EQ(SaveHelper::LoadString(SaveConstants::language, ""), "Swedish");
    // A well-kept name that is none of the game's languages is chosen again the same way.
    SaveHelper::SaveString(SaveConstants::language, "Klingon");
    engine::Application::systemLanguage = engine::SystemLanguage::Dutch;
    SaveManager::LoadLanguage();
    EXPECT_EQ(engine::Localization::Language(), "Dutch");
    // The replacement is also stored, so the unknown name is not met again on the next start.
    EXPECT_EQ(SaveHelper::LoadString(SaveConstants::language, ""), "Dutch");
}

}  // namespace
}  // namespace game

namespace game {
namespace {

// Without an override the clock is the device's local calendar time in ticks since 0001-01-01.
TEST(LocalClock, WallClockMatchesTheLocalCalendar) {
    const std::time_t seconds = std::time(nullptr);
    std::tm local{};
    localtime_r(&seconds, &local);
    const long long ticks = LocalClock::Now();
    // 1970-01-01 is tick 621355968000000000.
    const long long days = (ticks - 621'355'968'000'000'000LL) / LocalClock::kTicksPerDay;
    const std::chrono::year_month_day date{std::chrono::sys_days{std::chrono::days{days}}};
    // A tm counts years from 1900 and months from 0, hence the two offsets.
    EXPECT_EQ(static_cast<int>(date.year()), local.tm_year + 1900);
    EXPECT_EQ(static_cast<unsigned>(date.month()), static_cast<unsigned>(local.tm_mon + 1));
    EXPECT_EQ(static_cast<unsigned>(date.day()), static_cast<unsigned>(local.tm_mday));
    EXPECT_EQ(ticks % LocalClock::kTicksPerDay / LocalClock::kTicksPerHour, local.tm_hour);
    EXPECT_EQ(LocalClock::Today() % LocalClock::kTicksPerDay, 0);
    // Three o'clock is a fixed three hours of ticks after midnight, whatever the local time zone
    // does that night.
    EXPECT_EQ(LocalClock::TodayAtThree() - LocalClock::Today(), 3 * LocalClock::kTicksPerHour);
}

}  // namespace
}  // namespace game
