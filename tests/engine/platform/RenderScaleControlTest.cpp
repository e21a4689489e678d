#include <gtest/gtest.h>

#include <cmath>
#include <functional>

#include "engine/platform/RenderScaleControl.h"

using engine::RenderScaleControl;

namespace {

constexpr double kTarget = RenderScaleControl::kTargetSeconds;

// Runs `frames` frames whose time the machine model gives for the scale in use; returns the share
// of them drawn at `scale`.
double Drive(RenderScaleControl& c, int frames, const std::function<double(float)>& cost, float scale) {
    int at = 0;
    for (int i = 0; i < frames; ++i) {
        if (c.scale() == scale) ++at;
        c.AddFrame(cost(c.scale()));
    }
    return static_cast<double>(at) / frames;
}

TEST(RenderScaleControl, ASetScaleIsKeptWhateverTheFramesTake) {
    struct Case {
        float set, used;
    };
    for (const Case k : {Case{1, 1}, Case{0.8f, 0.8f}, Case{0.1f, 0.5f}, Case{3, 1}}) {
        RenderScaleControl c;
        c.SetFixed(k.set);
        for (int i = 0; i < 200; ++i) c.AddFrame(0.05);
        EXPECT_FLOAT_EQ(c.scale(), k.used) << k.set;
    }
}

// Machines as the control meets them: what a frame costs at each scale.
struct Machine {
    const char* name;
    std::function<double(float)> cost;
    float settles;     // the scale it ends on
    double atLeast;    // share of a long run spent there, probes of other levels included
};

TEST(RenderScaleControl, UnsetItSettlesOnTheSharpestScaleThatPaysOnEachMachine) {
    const Machine machines[] = {
        {"time to spare", [](float) { return kTarget * 0.5; }, 1.0f, 0.99},
        // Drawing cost goes with the pixels: the first level within the target.
        {"pixels pay", [](float s) { return 0.010 * s * s; }, 0.75f, 0.95},
        {"only the smallest fits", [](float s) { return 0.024 * s * s; }, 0.5f, 0.95},
        // A software rasteriser: the stretch of a smaller view costs what it saves.
        {"stretch eats the saving", [](float s) { return s < 1 ? 0.0125 : 0.012; }, 1.0f, 0.9},
        // Over the target everywhere, but the smallest view still saves more than a tenth.
        {"only the smallest saves", [](float s) { return s < 0.6f ? 0.009 : s < 1 ? 0.0118 : 0.012; }, 0.5f, 0.9},
    };
    for (const Machine& m : machines) {
        RenderScaleControl c;
        Drive(c, 200, m.cost, 0);  // finding its way
        EXPECT_FLOAT_EQ(c.scale(), m.settles) << m.name;
        EXPECT_GE(Drive(c, 4000, m.cost, m.settles), m.atLeast) << m.name;
    }
}

// A loaded machine: each window of frames comes out a third slower or faster than the one
// before, at every scale alike. Full size and half size cost about the same here, so the control
// keeps to one of them between its probes instead of following the noise.
TEST(RenderScaleControl, ANoisyMachineDoesNotSendTheScaleBackAndForth) {
    RenderScaleControl c;
    int frame = 0;
    auto noisy = [&](float s) {
        const double base = s < 0.6f ? 0.0118 : s < 1 ? 0.014 : 0.012;
        const int window = frame++ / static_cast<int>(RenderScaleControl::kWindow);
        return base * (window % 3 == 0 ? 1.3 : window % 3 == 1 ? 0.8 : 1.0);
    };
    int changes = 0;
    float last = c.scale();
    for (int i = 0; i < 4000; ++i) {
        c.AddFrame(noisy(c.scale()));
        if (c.scale() != last) ++changes;
        last = c.scale();
    }
    // Probing the other levels each time their figures go stale takes a few changes; every
    // further one is a window drawn at a scale that was never better.
    EXPECT_LE(changes, 12);
}

TEST(RenderScaleControl, ItFollowsTheSceneWhenTheCostChanges) {
    RenderScaleControl c;
    Drive(c, 400, [](float) { return kTarget * 0.5; }, 0);
    EXPECT_FLOAT_EQ(c.scale(), 1);
    auto heavy = [](float s) { return 0.010 * s * s; };
    Drive(c, 100, heavy, 0);
    EXPECT_FLOAT_EQ(c.scale(), 0.75f) << "a heavier scene draws smaller";
    // Lighter again: full size is tried once its old figure is stale, and kept.
    Drive(c, static_cast<int>(RenderScaleControl::kWindow) * (RenderScaleControl::kStaleWindows + 5), [](float) { return kTarget * 0.5; }, 0);
    EXPECT_FLOAT_EQ(c.scale(), 1);

    const float before = c.scale();
    for (int i = 0; i < 100; ++i) c.AddFrame(i % 2 ? 0.0 : std::nan(""));  // say nothing
    EXPECT_FLOAT_EQ(c.scale(), before);
}

}  // namespace
