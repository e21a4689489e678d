#include <gtest/gtest.h>

#include <algorithm>

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"

using namespace engine;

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

// Every letter (and sprite) as wide as half the font size.
class TextFit : public ::testing::Test {
protected:
    void SetUp() override {
        Text::SetMeasure([](const std::vector<Text::Run>& runs, float size) {
            float widest = 0, line = 0;
            for (const Text::Run& r : runs) {
                if (r.sprite >= 0) line += size * 0.5f;
                for (char c : r.text) {
                    if (c == '\n') widest = std::max(widest, line), line = 0;
                    else if ((c & 0xC0) != 0x80) line += size * 0.5f;  // a letter, not the rest of one
                }
            }
            return std::max(widest, line);
        });
        auto* canvas = GameObject::Create("Canvas");
        canvas->AddComponent<RectTransform>();
        canvas->AddComponent<Canvas>();
        auto* g = GameObject::Create("Label", canvas->transform());
        rt = g->AddComponent<RectTransform>();
        text = g->AddComponent<Text>();
        text->fontSize = 20;  // 10 units a letter
    }
    void TearDown() override { Text::SetMeasure(nullptr); }
    std::string Drawn() const {
        std::string s;
        for (const Text::Run& r : text->DrawnRuns()) s += r.sprite >= 0 ? "@" : r.text;
        return s;
    }
    Engine eng;
    RectTransform* rt = nullptr;
    Text* text = nullptr;
};

TEST_F(TextFit, WrapBreaksAtTheLastSpaceThatFitsAndKeepsColours) {
    struct Case {
        const char* markup;
        float width;
        const char* drawn;
    } cases[] = {
        {"one two three", 130, "one two three"},  // exactly as wide as the box
        {"one two three", 120, "one two\nthree"},
        {"one two three", 40, "one\ntwo\nthree"},
        {"longwordhere ok", 60, "longwordhere\nok"},  // a word wider than the box keeps its line
        {"ab\ncd ef", 50, "ab\ncd ef"},
        {"get <color=#FFD700>5 <sprite=0></color> now", 60, "get 5\n@ now"},
        {"在时间耗尽前到达终点", 50, "在时间耗尽\n前到达终点"},  // ideographs break anywhere
        {"Go 出发出发", 50, "Go 出发\n出发"},
    };
    text->wordWrap = true;
    for (const Case& c : cases) {
        text->text = c.markup;
        rt->sizeDelta = {c.width, 400};
        EXPECT_EQ(Drawn(), c.drawn) << c.markup;
        EXPECT_FLOAT_EQ(text->drawnFontSize(), 20) << c.markup;
    }
    text->text = "get <color=#FFD700>gold coins</color>";
    rt->sizeDelta = {60, 400};
    std::vector<Text::Run> runs = text->DrawnRuns();
    ASSERT_EQ(runs.size(), 2u);
    EXPECT_EQ(runs[1].text, "gold\ncoins");
    EXPECT_EQ(runs[1].color, text->Runs()[1].color);
    EXPECT_FALSE(runs[1].color == text->color);
}

TEST_F(TextFit, AutoSizingShrinksUntilTheTextFitsButNotBelowTheMinimum) {
    text->enableAutoSizing = true;
    text->fontSizeMin = 4;
    text->text = "twelve chars";  // 120 units at 20
    rt->sizeDelta = {200, 40};
    EXPECT_FLOAT_EQ(text->drawnFontSize(), 20);
    rt->sizeDelta = {60, 40};
    const float fitted = text->drawnFontSize();
    EXPECT_LE(fitted * 0.5f * 12, 60.5f);
    EXPECT_GT(fitted, 60.0f / 12 / 0.5f * 0.9f);  // no smaller than it needs to be
    text->fontSizeMin = 14;
    EXPECT_FLOAT_EQ(text->drawnFontSize(), 14);
    // With wrapping, it shrinks only until the lines fit the height too.
    text->fontSizeMin = 4;
    text->wordWrap = true;
    text->text = "one two three four";
    rt->sizeDelta = {80, 50};
    const float size = text->drawnFontSize();
    int lines = 1;
    for (const Text::Run& r : text->DrawnRuns()) lines += static_cast<int>(std::count(r.text.begin(), r.text.end(), '\n'));
    EXPECT_LE(lines * Text::kLineHeight * size, 50.5f);
    EXPECT_LE(Text::MeasureWidth(text->DrawnRuns(), size), 80.5f);
    EXPECT_GT(size, 12);
}

}  // namespace
