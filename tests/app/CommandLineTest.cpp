#include <gtest/gtest.h>
#include <sys/wait.h>

#include <cstdio>
#include <string>

namespace {

struct Outcome {
    int code = -1;
    std::string output;  // stdout and stderr together
};

Outcome RunApp(const std::string& args) {
    Outcome o;
    // Saves go to a scratch directory, never to the user's.
    std::string cmd = "XDG_DATA_HOME=" + testing::TempDir() + "lanesplit_app_test " + std::string(LANESPLIT_APP_PATH) +
                      " " + args + " 2>&1";
    FILE* p = popen(cmd.c_str(), "r");
    if (!p) return o;
    char buf[512];
    while (std::fgets(buf, sizeof buf, p)) o.output += buf;
    int status = pclose(p);
    o.code = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    return o;
}

}  // namespace

TEST(CommandLine, ExitCodesAndMessages) {
    struct Case {
        const char* args;
        int code;
        const char* says;
    } cases[] = {
        {"--help", 0, "usage: lanesplit"},
        {"--headless --frames 3", 0, ""},
        {"--bogus", 2, "unknown option --bogus"},
        {"--headless --frames", 2, "--frames needs a value"},
        {"--headless --frames -3", 2, "bad value for --frames: -3"},
        {"--headless --frames 12abc", 2, "bad value for --frames: 12abc"},
        {"--headless --frames 1 --seconds 0", 2, "bad value for --seconds"},
        {"--headless --frames 1 --seed x", 2, "bad value for --seed"},
        {"--headless", 2, "--headless needs --frames N"},
        {"--ride Sideways", 2, "unknown ride mode Sideways"},
    };
    for (const Case& c : cases) {
        Outcome o = RunApp(c.args);
        EXPECT_EQ(o.code, c.code) << c.args << "\n" << o.output;
        EXPECT_NE(o.output.find(c.says), std::string::npos) << c.args << "\n" << o.output;
        if (c.code == 2) {
            EXPECT_NE(o.output.find("usage: lanesplit"), std::string::npos) << c.args;
        }
    }
}

TEST(CommandLine, HeadlessRunsTheRequestedFramesAndReportsThem) {
    Outcome o = RunApp("--headless --frames 25 --stats --seed 7 --autopilot");
    EXPECT_EQ(o.code, 0) << o.output;
    EXPECT_NE(o.output.find("over 25 frames"), std::string::npos) << o.output;
    o = RunApp("--headless --frames 0 --stats");
    EXPECT_EQ(o.code, 0) << o.output;
    EXPECT_NE(o.output.find("over 0 frames"), std::string::npos) << o.output;
}

TEST(CommandLine, HeadlessScreenshotFailsLoudlyNotSilently) {
    std::string path = testing::TempDir() + "/lanesplit_headless_shot.png";
    std::remove(path.c_str());
    Outcome o = RunApp("--headless --frames 1 --screenshot " + path);
    EXPECT_EQ(o.code, 1) << o.output;
    EXPECT_NE(o.output.find("screenshots are not supported"), std::string::npos) << o.output;
    EXPECT_EQ(std::fopen(path.c_str(), "rb"), nullptr);
}
