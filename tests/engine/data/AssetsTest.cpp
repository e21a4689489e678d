/*
 * Checks which JSON files Assets::LoadJson accepts and that a refusal yields a null value, with a
 * logged reason for deep or oversized text. The fixture makes a temporary directory the asset
 * root, and tests write their files there before loading them by name without the extension. The
 * root is shared static state, so TearDown points it back at LANESPLIT_DATA_DIR.
 */
#include "engine/data/Assets.h"

#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>

#include "LogCapture.h"
#include "engine/data/JsonUtility.h"

using engine::Assets;
namespace fs = std::filesystem;

namespace {

class AssetsTest : public ::testing::Test {
protected:
    void SetUp() override {
        fs::remove_all(root_);
        fs::create_directories(root_);
        Assets::SetRoot(root_);
    }
    void TearDown() override {
        Assets::SetRoot(LANESPLIT_DATA_DIR);
        fs::remove_all(root_);
    }
    // The temporary stream closes at the end of the statement, so the file is complete before a
    // test loads it.
    void Author(const std::string& name, const std::string& text) { std::ofstream(root_ / name, std::ios::binary) << text; }
    fs::path root_ = fs::temp_directory_path() / ("lanesplit-assets-" + std::to_string(::getpid()));
};

}  // namespace

TEST_F(AssetsTest, DeepOrHugeFilesAreRefusedBeforeTheyAreParsed) {
    const int deep = 100000;  // as deep as fits the size limit
    struct Case {
        const char* name;
        std::string text;
        const char* says;
    } cases[] = {
        // The parser's copies and conversions recurse: this deep a document would exhaust the stack.
        {"deep_arrays", std::string(deep, '[') + std::string(deep, ']'), "nests deeper than 64 levels"},
        {"deep_objects", [&] {
             // A level costs five bytes to open and one to close, so the text is 600001 bytes.
             // That is below the 1048576 limit, which leaves depth as the reason for refusal.
             std::string t;
             for (int i = 0; i < deep; ++i) t += "{\"a\":";
             return t + "1" + std::string(deep, '}');
         }(), "nests deeper than 64 levels"},
        {"huge", "[" + std::string(Assets::kMaxBytes, ' ') + "]", "more than the 1048576 an asset may have"},
    };
    for (const Case& c : cases) {
        Author(std::string(c.name) + ".json", c.text);
        // A new capture for each case keeps an earlier case's warning from satisfying this one.
        LogCapture log;
        EXPECT_TRUE(Assets::LoadJson(c.name).is_null()) << c.name;
        EXPECT_TRUE(log.Contains(LogCapture::Level::Warning, c.says)) << c.name;
    }
}

TEST_F(AssetsTest, NestingAtTheLimitStillLoadsAndBracketsInsideStringsDoNotCount) {
    const int limit = engine::JsonUtility::kMaxDepth;
    Author("at_limit.json", std::string(limit, '[') + std::string(limit, ']'));
    EXPECT_TRUE(Assets::LoadJson("at_limit").is_array());
    // One level past the limit is enough to be refused, which fixes the limit as inclusive.
    Author("over.json", std::string(limit + 1, '[') + std::string(limit + 1, ']'));
    EXPECT_TRUE(Assets::LoadJson("over").is_null());
    Author("strings.json", R"({"text": "[[[[{{{{\"[[[[", "list": [1]})");
    EXPECT_TRUE(Assets::LoadJson("strings").is_object());
    // An escaped backslash ends with its string: the brackets after it count.
    EXPECT_FALSE(engine::JsonUtility::NestingWithin(R"({"a": "\\", "b": [[]]})", 2));
}
