/*
 * Maps normalised time to an eased fraction. Evaluate clamps the time, then picks the curve. The
 * power, expo, circ and back families are defined by their in form: the out form is its mirror, 1
 * - in(1 - t), and InOut joins the two at half scale. Bounce goes the other way, from its out
 * form, while sine and elastic spell out both.
 */
#include "engine/tween/Easing.h"

#include <cmath>

#include "engine/core/Math.h"

namespace engine {

namespace {

// Four parabolas that meet at 1. n is d squared, so the first reaches 1 exactly at t = 1 / d;
// change one and the other must follow. At t = 0.5 the second arc gives 0.015625 + 0.75 =
// 0.765625.
float OutBounce(float t) {
    constexpr float n = 7.5625f, d = 2.75f;
    if (t < 1 / d) return n * t * t;
    if (t < 2 / d) {
        t -= 1.5f / d;
        return n * t * t + 0.75f;
    }
    if (t < 2.5f / d) {
        t -= 2.25f / d;
        return n * t * t + 0.9375f;
    }
    t -= 2.625f / d;
    return n * t * t + 0.984375f;
}

float InElastic(float t, float period) {
    // The ends are pinned because the decaying wave can still be up to 2^-10 off at its quiet end.
    if (t <= 0 || t >= 1) return t <= 0 ? 0.0f : 1.0f;
    // A quarter period of shift puts the sine at its peak when t is 1: -sin(-pi / 2) = 1.
    float s = period / 4;
    t -= 1;
    return -std::pow(2.0f, 10 * t) * std::sin((t - s) * (2 * kPi) / period);
}

float OutElastic(float t, float period) {
    if (t <= 0 || t >= 1) return t <= 0 ? 0.0f : 1.0f;
    float s = period / 4;
    return std::pow(2.0f, -10 * t) * std::sin((t - s) * (2 * kPi) / period) + 1;
}

// Builds the in-out form from an in-ease.
template <class F>
float InOut(float t, F in) {
    // The second half is the first turned about (0.5, 0.5). With in(x) = x * x, t = 0.75 gives 1 -
    // 0.25 / 2 = 0.875.
    return t < 0.5f ? in(t * 2) / 2 : 1 - in((1 - t) * 2) / 2;
}

}  // namespace

float Easing::Evaluate(Ease ease, float t, float overshoot, float period) {
    t = Mathf::Clamp01(t);
    if (period <= 0) period = 0.3f;
    const float s = overshoot;
    // Negative while x is below s / (s + 1), which makes the pull back before the move; the
    // default overshoot puts that at about 0.63.
    auto back = [s](float x) { return x * x * ((s + 1) * x - s); };
    auto expo = [](float x) { return x <= 0 ? 0.0f : std::pow(2.0f, 10 * (x - 1)); };
    auto circ = [](float x) { return 1 - std::sqrt(1 - x * x); };
    auto pw = [](float x, int n) {
        float r = 1;
        for (int i = 0; i < n; ++i) r *= x;
        return r;
    };
    switch (ease) {
        case Ease::Linear: return t;
        case Ease::InSine: return 1 - std::cos(t * kPi / 2);
        case Ease::OutSine: return std::sin(t * kPi / 2);
        case Ease::InOutSine: return -(std::cos(kPi * t) - 1) / 2;
        case Ease::InQuad: return pw(t, 2);
        case Ease::OutQuad: return 1 - pw(1 - t, 2);
        case Ease::InOutQuad: return InOut(t, [&](float x) { return pw(x, 2); });
        case Ease::InCubic: return pw(t, 3);
        case Ease::OutCubic: return 1 - pw(1 - t, 3);
        case Ease::InOutCubic: return InOut(t, [&](float x) { return pw(x, 3); });
        case Ease::InQuart: return pw(t, 4);
        case Ease::OutQuart: return 1 - pw(1 - t, 4);
        case Ease::InOutQuart: return InOut(t, [&](float x) { return pw(x, 4); });
        case Ease::InQuint: return pw(t, 5);
        case Ease::OutQuint: return 1 - pw(1 - t, 5);
        case Ease::InOutQuint: return InOut(t, [&](float x) { return pw(x, 5); });
        case Ease::InExpo: return expo(t);
        case Ease::OutExpo: return 1 - expo(1 - t);
        case Ease::InOutExpo: return InOut(t, expo);
        case Ease::InCirc: return circ(t);
        case Ease::OutCirc: return 1 - circ(1 - t);
        case Ease::InOutCirc: return InOut(t, circ);
        case Ease::InBack: return back(t);
        case Ease::OutBack: return 1 - back(1 - t);
        case Ease::InOutBack: {
            // The in-out form overshoots as much on each half as the plain forms do in full.
            const float s2 = s * 1.525f;
            auto b2 = [s2](float x) { return x * x * ((s2 + 1) * x - s2); };
            return InOut(t, b2);
        }
        case Ease::InElastic: return InElastic(t, period);
        case Ease::OutElastic: return OutElastic(t, period);
        case Ease::InOutElastic: return InOut(t, [period](float x) { return InElastic(x, period); });
        case Ease::InBounce: return 1 - OutBounce(1 - t);
        case Ease::OutBounce: return OutBounce(t);
        case Ease::InOutBounce: return InOut(t, [](float x) { return 1 - OutBounce(1 - x); });
    }
    // Reached only by a value that is not a named Ease; it runs linearly.
    return t;
}

}  // namespace engine
