/*
 * Runs the built app as a child process and judges it from outside, by its exit code and by the
 * text it prints. RunApp builds one shell line, reads the merged output to its end and returns
 * both in an Outcome, which the tests search for messages, seeds or a JSON summary line. The runs
 * share one scratch data directory, so what one run saves there is present for the next. Tests
 * that draw frames use SDL's off-screen driver and skip when no window can be opened there.
 */
#include <gtest/gtest.h>
#include <sys/wait.h>

#include <cstdio>
#include <nlohmann/json.hpp>
#include <sstream>
#include <set>
#include <string>
#include <vector>

namespace {

struct Outcome {
    // Stays -1 when the shell could not be started or did not exit normally, so it matches none of
    // the codes expected below.
    int code = -1;
    std::string output;  // stdout and stderr together
};

// Both strings are pasted unquoted into a shell line: the shell splits args into words, and env
// must be NAME=value pairs, since it stands before the command.
Outcome RunApp(const std::string& args, const std::string& env = "") {
    Outcome o;
    // Saves go to a scratch directory, never to the user's; a hung app fails instead of hanging.
    std::string cmd = env + " XDG_DATA_HOME=" + testing::TempDir() + "lanesplit_app_test timeout 60 " +
                      std::string(LANESPLIT_APP_PATH) + " " + args + " 2>&1";
    FILE* p = popen(cmd.c_str(), "r");
    if (!p) return o;
    char buf[512];
    while (std::fgets(buf, sizeof buf, p)) o.output += buf;
    // Called only after the output has been read to its end; a child still writing into a full
    // pipe would otherwise never finish. When timeout has to stop the app it exits with 124, so a
    // hang shows up as a wrong code.
    int status = pclose(p);
    o.code = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    return o;
}

}  // namespace

// In each row 0 means the run went through, even with an option ignored, and 2 that the line was
// refused. Some numbers sit just past a limit: 4294967296 is one more than 32 unsigned bits hold,
// and 35791395 seconds at 60 frames each make 2147483700 frames, over the largest 32-bit int,
// 2147483647.
TEST(CommandLine, ExitCodesAndMessages) {
    struct Case {
        const char* args;
        int code;
        const char* says;
    } cases[] = {
        {"--help", 0, "usage: lanesplit"},
        {"--version", 0, "lanesplit 0."},
        {"--headless --frames 3", 0, ""},
        {"--bogus", 2, "unknown option --bogus"},
        {"--headless --frames", 2, "--frames needs a value"},
        {"--headless --frames -3", 2, "bad value for --frames: -3"},
        {"--headless --frames 12abc", 2, "bad value for --frames: 12abc"},
        {"--headless --frames 1 --seconds 0", 2, "bad value for --seconds"},
        {"--headless --frames 1 --seed x", 2, "bad value for --seed"},
        {"--headless", 2, "--headless needs --frames N"},
        {"--ride Sideways", 2, "unknown ride mode Sideways"},
        {"--ride Endless --scene map4", 2, "bad value for --scene: map4"},
        {"--ride Endless --location Moon", 2, "bad value for --location: Moon"},
        {"--ride Endless --location city", 2, "bad value for --location: city"},
        {"--headless --ride Relax --seconds 1 --scene map3Night --location Winter", 0, "\"mode\":\"Relax\""},
        // Numbers: plain decimals in range, or the run does not start.
        {"--headless --ride Endless --seconds 35791395", 2, "bad value for --seconds: 35791395"},
        {"--headless --ride Endless --seconds inf", 2, "bad value for --seconds: inf"},
        {"--headless --ride Endless --seconds 1e30", 2, "bad value for --seconds: 1e30"},
        {"--headless --ride Career --mission 78", 2, "bad value for --mission: 78"},
        {"--headless --ride Career --mission 1e1", 2, "bad value for --mission: 1e1"},
        {"--headless --frames 0x10", 2, "bad value for --frames: 0x10"},
        {"--headless --frames 1 --seed -1", 2, "bad value for --seed: -1"},
        {"--headless --frames 1 --seed 4294967296", 2, "bad value for --seed: 4294967296"},
        {"--headless --script /", 2, "cannot read script /: it is a directory"},
        {"--headless --script /no/such.script", 2, "cannot read script /no/such.script: no such file"},
        // An option the run does not use is named, and the run goes on.
        {"--headless --frames 1 --mission 3", 0, "--mission applies only with --headless --ride Career; ignored"},
        {"--headless --ride Endless --seconds 0.1 --mission 3", 0, "--mission applies only with --headless --ride Career"},
        {"--headless --ride Endless --seconds 0.1 --frames 5", 0, "--frames applies only without --script or --headless --ride"},
        {"--headless --ride Endless --seconds 0.1 --stats", 0, "--stats applies only without --headless --ride"},
        {"--headless --frames 1 --seconds 5", 0, "--seconds applies only with --headless --ride"},
        {"--headless --frames 1 --scene map1Day", 0, "--scene applies only with --ride"},
    };
    for (const Case& c : cases) {
        Outcome o = RunApp(c.args);
        EXPECT_EQ(o.code, c.code) << c.args << "\n" << o.output;
        EXPECT_NE(o.output.find(c.says), std::string::npos) << c.args << "\n" << o.output;
        // A refused option must also bring the usage text; for an unreadable script only the
        // message and the code are checked.
        if (c.code == 2 && std::string(c.args).find("--script") == std::string::npos) {
            EXPECT_NE(o.output.find("usage: lanesplit"), std::string::npos) << c.args;
        }
    }
}

