#include <gtest/gtest.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdio>
#include <filesystem>
#include <string>

namespace {

namespace fs = std::filesystem;

int Shell(const std::string& cmd, std::string* output = nullptr) {
    FILE* p = popen((cmd + " 2>&1").c_str(), "r");
    if (!p) return -1;
    char buf[512];
    std::string out;
    while (std::fgets(buf, sizeof buf, p)) out += buf;
    if (output) *output = out;
    int status = pclose(p);
    return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
}

}  // namespace

// The installed game must find its data without the source tree's help: it runs from an
// unrelated directory with no data folder and no LANESPLIT_DATA_DIR.
TEST(Install, TheInstalledGameRidesFromItsPrefix) {
    // Per process: test runs of other checkouts share the temporary directory.
    const fs::path prefix = fs::path(testing::TempDir()) / ("lanesplit_install_test_" + std::to_string(getpid()));
    fs::remove_all(prefix);
    std::string out;
    ASSERT_EQ(Shell(std::string(LANESPLIT_CMAKE) + " --install " + LANESPLIT_BUILD_DIR + " --prefix " + prefix.string(), &out), 0)
        << out;
    EXPECT_TRUE(fs::is_regular_file(prefix / "share/applications/lanesplit.desktop"));
    EXPECT_TRUE(fs::is_regular_file(prefix / "share/icons/hicolor/scalable/apps/lanesplit.svg"));
    EXPECT_TRUE(fs::is_regular_file(prefix / "share/lanesplit/data/bikes/catalogue.json"));

    const fs::path elsewhere = prefix / "elsewhere";
    fs::create_directories(elsewhere);
    const std::string game = (prefix / "bin/lanesplit").string();
    ASSERT_EQ(Shell("cd " + elsewhere.string() + " && env -u LANESPLIT_DATA_DIR XDG_DATA_HOME=" + elsewhere.string() +
                      " timeout 60 " + game + " --headless --ride Endless --seconds 5 --seed 3 --autopilot",
                  &out),
              0)
        << out;
    EXPECT_EQ(out.find("not found"), std::string::npos) << out;
    // Without its data the bike and the traffic would be the built-in stand-ins: another ride.
    std::string fromTree;
    Shell("XDG_DATA_HOME=" + elsewhere.string() + " timeout 60 " + LANESPLIT_APP_PATH +
            " --headless --ride Endless --seconds 5 --seed 3 --autopilot",
        &fromTree);
    EXPECT_EQ(out, fromTree);
    fs::remove_all(prefix);
}
