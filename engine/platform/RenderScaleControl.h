#pragma once
#include <array>
#include <cstddef>

namespace engine {

// The share of the window's width and height the 3D view is drawn at (the UI is always drawn at
// full size). A fixed setting is used as it is; unset (0), the scale is one of kLevels, chosen
// from what each level was measured to cost: a smaller view is drawn and then stretched over
// the window, and where the stretch costs what the smaller view saves (a software rasteriser),
// the smaller view does not pay and is left. The sharpest level within the target wins; when
// none is within it, the fastest measured. A level's figure is measured again once it is old.
class RenderScaleControl {
public:
    static constexpr float kMin = 0.5f, kMax = 1.0f;
    static constexpr std::array<float, 3> kLevels{1.0f, 0.75f, 0.5f};
    static constexpr double kTargetSeconds = 0.0065;  // leaves room under 8 ms for a bad frame
    static constexpr std::size_t kWindow = 20;        // frames judged together
    static constexpr int kStaleWindows = 60;          // about 20 s at 60 frames a second

    // 0 (or less) for automatic; otherwise clamped to kMin … kMax.
    void SetFixed(float scale);
    float scale() const { return fixed_ > 0 ? fixed_ : kLevels[level_]; }
    // One frame's measured time (the window's work, stretch included, not a vsync wait).
    void AddFrame(double seconds);

private:
    struct Measured {
        double median = 0;
        int age = -1;  // windows since measured; -1: never
    };
    bool Fresh(std::size_t level) const { return seen_[level].age >= 0 && seen_[level].age <= kStaleWindows; }
    // Among the levels measured lately: the sharpest within the target, else the fastest, where
    // a smaller view must save a tenth over a sharper one to be preferred.
    std::size_t Best() const;
    void Judge(double median);

    float fixed_ = 0;
    std::size_t level_ = 0;
    std::array<Measured, kLevels.size()> seen_{};
    std::array<double, kWindow> frames_{};
    std::size_t count_ = 0;
};

}  // namespace engine
