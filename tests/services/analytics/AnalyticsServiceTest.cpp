#include <gtest/gtest.h>

#include <sstream>

#include "engine/core/Engine.h"
#include "services/ScratchDir.h"
#include "services/analytics/AnalyticsService.h"
#include "services/attribution/AttributionService.h"

using namespace services;
using testing_support::ScratchDir;

namespace {
std::vector<nlohmann::ordered_json> Lines(const std::filesystem::path& file) {
    std::vector<nlohmann::ordered_json> out;
    std::istringstream in(ScratchDir::Read(file));
    for (std::string line; std::getline(in, line);) out.push_back(nlohmann::ordered_json::parse(line));
    return out;
}
}  // namespace

TEST(AnalyticsService, EachEventAndUserPropertyIsOneJsonLineStampedWithTheAppsClock) {
    ScratchDir dir;
    engine::Engine world;
    AnalyticsService service({dir / "events.jsonl"});
    service.LogEvent("fn_loading_start");
    world.RunFor(1.5f);
    service.LogEvent("ad_impression", {{"ad_source", "AppLovin"}, {"load_time", 250LL}, {"value", 0.25}});
    service.SetUserProperty("current_game", "3");

    const auto lines = Lines(dir / "events.jsonl");
    ASSERT_EQ(lines.size(), 3u);
    EXPECT_EQ(lines[0].dump(), R"({"event":"fn_loading_start","params":{},"t":0.0})");
    EXPECT_EQ(lines[1]["event"], "ad_impression");
    EXPECT_EQ(lines[1]["params"].dump(), R"({"ad_source":"AppLovin","load_time":250,"value":0.25})");
    EXPECT_NEAR(lines[1]["t"].get<double>(), 1.5, 0.02);
    EXPECT_EQ(lines[2]["user_property"], "current_game");
    EXPECT_EQ(lines[2]["value"], "3");
    EXPECT_EQ(service.UserProperty("current_game"), "3");
}

TEST(AnalyticsService, SwitchedOffItFailsItsDependencyCheckAndRecordsNothing) {
    ScratchDir dir;
    AnalyticsSettings settings{dir / "events.jsonl"};
    settings.enabled = false;
    AnalyticsService service(settings);
    EXPECT_EQ(service.CheckAndFixDependencies(), DependencyStatus::UnavailableDisabled);
    service.LogEvent("fn_loading_start");
    service.SetUserProperty("current_game", "1");
    EXPECT_TRUE(service.Recent().empty());
    EXPECT_FALSE(std::filesystem::exists(dir / "events.jsonl"));
    EXPECT_EQ(AnalyticsService().CheckAndFixDependencies(), DependencyStatus::Available);
}

TEST(AttributionService, TheNetworkComesFromItsSettingAndRevenueGoesToItsFile) {
    ScratchDir dir;
    AttributionSettings settings;
    settings.network = "Google Ads";
    settings.revenueFile = dir / "ad_revenue.jsonl";
    AttributionService service(settings);
    std::string network = "none";
    service.GetAttribution([&](const Attribution& a) { network = a.network; });
    EXPECT_EQ(network, "Google Ads");
    service.TrackAdRevenue({"applovin_max_sdk", 0.002, "USD", "Mintegral", "unit", "game_over", 4});
    const auto lines = Lines(dir / "ad_revenue.jsonl");
    ASSERT_EQ(lines.size(), 1u);
    EXPECT_EQ(lines[0]["source"], "applovin_max_sdk");
    EXPECT_EQ(lines[0]["revenue"], 0.002);
    EXPECT_EQ(lines[0]["network"], "Mintegral");
    EXPECT_EQ(lines[0]["placement"], "game_over");
    EXPECT_EQ(lines[0]["api"], 4);

    AttributionService unreachable;  // no network set: the attribution never comes
    bool called = false;
    unreachable.GetAttribution([&](const Attribution&) { called = true; });
    EXPECT_FALSE(called);
}
