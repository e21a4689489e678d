#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <sstream>

#include "engine/data/Assets.h"
#include "fuzz/FuzzInputs.h"

using fuzz::FuzzInputs;
namespace fs = std::filesystem;

// Every input the fuzz targets ever found trouble with, and the hand-made edge cases beside them,
// replayed through the same checks: tests/fuzz/<target>/<case>.
TEST(FuzzRegression, EveryKeptCaseIsHandledSoundly) {
    struct Target {
        const char* name;
        std::string (*check)(std::string_view);
    } targets[] = {{"PrefFile", FuzzInputs::PrefFile},
                   {"Cipher", FuzzInputs::Cipher},
                   {"DataAsset", FuzzInputs::DataAsset},
                   {"Script", FuzzInputs::Script},
                   {"CommandLine", FuzzInputs::CommandLine}};
    int replayed = 0;
    for (const Target& t : targets) {
        const fs::path dir = fs::path(LANESPLIT_FUZZ_CASES) / t.name;
        ASSERT_TRUE(fs::is_directory(dir)) << dir;
        for (const auto& file : fs::directory_iterator(dir)) {
            std::ifstream in(file.path(), std::ios::binary);
            std::ostringstream bytes;
            bytes << in.rdbuf();
            EXPECT_EQ(t.check(bytes.str()), "") << file.path();
            ++replayed;
        }
    }
    EXPECT_GT(replayed, 0);
    engine::Assets::SetRoot(LANESPLIT_DATA_DIR);  // the data loaders' cases read from a root of their own
}
