#include <gtest/gtest.h>

#include <fstream>
#include <string>
#include <vector>

#include "tests/e2e/ScriptOutcome.h"

namespace {

using namespace lanesplit::e2e;

// What the script's `ads` line reported.
nlohmann::json AdsReport(const Outcome& o) {
    const std::string shown = Printed(o, "ads");
    return nlohmann::json::parse(shown, nullptr, false);
}

// The built-in ads configuration, as the app reads it.
nlohmann::json BuiltInAdsConfig() {
    std::ifstream file(std::string(LANESPLIT_DATA_DIR) + "/resources/Configs SO.json");
    return nlohmann::json::parse(file, nullptr, false)["adsConfigsAndroid"];
}

}  // namespace

// The app's own SDK threads run in the child process; under ThreadSanitizer they are checked too.
TEST(AdsScriptThread, RewardedVideosPayTheContinueAndTheTripledResults) {
    Outcome o = RunScript(Script("ads_rewarded.script"), "");
    ASSERT_EQ(o.code, 0) << o.output;
    ASSERT_EQ(o.summaries.size(), 3u) << o.output;
    const nlohmann::json& before = o.summaries[0];
    const nlohmann::json& continued = o.summaries[1];
    const nlohmann::json& after = o.summaries[2];
    EXPECT_EQ(continued["usedLifeCount"], 1);  // the free continue, paid by the video
    EXPECT_FLOAT_EQ(continued["timeLeft"].get<float>(), 17);  // a career ride's extra time
    EXPECT_EQ(after["totalGem"], before["totalGem"]);  // no gold spent on it
    const int total = std::stoi(Printed(o, "txtTotalReward", 0));
    const int tripled = std::stoi(Printed(o, "txtTotalReward", 1));
    ASSERT_GT(total, 0) << o.output;
    EXPECT_EQ(tripled, 3 * total);
    EXPECT_EQ(after["totalCash"].get<int>(), before["totalCash"].get<int>() + tripled);
    const nlohmann::json ads = AdsReport(o);
    ASSERT_TRUE(ads.is_object()) << o.output;
    std::vector<std::string> rewarded;
    for (const nlohmann::json& s : ads["shown"])
        if (s["format"] == "REWARDED" && s["rewarded"].get<bool>()) rewarded.push_back(s["placement"]);
    EXPECT_EQ(rewarded, (std::vector<std::string>{"continue_Career", "gameOver_x3_Career"})) << ads.dump();
    EXPECT_EQ(after["scene"], "Menu");
}

// Three declined career rides ask for interstitials at every decline, every results screen and
// every crash; those shown keep the interval of their placement from the last full-screen ad.
TEST(AdsScriptThread, InterstitialsNeverComeCloserThanTheirInterval) {
    Outcome o = RunScript(Script("ads_interval.script"), "");
    ASSERT_EQ(o.code, 0) << o.output;
    const nlohmann::json ads = AdsReport(o);
    ASSERT_TRUE(ads.is_object()) << o.output;
    const nlohmann::json config = BuiltInAdsConfig()["interstitial"];
    ASSERT_TRUE(config.is_object());
    auto baseInterval = [&](const std::string& pos) {
        for (const nlohmann::json& p : config["posInfos"])
            if (p["pos"] == pos) return p["timeShow"].get<double>();
        ADD_FAILURE() << "no placement " << pos;
        return 0.0;
    };
    int interstitials = 0;
    double lastClosed = 0;
    for (const nlohmann::json& s : ads["shown"]) {
        ASSERT_GE(s["closedAt"].get<double>(), s["openedAt"].get<double>()) << ads.dump();  // closed
        EXPECT_GE(s["openedAt"].get<double>(), lastClosed) << ads.dump();  // never two at once
        if (s["format"] == "INTER") {
            const double interval =
                std::max(config["minTimeInterstitialShow"].get<double>(),
                         baseInterval(s["placement"]) - config["decreaseInterTPI"].get<double>() * interstitials);
            EXPECT_GE(s["openedAt"].get<double>() - lastClosed, interval) << s.dump();
            ++interstitials;
        }
        lastClosed = s["closedAt"].get<double>();
    }
    EXPECT_GE(interstitials, 2) << ads.dump();
    EXPECT_EQ(ads["interstitialCount"], interstitials);
}

TEST(AdsScriptThread, WithTheAdsOffNoAdIsAskedForAndTheRideGoesOn) {
    for (const bool off : {true, false}) {
        SCOPED_TRACE(off);
        Outcome o = RunScript(Script("ads_ride_briefly.script"), off ? "--no-ads" : "");
        ASSERT_EQ(o.code, 0) << o.output;
        const nlohmann::json ads = AdsReport(o);
        ASSERT_TRUE(ads.is_object()) << o.output;
        EXPECT_EQ(ads["requests"].get<int>() == 0, off) << ads.dump();
        ASSERT_FALSE(o.summaries.empty());
        EXPECT_GT(o.summaries.back()["distanceInMeters"].get<double>(), 100) << o.output;
    }
}
