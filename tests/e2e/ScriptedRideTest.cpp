/*
 * Plays ride scripts through the app as a separate headless process and checks what it printed:
 * JSON state summaries, labelled screen texts and the exit code. Most tests demand exit code 0 and
 * enough summaries, then compare the state before a ride with the state after it. Where a ride
 * pays out, the total read off the screen links the two, since the cash balance must grow by
 * exactly that figure. Summaries are picked by index, so the order in which a script has its
 * states printed decides what each index means.
 */
#include <gtest/gtest.h>
#include <unistd.h>

#include <cstdio>
#include <nlohmann/json.hpp>
#include <string>

#include "tests/e2e/ScriptOutcome.h"

namespace {

using namespace lanesplit::e2e;

// The figure as the screen groups it ("1,390").
int RewardShown(const Outcome& o) {
    // Printed gives an empty string when the label never appeared, and std::stoi would throw on
    // that. The -1 keeps "no total shown" apart from a real total of 0, so the callers' assertions
    // fail with the app's output attached. "1,390" loses its comma and becomes 1390.
    std::string shown = Printed(o, "txtTotalReward");
    std::erase(shown, ',');
    return shown.empty() ? -1 : std::stoi(shown);
}

}  // namespace

TEST(ScriptedRide, TimeTrialToItsEndPaysExactlyTheScreensTotal) {
    Outcome o = RunScript(Script("time_trial.script"));
    ASSERT_EQ(o.code, 0) << o.output;
    // An ASSERT leaves the test at once, so the indexing below cannot run past the end of the
    // summaries.
    ASSERT_EQ(o.summaries.size(), 2u) << o.output;
    const nlohmann::json& before = o.summaries[0];
    const nlohmann::json& after = o.summaries[1];
    int total = RewardShown(o);
    ASSERT_GT(total, 0) << o.output;  // the ride covered ground and scored
    // The balance is compared with the figure the player saw, so a payout that differs from the
    // screen or is paid twice fails here. The lifetime figure equals the total alone because each
    // run starts with an empty store.
    EXPECT_EQ(after["totalCash"].get<int>(), before["totalCash"].get<int>() + total);
    EXPECT_EQ(after["lifetimeCash"].get<int>(), total);
    EXPECT_EQ(after["lifetimePlayCount"].get<int>(), 1);
    EXPECT_GT(after["experience"].get<int>(), 0);
    EXPECT_EQ(after["scene"], "Menu");
    EXPECT_EQ(after["gameMode"], "TimeTrial");
    EXPECT_EQ(after["gameState"], "Finished");
}

TEST(ScriptedRide, CareerTimeOutBoughtOnceWithGoldThenHome) {
    Outcome o = RunScript(Script("career_continue.script"));
    ASSERT_EQ(o.code, 0) << o.output;
    ASSERT_EQ(o.summaries.size(), 2u) << o.output;
    const nlohmann::json& before = o.summaries[0];
    const nlohmann::json& after = o.summaries[1];
    EXPECT_EQ(Printed(o, "continuePriceTxt"), "1");
    // The continue costs the single gold shown as its price, and the used life count of 1 confirms
    // that it was bought once.
    EXPECT_EQ(after["totalGem"].get<int>(), before["totalGem"].get<int>() - 1);
    EXPECT_EQ(after["usedLifeCount"].get<int>(), 1);
    EXPECT_NE(Printed(o, "txtResult"), "MISSION COMPLETE");
    EXPECT_EQ(after["currentMission"].get<int>(), 4);  // not completed: the career stays
    int total = RewardShown(o);
    // Zero is accepted here, unlike in the time trial, because this test does not require the ride
    // to have earned anything. A negative value can only mean that no total was printed.
    ASSERT_GE(total, 0) << o.output;
    EXPECT_EQ(after["totalCash"].get<int>(), before["totalCash"].get<int>() + total);
    EXPECT_EQ(after["scene"], "Menu");
}

