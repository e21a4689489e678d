/*
 * Runs tweens and sequences on real engine frames and checks the values at exact points in time. A
 * test normally starts a tween on a Box or a Transform, advances a known number of kDt frames and
 * compares the value with the one worked out by hand. The Engine comes first in the tests that run
 * frames, because its frames move the tweens forward. Further tests cover time scale, loops,
 * killing, destroyed targets and coroutines that wait for a tween. Easing curves are tested on
 * their own through Easing::Evaluate, without an engine.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/tween/TransformTweens.h"
#include "engine/tween/Tweens.h"

using namespace engine;

namespace {
// Sixteen of these make one second, so 4 frames are 0.25 s and 8 are 0.5 s throughout.
constexpr float kDt = 0.0625f;  // exact in binary, so frame counts land on tween ends

// A float to animate. Both lambdas hold `this`, so a Box must stay in place while its tween runs.
// The ease is linear so that the share of time elapsed equals the share of distance covered.
struct Box {
    float v = 0;
    Tween To(float end, float duration) {
        return Tweens::To<float>([this] { return v; }, [this](float x) { v = x; }, end, duration)
            .SetEase(Ease::Linear);
    }
};
}  // namespace

TEST(Easing, EveryEaseStartsAtZeroAndEndsAtOne) {
    // Walks the enum by number, which relies on the eases being contiguous from Linear to
    // InOutBounce; one added after InOutBounce would be skipped.
    for (int e = static_cast<int>(Ease::Linear); e <= static_cast<int>(Ease::InOutBounce); ++e) {
        SCOPED_TRACE(e);
        EXPECT_NEAR(Easing::Evaluate(static_cast<Ease>(e), 0), 0, 1e-5);
        EXPECT_NEAR(Easing::Evaluate(static_cast<Ease>(e), 1), 1, 1e-5);
    }
}

TEST(Easing, ShapesOfTheNamedEases) {
    // The values follow from the curves: InOutQuad at 0.25 is 2 * 0.25^2 = 0.125 and at 0.75 is 1
    // - 2 * 0.25^2 = 0.875; InOutSine at 0.25 is (1 - cos(45 degrees)) / 2. OutBounce at 1 / 2.75
    // is the first touch of the target, before it bounces back.
    struct Case {
        Ease ease;
        float t, expected;
    } cases[] = {
        {Ease::Linear, 0.3f, 0.3f},     {Ease::InOutSine, 0.5f, 0.5f},   {Ease::InOutSine, 0.25f, 0.1464466f},
        {Ease::InQuad, 0.5f, 0.25f},    {Ease::OutQuad, 0.5f, 0.75f},    {Ease::InOutQuad, 0.25f, 0.125f},
        {Ease::InOutQuad, 0.75f, 0.875f}, {Ease::InCubic, 0.5f, 0.125f}, {Ease::OutBounce, 1 / 2.75f, 1.0f},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(static_cast<int>(c.ease));
        EXPECT_NEAR(Easing::Evaluate(c.ease, c.t), c.expected, 1e-5);
    }
    // Back eases leave the range on the side their name says.
    EXPECT_LT(Easing::Evaluate(Ease::InBack, 0.2f), 0);
    EXPECT_GT(Easing::Evaluate(Ease::OutBack, 0.8f), 1);
    // The optional third argument is the overshoot: 3 reaches further past the end than the
    // default does.
    EXPECT_GT(Easing::Evaluate(Ease::OutBack, 0.8f, 3.0f), Easing::Evaluate(Ease::OutBack, 0.8f));
    EXPECT_NEAR(Easing::Evaluate(Ease::Linear, 2.0f), 1, 1e-6) << "time is clamped";
}

TEST(Tweens, FloatRunsOverItsDurationAndCompletesOnce) {
    Engine engine;
    Box b;
    int completions = 0;
    Tween t = b.To(10, 1).OnComplete([&] { ++completions; });
    engine.RunFrames(8, kDt);
    EXPECT_FLOAT_EQ(b.v, 5);
    EXPECT_TRUE(t.IsPlaying());
    engine.RunFrames(8, kDt);
    EXPECT_FLOAT_EQ(b.v, 10);
    EXPECT_EQ(completions, 1);
    EXPECT_FALSE(t.IsActive()) << "auto-killed once complete";
    engine.RunFrames(4, kDt);
    EXPECT_EQ(completions, 1);
    // The handle outlives its tween. Calls on it still chain but have no effect, so a caller may
    // keep one without checking IsActive first.
    t.SetEase(Ease::InBack).Kill(true);  // inert handle: nothing happens
    EXPECT_FLOAT_EQ(b.v, 10);
}

TEST(Tweens, StartValueIsReadWhenTheDelayEnds) {
    Engine engine;
    Box b;
    b.To(10, 0.5f).SetDelay(0.5f);
    engine.RunFrames(4, kDt);
    EXPECT_FLOAT_EQ(b.v, 0) << "untouched during the delay";
    b.v = 6;  // changed before the tween starts: it animates from here
    // Four of these frames use up the rest of the delay and four run half of the tween: 6 + (10 -
    // 6) * 0.5 = 8. A start value captured at creation would give 5 instead.
    engine.RunFrames(8, kDt);
    EXPECT_FLOAT_EQ(b.v, 8);
    engine.RunFrames(4, kDt);
    EXPECT_FLOAT_EQ(b.v, 10);
}

TEST(Tweens, RealTimeTweensRunThroughAPause) {
    Engine engine;
    Box game, real;
    bool realDone = false;
    game.To(1, 1);
    real.To(1, 1).SetUpdate(true).OnComplete([&] { realDone = true; });
    bool delayed = false;
    Tweens::DelayedCall(0.5f, [&] { delayed = true; });  // real time by default
    // Game time almost stops while real time goes on: 20 frames are 1.25 s of real time, enough
    // for the 1 s tween and the 0.5 s call, but only about 1e-7 s of game time.
    Time::SetTimeScale(1e-7f);
    engine.RunFrames(20, kDt);
    EXPECT_TRUE(realDone);
    EXPECT_TRUE(delayed);
    EXPECT_NEAR(game.v, 0, 1e-5);
    // An exact zero must hold the game tween as well, without upsetting the update.
    Time::SetTimeScale(0);
    engine.RunFrames(4, kDt);
    EXPECT_NEAR(game.v, 0, 1e-5);
}

TEST(Tweens, GameTimeDelayedCallWaitsForGameTime) {
    Engine engine;
    bool called = false;
    Tweens::DelayedCall(0.5f, [&] { called = true; }, false);
    // At half speed a frame brings 0.03125 s of game time: 15 frames make 0.46875 s, just short,
    // and the 16th reaches 0.5 s.
    Time::SetTimeScale(0.5f);
    engine.RunFrames(15, kDt);
    EXPECT_FALSE(called);
    engine.RunFrames(1, kDt);
    EXPECT_TRUE(called);
}

TEST(Tweens, Loops) {
    Engine engine;
    Box yoyo, restart, endless;
    int steps = 0;
    bool done = false;
    // A yoyo loop runs forward and then back, so an even count ends at the start value: 0 here,
    // not 4.
    yoyo.To(4, 0.5f).SetLoops(2, LoopType::Yoyo).OnComplete([&] { done = true; });
    restart.To(4, 0.5f).SetLoops(3).OnStepComplete([&] { ++steps; });
    Tween forever = endless.To(4, 0.5f).SetLoops(-1);
    // One loop takes 8 frames, so 12 frames are one and a half. The restarting tween is halfway up
    // its second pass, with one step completed.
    engine.RunFrames(12, kDt);  // 0.75 s
    EXPECT_FLOAT_EQ(yoyo.v, 2) << "half way back";
    EXPECT_FLOAT_EQ(restart.v, 2);
    EXPECT_EQ(steps, 1);
    engine.RunFrames(4, kDt);
    EXPECT_FLOAT_EQ(yoyo.v, 0);
    EXPECT_TRUE(done);
    // At 1.5 s the third pass ends. The last loop counts as a step too, hence 3.
    engine.RunFrames(8, kDt);
    EXPECT_FLOAT_EQ(restart.v, 4);
    EXPECT_EQ(steps, 3);
    engine.RunFrames(100, kDt);
    EXPECT_TRUE(forever.IsPlaying());
    EXPECT_TRUE(std::isinf(forever.Duration()));
}

TEST(Tweens, KillByHandleAndByTarget) {
    Engine engine;
    Box a, b, c;
    int completeA = 0, completeB = 0, killedC = 0;
    Tween ta = a.To(10, 1).OnComplete([&] { ++completeA; });
    // The target is only a tag for finding tweens: this one and the next, which animates `c`,
    // share &b and are killed together, while `a` has none and needs its handle.
    b.To(10, 1).SetTarget(&b).OnComplete([&] { ++completeB; });
    c.To(10, 1).SetTarget(&b).OnKill([&] { ++killedC; });
    engine.RunFrames(4, kDt);
    ta.Kill();
    EXPECT_FALSE(ta.IsActive());
    // Passing true jumps to the end value and fires OnComplete before the tween goes; the plain
    // Kill on `ta` does neither. The return value is the number of tweens killed.
    EXPECT_EQ(Tweens::Kill(&b, true), 2);
    EXPECT_FLOAT_EQ(b.v, 10) << "completed on kill";
    EXPECT_EQ(completeB, 1);
    EXPECT_EQ(killedC, 1);
    engine.RunFrames(20, kDt);
    EXPECT_FLOAT_EQ(a.v, 2.5f) << "stopped where it was killed";
    EXPECT_EQ(completeA, 0);
    EXPECT_EQ(Tweens::Kill(&b), 0);
}

TEST(Tweens, PauseHoldsAndPlayResumes) {
    Engine engine;
    Box b;
    Tween t = b.To(10, 1);
    engine.RunFrames(4, kDt);
    t.Pause();
    engine.RunFrames(10, kDt);
    EXPECT_FLOAT_EQ(b.v, 2.5f);
    EXPECT_FALSE(t.IsPlaying());
    t.Play();
    // The ten paused frames do not count: 4 + 4 frames make 0.5 s, half of the way to 10.
    engine.RunFrames(4, kDt);
    EXPECT_FLOAT_EQ(b.v, 5);
}

TEST(Sequences, AppendJoinInsertAndCallbacksFollowTheTimeline) {
    Engine engine;
    Box a, b, c;
    std::vector<std::string> log;
    bool done = false;
    Sequence s = Tweens::NewSequence();
    // Times on the line: `a` from 0 to 0.5 with `b` joined at 0, a gap until 0.75, the callback
    // there, then `a` again until 1.25. Insert and InsertCallback take absolute times and do not
    // move what Append adds next, so the duration stays 1.25.
    s.AppendCallback([&] { log.push_back("start"); })
        .Append(a.To(1, 0.5f))
        .Join(b.To(1, 0.25f))
        .AppendInterval(0.25f)
        .AppendCallback([&] { log.push_back("after interval"); })
        .Append(a.To(3, 0.5f))  // starts from where the first tween of `a` left it
        .Insert(0.25f, c.To(1, 0.25f))
        .InsertCallback(0.5f, [&] { log.push_back("half second"); })
        .OnComplete([&] { done = true; });
    EXPECT_FLOAT_EQ(s.Duration(), 1.25f);
    engine.RunFrames(4, kDt);  // 0.25
    EXPECT_FLOAT_EQ(a.v, 0.5f);
    EXPECT_FLOAT_EQ(b.v, 1);
    // `c` begins at exactly 0.25, so it has not moved yet.
    EXPECT_FLOAT_EQ(c.v, 0);
    engine.RunFrames(4, kDt);  // 0.5
    EXPECT_FLOAT_EQ(a.v, 1);
    EXPECT_FLOAT_EQ(c.v, 1);
    EXPECT_EQ(log, (std::vector<std::string>{"start", "half second"}));
    engine.RunFrames(8, kDt);  // 1.0
    // A quarter second into the second tween of `a`: 1 + (3 - 1) * 0.5 = 2.
    EXPECT_FLOAT_EQ(a.v, 2);
    EXPECT_EQ(log.back(), "after interval");
    EXPECT_FALSE(done);
    engine.RunFrames(4, kDt);
    EXPECT_FLOAT_EQ(a.v, 3);
    EXPECT_TRUE(done);
    EXPECT_EQ(log.size(), 3u) << "each callback once";
}

TEST(Sequences, RefuseItemsOnceStartedAndDieWithTheirItemsOnKill) {
    Engine engine;
    Box a, late;
    Sequence s = Tweens::NewSequence();
    Tween inner = a.To(1, 1);
    s.Append(inner);
    engine.RunFrames(2, kDt);
    // Two frames have already run, so the sequence is under way and its timeline is fixed.
    s.Append(late.To(1, 0.1f));
    EXPECT_FLOAT_EQ(s.Duration(), 1) << "nothing added after the start";
    s.Kill();
    EXPECT_FALSE(inner.IsActive());
    engine.RunFrames(20, kDt);
    // Stays at two frames' progress, 2 * 0.0625, since the inner tween died with the sequence.
    EXPECT_FLOAT_EQ(a.v, 0.125f);
}

TEST(TransformTweens, MovesScalesAndRotations) {
    Engine engine;
    GameObject* parent = GameObject::Create("parent");
    parent->transform()->SetPosition({10, 0, 0});
    GameObject* g = GameObject::Create("g", parent->transform());
    Transform* t = g->transform();
    // Move works in world space. Under a parent at x = 10 the object starts at world 10, passes 11
    // halfway and ends at 12, which is local x = 2.
    TransformTweens::Move(t, {12, 2, 0}, 0.5f).SetEase(Ease::Linear);
    TransformTweens::Scale(t, 3.0f, 0.5f).SetEase(Ease::Linear);
    TransformTweens::LocalRotate(t, {0, 0, 350}, 0.5f).SetEase(Ease::Linear);  // the short way: -10
    engine.RunFrames(4, kDt);
    EXPECT_NEAR(t->position().x, 11, 1e-4);
    EXPECT_NEAR(t->localScale().y, 2, 1e-5);
    // The angle may read as 355 instead of -5; DeltaAngle makes the two equal.
    EXPECT_NEAR(Mathf::DeltaAngle(0, t->localEulerAngles().z), -5, 1e-3);
    engine.RunFrames(4, kDt);
    EXPECT_NEAR(t->localPosition().x, 2, 1e-4);
    EXPECT_NEAR(t->localPosition().y, 2, 1e-4);
    EXPECT_EQ(t->localScale(), (Vector3{3, 3, 3}));

    TransformTweens::LocalMoveY(t, 7, 0.25f);
    engine.RunFrames(4, kDt);
    EXPECT_NEAR(t->localPosition().y, 7, 1e-5);
    EXPECT_NEAR(t->localPosition().x, 2, 1e-4) << "other axes untouched";
}

TEST(TransformTweens, JumpPeaksAtItsPowerAndLandsOnTarget) {
    Engine engine;
    Transform* t = GameObject::Create("g")->transform();
    // One jump of height 3 over one second: halfway through, the arc is at its top and the linear
    // part has covered 2 of the 4 units.
    TransformTweens::Jump(t, {4, 0, 0}, 3, 1, 1).SetEase(Ease::Linear);
    engine.RunFrames(8, kDt);
    EXPECT_NEAR(t->position().y, 3, 1e-4);
    EXPECT_NEAR(t->position().x, 2, 1e-4);
    engine.RunFrames(8, kDt);
    EXPECT_NEAR(t->position().y, 0, 1e-5);
    EXPECT_NEAR(t->position().x, 4, 1e-5);
}

TEST(TransformTweens, ShakeStaysWithinStrengthAndReturnsHome) {
    Engine engine;
    Transform* t = GameObject::Create("g")->transform();
    t->SetLocalPosition({1, 2, 3});
    TransformTweens::ShakePosition(t, 1, 0.5f, 10);
    bool moved = false;
    // Fifteen of the sixteen frames, so the shake is still running at each check; the frame after
    // the loop ends it.
    for (int i = 0; i < 15; ++i) {
        engine.Frame(kDt);
        float off = Vector3::Distance(t->localPosition(), {1, 2, 3});
        EXPECT_LE(off, 0.5f + 1e-4f);
        // Without this, a shake that did nothing would pass the distance limit.
        moved = moved || off > 0.05f;
    }
    EXPECT_TRUE(moved);
    engine.Frame(kDt);
    // Compared exactly: the end restores the original position and leaves no remainder of the last
    // offset.
    EXPECT_EQ(t->localPosition(), (Vector3{1, 2, 3}));
}

TEST(TransformTweens, TweenOfADestroyedObjectDiesQuietly) {
    Engine engine;
    GameObject* g = GameObject::Create("g");
    bool completed = false;
    Tween t = TransformTweens::Move(g->transform(), {5, 0, 0}, 1).OnComplete([&] { completed = true; });
    Sequence s = Tweens::NewSequence();
    GameObject* h = GameObject::Create("h");
    // The second object's tween sits inside a sequence, so its loss has to end the sequence too;
    // TotalPlaying at the end would otherwise count it.
    s.Append(TransformTweens::Scale(h->transform(), 2.0f, 1));
    engine.RunFrames(2, kDt);
    GameObject::Destroy(g);
    GameObject::Destroy(h);
    // Runs well past the 1 s duration, so a surviving tween would have had time to complete.
    engine.RunFrames(30, kDt);
    EXPECT_FALSE(t.IsActive());
    EXPECT_FALSE(completed);
    EXPECT_EQ(Tweens::TotalPlaying(), 0);
    // A null transform yields an inactive handle instead of a tween.
    EXPECT_FALSE(TransformTweens::Move(nullptr, {}, 1).IsActive());
}

namespace {
// Starts the first tween of the engine from another system's hook, so the tween manager is
// created while the engine walks its systems.
struct Starter : EngineSystem {
    Box* box;
    explicit Starter(Box* b) : box(b) {}
    void BeginFrame() override {
        // The frame check keeps the hook from starting a second tween on later frames while the
        // value is still 0.
        if (box->v == 0 && Time::frameCount() == 1) box->To(1, 0.125f);
    }
};
}  // namespace

TEST(Tweens, FirstTweenMayStartInsideAnEngineHook) {
    Engine engine;
    Box b;
    engine.AddSystem<Starter>(&b);
    // The tween needs two frames; the third leaves room for it to be first updated in the frame
    // after it was started.
    engine.RunFrames(3, kDt);
    EXPECT_FLOAT_EQ(b.v, 1);
}

TEST(Sequences, EveryLoopReplaysItsItemsAndCallbacks) {
    Engine engine;
    Box a;
    int callbacks = 0, innerDone = 0, loopsDone = 0;
    std::vector<float> atLoopEnd;
    Sequence s = Tweens::NewSequence();
    s.AppendCallback([&] { ++callbacks; })
        .Append(a.To(1, 0.25f).OnComplete([&] { ++innerDone; }))
        .AppendCallback([&] {
            ++callbacks;
            atLoopEnd.push_back(a.v);
        });
    // The setting on the sequence governs its items: the inner tween does not ask for real time,
    // yet it finishes with game time almost stopped. Three loops of 0.25 s need 12 of the 20
    // frames.
    s.SetLoops(3).SetUpdate(true).OnStepComplete([&] { ++loopsDone; });
    Time::SetTimeScale(1e-7f);
    engine.RunFrames(20, kDt);
    // Two callbacks per loop, three loops.
    EXPECT_EQ(callbacks, 6);
    EXPECT_EQ(innerDone, 3);
    EXPECT_EQ(loopsDone, 3);
    EXPECT_EQ(atLoopEnd, (std::vector<float>{1, 1, 1})) << "each loop reaches its end before the next starts";
}

namespace {
// An empty component, needed only because StartCoroutine is called on one.
struct Host : Component {};
// The references live on in the coroutine between frames, so the box and the marks must outlast
// the routine.
Routine FadeThenMark(Box& b, std::vector<float>& marks) {
    co_await b.To(1, 0.25f).SetUpdate(true).WaitForCompletion();
    marks.push_back(b.v);
    Tween killed = b.To(5, 1);
    killed.Kill();
    co_await killed.WaitForCompletion();  // a dead tween does not hold the routine
    // Kill without completion leaves the value alone, so this mark is 1 again, not 5.
    marks.push_back(b.v);
}
}  // namespace

TEST(Tweens, RoutinesWaitForCompletion) {
    Engine engine;
    Box b;
    std::vector<float> marks;
    Time::SetTimeScale(1e-7f);
    GameObject::Create("h")->AddComponent<Host>()->StartCoroutine(FadeThenMark(b, marks));
    engine.RunFrames(3, kDt);
    EXPECT_TRUE(marks.empty());
    // The fourth frame ends the 0.25 s tween, and the routine resumes in that same frame.
    engine.RunFrames(1, kDt);
    EXPECT_EQ(marks, (std::vector<float>{1}));
    // Waiting on a dead tween still yields once, so the second mark arrives one frame later.
    engine.RunFrames(1, kDt);
    EXPECT_EQ(marks, (std::vector<float>{1, 1}));
}
