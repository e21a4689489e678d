/*
 * Creates tweens from the shared presets, advances them with fixed frames and checks durations,
 * start values and intermediate poses. Presets come in several forms: by time or by speed, with or
 * without a start value, on game or real time. Many expectations are poses at a given moment, so
 * changing the frame length or a preset's timing means working out the numbers again.
 */
#include <gtest/gtest.h>

#include <vector>

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "game/common/TweenPresets.h"

using namespace engine;
using game::TweenPresets;

namespace {
constexpr float kDt = 0.05f;

class Presets : public ::testing::Test {
protected:
    Engine eng;
    TweenPresets presets;  // the same presets the shared instance offers, without its asset
    GameObject* obj = GameObject::Create("obj");
    Transform* t = obj->transform();
    // Adds half a frame before the cast, which cuts off decimals: 0.3 / 0.05 may come out just
    // under 6 in float and would otherwise run 5 frames.
    void Run(float seconds) { eng.RunFrames(static_cast<int>(seconds / kDt + 0.5f), kDt); }
};
}  // namespace

TEST_F(Presets, SharedInstanceSetsUpTheLibraryOnce) {
    TweenPresets& a = TweenPresets::Instance();
    EXPECT_EQ(&a, &TweenPresets::Instance());
    // Settings belong to the tween manager as a whole, so they are read from there after the first
    // Instance() call has applied them.
    EXPECT_EQ(TweenManager::Settings().tweenCapacity, 250);
    EXPECT_EQ(TweenManager::Settings().sequenceCapacity, 1000);
    EXPECT_TRUE(TweenManager::Settings().verbose);
}

TEST_F(Presets, BySpeedDurationIsDistanceOverVelocity) {
    auto* img = obj->AddComponent<Image>();
    auto* rt = obj->AddComponent<RectTransform>();
    t->SetLocalScale({2, 2, 2});
    // Expected seconds are distance over speed: (3, 4, 0) is 5 long and takes 1 s at speed 5, and
    // the anchor move (6, 8) is 10 long and takes 0.5 s at 20. Direction does not matter, so 5 to
    // 1 at speed 2 takes 2 s. The jump counts its 12 units of ground distance and not its height,
    // giving 3 s at speed 4.
    struct Case {
        const char* name;
        Tween tween;
        float seconds;
    } cases[] = {
        {"scale down", presets.TweenScaleVelocity(t, 1.0f, 2.0f), 0.5f},
        {"scale up, start form", presets.TweenScaleVelocity(GameObject::Create("o2")->transform(), 1.0f, 2.0f, 2.0f),
         0.5f},
        {"fill", presets.TweenFillImageVelocity(img, 0.0f, 0.75f, 0.5f), 1.5f},
        {"move, straight line",
         presets.TweenMoveVelocity(GameObject::Create("o3")->transform(), Vector3{}, Vector3{3, 4, 0}, 5.0f), 1},
        {"move x", presets.TweenMoveVelocityX(GameObject::Create("o4")->transform(), -6.0f, 3.0f), 2},
        {"anchor y", presets.TweenMoveAnchorVelocityY(rt, 10.0f, -10.0f, 10.0f), 2},
        {"anchor 2D",
         presets.TweenMoveAnchorVelocity(GameObject::Create("o5")->AddComponent<RectTransform>(), Vector2{6, 8}, 20.0f),
         0.5f},
        {"jump",
         presets.TweenJumpVelocity(GameObject::Create("o6")->transform(), Vector3{0, 0, 0}, Vector3{0, 0, 12}, 2, 1,
                                   4.0f),
         3},
        {"value", presets.TweenFloatVelocity(5, 1, 2, [](float) {}), 2},
    };
    for (auto& c : cases) EXPECT_NEAR(c.tween.Duration(), c.seconds, 1e-5) << c.name;
    // Dividing by a speed of 0 would give an endless tween; the expected duration is 0.
    Tween stalled = presets.TweenFloatVelocity(0, 1, 0, [](float) {});
    EXPECT_FLOAT_EQ(stalled.Duration(), 0) << "no speed finishes at once instead of never";
}

