#include <gtest/gtest.h>

#include <functional>

#include "engine/core/Debug.h"
#include "engine/data/LogCapture.h"
#include "game/analytics/GameTracking.h"

using game::GameTracking;

TEST(GameTracking, EventNamesCarryTheModePosition) {
    struct Case {
        std::function<void()> send;
        const char* event;
    } cases[] = {
        {[] { GameTracking::PlayerLose("Career_4"); }, "Player_Lose_Career_4"},
        {[] { GameTracking::PlayerVictoryMission(5); }, "Player_Victory_mission_5"},
        {[] { GameTracking::PlayerRestartInGame("Endless"); }, "Player_RestartInGame_Endless"},
        {[] { GameTracking::PlayerRestartGameOver("TimeTrial"); }, "Player_RestartGameOver_TimeTrial"},
        {[] { GameTracking::PlayerContinueByGem("Endless"); }, "Player_continue_by_gem_Endless"},
    };
    engine::Debug::enabled = true;
    for (const Case& c : cases) {
        LogCapture log;
        c.send();
        EXPECT_TRUE(log.Contains(LogCapture::Level::Info, std::string("FIREBASE EVENT:</color>") + c.event + ": "))
            << c.event;
    }
    engine::Debug::enabled = false;
    LogCapture quiet;
    GameTracking::PlayerLose("Endless");
    EXPECT_EQ(quiet.Count(LogCapture::Level::Info), 0);
}