// A player's launches differ (scene, weather, traffic); a seeded ride replays exactly.
TEST(CommandLine, UnseededRidesVaryAndSeededOnesRepeat) {
    std::set<std::string> seeds;
    for (int i = 0; i < 4; ++i) {
        Outcome o = RunApp("--headless --ride Relax --seconds 0.2");
        ASSERT_EQ(o.code, 0) << o.output;
        const size_t at = o.output.find("\"seed\":");
        ASSERT_NE(at, std::string::npos) << o.output;
        // Cuts from the key up to the next comma, so "seed":11,"bike" leaves "seed":11; the set
        // then holds one entry for each different seed.
        seeds.insert(o.output.substr(at, o.output.find(',', at) - at));
    }
    // Two different seeds among the four runs are enough, so a chance repeat does not fail the
    // test.
    EXPECT_GT(seeds.size(), 1u);
    const std::string seeded = "--headless --ride Endless --seconds 5 --seed 11";
    // Compares the whole text, warnings included. One run follows the other in the same data
    // directory, so whatever the first saved must not change the second either.
    EXPECT_EQ(RunApp(seeded).output, RunApp(seeded).output);
}

TEST(CommandLine, HeadlessRunsTheRequestedFramesAndReportsThem) {
    Outcome o = RunApp("--headless --frames 25 --stats --seed 7 --autopilot");
    EXPECT_EQ(o.code, 0) << o.output;
    EXPECT_NE(o.output.find("over 25 frames"), std::string::npos) << o.output;
    // Zero is a valid count, unlike the -3 refused in the table above, and the statistics must
    // still be printed with no frame to measure.
    o = RunApp("--headless --frames 0 --stats");
    EXPECT_EQ(o.code, 0) << o.output;
    EXPECT_NE(o.output.find("over 0 frames"), std::string::npos) << o.output;
}

TEST(CommandLine, HeadlessScreenshotFailsLoudlyNotSilently) {
    std::string path = testing::TempDir() + "/lanesplit_headless_shot.png";
    // A picture left by an earlier run would make the check for a missing file fail.
    std::remove(path.c_str());
    Outcome o = RunApp("--headless --frames 1 --screenshot " + path);
    EXPECT_EQ(o.code, 1) << o.output;
    EXPECT_NE(o.output.find("screenshots are not supported"), std::string::npos) << o.output;
    EXPECT_EQ(std::fopen(path.c_str(), "rb"), nullptr);
}