TEST_F(Presets, StartFormsSetTheStartAtOnceThenAnimate) {
    auto* img = obj->AddComponent<Image>();
    auto* group = obj->AddComponent<CanvasGroup>();
    auto* rt = obj->AddComponent<RectTransform>();
    presets.TweenFillImageTime(img, 0.2f, 1.0f, 0.4f);
    presets.TweenChangeAlphaCanvasGroup(group, 0.0f, 1.0f, 0.4f);
    presets.TweenMoveAnchorTimeX(rt, -50.0f, 50.0f, 0.4f);
    presets.TweenScaleY(t, 0.0f, 2.0f, 0.4f);
    presets.TweenRotate(t, Vector3{0, 90, 0}, Vector3{0, 180, 0}, 0.4f, RotateMode::Fast, true);
    // No frame has run yet, so these values come from creating the tweens and not from their first
    // update. An object therefore does not show its old state for a frame.
    EXPECT_FLOAT_EQ(img->fillAmount(), 0.2f);
    EXPECT_FLOAT_EQ(group->alpha, 0);
    EXPECT_FLOAT_EQ(rt->anchoredPosition().x, -50);
    EXPECT_FLOAT_EQ(t->localScale().y, 0);
    EXPECT_NEAR(t->localEulerAngles().y, 90, 1e-3);
    Run(0.4f);
    EXPECT_FLOAT_EQ(img->fillAmount(), 1);
    EXPECT_FLOAT_EQ(group->alpha, 1);
    EXPECT_FLOAT_EQ(rt->anchoredPosition().x, 50);
    EXPECT_FLOAT_EQ(t->localScale().y, 2);
    EXPECT_FLOAT_EQ(t->localScale().x, 1) << "y only";
    EXPECT_NEAR(t->localEulerAngles().y, 180, 1e-3);
}

TEST_F(Presets, UnscaledPresetsFinishWhileTheGameIsStopped) {
    auto* group = obj->AddComponent<CanvasGroup>();
    std::vector<float> seen;
    bool delayed = false, gameDelayed = false;
    presets.TweenChangeAlphaCanvasGroup(group, 0.0f, 0.3f, true);
    presets.TweenFloatTime(
        0, 1, 0.3f, [&](float v) { seen.push_back(v); }, true);
    presets.TweenDelay(
        0.3f, [&] { delayed = true; }, true);
    presets.TweenDelay(0.3f, [&] { gameDelayed = true; });
    Tween scaled = presets.TweenScale(t, 3.0f, 0.3f);
    // A time scale of 0 and one barely above it both count as stopped. The two rounds add up to
    // 0.4 s of real time, enough for the 0.3 s presets, while game time hardly moves.
    for (float scale : {0.0f, 1e-7f}) {
        Time::SetTimeScale(scale);
        Run(0.2f);
    }
    EXPECT_FLOAT_EQ(group->alpha, 0);
    EXPECT_FLOAT_EQ(seen.back(), 1);
    EXPECT_TRUE(delayed);
    EXPECT_FALSE(gameDelayed);
    // The small tolerance covers the tiny step made at the 1e-7 scale.
    EXPECT_NEAR(t->localScale().x, 1, 1e-4);
    EXPECT_TRUE(scaled.IsPlaying());
}

TEST_F(Presets, KillTweenOnlyTouchesALiveTween) {
    bool completed = false, killedOnce = false;
    Tween live = presets.TweenScale(t, 2.0f, 1).OnComplete([&] { completed = true; });
    // The callback flips the flag instead of setting it, so a second kill would turn it back to
    // false and be noticed.
    Tween done = presets.TweenDelay(0.05f, [] {}).OnKill([&] { killedOnce = !killedOnce; });
    Run(0.2f);
    EXPECT_TRUE(killedOnce) << "auto-killed on completion";
    presets.KillTween(done);
    // A default Tween refers to nothing and must be accepted too.
    presets.KillTween(Tween{});
    EXPECT_TRUE(killedOnce) << "a finished tween is not killed again";
    const float scale = t->localScale().x;
    presets.KillTween(live);
    EXPECT_FALSE(live.IsActive());
    Run(1);
    EXPECT_FLOAT_EQ(t->localScale().x, scale);
    // Killing stops the tween where it is; it neither jumps to the end value nor reports
    // completion.
    EXPECT_FALSE(completed);
    presets.TweenScale(t, 5.0f, 1);
    presets.KillAllTween();
    EXPECT_EQ(Tweens::TotalPlaying(), 0);
}

TEST_F(Presets, RunningTextAndEasedValues) {
    auto* label = obj->AddComponent<Text>();
    presets.secondPerLetter = 0.1f;
    // Four letters at 0.1 s each make 0.4 s. A tag has to appear whole, since a half-typed one
    // would be shown as text.
    Tween run = presets.TweenRunTextVelocity(label, "GO<sprite=1>!");
    EXPECT_NEAR(run.Duration(), 0.4f, 1e-6) << "four letters, a sprite counting as one";
    Run(0.2f);
    EXPECT_EQ(label->text, "GO") << "linear: half the letters at half time";
    Run(0.2f);
    EXPECT_EQ(label->text, "GO<sprite=1>!");

    EXPECT_FLOAT_EQ(TweenPresets::TweenEasedValue(10, 20, 0.5f, Ease::Linear), 15);
    // Halfway through, the quadratic ease gives 0.5 * 0.5 = 0.25, so 10 + 0.25 * 10 = 12.5. The
    // custom cube below gives 0.125 * 4 = 0.5.
    EXPECT_FLOAT_EQ(TweenPresets::TweenEasedValue(10, 20, 0.5f, Ease::InQuad), 12.5f);
    EXPECT_FLOAT_EQ(TweenPresets::TweenEasedValue(0, 4, 0.5f, [](float x) { return x * x * x; }), 0.5f);
    // This ease first moves backwards, so the result may lie outside the two end values; it must
    // not be clamped.
    EXPECT_LT(TweenPresets::TweenEasedValue(0, 1, 0.2f, Ease::InBack), 0);
}

