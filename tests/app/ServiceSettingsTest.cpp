#include <gtest/gtest.h>
#include <sys/wait.h>

#include <cstdio>
#include <filesystem>
#include <string>

#include "services/ScratchDir.h"

using testing_support::ScratchDir;

namespace {

// The app on a script that waits for the configuration, then for the menu (the splash's first
// events come at the end of its loading bar), its files in `home`.
std::string RunApp(const ScratchDir& home, const std::string& env, const std::string& args) {
    // The script is written before the launch, into the same directory that the app gets as its
    // data home.
    ScratchDir::Write(home / "wait.script", "waitconfig 5\nwaitscene Menu 60\n");
    const std::string cmd = env + " XDG_DATA_HOME=" + home.path().string() + " timeout 60 " + LANESPLIT_APP_PATH +
                            " --headless --script " + (home / "wait.script").string() + " " + args + " 2>&1";
    std::string output;
    FILE* p = popen(cmd.c_str(), "r");
    if (!p) return output;
    char buf[512];
    while (std::fgets(buf, sizeof buf, p)) output += buf;
    // The exit status is dropped; callers judge the run by its text and its files.
    pclose(p);
    return output;
}

int Count(const std::string& text, const std::string& part) {
    int n = 0;
    // Searching on from at + 1 also counts overlapping matches: "aa" is found twice in "aaa".
    for (auto at = text.find(part); at != std::string::npos; at = text.find(part, at + 1)) ++n;
    return n;
}

}  // namespace

TEST(ServiceSettings, TheConfigurationUrlAndTheAnalyticsSwitchComeFromTheCommandLineOrTheEnvironment) {
    ScratchDir served;
    ScratchDir::Write(served / "doc.json", R"({"custom_config": {"Custom": {"startCash": 1234}}})");
    const std::string url = "file://" + (served / "doc.json").string();
    struct Case {
        const char* name;
        std::string env, args;
        bool events, cached;
        const char* says;  // in the output; empty: no warning at all
    } cases[] = {
        {"offline", "", "", true, false, ""},
        {"--config-url", "", "--config-url " + url, true, true, ""},
        {"$LANESPLIT_CONFIG_URL", "LANESPLIT_CONFIG_URL=" + url, "", true, true, ""},
        {"the option over the variable", "LANESPLIT_CONFIG_URL=file:///nowhere.json", "--config-url " + url, true, true,
         ""},
        {"a document that is not there", "", "--config-url file:///nowhere.json",
         true, false, "warning: Remote config: cannot fetch file:///nowhere.json"},
        {"analytics off", "LANESPLIT_ANALYTICS=off", "--config-url " + url, false, false, ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Made anew inside the loop: an event file or a cached configuration left by the case
        // before would falsify the two checks for existing files.
        ScratchDir home;
        const std::string output = RunApp(home, c.env, c.args);
        EXPECT_EQ(std::filesystem::exists(home / "lanesplit/events.jsonl"), c.events) << output;
        EXPECT_EQ(std::filesystem::exists(home / "lanesplit/remote_config.json"), c.cached) << output;
        if (*c.says) {
            // Exactly one, so a warning that is repeated fails as well as one that is missing.
            EXPECT_EQ(Count(output, c.says), 1) << output;
        } else {
            EXPECT_EQ(Count(output, "warning: Remote config"), 0) << output;
        }
        // Without the analytics service the configuration is never reflected: the wait gives up.
        EXPECT_EQ(Count(output, "'waitconfig' failed"), c.events ? 0 : 1) << output;
    }
}
