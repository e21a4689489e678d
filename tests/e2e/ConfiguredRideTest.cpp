#include <gtest/gtest.h>
#include <sys/wait.h>

#include <cstdio>
#include <filesystem>
#include <nlohmann/json.hpp>
#include <sstream>
#include <string>
#include <vector>

#include "BuildSettings.h"
#include "services/LocalHttpServer.h"
#include "services/ScratchDir.h"

using testing_support::LocalHttpServer;
using testing_support::ScratchDir;

namespace {

struct AppRun {
    int code = -1;
    std::string output;
    std::vector<nlohmann::json> summaries;
    std::vector<nlohmann::json> events;  // the lines of events.jsonl
    std::string eventsText;

    std::string Printed(const std::string& name) const {
        std::istringstream in(output);
        for (std::string line; std::getline(in, line);)
            if (line.rfind(name + ": ", 0) == 0) return line.substr(name.size() + 2);
        return {};
    }
    // A figure as the screen groups it ("21,000").
    int PrintedNumber(const std::string& name) const {
        std::string shown = Printed(name);
        std::erase(shown, ',');
        return shown.empty() ? -1 : std::stoi(shown);
    }
};

// The app headless on a script, its saves and event file in `home`, configured from `url`; without
// ads, whose full-screen views would stop the ride for a player to close them. Without
// ads: an interstitial would cover the screens the script presses, and its events are not the point.
AppRun RunScript(const ScratchDir& home, const std::string& script, const std::string& url) {
    AppRun r;
    const std::string cmd = "XDG_DATA_HOME=" + home.path().string() + " timeout 300 " + LANESPLIT_APP_PATH +
                            " --headless --no-ads --config-url " + url + " --script " + std::string(LANESPLIT_DATA_DIR) +
                            "/../tests/e2e/" + script + " 2>&1";
    FILE* p = popen(cmd.c_str(), "r");
    if (!p) return r;
    char buf[4096];
    while (std::fgets(buf, sizeof buf, p)) r.output += buf;
    const int status = pclose(p);
    r.code = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    std::istringstream out(r.output);
    for (std::string line; std::getline(out, line);)
        if (!line.empty() && line[0] == '{') r.summaries.push_back(nlohmann::json::parse(line, nullptr, false));
    r.eventsText = ScratchDir::Read(home / "lanesplit/events.jsonl");
    std::istringstream events(r.eventsText);
    for (std::string line; std::getline(events, line);) r.events.push_back(nlohmann::json::parse(line, nullptr, false));
    return r;
}

}  // namespace

// The app fetches from a server of the test's own (a thread), hence "Thread" in the name.
TEST(ConfiguredRideThread, TheServedEconomyPaysTheRideAndItsEventsAreRecordedOnceInOrder) {
    LocalHttpServer server;
    server.Serve("/config.json", {200, R"({"custom_config": {"Custom": {
        "moneyEarnPerMiles": 7000, "moneyEarnPerOverTake": 300, "moneyEarnPerPoint": 0,
        "startCash": 4321, "startGem": 9, "unlockAllMoto": false}}})"});
    ScratchDir home;
    const AppRun r = RunScript(home, "served_economy.script", server.Url("/config.json"));
    ASSERT_EQ(r.code, 0) << r.output;
    ASSERT_EQ(r.summaries.size(), 2u) << r.output;
    EXPECT_EQ(server.Requests(), 1);

    // A new player starts with the served balances.
    EXPECT_EQ(r.summaries[0]["totalCash"], 4321);
    EXPECT_EQ(r.summaries[0]["totalGem"], 9);
    // The results screen pays by the served rates: 7000 a whole kilometre, 300 an overtake, nothing per point.
    const double km = std::stod(r.Printed("txtTotalDistance"));
    ASSERT_GT(km, 1) << r.output;
    const int distanceReward = r.PrintedNumber("txtTotalDistanceReward");
    EXPECT_EQ(distanceReward % 7000, 0) << distanceReward;
    EXPECT_NEAR(distanceReward / 7000, km, 1.0) << r.output;
    EXPECT_EQ(r.PrintedNumber("txtOverTakesReward"), 300 * r.PrintedNumber("txtOverTakes")) << r.output;
    EXPECT_EQ(r.PrintedNumber("txtPointsReward"), 0) << r.output;
    const int total = r.PrintedNumber("txtTotalReward");
    EXPECT_EQ(total, distanceReward + r.PrintedNumber("txtOverTakesReward"));
    EXPECT_EQ(r.summaries[1]["totalCash"].get<int>(), 4321 + total);

    // Each game event once, in order, with its parameters.
    std::vector<std::string> game;
    for (const nlohmann::json& e : r.events) {
        ASSERT_TRUE(e.is_object()) << r.eventsText;
        if (e.contains("event")) {
            ASSERT_TRUE(e["params"].is_object()) << e.dump();
            ASSERT_TRUE(e["t"].is_number()) << e.dump();
            game.push_back(e["event"]);
        }
    }
    EXPECT_EQ(game, (std::vector<std::string>{"fn_home_show", "Player_PlayMode_TimeTrial_by_Scoot 125",
                                              "Player_Lose_TimeTrial"}))
        << r.eventsText;
    const nlohmann::json* home_show = nullptr;
    double lastT = -1;
    for (const nlohmann::json& e : r.events) {
        EXPECT_GE(e["t"].get<double>(), lastT) << e.dump();
        lastT = e["t"].get<double>();
        if (e.value("event", "") == "fn_home_show") home_show = &e;
        if (e.value("event", "").rfind("Player_", 0) == 0) {
            EXPECT_TRUE(e["params"].empty()) << e.dump();
        }
    }
    ASSERT_NE(home_show, nullptr);
    EXPECT_TRUE(home_show->at("params").at("duration").is_number_integer()) << home_show->dump();
    EXPECT_EQ(r.eventsText.find(build_settings::kCipherKey), std::string::npos);
    EXPECT_EQ(r.eventsText.find(build_settings::kCipherControlKey), std::string::npos);

    // The document is kept for a launch without the network.
    EXPECT_NE(ScratchDir::Read(home / "lanesplit/remote_config.json").find("4321"), std::string::npos);
}
