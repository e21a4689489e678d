/*
 * Checks how coroutines hosted by a component wait, stop, nest and fail. Starting one runs it to
 * its first wait at once, and later frames resume it when that wait is over. The tests therefore
 * start a routine, run some frames and look at the variables it changes. Those are passed by
 * reference, so they must live until the routine has run for the last time.
 */
#include <gtest/gtest.h>

#include <stdexcept>

#include "engine/core/Engine.h"
#include "engine/core/RoutineScheduler.h"
#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/tween/Tween.h"
#include "engine/tween/Tweens.h"

using namespace engine;

namespace {
// Adds nothing of its own; routines are started on a component and share its fate, so the tests
// need one.
struct Host : Component {};

// A flag still false means that the routine is waiting, was stopped or never started. The
// real-time wait ignores the time scale, the other counts scaled game time.
Routine SetAfter(bool& flag, float seconds, bool realtime) {
    if (realtime)
        co_await WaitForSecondsRealtime(seconds);
    else
        co_await WaitForSeconds(seconds);
    flag = true;
}

Routine Inner(int& steps) {
    ++steps;
    co_await NextFrame();
    ++steps;
}

// When the first Inner ends, the second runs to its own wait in the same frame, so steps goes 1,
// 3, 4 over the start and two frames.
Routine Outer(int& steps, bool& done) {
    co_await Inner(steps);
    co_await Inner(steps);
    done = true;
}
}  // namespace

TEST(Routines, GameTimeWaitHoldsWhilePausedButRealTimeRuns) {
    Engine engine;
    Host* h = GameObject::Create("h")->AddComponent<Host>();
    bool game = false, real = false;
    Time::SetTimeScale(1e-7f);
    h->StartCoroutine(SetAfter(game, 1.0f, false));
    h->StartCoroutine(SetAfter(real, 1.0f, true));
    engine.RunFor(1.5f, 1.0f / 60.0f);
    EXPECT_FALSE(game);
    EXPECT_TRUE(real);
    Time::SetTimeScale(1.0f);
    // The extra 0.05 s, three frames, leaves room for rounding in the summed frame times.
    engine.RunFor(1.05f, 1.0f / 60.0f);
    EXPECT_TRUE(game);
}

TEST(Routines, WaitForSecondsResumesOnTheFrameItElapses) {
    Engine engine;
    Host* h = GameObject::Create("h")->AddComponent<Host>();
    bool done = false;
    h->StartCoroutine(SetAfter(done, 0.1f, false));
    // Adding 0.02f five times need not give exactly 0.1f, yet the wait must not slip to a sixth
    // frame.
    engine.RunFrames(5, 0.02f);  // t = 0.1 after the fifth frame
    EXPECT_TRUE(done);
}

TEST(Routines, StopRules) {
    struct Case {
        const char* what;
        // A plain function pointer is enough because the lambdas below capture nothing; each gets
        // all the targets and uses what it needs.
        void (*act)(GameObject*, Host*, RoutineHandle);
        bool stops;
    };
    const Case cases[] = {
        {"object deactivated", [](GameObject* g, Host*, RoutineHandle) { g->SetActive(false); }, true},
        {"parent deactivated", [](GameObject* g, Host*, RoutineHandle) { g->transform()->parent()->gameObject()->SetActive(false); }, true},
        {"component disabled", [](GameObject*, Host* h, RoutineHandle) { h->SetEnabled(false); }, false},
        {"component destroyed", [](GameObject*, Host* h, RoutineHandle) { GameObject::Destroy(h); }, true},
        {"object destroyed", [](GameObject* g, Host*, RoutineHandle) { GameObject::Destroy(g); }, true},
        {"stopped by handle", [](GameObject*, Host* h, RoutineHandle r) { h->StopCoroutine(r); }, true},
    };
    for (const Case& c : cases) {
        Engine engine;
        GameObject* parent = GameObject::Create("p");
        GameObject* g = GameObject::Create("g", parent->transform());
        Host* h = g->AddComponent<Host>();
        bool fired = false;
        RoutineHandle r = h->StartCoroutine(SetAfter(fired, 0.5f, false));
        // The 0.5 s wait is still open when act is called. The next 0.5 s bring the total to 0.7
        // s, enough for a routine that survived to fire.
        engine.RunFor(0.2f);
        c.act(g, h, r);
        engine.RunFor(0.5f);
        EXPECT_EQ(fired, !c.stops) << c.what;
        // The field is a const char*, so one side is made a std::string to compare the text and
        // not the addresses.
        if (c.what == std::string("object deactivated") || c.what == std::string("parent deactivated")) {
            // Either object may be the one switched off, so both are activated; the following
            // second is twice the wait, long enough for a revived routine to show.
            parent->SetActive(true);
            g->SetActive(true);
            engine.RunFor(1.0f);
            EXPECT_FALSE(fired) << c.what << ": reactivation does not revive it";
        }
    }
}

