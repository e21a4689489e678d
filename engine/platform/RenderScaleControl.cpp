#include "engine/platform/RenderScaleControl.h"

#include <algorithm>
#include <cmath>

namespace engine {

namespace {
float Quantised(float scale) {
    const float steps = std::round(scale / RenderScaleControl::kStep);
    return std::clamp(steps * RenderScaleControl::kStep, RenderScaleControl::kMin, RenderScaleControl::kMax);
}
}  // namespace

void RenderScaleControl::SetFixed(float scale) { fixed_ = scale > 0 ? std::clamp(scale, kMin, kMax) : 0; }

void RenderScaleControl::AddFrame(double seconds) {
    if (fixed_ > 0 || !(seconds > 0)) return;
    frames_[count_++] = seconds;
    if (count_ < kWindow) return;
    count_ = 0;
    std::array<double, kWindow> sorted = frames_;
    std::nth_element(sorted.begin(), sorted.begin() + kWindow / 2, sorted.end());
    const double median = sorted[kWindow / 2];
    if (median > kTargetSeconds * 1.15) {
        // Drawing cost goes with the pixels, the square of the scale.
        const float wanted = automatic_ * static_cast<float>(std::sqrt(kTargetSeconds / median));
        automatic_ = std::min(Quantised(wanted), Quantised(automatic_ - kStep));
    } else if (median < kTargetSeconds * 0.7 && automatic_ < kMax) {
        automatic_ = Quantised(automatic_ + kStep);
    }
}

}  // namespace engine
