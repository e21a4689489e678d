#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/data/Assets.h"
#include "game/progress/MotorManager.h"
#include "tests/e2e/ScriptOutcome.h"

namespace {

using namespace lanesplit::e2e;

std::vector<std::string> Screens(const Outcome& o) {
    std::vector<std::string> screens;
    for (const std::string& l : o.lines)
        if (l.rfind("screen: ", 0) == 0) screens.push_back(l.substr(8));
    return screens;
}

TEST(GarageEconomy, DailyRewardOnTwoDaysThenABikeBoughtUpgradedAndDressedRidesFasterThanTheStarter) {
    const Outcome o = RunScript(Script("garage_economy.script"));
    ASSERT_EQ(o.code, 0) << o.output;
    ASSERT_EQ(o.summaries.size(), 11u) << o.output;  // ten states and the closing summary
    auto cash = [&](std::size_t i) { return o.summaries[i]["totalCash"].get<int>(); };

    // The day's reward: opened by itself, paid once, not again the same day, then day 2.
    EXPECT_EQ(Screens(o), (std::vector<std::string>{"DailyReward", "Title", "DailyReward"})) << o.output;
    EXPECT_EQ(cash(1), cash(0) + 500);
    const int afterRide = cash(3) - 1000;  // day 2 pays 1000 on top of what the ride paid
    EXPECT_GE(afterRide, cash(1));

    // Street 300 for 8000 of the 8000 granted, then power three times at 500, 750 and 1000.
    EXPECT_EQ(o.summaries[4]["bike"], "Street 300");
    EXPECT_EQ(cash(4), cash(3) + 8000 - 8000);
    EXPECT_EQ(cash(5), cash(4) - 500);
    EXPECT_EQ(cash(6), cash(5) - 750);
    EXPECT_EQ(cash(7), cash(6) - 1000);
    // A colour and a decal at the bike's paint price, the second gloves at 1000.
    EXPECT_EQ(cash(8), cash(7) - 500 - 500 - 1000);
    EXPECT_EQ(o.summaries[8]["bikeColor"], 1);
    EXPECT_EQ(o.summaries[8]["bikeDecal"], 1);
    EXPECT_EQ(o.summaries[8]["glove"], 1);

    // Both rides on the autopilot for 40 s of Endless: the bought bike goes faster than the
    // starter can (its top speed unupgraded) and than it did.
    const nlohmann::json& starter = o.summaries[2];
    const nlohmann::json& bought = o.summaries[9];
    EXPECT_EQ(starter["bike"], "Scoot 125");
    EXPECT_EQ(bought["bike"], "Street 300");
    EXPECT_EQ(bought["bikeColor"], 1);
    EXPECT_EQ(bought["glove"], 1);
    const game::MotorProperties starterBike = game::MotorManager::ReadCatalogue().front();
    const double starterTop = (starterBike.powerBase * 0.9 + 84) + 0.01;
    EXPECT_LE(starter["topSpeedKmh"].get<double>(), starterTop);
    EXPECT_GT(bought["topSpeedKmh"].get<double>(), starterTop);
    EXPECT_GT(bought["topSpeedKmh"].get<double>(), starter["topSpeedKmh"].get<double>());
}

}  // namespace
