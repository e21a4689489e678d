/*
 * Runs tweens on UI values frame by frame and checks them halfway, at the end and after their
 * targets are gone. Frames of 0.0625 s are exact in binary and linear easing makes the halfway
 * values simple. Tweens follow scaled game time unless told to use real time, and the first test
 * separates the two by changing the time scale between runs.
 */
#include "UiFixture.h"
#include "engine/core/Time.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiTweens.h"

using namespace engine;

using UiTweenTest = UiFixture;

TEST_F(UiTweenTest, AnimatesUiValuesAndTypesText) {
    Image* bar = Place("Bar", {0, 0, 100, 10});
    auto* rt = bar->rectTransform();
    auto* group = bar->gameObject()->AddComponent<CanvasGroup>();
    Text* label = Place<Text>("Label", {0, 0, 100, 10});
    bar->SetFillAmount(0);
    UiTweens::FillAmount(bar, 1, 0.5f).SetEase(Ease::Linear);
    UiTweens::Fade(bar, 0, 0.5f).SetEase(Ease::Linear);
    UiTweens::AnchorPosY(rt, 40, 0.5f).SetEase(Ease::Linear);
    UiTweens::SizeDelta(rt, {300, 30}, 0.5f).SetEase(Ease::Linear);
    UiTweens::Color(label, Color::Red(), 0.5f).SetEase(Ease::Linear);
    UiTweens::TypeText(label, "Go<sprite=2>!", 0.5f).SetEase(Ease::Linear);
    // Real time: a loading fade runs while the game is paused.
    Time::SetTimeScale(1e-7f);
    UiTweens::Fade(group, 0, 0.5f).SetUpdate(true).SetEase(Ease::Linear);
    Time::SetTimeScale(1);
    // Four frames are 0.25 s, half of each duration: the width goes from 100 to 200 on its way to
    // 300, and the height from 10 to 20.
    eng.RunFrames(4, 0.0625f);
    EXPECT_FLOAT_EQ(bar->fillAmount(), 0.5f);
    EXPECT_FLOAT_EQ(bar->color.a, 0.5f);
    EXPECT_FLOAT_EQ(rt->anchoredPosition().y, 20);
    EXPECT_EQ(rt->anchoredPosition().x, 0);
    EXPECT_EQ(rt->sizeDelta, (Vector2{200, 20}));
    EXPECT_FLOAT_EQ(label->color.g, 0.5f);
    EXPECT_EQ(label->text, "Go") << "two of four letters";
    Time::SetTimeScale(1e-7f);
    eng.RunFrames(4, 0.0625f);
    // The group's fade has had 0.5 s of real time and is done. The scaled tweens have barely
    // moved, hence the tolerance on the bar.
    EXPECT_FLOAT_EQ(group->alpha, 0);
    EXPECT_NEAR(bar->fillAmount(), 0.5f, 1e-4);
    Time::SetTimeScale(1);
    eng.RunFrames(4, 0.0625f);
    EXPECT_EQ(label->text, "Go<sprite=2>!");
    EXPECT_FLOAT_EQ(bar->fillAmount(), 1);
}

TEST_F(UiTweenTest, TweensOfDestroyedWidgetsDieAndKillByComponent) {
    Image* a = Place("A", {0, 0, 10, 10});
    Image* b = Place("B", {0, 0, 10, 10});
    Tween ta = UiTweens::Fade(a, 0, 1);
    UiTweens::FillAmount(b, 0, 1);
    UiTweens::Fade(b, 0, 1);
    eng.RunFrames(2, 0.0625f);
    GameObject::Destroy(a->gameObject());
    // Both tweens on this component are killed by one call, which returns how many there were.
    EXPECT_EQ(Tweens::Kill(b), 2);
    eng.RunFrames(30, 0.0625f);
    EXPECT_FALSE(ta.IsActive());
    EXPECT_EQ(Tweens::TotalPlaying(), 0);
    // A null target gives an inactive tween instead of a crash, so callers can still chain on the
    // result.
    EXPECT_FALSE(UiTweens::Fade(static_cast<Graphic*>(nullptr), 0, 1).IsActive());
}
