#include <gtest/gtest.h>

#include <cmath>
#include <nlohmann/json.hpp>
#include <string>
#include <vector>

#include "AllocationCounter.h"
#include "engine/core/GameObject.h"
#include "engine/core/Routine.h"
#include "engine/data/Assets.h"
#include "game/ride/run/GameManager.h"
#include "game/ride/run/GameStateManager.h"
#include "game/scenes/art/ArtLibrary.h"
#include "game/scenes/art/SoundSynth.h"
#include "game/shell/HeadlessRide.h"

namespace game {
namespace {

TEST(HeadlessRide, TheSummaryIsOneJsonLineWithEveryFigureInOrder) {
    HeadlessRideSummary s;
    s.mode = "Relax";
    s.seed = 9;
    s.seconds = 12.345f;
    s.closeCalls = 4;
    const std::string line = s.ToJson();
    EXPECT_EQ(line.find('\n'), std::string::npos);
    const auto j = nlohmann::ordered_json::parse(line);
    std::vector<std::string> keys;
    for (auto it = j.begin(); it != j.end(); ++it) keys.push_back(it.key());
    EXPECT_EQ(keys, (std::vector<std::string>{"mode", "seed", "bike", "seconds", "score", "distance_m", "top_speed_kmh",
                                              "close_calls", "max_combo", "crashes", "wheelie_seconds",
                                              "oncoming_seconds", "ended", "end_reason"}));
    EXPECT_EQ(j["mode"], "Relax");
    EXPECT_DOUBLE_EQ(j["seconds"].get<double>(), 12.35);
    EXPECT_TRUE(j["end_reason"].is_null());

    s.ended = true;
    s.endReason = "crash";
    EXPECT_EQ(nlohmann::json::parse(s.ToJson())["end_reason"], "crash");
}

TEST(HeadlessRide, TheSameSeedRidesTheSameRun) {
    engine::Assets::SetRoot(LANESPLIT_DATA_DIR);
    const HeadlessRideOptions options{GameMode::Endless, 20, 7, true, -1};
    const HeadlessRideSummary first = HeadlessRide::Ride(options);
    EXPECT_EQ(HeadlessRide::Ride(options).ToJson(), first.ToJson());
    EXPECT_EQ(first.mode, "Endless");
    EXPECT_EQ(first.seed, 7u);
    EXPECT_GT(first.seconds, 0);
    EXPECT_LE(first.seconds, 20 + 1e-3);
    EXPECT_TRUE(first.ended || std::fabs(first.seconds - 20) < 1e-3);
    EXPECT_GT(first.distanceMeters, 0);
}

TEST(HeadlessRide, PlaysItsSoundsWithoutSynthesisingAny) {
    engine::Assets::SetRoot(LANESPLIT_DATA_DIR);
    auto unmade = [] {
        int n = 0;
        for (const std::string& name : SoundSynth::Names()) n += !ArtLibrary::Sound(name)->ready();
        return n;
    };
    const int before = unmade();
    ASSERT_GT(before, 0);
    // Long enough for close passes, whose sound plays through the board.
    const HeadlessRideSummary s = HeadlessRide::Ride({GameMode::Endless, 60, 7, true, -1});
    ASSERT_GT(s.closeCalls, 0);
    EXPECT_EQ(unmade(), before);
}

// Pools, kept buffers and texts formatted in place: after a minute on the road, when every kind
// of event (close calls, combos, wheelies, lane changes, contacts) has happened at least once,
// a ride's fixed steps and frames take nothing from the heap. The same counter sees the ride's
// start allocate, so it does count.
TEST(HeadlessRide, ASteadyRideAllocatesNothingPerStepOrFrame) {
    if (!engine::RoutineFrames::pooled) GTEST_SKIP() << "this build takes every routine frame from the heap";
    engine::Assets::SetRoot(LANESPLIT_DATA_DIR);
    struct Case {
        const char* scene;
        Location location;
    };
    constexpr int kFrom = 4200, kTo = 6900;  // 70 s to 115 s
    // Noon with the sun's flare; night with lights, rain and the headlight.
    for (const Case c : {Case{"map1Day", Location::Desert}, Case{"map3Night", Location::Highway}}) {
        std::size_t atStart = 0, steady = 0;
        int closeCallsBefore = -1, closeCallsAfter = 0;
        HeadlessRideOptions options{GameMode::Endless, 120, 7, true, -1, c.scene, c.location};
        options.afterFrame = [&](int frame) {
            if (frame == 1) AllocationCounter::Start();
            if (frame == 60) atStart = AllocationCounter::Stop();
            if (frame == kFrom) {
                closeCallsBefore = GameManager::Instance()->overtakeCount;
                AllocationCounter::Start();
            }
            if (frame == kTo) {
                steady = AllocationCounter::Stop();
                closeCallsAfter = GameManager::Instance()->overtakeCount;
            }
        };
        const HeadlessRideSummary s = HeadlessRide::Ride(options);
        ASSERT_FALSE(s.ended) << c.scene << ": the stretch must be ridden, not a results screen";
        EXPECT_GT(atStart, 0u) << c.scene;
        EXPECT_EQ(steady, 0u) << c.scene << " (LANESPLIT_ALLOC_TRACE=1 shows where)";
        EXPECT_GT(closeCallsAfter, closeCallsBefore) << c.scene << ": the stretch has close calls to show";
    }
}

// The engine rebuilds its list of live components and rechecks waiting starts only when the
// world changes shape (an object shown or hidden, a component enabled, made or destroyed). On a
// steady road that is a vehicle joining or leaving now and then, not something every frame.
TEST(HeadlessRide, ASteadyRideKeepsTheWorldsShapeMostFrames) {
    engine::Assets::SetRoot(LANESPLIT_DATA_DIR);
    constexpr int kFrom = 4200, kTo = 6900;
    int changed = 0;
    std::uint64_t last = 0;
    HeadlessRideOptions options{GameMode::Endless, 120, 7, true, -1, "map3Night", Location::Highway};
    options.afterFrame = [&](int frame) {
        const std::uint64_t now = engine::GameObject::HierarchyVersion();
        if (frame > kFrom && frame <= kTo && now != last) ++changed;
        last = now;
    };
    ASSERT_FALSE(HeadlessRide::Ride(options).ended);
    EXPECT_LT(changed, (kTo - kFrom) / 4) << changed << " of " << kTo - kFrom << " frames changed it";
}

TEST(HeadlessRide, ATimeTrialEndsWhenItsClockRunsOutEvenAfterACrash) {
    engine::Assets::SetRoot(LANESPLIT_DATA_DIR);
    const HeadlessRideSummary s = HeadlessRide::Ride({GameMode::TimeTrial, 300, 3, true, -1});
    EXPECT_TRUE(s.ended);
    EXPECT_EQ(s.endReason, "time");
    // 100 s on the clock after the countdown, then the end delay; a crash only costs time.
    EXPECT_GT(s.seconds, 100);
    EXPECT_LT(s.seconds, 120);
}

TEST(HeadlessRide, RidesTheSceneAndPlaceAskedFor) {
    engine::Assets::SetRoot(LANESPLIT_DATA_DIR);
    HeadlessRideOptions options{GameMode::Endless, 1, 5, true, -1, "map3Night", Location::City};
    HeadlessRide::Ride(options);
    EXPECT_EQ(GameStateManager::timeOfDay, TimeOfDay::Night);
    EXPECT_EQ(GameStateManager::location, Location::City);
    options.scene = "map2Day";
    options.location = Location::Winter;
    HeadlessRide::Ride(options);
    EXPECT_EQ(GameStateManager::timeOfDay, TimeOfDay::Noon);
    EXPECT_EQ(GameStateManager::location, Location::Winter);
}

}  // namespace
}  // namespace game
