/*
 * Tests the preference store against real files in a temporary directory, including failed file
 * calls and a process killed while saving. A store loads its file when constructed and writes it
 * on Save, or on closing if a change is still pending, so many tests put a store in its own block
 * and then look at the disk or open another. WatchedFiles sits between the store and the file
 * system to record the order of calls and make chosen ones fail. LogCapture is set up before the
 * store whose messages are checked, since loading can already log.
 */
#include <gtest/gtest.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <set>
#include <string>
#include <vector>

#include "LogCapture.h"
#include "engine/data/FilePrefStore.h"

using engine::FilePrefStore;
using engine::StoreFiles;
namespace fs = std::filesystem;

namespace {

// The real file system, with every call written down by name and any call made to fail with EIO.
class WatchedFiles : public StoreFiles {
public:
    // Names in the order the calls were made, failed ones included.
    std::vector<std::string> calls;
    // Holds the same names that go into calls; a test may change it while the store is open.
    std::set<std::string> failing;

    ReadResult Read(const fs::path& file, std::uintmax_t maxBytes, std::string& out) override {
        return Fails("read") ? ReadResult::Failed : StoreFiles::Read(file, maxBytes, out);
    }
    int CreateTemp(std::string& pathTemplate) override { return Fails("create") ? -1 : StoreFiles::CreateTemp(pathTemplate); }
    bool WriteAll(int fd, std::string_view bytes) override { return !Fails("write") && StoreFiles::WriteAll(fd, bytes); }
    bool Sync(int fd) override { return !Fails("sync") && StoreFiles::Sync(fd); }
    bool Close(int fd) override {
        const bool closed = StoreFiles::Close(fd);  // the descriptor is gone either way
        return !Fails("close") && closed;
    }
    bool Rename(const fs::path& from, const fs::path& to) override {
        // The target's name is part of the call's name, so a test can pick out the rename that
        // puts a new store in place.
        return !Fails("rename to " + to.filename().string()) && StoreFiles::Rename(from, to);
    }
    bool RenameNoReplace(const fs::path& from, const fs::path& to) override {
        return !Fails("move aside") && StoreFiles::RenameNoReplace(from, to);
    }
    void SyncDirectory(const fs::path& dir) override {
        // Only recorded: this call returns nothing, so there is no failure to pass on.
        calls.push_back("sync directory");
        StoreFiles::SyncDirectory(dir);
    }
    // Returns the index of the first such call, or calls.size() if it was not made.
    std::ptrdiff_t Position(const std::string& call) const {
        return std::find(calls.begin(), calls.end(), call) - calls.begin();
    }

private:
    // Records the call before deciding its outcome, and sets errno as a failed system call would.
    // The real operation is skipped on failure, except in Close, which has to release the
    // descriptor first.
    bool Fails(const std::string& call) {
        calls.push_back(call);
        if (!failing.count(call)) return false;
        errno = EIO;
        return true;
    }
};

class FilePrefStoreTest : public ::testing::Test {
protected:
    void SetUp() override {
        // The process id and test name keep tests that run at the same time out of each other's
        // directories.
        dir_ = fs::temp_directory_path() /
               ("lanesplit-prefs-" + std::to_string(::getpid()) + "-" +
                ::testing::UnitTest::GetInstance()->current_test_info()->name());
        fs::remove_all(dir_);
    }
    void TearDown() override { fs::remove_all(dir_); }

