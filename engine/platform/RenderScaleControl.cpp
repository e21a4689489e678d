#include "engine/platform/RenderScaleControl.h"

#include <algorithm>

namespace engine {

namespace {
constexpr double kPays = 0.9;
}  // namespace

void RenderScaleControl::SetFixed(float scale) { fixed_ = scale > 0 ? std::clamp(scale, kMin, kMax) : 0; }

void RenderScaleControl::AddFrame(double seconds) {
    if (fixed_ > 0 || !(seconds > 0)) return;
    frames_[count_++] = seconds;
    if (count_ < kWindow) return;
    count_ = 0;
    std::array<double, kWindow> sorted = frames_;
    std::nth_element(sorted.begin(), sorted.begin() + kWindow / 2, sorted.end());
    Judge(sorted[kWindow / 2]);
}

void RenderScaleControl::Judge(double median) {
    for (Measured& m : seen_)
        if (m.age >= 0) ++m.age;
    // The level in use is judged on its recent windows, not one: a loaded machine moves a
    // single window's median by a third, which would send the scale back and forth.
    seen_[level_] = {Fresh(level_) ? (seen_[level_].median + median) * 0.5 : median, 0};
    if (median > kTargetSeconds) {
        // Too slow: try the smaller views not measured lately, sharpest first.
        for (std::size_t lower = level_ + 1; lower < kLevels.size(); ++lower)
            if (!Fresh(lower)) {
                level_ = lower;
                return;
            }
    } else if (level_ > 0 && !Fresh(level_ - 1)) {
        --level_;  // time to spare: a sharper view may fit too
        return;
    }
    level_ = Best();
}

std::size_t RenderScaleControl::Best() const {
    for (std::size_t i = 0; i < kLevels.size(); ++i)
        if (Fresh(i) && seen_[i].median <= kTargetSeconds) return i;
    std::size_t best = level_;  // measured just now, so fresh
    for (std::size_t i = 0; i < kLevels.size(); ++i)
        if (Fresh(i) && seen_[i].median < seen_[best].median) best = i;
    // A smaller view only where it saves a tenth over the sharpest one nearly as fast.
    for (std::size_t i = 0; i < best; ++i)
        if (Fresh(i) && seen_[best].median >= seen_[i].median * kPays) return i;
    return best;
}

}  // namespace engine
