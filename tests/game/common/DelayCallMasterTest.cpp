/*
 * Starts the delay, repeat and frame-wait coroutines on a host component and steps frames by hand
 * to pin down when each callback runs. Starting a coroutine runs it up to its first wait, so an
 * immediate call can be checked before a frame has passed. The frame counts in the tests are waits
 * divided by the frame length.
 */
#include <gtest/gtest.h>

#include <vector>

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/RoutineScheduler.h"
#include "engine/core/Time.h"
#include "game/common/DelayCallMaster.h"

using namespace engine;
using game::DelayCallMaster;

namespace {
// One sixteenth is exact in binary, so frame times add up without rounding and 0.5 s is exactly 8
// frames. A step such as 0.05 could move a call by a frame.
constexpr float kDt = 0.0625f;

struct Host : Component {};

class DelayCalls : public ::testing::Test {
protected:
    // Declared before `host`, whose initialiser creates an object in this engine.
    Engine eng;
    Host* host = GameObject::Create("host")->AddComponent<Host>();
};
}  // namespace

TEST_F(DelayCalls, WaitAndDoFollowsGameOrRealTime) {
    int game = 0, real = 0;
    host->StartCoroutine(DelayCallMaster::WaitAndDoIE(0.5f, [&] { ++game; }, false));
    host->StartCoroutine(DelayCallMaster::WaitAndDoIE(0.5f, [&] { ++real; }, true));
    host->StartCoroutine(DelayCallMaster::WaitAndDoIE(0.1f, nullptr, true));  // no callback: nothing to call
    Time::SetTimeScale(0);
    // 12 frames are 0.75 s of real time, past the 0.5 s wait, while game time stands still.
    eng.RunFrames(12, kDt);
    EXPECT_EQ(game, 0);
    EXPECT_EQ(real, 1);
    Time::SetTimeScale(1);
    // Seven frames give 0.4375 s of game time, just short; the eighth reaches 0.5 s.
    eng.RunFrames(7, kDt);
    EXPECT_EQ(game, 0);
    eng.RunFrames(1, kDt);
    EXPECT_EQ(game, 1);
    eng.RunFrames(20, kDt);
    EXPECT_EQ(game + real, 2) << "once each";
}

TEST_F(DelayCalls, StoppedBeforeItsTimeNeverCalls) {
    bool called = false;
    RoutineHandle h = host->StartCoroutine(DelayCallMaster::WaitAndDoIE(0.5f, [&] { called = true; }));
    // Stopped at 0.25 s, halfway; the 20 frames afterwards go well past the moment it would have
    // fired.
    eng.RunFrames(4, kDt);
    host->StopCoroutine(h);
    eng.RunFrames(20, kDt);
    EXPECT_FALSE(called);
}

TEST_F(DelayCalls, RepeatCallCountsCallsAndPeriods) {
    std::vector<int> counted, endless;
    int plain = 0;
    host->StartCoroutine(DelayCallMaster::RepeatCall(0.25f, 3, [&](int i) { counted.push_back(i); }));
    host->StartCoroutine(DelayCallMaster::RepeatCall(0.25f, [&](int i) { endless.push_back(i); }));
    host->StartCoroutine(DelayCallMaster::RepeatCall(0.5f, [&] { ++plain; }, true));
    EXPECT_EQ(counted, (std::vector<int>{0})) << "the first call is at once";
    EXPECT_EQ(plain, 1);
    eng.RunFrames(4, kDt);
    EXPECT_EQ(counted, (std::vector<int>{0, 1}));
    // The endless repeat has called at 0, 0.25 and so on to 2.5 s, 11 times with a last index of
    // 10. The plain one, every 0.5 s, has called 6 times.
    eng.RunFrames(36, kDt);  // 2.5 s in all
    EXPECT_EQ(counted, (std::vector<int>{0, 1, 2}));
    EXPECT_EQ(endless.size(), 11u);
    EXPECT_EQ(endless.back(), 10);
    EXPECT_EQ(plain, 6);
}

TEST_F(DelayCalls, RepeatCallWithZeroOrFewerCallsCallsNothing) {
    int calls = 0;
    // A negative count must end like zero; a loop that ran until it hit an exact count would go
    // on.
    for (int times : {0, -3}) {
        RoutineHandle h = host->StartCoroutine(DelayCallMaster::RepeatCall(0.1f, times, [&](int) { ++calls; }));
        eng.RunFrames(10, kDt);
        EXPECT_FALSE(eng.routines().IsRunning(h)) << "ended at once";
    }
    EXPECT_EQ(calls, 0);
}

TEST_F(DelayCalls, CountedRepeatEndsOnePeriodAfterItsLastCall) {
    RoutineHandle h = host->StartCoroutine(DelayCallMaster::RepeatCall(0.25f, 2, [](int) {}));
    eng.RunFrames(7, kDt);  // last call at 0.25; the routine still waits until 0.5
    EXPECT_TRUE(eng.routines().IsRunning(h));
    eng.RunFrames(1, kDt);
    EXPECT_FALSE(eng.routines().IsRunning(h));
}

TEST_F(DelayCalls, FrameWaits) {
    std::vector<int> at;
    auto mark = [&] { at.push_back(Time::frameCount()); };
    eng.Frame(kDt);  // frame 1
    host->StartCoroutine(DelayCallMaster::WaitForFrame(mark, 0));
    host->StartCoroutine(DelayCallMaster::WaitForFrame(mark, 2));
    EXPECT_EQ(at, (std::vector<int>{1})) << "frame 0 calls at once";

    // Starts its wait from inside Update, in the middle of a frame. The frame number is stored
    // negated so that it can be told from the other marks in the shared list, and `updated` limits
    // it to one start.
    struct EndProbe : Component {
        std::vector<int>* at;
        bool updated = false;
        void Update() override {
            if (updated) return;
            updated = true;
            StartCoroutine(DelayCallMaster::WaitForEndOfFrame([this] { at->push_back(-Time::frameCount()); }));
        }
    };
    GameObject::Create("probe")->AddComponentWith<EndProbe>([&](EndProbe& p) { p.at = &at; });
    // The probe first updates in frame 2 and reports at the end of it, ahead of the two-frame wait
    // begun in frame 1, which ends in frame 3.
    eng.RunFrames(3, kDt);
    EXPECT_EQ(at, (std::vector<int>{1, -2, 3})) << "end of the frame it was started in; two frames skipped";
}
