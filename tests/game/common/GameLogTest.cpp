/*
 * Writes one line through each logging helper with debugging off and then on, and compares the
 * result with the exact tagged text.
 */
#include <gtest/gtest.h>

#include <functional>

#include "engine/core/Debug.h"
#include "engine/data/LogCapture.h"
#include "game/common/GameLog.h"

using game::GameLog;

TEST(GameLog, LinesCarryTheirColourTagsAndOnlyAppearInDebug) {
    struct Case {
        std::function<void()> write;
        const char* line;
    };
    const Case cases[] = {
        {[] { GameLog::Log("hi"); }, "<color=yellow>[LOG]hi</color>"},
        {[] { GameLog::LogPink("hi"); }, "<color=#FF00E6>[LOG]hi</color>"},
        {[] { GameLog::CheckPoint("Save"); }, "<color=yellow>[CHECK POINT]-[Save]</color>"},
        {[] { GameLog::CheckPoint("Save", "ok"); }, "<color=yellow>[CHECK POINT]-[Save] - ok</color>"},
        {[] { GameLog::CheckPointRed("Save"); }, "<color=red>[CHECK POINT]-[Save]</color>"},
        {[] { GameLog::CheckLine("Ride.cpp", 42, "x"); }, "<color=yellow>[CHECK LINE]-[Ride.cpp] at line 42 : x</color>"},
        {[] { GameLog::Todo("Shop", "prices"); }, "<color=#1AFFFF>[TODO]-[Shop] - prices</color>"},
    };
    LogCapture log;
    // The flag is global, so its earlier value is put back after the loop.
    const bool was = engine::Debug::enabled;
    for (const Case& c : cases) {
        // The silent write comes first: with the capture still empty, a count of 0 proves that
        // nothing was written.
        engine::Debug::enabled = false;
        c.write();
        EXPECT_EQ(log.Count(LogCapture::Level::Info), 0) << c.line;
        engine::Debug::enabled = true;
        c.write();
        EXPECT_TRUE(log.Contains(LogCapture::Level::Info, c.line)) << c.line;
        // The exact count also catches a helper that writes its line twice.
        EXPECT_EQ(log.Count(LogCapture::Level::Info), 1) << c.line;
        // Without clearing, the next case would not start from 0.
        log.Clear();
    }
    engine::Debug::enabled = was;
}
