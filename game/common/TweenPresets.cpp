/*
 * Builds the image, text, canvas-group, plain-value and delay animations, and sets up the shared
 * presets object. A preset with a start value writes it to the target and then calls the form
 * without one; a by-speed preset turns its distance into seconds through DurationFor and calls the
 * by-time form. The by-time forms leave the animation to the tweening library and choose scaled or
 * real time on the handle they return. Instance is what configures the library, so it has to be
 * reached before the first tween is made.
 */
#include "game/common/TweenPresets.h"

#include <cmath>

#include "engine/core/Debug.h"
#include "engine/data/Assets.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiTweens.h"
#include "game/common/ResourceSOManager.h"

namespace game {

using engine::Tweens;
using engine::UiTweens;

// The initializer of the static runs once, on the first call, and C++ makes other threads wait for
// it to finish. The object itself lives in ResourceSOManager's own static; this one only holds a
// reference to it.
TweenPresets& TweenPresets::Instance() {
    static TweenPresets& presets = []() -> TweenPresets& {
        engine::TweenSettings settings;
        settings.tweenCapacity = 250;
        settings.sequenceCapacity = 1000;
        settings.verbose = true;
        // Comes before the record is loaded, so no caller can hold the instance while the library
        // is still unconfigured.
        Tweens::Init(settings);
        // Only the presence of the text is tested here. Parsing happens in the return below, which
        // leaves secondPerLetter at 0.05 when the asset is absent.
        if (!engine::Assets::LoadText("resources/" + TypeName<TweenPresets>()))
            engine::Debug::LogError("TweenPresets: the preset asset is missing; using its defaults");
        return ResourceSOManager<TweenPresets>::Instance();
    }();
    return presets;
}

float TweenPresets::DurationFor(float distance, float velocity) {
    // Prevents a division by zero and a negative duration; the caller gets 0 seconds and the log a
    // warning.
    if (velocity <= 0) {
        engine::Debug::LogWarning("tween preset: speed " + std::to_string(velocity) +
                                  " is not positive, finishing at once");
        return 0;
    }
    // The sign of the distance is dropped, so 300 and -300 at a velocity of 600 both take 0.5
    // seconds.
    return std::fabs(distance) / velocity;
}

TweenPresets::Tween TweenPresets::TweenFillImageTime(engine::Image* img, float to, float duration, bool u) {
    return UiTweens::FillAmount(img, to, duration).SetUpdate(u);
}
TweenPresets::Tween TweenPresets::TweenFillImageTime(engine::Image* img, float start, float to, float duration,
                                                     bool u) {
    if (img) img->SetFillAmount(start);
    return TweenFillImageTime(img, to, duration, u);
}
TweenPresets::Tween TweenPresets::TweenFillImageVelocity(engine::Image* img, float to, float velocity, bool u) {
    // With no image the distance becomes 0, which avoids reading through a null pointer. With the
    // fill at 0.2, a target of 1 and a velocity of 0.4, the duration is 0.8 / 0.4 = 2 seconds.
    const float from = img ? img->fillAmount() : to;
    return TweenFillImageTime(img, to, DurationFor(to - from, velocity), u);
}
TweenPresets::Tween TweenPresets::TweenFillImageVelocity(engine::Image* img, float start, float to, float velocity,
                                                         bool u) {
    // Must precede the call below, which reads the fill back to measure the distance.
    if (img) img->SetFillAmount(start);
    return TweenFillImageVelocity(img, to, velocity, u);
}

TweenPresets::Tween TweenPresets::TweenChangeAlphaImage(engine::Image* img, float to, float duration, bool u) {
    return UiTweens::Fade(img, to, duration).SetUpdate(u);
}
TweenPresets::Tween TweenPresets::TweenChangeAlphaImage(engine::Image* img, float start, float to, float duration,
                                                        bool u) {
    // Takes effect at the call, not at the tween's first update, and touches alpha alone; red,
    // green and blue stay as they were.
    if (img) img->color.a = start;
    return TweenChangeAlphaImage(img, to, duration, u);
}
TweenPresets::Tween TweenPresets::TweenChangeAlphaText(engine::Text* txt, float to, float duration, bool u) {
    return UiTweens::Fade(txt, to, duration).SetUpdate(u);
}
TweenPresets::Tween TweenPresets::TweenChangeAlphaText(engine::Text* txt, float start, float to, float duration,
                                                       bool u) {
    if (txt) txt->color.a = start;
    return TweenChangeAlphaText(txt, to, duration, u);
}
TweenPresets::Tween TweenPresets::TweenChangeAlphaCanvasGroup(engine::CanvasGroup* cg, float to, float duration,
                                                              bool u) {
    return UiTweens::Fade(cg, to, duration).SetUpdate(u);
}
TweenPresets::Tween TweenPresets::TweenChangeAlphaCanvasGroup(engine::CanvasGroup* cg, float start, float to,
                                                              float duration, bool u) {
    if (cg) cg->alpha = start;
    return TweenChangeAlphaCanvasGroup(cg, to, duration, u);
}

TweenPresets::Tween TweenPresets::TweenColorImage(engine::Image* img, Color to, float duration, bool u) {
    return UiTweens::Color(img, to, duration).SetUpdate(u);
}
TweenPresets::Tween TweenPresets::TweenColorImage(engine::Image* img, Color start, Color to, float duration, bool u) {
    // Replaces all four channels, so the alpha of `start` counts too.
    if (img) img->color = start;
    return TweenColorImage(img, to, duration, u);
}
TweenPresets::Tween TweenPresets::TweenerColorText(engine::Text* txt, Color to, float duration, bool u) {
    return UiTweens::Color(txt, to, duration).SetUpdate(u);
}
TweenPresets::Tween TweenPresets::TweenerColorText(engine::Text* txt, Color start, Color to, float duration, bool u) {
    if (txt) txt->color = start;
    return TweenerColorText(txt, to, duration, u);
}

TweenPresets::Tween TweenPresets::TweenRunTextTime(engine::Text* txt, const std::string& text, float duration, bool u) {
    // The linear ease is what keeps the typing pace even from the first letter to the last.
    return UiTweens::TypeText(txt, text, duration).SetUpdate(u).SetEase(engine::Ease::Linear);
}
TweenPresets::Tween TweenPresets::TweenRunTextVelocity(engine::Text* txt, const std::string& text, bool u) {
    const float duration = static_cast<float>(engine::Text::VisibleLength(text)) * secondPerLetter;
    return TweenRunTextTime(txt, text, duration, u);
}

TweenPresets::Tween TweenPresets::TweenFloatTime(float start, float to, float duration,
                                                 std::function<void(float)> onUpdate, bool u) {
    return Tweens::To(start, to, duration, std::move(onUpdate)).SetUpdate(u);
}
TweenPresets::Tween TweenPresets::TweenFloatVelocity(float start, float to, float velocity,
                                                     std::function<void(float)> onUpdate, bool u) {
    return TweenFloatTime(start, to, DurationFor(to - start, velocity), std::move(onUpdate), u);
}

float TweenPresets::TweenEasedValue(float from, float to, float lifetime, engine::Ease ease) {
    // Unclamped, so an ease that overshoots can leave the range: from 10 to 20 with an eased value
    // of 1.1 gives 21.
    return engine::Mathf::LerpUnclamped(from, to, engine::Easing::Evaluate(ease, lifetime));
}
float TweenPresets::TweenEasedValue(float from, float to, float lifetime, const engine::EaseCurve& curve) {
    if (!curve) return TweenEasedValue(from, to, lifetime, engine::Ease::Linear);
    // The input is clamped before the curve is sampled, but the curve's output is not, so a curve
    // may still overshoot.
    return engine::Mathf::LerpUnclamped(from, to, curve(engine::Mathf::Clamp01(lifetime)));
}

TweenPresets::Tween TweenPresets::TweenDelay(float delay, std::function<void()> callback, bool u) {
    // Here the time choice goes in as an argument instead of through SetUpdate.
    return Tweens::DelayedCall(delay, std::move(callback), u);
}

void TweenPresets::KillTween(Tween tween) {
    if (!tween.IsActive()) return;
    tween.Pause();
    tween.Kill();
}

void TweenPresets::KillAllTween() { Tweens::KillAll(); }

}  // namespace game
