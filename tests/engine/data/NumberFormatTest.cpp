/*
 * Checks number formatting against tables of value, format and expected text: custom patterns,
 * standard letter formats, plain values and composite strings with placeholders. Most tables go
 * through one helper that compares them row by row. The last test needs no table: it compares the
 * in-place writers with the general formatter over fixed edge values and a repeatable
 * pseudo-random series.
 */
#include "engine/data/NumberFormat.h"

#include <gtest/gtest.h>

#include <climits>
#include <limits>
#include <vector>

#include "LogCapture.h"

using engine::FormatArg;
using engine::NumberFormat;

namespace {

struct Case {
    FormatArg value;
    const char* format;
    const char* expected;
};

void ExpectAll(const std::vector<Case>& cases) {
    // EXPECT rather than ASSERT, so one wrong row does not hide the rows after it; the format is
    // printed to tell them apart.
    for (const Case& c : cases) EXPECT_EQ(NumberFormat::ToString(c.value, c.format), c.expected) << "format " << c.format;
}

}  // namespace

TEST(NumberFormatTest, CustomPatterns) {
    // Halves round away from zero (2.5 gives 3, -2.5 gives -3), and a value that rounds to zero
    // loses its minus sign (-0.4 gives 0). A 0 in the pattern forces a digit while # shows one
    // only if needed, so 0.5 is ".5" under "#.##" and 0 under "#" is empty.
    ExpectAll({
        {0, "#,###0", "0"},
        {7, "#,###0", "7"},
        {1234, "#,###0", "1,234"},
        {1234567, "#,###0", "1,234,567"},
        {-1234, "#,###0", "-1,234"},
        {999.6f, "#,###0", "1,000"},
        {1234.5, "#,###0", "1,235"},
        {2.5, "#,###0", "3"},
        {-2.5, "#,###0", "-3"},
        {-0.4, "#,###0", "0"},
        {1234567890123LL, "#,###0", "1,234,567,890,123"},
        {5, "00", "05"},
        {123, "00", "123"},
        {4.5f, "00", "05"},
        {-3, "00", "-03"},
        {0, "00", "00"},
        {2.25, "0.0", "2.3"},
        {0.04, "0.0", "0.0"},
        {-0.04, "0.0", "0.0"},
        {12.34f, "0.0", "12.3"},
        {1234, "0.0", "1234.0"},
        {0.5, "#.##", ".5"},
        {1.0, "#.##", "1"},
        {3.14159, "#.##", "3.14"},
        {0, "#", ""},
        {12.5, ".00", "12.50"},
        {0.5, ".00", ".50"},
    });
}

TEST(NumberFormatTest, CustomScalingSectionsAndLiterals) {
    // Percent scales before rounding: 0.256 becomes 25.6, then 26%. Each comma at the end of the
    // whole part divides by 1000, so two turn 1234567890 into 1234.56789, shown as 1,235. A second
    // section receives the negative value without its sign, and digits fill the places from the
    // right across a literal, giving 12-34.
    ExpectAll({
        {0.256, "0%", "26%"},
        {0.1234, "0.0%", "12.3%"},
        {1234567890, "#,##0,,", "1,235"},
        {1500, "0,.0", "1.5"},
        {-5, "0;(0)", "(5)"},
        {5, "0;(0)", "5"},
        {0, "0;(0);zero", "zero"},
        {12, "0' km'", "12 km"},
        {3, "\"x\"0", "x3"},
        {4, "\\#0", "#4"},
        {1234, "00-00", "12-34"},
    });
}

TEST(NumberFormatTest, StandardFormats) {
    // 2.675 and 1.005 are stored slightly below those decimals, yet 2.68 and 1.01 are expected:
    // rounding must follow the short decimal text, not the exact binary value. The largest
    // unsigned long long must not pass through a double, which would turn its final 615 into 616.
    ExpectAll({
        {2.25, "F1", "2.3"},
        {0.45f, "F1", "0.5"},
        {0.05f, "F1", "0.1"},
        {9.95, "F1", "10.0"},
        {-0.04, "F1", "0.0"},
        {3, "F1", "3.0"},
        {1e6, "F1", "1000000.0"},
        {1.25, "f1", "1.3"},
        {2.675, "F2", "2.68"},
        {1.005, "F2", "1.01"},
        {0.0, "F2", "0.00"},
        {-1.5, "F2", "-1.50"},
        {12.3456f, "F2", "12.35"},
        {1.0, "F", "1.00"},
        {2.5, "F0", "3"},
        {-2.5, "F0", "-3"},
        {0.4, "F0", "0"},
        {1234567.8, "N0", "1,234,568"},
        {1234.5, "N2", "1,234.50"},
        {-1234567, "N", "-1,234,567.00"},
        {999, "N0", "999"},
        {std::numeric_limits<unsigned long long>::max(), "N0", "18,446,744,073,709,551,615"},
        {5, "D2", "05"},
        {-5, "D2", "-05"},
        {123, "D2", "123"},
        {7, "D", "7"},
        {42L, "D5", "00042"},
        {3.14159, "G3", "3.14"},
        {1234.0, "G2", "1.2E+03"},
    });
}

