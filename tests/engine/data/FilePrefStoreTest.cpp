#include <gtest/gtest.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <string>

#include "LogCapture.h"
#include "engine/data/FilePrefStore.h"

using engine::FilePrefStore;
namespace fs = std::filesystem;

namespace {

class FilePrefStoreTest : public ::testing::Test {
protected:
    void SetUp() override {
        dir_ = fs::temp_directory_path() /
               ("lanesplit-prefs-" + std::to_string(::getpid()) + "-" +
                ::testing::UnitTest::GetInstance()->current_test_info()->name());
        fs::remove_all(dir_);
    }
    void TearDown() override { fs::remove_all(dir_); }

    int FilesNamed(const std::string& prefix) const {
        int n = 0;
        for (const auto& f : fs::directory_iterator(dir_)) n += f.path().filename().string().rfind(prefix, 0) == 0;
        return n;
    }
    fs::path dir_;
};

}  // namespace

TEST_F(FilePrefStoreTest, EntriesSurviveARestartWithTheirTypes) {
    {
        FilePrefStore store(dir_);
        store.SetInt("Cash", 1500);
        store.SetFloat("Sensitivity", 0.75f);
        store.SetString("Name", "r\"ider\n\xc3\xa9");
        store.Save();
    }
    FilePrefStore again(dir_);
    EXPECT_EQ(again.GetInt("Cash", 0), 1500);
    EXPECT_FLOAT_EQ(again.GetFloat("Sensitivity", 0), 0.75f);
    EXPECT_EQ(again.GetString("Name", ""), "r\"ider\n\xc3\xa9");
    EXPECT_EQ(again.GetInt("Name", -1), -1);
}

TEST_F(FilePrefStoreTest, DamagedFileIsMovedAsideAndTheGameStartsFromDefaults) {
    fs::create_directories(dir_);
    std::ofstream(dir_ / FilePrefStore::kFileName) << "{\"version\":1,\"entries\":{\"Cash\":";
    LogCapture log;
    {
        FilePrefStore store(dir_);
        EXPECT_FALSE(store.HasKey("Cash"));
        EXPECT_EQ(FilesNamed(std::string(FilePrefStore::kFileName) + ".damaged-"), 1);
        store.SetInt("Cash", 5);
        store.Save();
    }
    EXPECT_TRUE(log.Contains(LogCapture::Level::Warning, "damaged"));
    // The damaged copy is still there, untouched, beside the new store.
    for (const auto& f : fs::directory_iterator(dir_))
        if (f.path().filename().string().find(".damaged-") != std::string::npos) {
            std::ifstream in(f.path());
            std::string text((std::istreambuf_iterator<char>(in)), {});
            EXPECT_EQ(text, "{\"version\":1,\"entries\":{\"Cash\":");
        }
    EXPECT_EQ(FilePrefStore(dir_).GetInt("Cash", 0), 5);
}

TEST_F(FilePrefStoreTest, AProcessKilledInTheMiddleOfAFlushNeverLeavesAnUnreadableStore) {
    {
        FilePrefStore seed(dir_);
        seed.SetInt("round", 0);
        seed.Save();
    }
    const std::string big(64 * 1024, 'x');
    for (int attempt = 0; attempt < 20; ++attempt) {
        const pid_t child = ::fork();
        ASSERT_GE(child, 0);
        if (child == 0) {
            FilePrefStore store(dir_);
            for (int round = 1;; ++round) {
                store.SetInt("round", round);
                store.SetString("payload", big + std::to_string(round));
                store.Save();
            }
        }
        ::usleep(2000 + attempt * 1500);
        ::kill(child, SIGKILL);
        int status = 0;
        ::waitpid(child, &status, 0);

        LogCapture log;
        FilePrefStore after(dir_);
        EXPECT_EQ(log.Count(LogCapture::Level::Warning) + log.Count(LogCapture::Level::Error), 0)
            << "attempt " << attempt;
        EXPECT_TRUE(after.HasKey("round"));
        const int round = after.GetInt("round", -1);
        if (round > 0) {
            EXPECT_EQ(after.GetString("payload", ""), big + std::to_string(round));
        }
        EXPECT_EQ(FilesNamed(std::string(FilePrefStore::kFileName) + ".damaged-"), 0);
        EXPECT_EQ(FilesNamed(std::string(FilePrefStore::kFileName) + ".tmp-"), 0);
    }
}
