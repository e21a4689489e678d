/*
 * Calls the tracking functions one by one and checks the name of the event each sends. The
 * details, such as mode, bike, item or colour, are built into the name, and the parameter list
 * stays empty. The log echo is checked too, both with debug output on and with it off.
 */
#include <gtest/gtest.h>

#include <functional>

#include "AnalyticsFixture.h"
#include "engine/core/Debug.h"
#include "engine/data/LogCapture.h"
#include "game/analytics/GameTracking.h"

using game::GameTracking;
using game::UpgradeType;

namespace {
class GameTrackingTest : public game::testing::AnalyticsTest {};
}  // namespace

// Names are taken over as given, spaces included. Colour channels are written with three decimals,
// rounded: 0.1234 becomes 0.123 and 0.9876 becomes 0.988.
TEST_F(GameTrackingTest, EventNamesCarryTheModePositionBikeAndItem) {
    struct Case {
        std::function<void()> send;
        const char* event;
    } cases[] = {
        {[] { GameTracking::PlayerLose("Career_4"); }, "Player_Lose_Career_4"},
        {[] { GameTracking::PlayerVictoryMission(5); }, "Player_Victory_mission_5"},
        {[] { GameTracking::PlayerRestartInGame("Endless"); }, "Player_RestartInGame_Endless"},
        {[] { GameTracking::PlayerRestartGameOver("TimeTrial"); }, "Player_RestartGameOver_TimeTrial"},
        {[] { GameTracking::PlayerContinueByGem("Endless"); }, "Player_continue_by_gem_Endless"},
        {[] { GameTracking::PlayerPlayMode("Career_4", "Scoot 125"); }, "Player_PlayMode_Career_4_by_Scoot 125"},
        {[] { GameTracking::ClickToggleUpgrade(UpgradeType::UpgradePower); }, "Player_Click_Toggle_UpgradePower"},
        {[] { GameTracking::ClickToggleUpgrade(UpgradeType::Decal); }, "Player_Click_Toggle_Decal"},
        {[] { GameTracking::PlayerBuyMoto("Street 300"); }, "Player_BuyMoto_Street 300"},
        {[] { GameTracking::PlayerUpgradeMoto("Street 300", "Handling"); }, "Player_Upgrade_Handling_Street 300"},
        {[] { GameTracking::PlayerBuyColor("Street 300", 1, 0.5f, 0.25f, 1); },
         "Player_buy_color_Street 300_RGBA(1.000, 0.500, 0.250, 1.000)"},
        {[] { GameTracking::PlayerApplyColor("Street 300", 0.1234f, 0, 0.9876f, 1); },
         "Player_apply_color_Street 300_RGBA(0.123, 0.000, 0.988, 1.000)"},
        {[] { GameTracking::PlayerBuyDecal("Street 300", 2); }, "Player_buy_decal_Street 300_2"},
        {[] { GameTracking::PlayerApplyDecal("Street 300", 0); }, "Player_apply_decal_Street 300_0"},
        {[] { GameTracking::PlayerBuyGlove(3); }, "Player_buy_glove_3"},
        {[] { GameTracking::PlayerApplyGlove(3); }, "Player_aplly_glove_3"},
    };
    engine::Debug::enabled = true;
    for (const Case& c : cases) {
        // A new capture for each case, so a match cannot come from an earlier one.
        LogCapture log;
        c.send();
        // Guards the calls to back() below. Events pile up over the cases, so the newest is the
        // one to look at.
        ASSERT_FALSE(Events().empty()) << c.event;
        EXPECT_EQ(Events().back().name, c.event);
        EXPECT_TRUE(Events().back().params.empty()) << c.event;
        EXPECT_TRUE(log.Contains(LogCapture::Level::Info, std::string("FIREBASE EVENT:</color>") + c.event + ": "))
            << c.event;
    }
    engine::Debug::enabled = false;
    // With debug output off, sending an event must write no Info line.
    LogCapture quiet;
    GameTracking::PlayerLose("Endless");
    EXPECT_EQ(quiet.Count(LogCapture::Level::Info), 0);
}

// Other tabs, such as UpgradePower and Decal, send an event when toggled; Moto is left out and
// must leave the list empty.
TEST_F(GameTrackingTest, TheBikeTabSendsNothing) {
    GameTracking::ClickToggleUpgrade(UpgradeType::Moto);
    EXPECT_TRUE(Events().empty());
}
