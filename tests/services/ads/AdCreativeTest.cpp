#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>

#include "services/ads/AdCreative.h"

namespace services {
namespace {

float Luminance(engine::Color c) {
    const auto linear = [](float v) { return v <= 0.04045f ? v / 12.92f : std::pow((v + 0.055f) / 1.055f, 2.4f); };
    return 0.2126f * linear(c.r) + 0.7152f * linear(c.g) + 0.0722f * linear(c.b);
}

// Every product's action caption reads on its button, light buttons included (white on the
// bakery's pale button was barely there).
TEST(AdCreative, EveryActionCaptionContrastsWithItsButton) {
    for (int i = 0; i < AdCreative::ProductCount(); ++i) {
        const AdCreative c = AdCreative::For(i);
        const float a = Luminance(c.primary), b = Luminance(c.ActionInk());
        const float ratio = (std::max(a, b) + 0.05f) / (std::min(a, b) + 0.05f);
        EXPECT_GE(ratio, 3.0f) << c.headline;
    }
}

}  // namespace
}  // namespace services
