/*
 * Builds tweens from a getter and a setter on a UI component. Most go through ValueTween, which
 * checks for null, wraps the pair in Tweens::To and binds the result to the component; TypeText
 * does the same around a custom tween because text has no value to interpolate. The callbacks hold
 * the bare component pointer, so the link made in Bind is what stops them from running after the
 * component is gone.
 */
#include "engine/ui/UiTweens.h"

#include <cmath>

#include "engine/core/Debug.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"

namespace engine {

namespace {

// Takes const void* so one check serves every component type. A true result means the caller must
// return an empty Tween, since the callbacks would dereference the null.
bool Missing(const void* c) {
    if (c) return false;
    Debug::LogWarning("tween: no UI component to animate");
    return true;
}

// The target lets the tween be found and killed by component, while the link ties its life to the
// component; both are needed.
Tween Bind(Component* c, Tween t) { return t.SetTarget(c).SetLink(c); }

// A tween of one value of a component, read when the tween starts.
template <class C, class T, class Get, class Set>
Tween ValueTween(C* c, T to, float duration, Get get, Set set) {
    if (Missing(c)) return {};
    return Bind(c, Tweens::To<T>([c, get] { return get(c); }, [c, set](T v) { set(c, v); }, to, duration));
}

// std::round takes halves away from zero, so 2.5 becomes 3 and -2.5 becomes -3.
float Snap(float v, bool snapping) { return snapping ? std::round(v) : v; }

}  // namespace

// Writes the whole colour, alpha included, so a Fade running on the same graphic competes with it
// for alpha.
Tween UiTweens::Color(Graphic* g, engine::Color to, float duration) {
    return ValueTween(
        g, to, duration, [](Graphic* x) { return x->color; }, [](Graphic* x, engine::Color v) { x->color = v; });
}

Tween UiTweens::Fade(Graphic* g, float alpha, float duration) {
    return ValueTween(
        g, alpha, duration, [](Graphic* x) { return x->color.a; }, [](Graphic* x, float v) { x->color.a = v; });
}

Tween UiTweens::Fade(CanvasGroup* g, float alpha, float duration) {
    return ValueTween(
        g, alpha, duration, [](CanvasGroup* x) { return x->alpha; }, [](CanvasGroup* x, float v) { x->alpha = v; });
}

Tween UiTweens::FillAmount(Image* image, float to, float duration) {
    return ValueTween(
        image, to, duration, [](Image* x) { return x->fillAmount(); }, [](Image* x, float v) { x->SetFillAmount(v); });
}

Tween UiTweens::AnchorPos(RectTransform* rt, Vector2 to, float duration, bool snapping) {
    return ValueTween(
        rt, to, duration, [](RectTransform* x) { return x->anchoredPosition(); },
        [snapping](RectTransform* x, Vector2 v) {
            // Snapping rounds only what is written; the tween goes on from its own unrounded
            // values, so rounding errors do not build up.
            x->SetAnchoredPosition({Snap(v.x, snapping), Snap(v.y, snapping)});
        });
}

Tween UiTweens::AnchorPosX(RectTransform* rt, float to, float duration, bool snapping) {
    return ValueTween(
        rt, to, duration, [](RectTransform* x) { return x->anchoredPosition().x; },
        [snapping](RectTransform* x, float v) {
            // The other axis is read back at every step, so an X and a Y tween can run on one
            // object together.
            x->SetAnchoredPosition({Snap(v, snapping), x->anchoredPosition().y});
        });
}

Tween UiTweens::AnchorPosY(RectTransform* rt, float to, float duration, bool snapping) {
    return ValueTween(
        rt, to, duration, [](RectTransform* x) { return x->anchoredPosition().y; },
        [snapping](RectTransform* x, float v) {
            x->SetAnchoredPosition({x->anchoredPosition().x, Snap(v, snapping)});
        });
}

Tween UiTweens::SizeDelta(RectTransform* rt, Vector2 to, float duration) {
    return ValueTween(
        rt, to, duration, [](RectTransform* x) { return x->sizeDelta; },
        [](RectTransform* x, Vector2 v) { x->sizeDelta = v; });
}

Tween UiTweens::SizeDeltaY(RectTransform* rt, float to, float duration) {
    return ValueTween(
        rt, to, duration, [](RectTransform* x) { return x->sizeDelta.y; },
        [](RectTransform* x, float v) { x->sizeDelta.y = v; });
}

Tween UiTweens::TypeText(Text* text, std::string to, float duration) {
    if (Missing(text)) return {};
    const int letters = Text::VisibleLength(to);
    auto startup = [text] { text->text.clear(); };
    auto apply = [text, to, letters](float e) {
        // Rounding down shows a letter only once its full share has passed: with 10 letters, 0.35
        // gives 3. From 1 upward the count is fixed at the full length, so an ease that overshoots
        // cannot ask for more letters than there are.
        const int shown = e >= 1 ? letters : static_cast<int>(std::floor(e * static_cast<float>(letters)));
        text->text = Text::VisiblePrefix(to, shown);
    };
    return Bind(text, Tweens::Custom(duration, startup, apply));
}

}  // namespace engine