    // A missing file reads as empty text.
    std::string StoreText() const {
        std::ifstream in(dir_ / FilePrefStore::kFileName, std::ios::binary);
        return std::string((std::istreambuf_iterator<char>(in)), {});
    }
    void WriteStore(const std::string& text) const {
        fs::create_directories(dir_);
        std::ofstream(dir_ / FilePrefStore::kFileName, std::ios::binary) << text;
    }
    int FilesNamed(const std::string& prefix) const {
        int n = 0;
        // rfind with start position 0 can match only at the beginning, so this counts names that
        // start with the prefix. The directory has to exist, or the iterator throws.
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
        // A quote, a newline and a two-byte UTF-8 character have to survive the escaping in the
        // file.
        store.SetString("Name", "r\"ider\n\xc3\xa9");
        store.Save();
    }
    FilePrefStore again(dir_);
    EXPECT_EQ(again.GetInt("Cash", 0), 1500);
    EXPECT_FLOAT_EQ(again.GetFloat("Sensitivity", 0), 0.75f);
    EXPECT_EQ(again.GetString("Name", ""), "r\"ider\n\xc3\xa9");
    // Asking for an int under a key that holds a string gives the default.
    EXPECT_EQ(again.GetInt("Name", -1), -1);
}

TEST_F(FilePrefStoreTest, DamagedFileIsMovedAsideAndTheGameStartsFromDefaults) {
    fs::create_directories(dir_);
    // Cut off after a key, so it cannot be parsed.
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
        // Gives the store a readable round 0, so the key is there even if the child is killed
        // before its first save.
        FilePrefStore seed(dir_);
        seed.SetInt("round", 0);
        seed.Save();
    }
    const std::string big(64 * 1024, 'x');
    // LANESPLIT_KILL_ROUNDS=1000 measures the figure once; the suite kills 20 times.
    const char* rounds = std::getenv("LANESPLIT_KILL_ROUNDS");
    const int attempts = rounds ? std::atoi(rounds) : 20;
    // The wait before the kill grows by 1500 microseconds per attempt, from 2000 to 30500, then
    // starts over, so the kills land at different points of the child's work.
    for (int attempt = 0; attempt < attempts; ++attempt) {
        const pid_t child = ::fork();
        ASSERT_GE(child, 0);
        if (child == 0) {
            // The child saves in an endless loop and ends only by the signal, so it does not run
            // on into the parent's checks.
            FilePrefStore store(dir_);
            for (int round = 1;; ++round) {
                store.SetInt("round", round);
                // The payload carries the round number, so a file mixing two saves would show a
                // payload that does not match its round.
                store.SetString("payload", big + std::to_string(round));
                store.Save();
            }
        }
        ::usleep(static_cast<useconds_t>(2000 + attempt % 20 * 1500));
        ::kill(child, SIGKILL);
        int status = 0;
        ::waitpid(child, &status, 0);

        // Opened after the child has been reaped, so nothing else is writing while the store is
        // read.
        LogCapture log;
        FilePrefStore after(dir_);
        EXPECT_EQ(log.Count(LogCapture::Level::Warning) + log.Count(LogCapture::Level::Error), 0)
            << "attempt " << attempt;
        EXPECT_TRUE(after.HasKey("round"));
        const int round = after.GetInt("round", -1);
        // Round 0 comes from the seed, which has no payload.
        if (round > 0) {
            EXPECT_EQ(after.GetString("payload", ""), big + std::to_string(round));
        }
        EXPECT_EQ(FilesNamed(std::string(FilePrefStore::kFileName) + ".damaged-"), 0);
        // A killed save can leave its temporary file behind; by the time the store has been
        // reopened, none may remain.
        EXPECT_EQ(FilesNamed(std::string(FilePrefStore::kFileName) + ".tmp-"), 0);
    }
}

TEST_F(FilePrefStoreTest, ASaveSyncsItsDataBeforeTheRenameThatMakesItTheStore) {
    // Declared before the store, which still uses it while closing.
    WatchedFiles files;
    {
        FilePrefStore store(dir_, files);
        store.SetInt("Cash", 1);
        store.Save();
    }
    // Syncing before the rename means the store's name does not point at data that has not reached
    // the disk; the directory sync then does the same for the rename itself.
    const std::vector<std::string> order{"create", "write", "sync", "close", "rename to prefs.json", "sync directory"};
    // Keeps repeats and drops other calls such as read, so a second save on closing would also
    // break the match.
    std::vector<std::string> seen;
    for (const std::string& call : files.calls)
        if (std::find(order.begin(), order.end(), call) != order.end()) seen.push_back(call);
    EXPECT_EQ(seen, order);
}

