#include <gtest/gtest.h>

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