TEST(ScriptedRide, CareerMissionCompletedGoesOnToTheNextMission) {
    Outcome o = RunScript(Script("career_complete.script"));
    ASSERT_EQ(o.code, 0) << o.output;
    ASSERT_EQ(o.summaries.size(), 2u) << o.output;
    const nlohmann::json& before = o.summaries[0];
    const nlohmann::json& next = o.summaries[1];
    EXPECT_EQ(Printed(o, "txtResult"), "MISSION COMPLETE");
    EXPECT_EQ(Printed(o, "txtMissionReward"), "500  <sprite=0>");  // the first mission's cash
    int total = RewardShown(o);
    // The mission's 500 is part of the total, so anything above it is what the ride itself earned.
    ASSERT_GT(total, 500) << o.output;
    EXPECT_EQ(next["totalCash"].get<int>(), before["totalCash"].get<int>() + total);
    int goldWon = next["totalGem"].get<int>() - before["totalGem"].get<int>();
    EXPECT_TRUE(goldWon == 0 || goldWon == 1) << goldWon;  // 1 with the star
    // Missions are counted from 0, so 1 is the second mission.
    EXPECT_EQ(next["currentMission"].get<int>(), 1);
    EXPECT_EQ(next["level"].get<int>(), 2);  // a first completion pays the mission's experience
    // Next rides the second mission at once: its clock (30 s) waits for the countdown.
    EXPECT_EQ(next["gameMode"], "Career");
    EXPECT_FLOAT_EQ(next["timeLeft"].get<float>(), 30);
    EXPECT_EQ(next["gameState"], "Running");
}

TEST(ScriptedRide, BadScriptsAreRefusedBeforeAnythingRuns) {
    // mkstemp writes the generated name over the X characters, so the path has to be a writable
    // array and not a string literal.
    char path[] = "/tmp/lanesplit-script-XXXXXX";
    int fd = mkstemp(path);
    ASSERT_GE(fd, 0);
    const char text[] = "wait 1\nhold Q forever\n";
    // The -1 leaves out the terminating zero byte, so the file holds just the 22 characters of the
    // two script lines.
    ASSERT_EQ(write(fd, text, sizeof text - 1), static_cast<ssize_t>(sizeof text - 1));
    close(fd);
    // The first line is valid and the second is not, so the reported line number shows that
    // counting starts at 1. The message can be searched for in the output because RunScript merges
    // the error stream into it.
    Outcome bad = RunScript(path);
    EXPECT_EQ(bad.code, 2);
    EXPECT_NE(bad.output.find("line 2: bad seconds 'forever'"), std::string::npos) << bad.output;
    // RunScript has waited for the app to exit by now, so the script file is no longer being read.
    std::remove(path);
    Outcome missing = RunScript("/nonexistent/ride.script");
    EXPECT_EQ(missing.code, 2);
    EXPECT_NE(missing.output.find("cannot read script"), std::string::npos) << missing.output;
}

// A new player's first launch: the splash and its three onboarding steps, then the menu, a ride
// and home again.
TEST(ScriptedRide, TheAppOpensOnTheSplashThenOnboardsToTheMenuAndRides) {
    Outcome o = RunScript(Script("onboarding_ride.script"));
    ASSERT_EQ(o.code, 0) << o.output;
    ASSERT_GE(o.summaries.size(), 4u) << o.output;  // four states, then the one at exit
    EXPECT_EQ(o.summaries[0]["scene"], "Splash");
    EXPECT_EQ(o.summaries[1]["scene"], "Menu");
    EXPECT_EQ(o.summaries[1]["totalCash"].get<int>(), 3000);
    EXPECT_EQ(o.summaries[2]["gameMode"], "Endless");
    EXPECT_GT(o.summaries[2]["distanceInMeters"].get<double>(), 100);
    // Printed returns the first matching line, so Pause has to be the first screen this script
    // reports by name.
    EXPECT_EQ(Printed(o, "screen"), "Pause");
    EXPECT_EQ(o.summaries[3]["scene"], "Menu");
}

TEST(ScriptedRide, OnlyTheOnScreenButtonsRideTheBikeToCloseCalls) {
    Outcome o = RunScript(Script("onscreen_close_call.script"));
    ASSERT_EQ(o.code, 0) << o.output;
    ASSERT_EQ(o.summaries.size(), 3u) << o.output;
    const nlohmann::json& pedal = o.summaries[0];
    const nlohmann::json& thumbs = o.summaries[1];
    EXPECT_GT(pedal["distanceInMeters"].get<float>(), 80) << "the mouse on the throttle pedal got the bike going";
    EXPECT_EQ(pedal["settings"]["steeringType"], 1);  // the arrows' steering
    EXPECT_GE(thumbs["overtakeCount"].get<int>(), 1) << o.output;
    // Both distances belong to the same run of the script. If the pedal stage ended at 90 m, the
    // second state would have to show more than 590 m.
    EXPECT_GT(thumbs["distanceInMeters"].get<float>(), pedal["distanceInMeters"].get<float>() + 500);
}