TEST_F(FilePrefStoreTest, ASaveThatFailsAtAnyStepKeepsTheLastStoreAndTriesAgainNextTime) {
    for (const std::string step : {"create", "write", "sync", "close", "rename to prefs.json"}) {
        fs::remove_all(dir_);
        {
            FilePrefStore seed(dir_);
            // There is no Save here: the seed is written when the store closes at the end of the
            // block.
            seed.SetInt("Cash", 1);
        }
        const std::string before = StoreText();
        WatchedFiles files;
        files.failing = {step};
        LogCapture log;
        {
            FilePrefStore store(dir_, files);
            store.SetInt("Cash", 2);
            store.Save();
            EXPECT_TRUE(log.Contains(LogCapture::Level::Error, "cannot")) << step;
            // The failed save must leave the old file byte for byte as it was and clean up its own
            // temporary file.
            EXPECT_EQ(StoreText(), before) << step;
            EXPECT_EQ(FilesNamed(std::string(FilePrefStore::kFileName) + ".tmp-"), 0) << step;
            // Cleared while the store is still open, so that the save made on closing can succeed.
            files.failing.clear();
        }  // the change is still pending, so closing the store saves it
        EXPECT_EQ(FilePrefStore(dir_).GetInt("Cash", 0), 2) << step;
    }
}

TEST_F(FilePrefStoreTest, ADamagedStoreThatCannotBeMovedAsideIsNeverSavedOver) {
    const std::string damaged = "{\"version\":1,\"entries\":[{\"key\":\"Cash\",\"int\":";
    WriteStore(damaged);
    WatchedFiles files;
    // Only the move aside fails, so a save that went ahead would get through and overwrite the
    // damaged file.
    files.failing = {"move aside"};
    LogCapture log;
    {
        FilePrefStore store(dir_, files);
        EXPECT_FALSE(store.HasKey("Cash"));
        store.SetInt("Cash", 3000);
        store.Save();
    }  // nor when the store closes with the change pending
    EXPECT_TRUE(log.Contains(LogCapture::Level::Error, "could not be moved aside"));
    EXPECT_EQ(StoreText(), damaged);
    // A position equal to the number of calls means the rename was not even tried, on Save or on
    // closing.
    EXPECT_EQ(files.Position("rename to prefs.json"), static_cast<std::ptrdiff_t>(files.calls.size()));
}

TEST_F(FilePrefStoreTest, AnOversizedStoreIsSetAsideAndAnOversizedSaveIsRefused) {
    // Valid, but far larger than any real store: loading it whole could cost hundreds of megabytes.
    const std::string padded = "{\"version\":1,\"entries\":[" + std::string(FilePrefStore::kMaxFileBytes, ' ') + "]}";
    WriteStore(padded);
    LogCapture log;
    {
        FilePrefStore store(dir_);
        EXPECT_TRUE(log.Contains(LogCapture::Level::Warning, "larger than"));
        EXPECT_EQ(FilesNamed(std::string(FilePrefStore::kFileName) + ".damaged-"), 1);
        store.SetInt("Cash", 7);
        store.Save();
    }
    const std::string small = StoreText();
    {
        FilePrefStore store(dir_);
        EXPECT_EQ(store.GetInt("Cash", 0), 7);
        // The value alone fills the limit, so with the JSON around it the file would be too large.
        store.SetString("huge", std::string(FilePrefStore::kMaxFileBytes, 'x'));
        store.Save();
        EXPECT_TRUE(log.Contains(LogCapture::Level::Error, "not saved"));
        // Writing it would have made a store that reads as damaged; the last good one stays.
        EXPECT_EQ(StoreText(), small);
        // Brings the store back under the limit, so the save on closing goes through and Cash is
        // still 7 afterwards.
        store.DeleteKey("huge");
    }
    EXPECT_EQ(FilePrefStore(dir_).GetInt("Cash", 0), 7);
}
