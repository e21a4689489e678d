#pragma once
#include <array>
#include <cstddef>

namespace engine {

// The share of the window's width and height the 3D view is drawn at (the UI is always drawn at
// full size). A fixed setting is used as it is; unset (0), the scale follows the measured frame
// time: down while frames take longer than the target, back up while there is time to spare,
// in steps of 0.05 between 0.5 and 1.
class RenderScaleControl {
public:
    static constexpr float kMin = 0.5f, kMax = 1.0f, kStep = 0.05f;
    static constexpr double kTargetSeconds = 0.0065;  // leaves room under 8 ms for a bad frame

    // 0 (or less) for automatic; otherwise clamped to kMin … kMax.
    void SetFixed(float scale);
    float scale() const { return fixed_ > 0 ? fixed_ : automatic_; }
    // One frame's measured time (the window's work, not a vsync wait).
    void AddFrame(double seconds);

private:
    static constexpr std::size_t kWindow = 20;  // frames judged together
    float fixed_ = 0;
    float automatic_ = 0.75f;  // a software rasteriser's usual fit; the first windows correct it
    std::array<double, kWindow> frames_{};
    std::size_t count_ = 0;
};

}  // namespace engine
