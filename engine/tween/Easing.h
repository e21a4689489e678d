#pragma once
#include <functional>

namespace engine {

enum class Ease {
    Linear,
    InSine, OutSine, InOutSine,
    InQuad, OutQuad, InOutQuad,
    InCubic, OutCubic, InOutCubic,
    InQuart, OutQuart, InOutQuart,
    InQuint, OutQuint, InOutQuint,
    InExpo, OutExpo, InOutExpo,
    InCirc, OutCirc, InOutCirc,
    InBack, OutBack, InOutBack,
    InElastic, OutElastic, InOutElastic,
    InBounce, OutBounce, InOutBounce,
};

// A custom curve: maps the normalised time 0..1 to the eased fraction (0 at the start, 1 at the end).
using EaseCurve = std::function<float(float)>;

class Easing {
public:
    static constexpr float kDefaultOvershoot = 1.70158f;

    // Eased fraction for normalised time `t` (clamped to 0..1). `overshoot` shapes the back eases,
    // `period` the elastic ones (0 = the usual 0.3).
    static float Evaluate(Ease ease, float t, float overshoot = kDefaultOvershoot, float period = 0);
};

}  // namespace engine