TEST(Routines, InactiveObjectRefusesToStart) {
    Engine engine;
    GameObject* g = GameObject::Create("g");
    Host* h = g->AddComponent<Host>();
    g->SetActive(false);
    bool fired = false;
    // A refused start returns a handle that tests false.
    EXPECT_FALSE(h->StartCoroutine(SetAfter(fired, 0.0f, false)));
}

TEST(Routines, NestedRoutinesRunInsideTheirCaller) {
    Engine engine;
    Host* h = GameObject::Create("h")->AddComponent<Host>();
    int steps = 0;
    bool done = false;
    h->StartCoroutine(Outer(steps, done));
    EXPECT_EQ(steps, 1);  // ran to the first wait at once
    engine.Frame(0.02f);
    EXPECT_EQ(steps, 3);  // inner finished, second inner started
    EXPECT_FALSE(done);
    engine.Frame(0.02f);
    EXPECT_EQ(steps, 4);
    EXPECT_TRUE(done);
}

TEST(Routines, UntilWhileEndOfFrameAndFixed) {
    Engine engine;
    Host* h = GameObject::Create("h")->AddComponent<Host>();
    int value = 0;
    std::vector<std::string> order;
    // State comes in as parameters, which the coroutine's frame keeps. Captures would live in the
    // closure, a temporary that is gone after this statement while the routine still waits.
    h->StartCoroutine([](int& v, std::vector<std::string>& o) -> Routine {
        co_await WaitUntil([&] { return v >= 3; });
        o.push_back("until");
        co_await WaitWhile([&] { return v < 5; });
        o.push_back("while");
        co_await WaitForFixedUpdate();
        o.push_back("fixed");
        co_await WaitForEndOfFrame();
        o.push_back("end");
    }(value, order));
    engine.Frame(0.02f);
    EXPECT_TRUE(order.empty());
    value = 3;
    engine.Frame(0.02f);
    EXPECT_EQ(order, (std::vector<std::string>{"until"}));
    value = 5;
    engine.Frame(0.02f);
    // Routines resume after Update, when that frame's fixed step is already past, so the fixed
    // wait is met only in this second frame.
    engine.Frame(0.02f);
    EXPECT_EQ(order, (std::vector<std::string>{"until", "while", "fixed", "end"}));
}

TEST(Routines, AFailureEndsOnlyThatRoutine) {
    Engine engine;
    Host* h = GameObject::Create("h")->AddComponent<Host>();
    auto failing = []() -> Routine {
        co_await NextFrame();
        throw std::runtime_error("boom");
    };
    auto outer = [](Routine inner, bool& after) -> Routine {
        co_await std::move(inner);
        after = true;
    };
    bool after = false, other = false;
    RoutineHandle r = h->StartCoroutine(outer(failing(), after));
    h->StartCoroutine(SetAfter(other, 0.05f, false));
    engine.RunFor(0.2f);
    // The failure also ends the routine awaiting the failed one, so the line after its co_await is
    // never reached; the separate routine on the same host carries on.
    EXPECT_FALSE(after);
    EXPECT_TRUE(other);
    EXPECT_FALSE(Engine::Current()->routines().IsRunning(r));
}

namespace {
// Counts its live copies, so a copy destroyed twice (or never) shows as a wrong count.
struct Counted {
    static inline int live = 0;
    Counted() { ++live; }
    // Copies must be counted up too, or their destruction would drive the count below zero.
    // Declaring this also leaves no implicit move, so moves come through here as well.
    Counted(const Counted&) { ++live; }
    ~Counted() { --live; }
};
}  // namespace

// A closure owning a resource, as a temporary in a co_await, is destroyed twice by GCC 12; waits
// refuse such closures at compile time and take the forms that are safe.
static_assert(!WaitPredicate<decltype([c = Counted{}] { return true; })>);
// The type alone decides: std::function is refused whatever it wraps, while a captured raw pointer
// owns nothing and passes.
static_assert(!WaitPredicate<std::function<bool()>>);
static_assert(WaitPredicate<decltype([p = static_cast<int*>(nullptr)] { return p != nullptr; })>);

TEST(Routines, WaitsOnOwningStateReleaseItExactlyOnce) {
    Engine engine;
    Host* h = GameObject::Create("h")->AddComponent<Host>();
    bool done = false;
    float value = 0;
    h->StartCoroutine([](float& v, bool& d) -> Routine {
        // Lives in the coroutine's frame, so the reference captured below stays valid across
        // waits, and it goes when that frame does.
        Counted owned;
        co_await WaitUntil([&owned] { return Counted::live > 0; });
        Tween fade = Tweens::To(0.0f, 1.0f, 0.1f, [&v](float x) { v = x; });
        co_await fade.WaitForCompletion();
        d = true;
    }(value, done));
    // Twenty frames give 0.4 s for a 0.1 s fade; the limit makes a wait that never ends fail the
    // test instead of hanging it.
    for (int i = 0; i < 20 && !done; ++i) engine.Frame(0.02f);
    EXPECT_TRUE(done);
    EXPECT_FLOAT_EQ(value, 1);
    EXPECT_EQ(Counted::live, 0);
}
