/*
 * Checks the conversion of colours to and from HTML text, and that shading leaves alpha alone.
 * Parsing is compared with exact byte values, writing with exact hex strings, and a round trip
 * joins the two.
 */
#include "engine/data/ColorUtility.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>

using engine::Color;
using engine::ColorUtility;

namespace {

// Dividing by 255 gives the float expected for a byte, so the parsed colours can be compared with
// plain equality. Alpha defaults to opaque, as for text that gives none.
Color Bytes(int r, int g, int b, int a = 255) { return {r / 255.0f, g / 255.0f, b / 255.0f, a / 255.0f}; }

}  // namespace

TEST(ColorUtilityTest, ParsesHexFormsAndNames) {
    struct Case {
        const char* text;
        Color expected;
    };
    // Short forms double each digit: #1a2 becomes 11, AA, 22, and the fourth digit of #F008
    // becomes alpha 88. Names ignore case, and green is the half-bright 128 while lime is the full
    // 255.
    const Case cases[] = {
        {"#FF0000", Bytes(255, 0, 0)},        {"#ff8000", Bytes(255, 128, 0)},
        {"#f00", Bytes(255, 0, 0)},           {"#1a2", Bytes(0x11, 0xAA, 0x22)},
        {"#F008", Bytes(255, 0, 0, 0x88)},    {"#12345678", Bytes(0x12, 0x34, 0x56, 0x78)},
        {"#00000000", Bytes(0, 0, 0, 0)},     {"#aBcDeF", Bytes(0xAB, 0xCD, 0xEF)},
        {"red", Bytes(255, 0, 0)},            {"Red", Bytes(255, 0, 0)},
        {"darkblue", Bytes(0, 0, 160)},       {"lightblue", Bytes(173, 216, 230)},
        {"grey", Bytes(128, 128, 128)},       {"gray", Bytes(128, 128, 128)},
        {"orange", Bytes(255, 165, 0)},       {"brown", Bytes(165, 42, 42)},
        {"magenta", Bytes(255, 0, 255)},      {"aqua", Bytes(0, 255, 255)},
        {"lime", Bytes(0, 255, 0)},           {"green", Bytes(0, 128, 0)},
    };
    for (const Case& c : cases) {
        // Starts with values no case expects, so a channel the parser leaves unset, alpha
        // included, shows up.
        Color out{0.3f, 0.3f, 0.3f, 0.3f};
        ASSERT_TRUE(ColorUtility::TryParseHtmlString(c.text, out)) << c.text;
        EXPECT_EQ(out, c.expected) << c.text;
    }
}

TEST(ColorUtilityTest, RejectsBadTextAndLeavesColourAlone) {
    const Color before{0.1f, 0.2f, 0.3f, 0.4f};
    // Covers a bad digit, a missing hash, digit counts other than 3, 4, 6 or 8, an inner space and
    // an unknown name.
    for (const char* text : {"#GG0000", "FF0000", "#12345", "#1234567", "#", "", "#FF00001", "reddish",
                             "# FF0000", "#FF000"}) {
        Color out = before;
        EXPECT_FALSE(ColorUtility::TryParseHtmlString(text, out)) << text;
        EXPECT_EQ(out, before) << text;
    }
}

TEST(ColorUtilityTest, WritesUppercaseClampedRoundedHex) {
    struct Case {
        Color color;
        const char* rgb;
        const char* rgba;
    };
    const float nan = std::numeric_limits<float>::quiet_NaN();
    // Channels are clamped, scaled by 255 and rounded: 0.5 gives 127.5 and so 80, 0.25 gives 63.75
    // and so 40. A value of 2 becomes FF, -1 becomes 00, and NaN is written as 00.
    const Case cases[] = {
        {{1, 0, 0, 1}, "FF0000", "FF0000FF"},
        {{0.5f, 0.25f, 0.75f, 0}, "8040BF", "8040BF00"},
        {{2, -1, 1.5f, -3}, "FF00FF", "FF00FF00"},
        {{10.4f / 255, 10.6f / 255, 0.4f / 255, nan}, "0A0B00", "0A0B0000"},
        {{171 / 255.0f, 205 / 255.0f, 239 / 255.0f, 18 / 255.0f}, "ABCDEF", "ABCDEF12"},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(ColorUtility::ToHtmlStringRGB(c.color), c.rgb);
        EXPECT_EQ(ColorUtility::ToHtmlStringRGBA(c.color), c.rgba);
    }
}

TEST(ColorUtilityTest, HexRoundTrips) {
    for (const char* hex : {"00000000", "FFFFFFFF", "01FE7F80", "C0FFEE42"}) {
        Color c;
        ASSERT_TRUE(ColorUtility::TryParseHtmlString(std::string("#") + hex, c));
        EXPECT_EQ(ColorUtility::ToHtmlStringRGBA(c), hex);
    }
}

TEST(Color, ShadingChangesLightButNotOpacity) {
    constexpr engine::Color c{0.4f, 0.2f, 0.1f, 0.5f};
    static_assert(c.Shaded(2) == engine::Color{0.8f, 0.4f, 0.2f, 0.5f});
    // Scaling by 2 takes alpha from 0.5 to 1, where Shaded keeps it at 0.5.
    EXPECT_EQ((c * 2).a, 1.0f);  // unlike scaling the whole colour
}
