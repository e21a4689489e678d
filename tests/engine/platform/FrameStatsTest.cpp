#include <gtest/gtest.h>

#include "engine/core/Application.h"
#include "engine/platform/FrameStats.h"
#include "engine/platform/headless/HeadlessPlatform.h"

using namespace engine;

TEST(FrameStats, NearestRankFigures) {
    FrameStats s;
    EXPECT_EQ(s.Median(), 0);
    EXPECT_EQ(s.Worst(), 0);
    // Added out of order: the figures must not depend on arrival order.
    for (int ms : {20, 1, 19, 2, 18, 3, 17, 4, 16, 5, 15, 6, 14, 7, 13, 8, 12, 9, 11, 10}) s.Add(ms / 1000.0);
    struct Case {
        double p, ms;
    } cases[] = {{50, 10}, {95, 19}, {100, 20}, {0, 1}, {1, 1}};
    for (const Case& c : cases) EXPECT_NEAR(s.Percentile(c.p) * 1000, c.ms, 1e-9) << "p" << c.p;
    EXPECT_NEAR(s.Worst(), 0.020, 1e-12);
    EXPECT_EQ(s.Summary(), "frame time ms: median 10.00, p95 19.00, worst 20.00 over 20 frames");
}

TEST(HeadlessPlatform, RunsUntilQuitAndCannotScreenshot) {
    HeadlessPlatform p;
    Application::quitRequested = false;
    EXPECT_TRUE(p.PumpEvents());
    Application::Quit();
    EXPECT_FALSE(p.PumpEvents());
    Application::quitRequested = false;
    EXPECT_FALSE(p.SaveScreenshot("/tmp/never.png"));
    EXPECT_GE(p.WallSeconds(), 0);
}

TEST(FrameStats, LongFramesKeepCoarserStepsAndTheWorstStaysExact) {
    FrameStats s;
    for (int i = 0; i < 50; ++i) s.Add(0.0123456);  // 12.35 ms, to the 10 µs step
    for (int i = 0; i < 45; ++i) s.Add(0.4567);     // 457 ms, to the 1 ms step
    for (int i = 0; i < 5; ++i) s.Add(25.5);        // past 10 s: counted at 10 s
    EXPECT_EQ(s.count(), 100);
    EXPECT_NEAR(s.Median() * 1000, 12.35, 1e-9);
    EXPECT_NEAR(s.Percentile(95) * 1000, 457, 1e-9);
    EXPECT_NEAR(s.Percentile(100), 10, 1e-12);
    EXPECT_EQ(s.Worst(), 25.5);
    s.Add(-1);  // a clock that stepped back counts as an instant frame
    EXPECT_EQ(s.Percentile(0), 0);
}