TEST_F(Presets, ComposedFeelAnimations) {
    presets.ScaleToShow(obj);
    EXPECT_EQ(t->localScale(), Vector3::Zero()) << "starts hidden at once";
    float peak = 0;
    // 8 frames are 0.4 s. The peak is taken along the way because the overshoot is over by the
    // last frame.
    for (int i = 0; i < 8; ++i) {
        eng.Frame(kDt);
        peak = std::max(peak, t->localScale().x);
    }
    EXPECT_GT(peak, 1.0f) << "back-out overshoots";
    EXPECT_FLOAT_EQ(t->localScale().x, 1);

    presets.ScaleToHide(obj);
    eng.Frame(kDt);
    EXPECT_GT(t->localScale().x, 1.0f) << "back-in first swells";
    Run(0.35f);
    EXPECT_NEAR(t->localScale().x, 0, 1e-6);

    Transform* shaker = GameObject::Create("shaker")->transform();
    presets.ShakeFail(shaker);
    std::vector<float> angles;
    for (int i = 0; i < 8; ++i) {
        eng.Frame(kDt);
        // DeltaAngle turns an Euler angle such as 345 into -15, so a swing to the other side keeps
        // its sign.
        angles.push_back(Mathf::DeltaAngle(0, shaker->localEulerAngles().z));
    }
    // Index 1 is the pose after 0.1 s, index 5 after 0.3 s and index 7 after 0.4 s, as each entry
    // is taken at the end of a frame.
    EXPECT_NEAR(angles[1], 15, 1e-2);
    EXPECT_NEAR(angles[5], -15, 1e-2);
    EXPECT_NEAR(angles[7], 0, 1e-2);

    Transform* button = GameObject::Create("button")->transform();
    int confirmed = 0;
    presets.ScaleConfirm(button, [&] { ++confirmed; });
    // The button is largest at 0.2 s and back to normal size at 0.3 s. The callback must not have
    // run at the peak and has run once by 0.5 s.
    Run(0.2f);
    EXPECT_NEAR(button->localScale().x, 1.35f, 1e-4);
    EXPECT_EQ(confirmed, 0);
    Run(0.1f);
    EXPECT_NEAR(button->localScale().x, 1, 1e-4);
    Run(0.2f);
    EXPECT_EQ(confirmed, 1);

    Transform* hopper = GameObject::Create("hopper")->transform();
    float highest = 0;
    presets.JumpTo(hopper, {2, 0, 0});
    for (int i = 0; i < 10; ++i) {
        eng.Frame(kDt);
        // Height is sampled once a frame and may miss the exact top, hence the wide tolerance on
        // 3.
        highest = std::max(highest, hopper->position().y);
    }
    EXPECT_NEAR(highest, 3, 0.05f);
    EXPECT_EQ(hopper->position(), (Vector3{2, 0, 0}));
}

TEST_F(Presets, FallToGroundReplacesTheObjectsTweens) {
    presets.TweenScale(t, 5.0f, 1);
    presets.FallToGroundAnim(t);
    // Squash at 0.1 s, stretch at 0.2 s, rest at 0.25 s: width and height move in opposite
    // directions by 0.1.
    Run(0.1f);
    EXPECT_NEAR(t->localScale().x, 1.1f, 1e-4);
    EXPECT_NEAR(t->localScale().y, 0.9f, 1e-4);
    Run(0.1f);
    EXPECT_NEAR(t->localScale().x, 0.9f, 1e-4);
    EXPECT_NEAR(t->localScale().y, 1.1f, 1e-4);
    Run(0.05f);
    EXPECT_EQ(t->localScale(), Vector3::One());
    // Runs past the end of the earlier one-second tween, which would have pulled the scale towards
    // 5 had it survived.
    Run(1);
    EXPECT_EQ(t->localScale(), Vector3::One()) << "the earlier scale-up was killed";
    // A null target gives back an inactive tween, so a caller can test the result.
    EXPECT_FALSE(presets.FallToGroundAnim(nullptr).IsActive());
}