TEST(NumberFormatTest, PlainValuesAndFallbacks) {
    const float inf = std::numeric_limits<float>::infinity();
    // A float prints by its own shortest text, so 0.1f is 0.1 and not the longer digits it has as
    // a double. LLONG_MIN has no positive counterpart in its type, so negating it before printing
    // would overflow.
    ExpectAll({
        {0.1f, "", "0.1"},
        {1.5, "", "1.5"},
        {42, "", "42"},
        {LLONG_MIN, "", "-9223372036854775808"},
        {0.0001, "", "0.0001"},
        {1e-7f, "", "1E-07"},
        {1e20, "", "1E+20"},
        {123456789.0, "", "123456789"},
        {-0.0, "", "0"},
        {2.5, "G", "2.5"},
        {true, "", "True"},
        {std::numeric_limits<double>::quiet_NaN(), "F2", "NaN"},
        {inf, "#,###0", "Infinity"},
        {-inf, "", "-Infinity"},
        // A format that cannot apply gives the plain value.
        {5, "Q", "5"},
        {1.5, "X2", "1.5"},
        {5.0f, "D2", "5"},
        {"abc", "F2", "abc"},
    });
}

TEST(NumberFormatTest, CompositeFormats) {
    struct CompositeCase {
        const char* format;
        std::vector<FormatArg> args;
        const char* expected;
    };
    // The number after the comma is a minimum width: positive pads on the left, negative on the
    // right. The format applies first, so 2.25 under "{0,6:F1}" becomes "2.3" and then gets three
    // spaces. Doubled braces stand for one literal brace.
    const CompositeCase cases[] = {
        {"{0}", {5}, "5"},
        {"{0:#,###0} pts", {12345}, "12,345 pts"},
        {"{0} of {1}", {3, 10}, "3 of 10"},
        {"{{0}} {0}", {1}, "{0} 1"},
        {"{1:F2} km / {0}", {"Ann", 1.005}, "1.01 km / Ann"},
        {"{0:00}:{1:00}", {4, 7}, "04:07"},
        {"{0,5}|", {42}, "   42|"},
        {"{0,-5}|", {42}, "42   |"},
        {"{0,6:F1}", {2.25}, "   2.3"},
        {"{0}{0}", {"ab"}, "abab"},
        {"no placeholders", {}, "no placeholders"},
    };
    for (const auto& c : cases) EXPECT_EQ(NumberFormat::Composite(c.format, c.args), c.expected) << c.format;
    EXPECT_EQ(engine::Format("{0:F1} km/h in {1:00}s by {2}", 12.25f, 9L, std::string("Zed")), "12.3 km/h in 09s by Zed");
}

TEST(NumberFormatTest, BadPlaceholdersAreCopiedAndLogged) {
    LogCapture log;
    for (const char* format : {"{2}", "{0", "{x}", "{}", "{0,a}", "{-1}"}) {
        // Drops the lines of the previous format, so that the count below is for this one alone.
        log.Clear();
        EXPECT_EQ(engine::Format(format, 1), format);
        EXPECT_EQ(log.Count(LogCapture::Level::Warning), 1) << format;
    }
    // A lone closing brace is plain text and does not stop the placeholder after it from being
    // filled.
    EXPECT_EQ(engine::Format("a}b {0}", 1), "a}b 1");
}

// The in-place forms give what the formats give, over figures a HUD shows and the edges of
// rounding (exact halves, carries into a new digit, tiny and negative values).
TEST(NumberFormatTest, InPlaceFormsWriteTheSameTexts) {
    // 99.95f at one decimal has to carry through every digit to 100.0, and 3.4e20f is beyond what
    // a 64-bit integer can hold.
    std::vector<float> values = {0.0f, -0.0f, 0.005f, 0.015f, 0.125f, 2.675f, 9.995f, 99.95f, -0.004f, -1.005f,
                                 0.05f, 1e-7f, 123456.789f, 3.4e20f, -99.99f, 0.5f, 1.5f, 2.5f};
    // A fixed seed with unsigned arithmetic, which wraps modulo 2^32, gives the same series on
    // each run, so a failure can be repeated.
    std::uint32_t state = 12345;
    for (int i = 0; i < 4000; ++i) {
        state = state * 1664525u + 1013904223u;
        const float scale = i % 3 == 0 ? 0.01f : i % 3 == 1 ? 10.0f : 10000.0f;
        // The remainder runs from 0 to 2000000, which maps to -1 to 1 before scaling; the values
        // thus spread over ±0.01, ±10 and ±10000 in turn.
        values.push_back((static_cast<float>(state % 2000001u) / 1000000.0f - 1.0f) * scale);
    }
    // Shared by all the calls below, so text left over from an earlier, longer value would show up
    // as a mismatch.
    std::string out;
    for (float v : values)
        for (int decimals : {0, 1, 2, 3}) {
            engine::NumberFormat::FixedInto(out, v, decimals);
            ASSERT_EQ(out, engine::NumberFormat::ToString(v, "F" + std::to_string(decimals))) << v << " F" << decimals;
        }
    // 999 and 1000 lie on either side of the first separator; the last two are the limits of a
    // 32-bit int.
    for (long long v : {0ll, 7ll, -7ll, 999ll, 1000ll, -1000ll, 123456ll, 1234567ll, 2147483647ll, -2147483648ll}) {
        engine::NumberFormat::GroupedInto(out, v);
        ASSERT_EQ(out, engine::Format("{0:#,###0}", v)) << v;
    }
    for (int i = 0; i < 2000; ++i) {
        state = state * 1664525u + 1013904223u;
        // Covers -10000000 to 9999999, so both signs and up to two separators occur.
        const int v = static_cast<int>(state % 20000000u) - 10000000;
        engine::NumberFormat::GroupedInto(out, v);
        ASSERT_EQ(out, engine::Format("{0:#,###0}", v)) << v;
    }
}