// The whole window path (GL context, renderer, read-back, PNG) on SDL's off-screen video driver,
// which needs no display; skipped where the machine has no off-screen GL either.
TEST(CommandLine, OffscreenFramesWriteAScreenshot) {
    std::string path = testing::TempDir() + "/lanesplit_offscreen_shot.png";
    // Without this a picture from an earlier run could pass for the one this run should write.
    std::remove(path.c_str());
    Outcome o = RunApp("--frames 3 --screenshot " + path, "SDL_VIDEODRIVER=offscreen SDL_AUDIODRIVER=dummy");
    // Only exit code 1 together with this message counts as a machine without off-screen GL; any
    // other failure goes on to the assertion below and fails.
    if (o.code == 1 && o.output.find("cannot open") != std::string::npos) GTEST_SKIP() << o.output;
    ASSERT_EQ(o.code, 0) << o.output;
    FILE* f = std::fopen(path.c_str(), "rb");
    ASSERT_NE(f, nullptr);
    // Just enough of a PNG to reach its size: 8 bytes of signature, 4 of chunk length, 4 of chunk
    // type, then the width at 16 and the height at 20.
    unsigned char head[24] = {};
    ASSERT_EQ(std::fread(head, 1, sizeof head, f), sizeof head);
    std::fclose(f);
    EXPECT_EQ(head[1], 'P');
    // PNG stores its integers with the high byte first: 1280 is the bytes 0, 0, 5, 0, and 5 << 8
    // gives 1280 again.
    auto be32 = [&](int at) { return (head[at] << 24) | (head[at + 1] << 16) | (head[at + 2] << 8) | head[at + 3]; };
    EXPECT_EQ(be32(16), 1280);  // IHDR width and height
    EXPECT_EQ(be32(20), 720);
    std::remove(path.c_str());
}

TEST(CommandLine, AnUnseenWindowIsRefusedForPlay) {
    // No frame count means someone should play; off screen nobody could.
    Outcome o = RunApp("", "SDL_VIDEODRIVER=offscreen SDL_AUDIODRIVER=dummy");
    // The code is 1, not the 2 of a bad option: the command line is valid, but the app will not
    // play in a window nobody sees.
    EXPECT_EQ(o.code, 1) << o.output;
    EXPECT_NE(o.output.find("--headless"), std::string::npos) << o.output;
}

// `--autopilot` in the window rides by itself, and with `--ride` prints the ride's summary line
// at exit, as a headless ride does.
TEST(CommandLine, TheWindowRidesItselfOnAutopilotAndPrintsTheRidesSummary) {
    Outcome o = RunApp("--ride Endless --autopilot --frames 420 --seed 3", "SDL_VIDEODRIVER=offscreen SDL_AUDIODRIVER=dummy");
    if (o.code == 1 && o.output.find("cannot open") != std::string::npos) GTEST_SKIP() << o.output;
    ASSERT_EQ(o.code, 0) << o.output;
    std::string last;
    std::istringstream lines(o.output);
    // Log lines may surround the summary, so the last line that opens with a brace is taken.
    for (std::string line; std::getline(lines, line);)
        if (!line.empty() && line[0] == '{') last = line;
    ASSERT_FALSE(last.empty()) << o.output;
    // With false as the third argument a malformed line gives a discarded value instead of an
    // exception, and the next assertion can show the text.
    const nlohmann::json j = nlohmann::json::parse(last, nullptr, false);
    ASSERT_TRUE(j.is_object()) << last;
    std::vector<std::string> keys;
    // Parsed a second time because nlohmann::json sorts its keys by name; only ordered_json keeps
    // the order in which they were printed, which is part of what is checked.
    const nlohmann::ordered_json inOrder = nlohmann::ordered_json::parse(last);
    for (const auto& item : inOrder.items()) keys.push_back(item.key());
    EXPECT_EQ(keys, (std::vector<std::string>{"mode", "seed", "bike", "seconds", "score", "distance_m", "top_speed_kmh",
                                              "close_calls", "max_combo", "crashes", "wheelie_seconds",
                                              "oncoming_seconds", "ended", "end_reason"}));
    EXPECT_EQ(j["mode"], "Endless");
    EXPECT_EQ(j["seed"], 3);
    EXPECT_EQ(j["bike"], "Scoot 125");  // a fresh save rides the first bike
    // 420 frames at 60 a second are 7 seconds.
    EXPECT_NEAR(j["seconds"].get<double>(), 7, 0.1);
    // Past the countdown the autopilot opened the throttle (stored manual) and rode off.
    EXPECT_GT(j["top_speed_kmh"].get<double>(), 40) << last;
    EXPECT_GT(j["distance_m"].get<double>(), 30) << last;
}

