/*
 * Checks how label text is parsed, measured and sized. Markup is split into runs of one colour or
 * one sprite, the runs are measured against a maximum width, and auto sizing uses that measure to
 * find a font size that fits the label's rectangle. The markup and layout tests use the built-in
 * estimate. The fitting tests install a fake measure through a static hook, so it must be removed
 * again after each of them.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"

using namespace engine;

// Colours nest: closing green returns to red, and closing red returns to the label's own colour. A
// tag sets the colour but keeps the label's alpha of 0.5. A sprite is a run with empty text, so
// the plain text skips it, and the unknown <b> stays as ordinary letters.
TEST(TextMarkup, RunsSplitByColourAndSprites) {
    Text t;
    t.color = {1, 1, 1, 0.5f};
    t.text = "+<color=#FF0000>50 <sprite=3><color=#00FF00>x</color>!</color> <b>ok";
    const Color red{1, 0, 0, 0.5f};
    const Color green{0, 1, 0, 0.5f};
    std::vector<Text::Run> expected{
        {"+", -1, t.color}, {"50 ", -1, red}, {"", 3, red}, {"x", -1, green}, {"!", -1, red}, {" <b>ok", -1, t.color},
    };
    EXPECT_EQ(t.Runs(), expected);
    EXPECT_EQ(t.PlainText(), "+50 x! <b>ok");
}

// In the first case the bad opening tag stays as text and opens nothing, so its </color> has
// nothing to close and is dropped like any stray one.
TEST(TextMarkup, MalformedTagsStayAsWrittenAndStrayClosesAreDropped) {
    struct Case {
        const char* text;
        const char* plain;
    } cases[] = {
        {"<color=nope>a</color>", "<color=nope>a"},
        {"<sprite=x>y", "<sprite=x>y"},
        {"<sprite=-1>", "<sprite=-1>"},
        {"a < b", "a < b"},
        {"<color=#FFF", "<color=#FFF"},
        {"</color>stray", "stray"},
    };
    Text t;
    for (const auto& c : cases) {
        t.text = c.text;
        EXPECT_EQ(t.PlainText(), c.plain) << c.text;
        for (const auto& run : t.Runs()) EXPECT_EQ(run.color, t.color) << c.text;
    }
}

// The letters are a, b, é, the sprite and c. The two bytes of é count once and are never split.
// Colour tags cost nothing and are taken along with the letter before them, so prefix 1 already
// holds the opening tag and prefix 3 the closing one. A count past the end gives the whole string.
TEST(TextMarkup, VisiblePrefixKeepsTagsWholeAndCountsLetters) {
    const std::string s = "a<color=red>bé</color><sprite=1>c";
    EXPECT_EQ(Text::VisibleLength(s), 5);
    struct Case {
        int letters;
        const char* prefix;
    } cases[] = {
        {0, ""},
        {1, "a<color=red>"},
        {2, "a<color=red>b"},
        {3, "a<color=red>bé</color>"},
        {4, "a<color=red>bé</color><sprite=1>"},
        {5, "a<color=red>bé</color><sprite=1>c"},
        {9, "a<color=red>bé</color><sprite=1>c"},
    };
    for (const auto& c : cases) EXPECT_EQ(Text::VisiblePrefix(s, c.letters), c.prefix) << c.letters;
}

namespace {

TEST(TextLayout, TheEstimateWrapsBetweenWordsOrIdeographsAndKeepsWordsWhole) {
    // Without a backend font every letter is 0.6 em: 12 units at size 20.
    struct Case {
        const char* text;
        // Zero means no limit, so lines then break at newlines alone.
        float maxWidth;
        int lines;
        // Width of the widest line, without the space at a break: "one two" is 7 letters or 84
        // units. The ten ideographs make two lines of five, 60 units each.
        float width;
    } cases[] = {
        {"one two three", 0, 1, 156},             // no limit: one line
        {"one two three", 156, 1, 156},           // exactly as wide
        {"one two three", 100, 2, 84},            // "one two" / "three"
        {"one two three", 40, 3, 60},             // a word each
        {"longwordhere ok", 60, 2, 144},          // a word wider than the limit keeps its line
        {"ab\ncd ef", 100, 2, 60},
        {"在时间耗尽前到达终点", 60, 2, 60},         // ideographs break anywhere
    };
    for (const Case& c : cases) {
        Text t;
        t.text = c.text;
        const Text::Extent e = Text::MeasureRuns(t.Runs(), 20, c.maxWidth);
        EXPECT_EQ(e.lines, c.lines) << c.text << " in " << c.maxWidth;
        EXPECT_FLOAT_EQ(e.width, c.width) << c.text << " in " << c.maxWidth;
    }
}

// A label on a canvas of one unit a pixel; the backend's measure stands in as a fake that puts
// half an em a letter and wraps by the letter count.
class TextFit : public ::testing::Test {
protected:
    void SetUp() override {
        Text::SetMeasure([](const std::vector<Text::Run>& runs, float size, float maxWidth) {
            float letters = 0;
            // UTF-8 continuation bytes have the form 10xxxxxx and are skipped, so a letter of
            // several bytes counts once.
            for (const Text::Run& r : runs)
                for (char c : r.text) letters += (c & 0xC0) != 0x80;
            const float width = letters * size * 0.5f;
            const int lines = maxWidth > 0 ? std::max(1, static_cast<int>(std::ceil(width / maxWidth))) : 1;
            return Text::Extent{maxWidth > 0 ? std::min(width, maxWidth) : width, lines};
        });
        auto* canvas = GameObject::Create("Canvas");
        canvas->AddComponent<RectTransform>();
        canvas->AddComponent<Canvas>();
        auto* g = GameObject::Create("Label", canvas->transform());
        rt = g->AddComponent<RectTransform>();
        text = g->AddComponent<Text>();
        text->fontSize = 20;  // 10 units a letter
    }
    // The hook is static. Left in place, the fake would also answer the tests that expect the
    // built-in estimate.
    void TearDown() override { Text::SetMeasure(nullptr); }
    Engine eng;
    RectTransform* rt = nullptr;
    Text* text = nullptr;
};

TEST_F(TextFit, AutoSizingShrinksUntilTheTextFitsButNotBelowTheMinimum) {
    text->text = "twelve chars";  // 120 units at 20
    rt->sizeDelta = {60, 40};
    EXPECT_FLOAT_EQ(text->drawnFontSize(), 20) << "only a label that sizes itself shrinks";
    text->enableAutoSizing = true;
    text->fontSizeMin = 4;
    rt->sizeDelta = {200, 40};
    EXPECT_FLOAT_EQ(text->drawnFontSize(), 20);
    rt->sizeDelta = {60, 40};
    const float fitted = text->drawnFontSize();
    // The exact fit is size 10, where 12 letters of half an em are 60 wide. The search may stop
    // half a unit too wide or up to 8 % too small.
    EXPECT_LE(fitted * 0.5f * 12, 60.5f);
    EXPECT_GT(fitted, 10 * 0.92f) << "no smaller than it needs to be";
    // At 14 the text is 84 wide in a box of 60. The minimum wins over the fit.
    text->fontSizeMin = 14;
    EXPECT_FLOAT_EQ(text->drawnFontSize(), 14);
}

TEST_F(TextFit, AWrappingLabelShrinksUntilItsLinesFitTheHeight) {
    text->enableAutoSizing = true;
    text->fontSizeMin = 4;
    text->wordWrap = true;
    text->text = "one two three four";  // 180 units at 20: three lines of 80
    rt->sizeDelta = {80, 100};
    EXPECT_FLOAT_EQ(text->drawnFontSize(), 20) << "3 lines of 23.4 fit in 100";
    // At 20 three lines need about 70 units of height. Shrinking also changes the wrapping: at
    // 17.7 the text is about 159 wide and takes two lines, about 41 high. The check therefore
    // measures again at the fitted size.
    rt->sizeDelta = {80, 50};
    const float size = text->drawnFontSize();
    const Text::Extent e = Text::MeasureRuns(text->Runs(), size, 80);
    EXPECT_LE(static_cast<float>(e.lines) * Text::kLineHeight * size, 50.5f);
    EXPECT_GT(size, 12);
}

}  // namespace
