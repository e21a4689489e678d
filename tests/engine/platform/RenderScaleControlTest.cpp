#include <gtest/gtest.h>

#include <cmath>

#include "engine/platform/RenderScaleControl.h"

using engine::RenderScaleControl;

namespace {

void Frames(RenderScaleControl& c, int n, double seconds) {
    for (int i = 0; i < n; ++i) c.AddFrame(seconds);
}

TEST(RenderScaleControl, ASetScaleIsKeptWhateverTheFramesTake) {
    struct Case {
        float set, used;
    };
    for (const Case k : {Case{1, 1}, Case{0.8f, 0.8f}, Case{0.1f, 0.5f}, Case{3, 1}}) {
        RenderScaleControl c;
        c.SetFixed(k.set);
        Frames(c, 200, 0.05);
        EXPECT_FLOAT_EQ(c.scale(), k.used) << k.set;
    }
}

TEST(RenderScaleControl, UnsetItFollowsTheFrameTimeWithinItsBounds) {
    RenderScaleControl c;
    const float start = c.scale();
    Frames(c, 19, 0.030);
    EXPECT_FLOAT_EQ(c.scale(), start) << "judged over whole windows of frames";
    Frames(c, 1, 0.030);
    EXPECT_LT(c.scale(), start);
    Frames(c, 400, 0.030);
    EXPECT_FLOAT_EQ(c.scale(), RenderScaleControl::kMin) << "slow frames stop at the floor";

    Frames(c, 2000, 0.002);
    EXPECT_FLOAT_EQ(c.scale(), RenderScaleControl::kMax) << "time to spare climbs back to full size";
    Frames(c, 400, RenderScaleControl::kTargetSeconds);
    EXPECT_FLOAT_EQ(c.scale(), RenderScaleControl::kMax) << "on target it stays";

    // A scale that costs pixels: the frame time falls with its square; it settles on the target.
    RenderScaleControl s;
    for (int i = 0; i < 2000; ++i) s.AddFrame(0.016 * s.scale() * s.scale());
    const double settled = 0.016 * s.scale() * s.scale();
    EXPECT_LT(settled, RenderScaleControl::kTargetSeconds * 1.15);
    EXPECT_GT(settled, RenderScaleControl::kTargetSeconds * 0.6);
    EXPECT_NEAR(std::round(s.scale() / RenderScaleControl::kStep) * RenderScaleControl::kStep, s.scale(), 1e-6);

    Frames(s, 20, 0.0);  // a frame that took no time says nothing
    Frames(s, 20, std::nan(""));
    EXPECT_NEAR(0.016 * s.scale() * s.scale(), settled, 1e-9);
}

}  // namespace
