#include <gtest/gtest.h>

#include <filesystem>
#include <sstream>

#include "engine/data/LogCapture.h"
#include "services/ScratchDir.h"
#include "services/common/JsonLinesFile.h"

using services::JsonLinesFile;
namespace fs = std::filesystem;

namespace {
std::vector<int> Numbers(const fs::path& file) {
    std::vector<int> out;
    std::istringstream in(testing_support::ScratchDir::Read(file));
    for (std::string line; std::getline(in, line);) out.push_back(nlohmann::json::parse(line)["n"].get<int>());
    return out;
}
}  // namespace

TEST(JsonLinesFile, RotatesAtItsLimitSoTheTwoFilesStayBoundedAndKeepTheNewestLines) {
    testing_support::ScratchDir dir;
    constexpr std::size_t kLimit = 1000;
    JsonLinesFile file(dir / "events.jsonl", kLimit);
    const std::string padding(40, 'x');
    for (int n = 0; n < 500; ++n) {
        ASSERT_TRUE(file.Append({{"n", n}, {"pad", padding}}));
        std::uintmax_t total = fs::file_size(file.path());
        if (fs::exists(file.RotatedPath())) total += fs::file_size(file.RotatedPath());
        ASSERT_LE(fs::file_size(file.path()), kLimit);
        ASSERT_LE(total, 2 * kLimit);
    }
    const std::vector<int> current = Numbers(file.path());
    const std::vector<int> older = Numbers(file.RotatedPath());
    ASSERT_FALSE(current.empty());
    ASSERT_FALSE(older.empty());
    EXPECT_EQ(current.back(), 499);
    EXPECT_EQ(older.back() + 1, current.front());  // nothing lost at the seam
    EXPECT_EQ(dir.Count("events.jsonl"), 2);       // only ever one older file
}

TEST(JsonLinesFile, ALineOverTheLimitIsDroppedWithAWarningAndTheFileGoesOn) {
    testing_support::ScratchDir dir;
    JsonLinesFile file(dir / "events.jsonl", 200);
    LogCapture log;
    EXPECT_TRUE(file.Append({{"n", 1}}));
    EXPECT_FALSE(file.Append({{"n", 2}, {"pad", std::string(300, 'x')}}));
    EXPECT_TRUE(file.Append({{"n", 3}}));
    EXPECT_EQ(log.Count(LogCapture::Level::Warning), 1);
    EXPECT_EQ(Numbers(file.path()), (std::vector<int>{1, 3}));
}

TEST(JsonLinesFile, AppendsAfterWhatAnEarlierSessionWrote) {
    testing_support::ScratchDir dir;
    { JsonLinesFile(dir / "events.jsonl").Append({{"n", 1}}); }
    { JsonLinesFile(dir / "events.jsonl").Append({{"n", 2}}); }
    EXPECT_EQ(Numbers(dir / "events.jsonl"), (std::vector<int>{1, 2}));
}
