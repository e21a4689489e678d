/*
 * Writes small JSON files to a temporary asset root and checks that a record type is loaded from
 * the file bearing its name, with defaults where file or field is missing.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "engine/data/Assets.h"
#include "engine/data/LogCapture.h"
#include "game/common/ResourceSOManager.h"

namespace {

// The test file leaves out `gain`, which shows that a field absent from the JSON keeps its initial
// value of 1.5.
struct TuningAsset {
    int lanes = 3;
    float gain = 1.5f;
    std::string label = "default";
};
ENGINE_JSON_RECORD(TuningAsset, lanes, gain, label)

struct AbsentAsset {
    int lanes = 3;
};
ENGINE_JSON_RECORD(AbsentAsset, lanes)

struct BrokenAsset {
    int lanes = 3;
};
ENGINE_JSON_RECORD(BrokenAsset, lanes)

class ResourceSOManagerTest : public ::testing::Test {
protected:
    void SetUp() override {
        previous_ = engine::Assets::Root();
        // The process id keeps test processes running at the same time out of each other's
        // directory.
        root_ = std::filesystem::temp_directory_path() / ("lanesplit-res-" + std::to_string(::getpid()));
        std::filesystem::create_directories(root_ / "resources");
        std::ofstream(root_ / "resources/TuningAsset.json") << R"({"lanes":4,"label":"authored"})";
        // Text where a number belongs: the file is found but cannot be read into the record.
        std::ofstream(root_ / "resources/BrokenAsset.json") << R"({"lanes":"four"})";
        engine::Assets::SetRoot(root_);
    }
    void TearDown() override {
        engine::Assets::SetRoot(previous_);
        std::filesystem::remove_all(root_);
    }
    std::filesystem::path previous_, root_;
};

}  // namespace

TEST_F(ResourceSOManagerTest, LoadsTheAssetNamedAfterTheTypeOnceAndKeepsDefaultsOtherwise) {
    // Loading happens at the first Instance() call for a type, so the capture must exist before it
    // to see the warnings.
    LogCapture log;
    TuningAsset& tuning = game::ResourceSOManager<TuningAsset>::Instance();
    EXPECT_EQ(tuning.lanes, 4);
    EXPECT_EQ(tuning.label, "authored");
    EXPECT_FLOAT_EQ(tuning.gain, 1.5f);
    // The same address shows that the second call returned the loaded object rather than reading
    // the file again.
    EXPECT_EQ(&game::ResourceSOManager<TuningAsset>::Instance(), &tuning);

    EXPECT_EQ(game::ResourceSOManager<AbsentAsset>::Instance().lanes, 3);
    EXPECT_EQ(game::ResourceSOManager<BrokenAsset>::Instance().lanes, 3);
    EXPECT_TRUE(log.Contains(LogCapture::Level::Warning, "resources/AbsentAsset"));
    EXPECT_TRUE(log.Contains(LogCapture::Level::Warning, "resources/BrokenAsset"));
    EXPECT_FALSE(log.Contains(LogCapture::Level::Warning, "resources/TuningAsset"));
}
