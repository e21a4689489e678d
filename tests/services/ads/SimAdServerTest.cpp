#include <gtest/gtest.h>

#include <algorithm>
#include <vector>

#include "services/ads/SimAdServer.h"

namespace services {
namespace {

SimNetworkSettings Network() {
    SimNetworkSettings s;
    s.seed = 5;
    s.fillRate = 0.5f;
    s.loadErrors = {{204, "No Fill", 3}, {-1009, "No Network", 1}};
    s.invalidUnit = {-5603, "Invalid ad unit id"};
    s.adSources = {"A", "B"};
    return s;
}

std::vector<LoadOutcome> Draw(const SimNetworkSettings& s, int n, const std::string& unit = "unit") {
    SimAdServer server(s);
    std::vector<LoadOutcome> out;
    for (int i = 0; i < n; ++i) out.push_back(server.Decide(AdFormat::Interstitial, unit));
    return out;
}

TEST(SimAdServer, TheSameSeedAndRequestsGiveTheSameAnswersAndAnotherSeedOthers) {
    auto key = [](const std::vector<LoadOutcome>& v) {
        std::vector<std::tuple<int, double, std::string, int>> k;
        for (const LoadOutcome& o : v)
            k.emplace_back(static_cast<int>(o.kind), o.latencySeconds, o.ad.adSource, o.error.code);
        return k;
    };
    SimNetworkSettings s = Network();
    EXPECT_EQ(key(Draw(s, 50)), key(Draw(s, 50)));
    s.seed = 6;
    EXPECT_NE(key(Draw(Network(), 50)), key(Draw(s, 50)));
}

TEST(SimAdServer, FillRateErrorsSilenceAndUnitRulesDecideTheAnswer) {
    struct Case {
        const char* what;
        float fillRate, neverAnswerRate;
        std::string unit;
        std::vector<SimUnitRule> rules;
        int filled, failed, silent;  // of 400 loads, within 8 %
    } cases[] = {
        {"always fills", 1, 0, "unit", {}, 400, 0, 0},
        {"never fills", 0, 0, "unit", {}, 0, 400, 0},
        {"half fills", 0.5f, 0, "unit", {}, 200, 200, 0},
        {"never answers", 1, 1, "unit", {}, 0, 0, 400},
        {"empty id", 1, 0, "", {}, 0, 400, 0},
        {"a unit of its own", 1, 0, "dead", {{"dead", 0, 0}}, 0, 400, 0},
        {"another unit is not touched", 1, 0, "unit", {{"dead", 0, 0}}, 400, 0, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        SimNetworkSettings s = Network();
        s.fillRate = c.fillRate;
        s.neverAnswerRate = c.neverAnswerRate;
        s.units = c.rules;
        int filled = 0, failed = 0, silent = 0;
        for (const LoadOutcome& o : Draw(s, 400, c.unit)) {
            filled += o.kind == LoadOutcome::Kind::Filled;
            failed += o.kind == LoadOutcome::Kind::Failed;
            silent += o.kind == LoadOutcome::Kind::NoAnswer;
            if (o.kind == LoadOutcome::Kind::Filled) {
                EXPECT_TRUE(o.ad.adSource == "A" || o.ad.adSource == "B");
                EXPECT_GT(o.ad.revenueUsd, 0);
            }
            if (o.kind != LoadOutcome::Kind::Failed) continue;
            if (c.unit.empty()) {
                EXPECT_EQ(o.error.code, -5603);
            } else {
                EXPECT_TRUE(o.error.code == 204 || o.error.code == -1009) << o.error.code;
            }
        }
        EXPECT_NEAR(filled, c.filled, 32);
        EXPECT_NEAR(failed, c.failed, 32);
        EXPECT_NEAR(silent, c.silent, 32);
    }
}

TEST(SimAdServer, ErrorsAreDrawnByWeightAndLatencyKeepsToItsModel) {
    SimNetworkSettings s = Network();
    s.fillRate = 0;
    int noFill = 0;
    for (const LoadOutcome& o : Draw(s, 800)) noFill += o.error.code == 204;
    EXPECT_NEAR(noFill, 600, 50);  // weight 3 of 4

    struct Case {
        LatencyModel model;
        double median;
    } cases[] = {{{"lognormal", 1.2f, 0.4f, 0.2f, 6}, 1.2}, {{"uniform", 0, 0, 0.4f, 3.6f}, 2.0}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.model.kind);
        s.fillRate = 1;
        s.latency = c.model;
        std::vector<double> latencies;
        for (const LoadOutcome& o : Draw(s, 1001)) latencies.push_back(o.latencySeconds);
        std::sort(latencies.begin(), latencies.end());
        EXPECT_GE(latencies.front(), c.model.min);
        EXPECT_LE(latencies.back(), c.model.max);
        EXPECT_NEAR(latencies[500], c.median, 0.12 * c.median);
    }
}

}  // namespace
}  // namespace services
