#include <gtest/gtest.h>

#include "engine/platform/sdl_gl/GlFont.h"

using namespace engine;

namespace {
constexpr const char* kFont = "/usr/share/fonts/truetype/dejavu/DejaVuSans.ttf";

class GlFontTest : public testing::Test {
protected:
    void SetUp() override { ASSERT_TRUE(font.Bake(kFont, 32)); }
    GlFont font;
};
}  // namespace

TEST_F(GlFontTest, LaysOutRunsWithTheirColoursAndSprites) {
    Color gold{1, 0.8f, 0, 1};
    GlFont::Layout lay = font.LayOut({{"ab", -1, Color::White()}, {"", 3, gold}, {"c", -1, gold}}, 32);
    ASSERT_EQ(lay.quads.size(), 4u);
    EXPECT_EQ(lay.quads[0].color, Color::White());
    EXPECT_EQ(lay.quads[2].sprite, 3);
    EXPECT_EQ(lay.quads[3].color, gold);
    EXPECT_EQ(lay.quads[3].sprite, -1);
    for (std::size_t i = 1; i < lay.quads.size(); ++i) EXPECT_GT(lay.quads[i].x0, lay.quads[i - 1].x0);
    EXPECT_GE(lay.width, lay.quads.back().x1);
    EXPECT_EQ(lay.lines, 1);
}

TEST_F(GlFontTest, SpacesAdvanceNewlinesStackAndSizeScales) {
    GlFont::Layout one = font.LayOut("A A", 32, Color::White());
    EXPECT_EQ(one.quads.size(), 2u);  // a space has no quad
    GlFont::Layout two = font.LayOut("AA\nA", 32, Color::White());
    ASSERT_EQ(two.quads.size(), 3u);
    EXPECT_EQ(two.lines, 2);
    ASSERT_EQ(two.lineWidths.size(), 2u);  // per line, so centred lines centre on their own width
    EXPECT_GT(two.lineWidths[0], two.lineWidths[1]);
    EXPECT_EQ(two.quads[2].line, 1);
    EXPECT_NEAR(two.quads[2].x0, two.quads[0].x0, 1e-4);
    EXPECT_NEAR(two.quads[0].y0 - two.quads[2].y0, font.lineHeight(32), 1e-3);
    EXPECT_NEAR(two.height, 2 * font.lineHeight(32), 1e-3);
    GlFont::Layout big = font.LayOut("AA", 64, Color::White());
    EXPECT_NEAR(big.width, 2 * font.LayOut("AA", 32, Color::White()).width, 0.5f);
}

TEST_F(GlFontTest, UnknownAndBrokenCharactersDoNotVanishSilently) {
    GlFont::Layout lay = font.LayOut("\xE2\x82\xAC\xFF", 32, Color::White());  // euro sign, then a stray byte
    EXPECT_EQ(lay.quads.size(), 2u);  // the stray byte shows as '?'
    GlFont missing;
    EXPECT_FALSE(missing.Bake("/nonexistent/font.ttf", 32));
    EXPECT_TRUE(missing.LayOut("abc", 32, Color::White()).quads.empty());
}

// Glyphs of the game's eighteen dictionary languages and the onboarding's locales come from the
// fallback fonts, and complex scripts are shaped rather than drawn letter by letter.
TEST_F(GlFontTest, OtherScriptsComeFromTheFallbacksAndAreShaped) {
    const GlFont::Layout question = font.LayOut("?", 32, Color::White());
    ASSERT_EQ(question.quads.size(), 1u);
    for (const char* text : {"\xE4\xB8\xAD", "\xE3\x81\x82", "\xEA\xB0\x80", "\xD0\x96", "\xE1\xBA\xA1", "\xC5\x91"}) {
        const GlFont::Layout lay = font.LayOut(text, 32, Color::White());  // 中 あ 가 Ж ạ ő
        ASSERT_EQ(lay.quads.size(), 1u) << text;
        EXPECT_NE(lay.quads[0].u0, question.quads[0].u0) << text << " drew as '?'";
    }
    // Arabic joins and runs right to left: the first letter of the word is drawn rightmost.
    const GlFont::Layout word = font.LayOut("\xD8\xA8\xD8\xA7\xD8\xA8", 32, Color::White());  // باب
    ASSERT_EQ(word.quads.size(), 3u);
    const GlFont::Layout alone = font.LayOut("\xD8\xA8", 32, Color::White());  // ب on its own
    EXPECT_NE(word.quads.back().u0, alone.quads[0].u0);  // initial form, not the isolated one
    // Devanagari: क् + ष forms one conjunct, fewer glyphs than characters.
    const GlFont::Layout conjunct = font.LayOut("\xE0\xA4\x95\xE0\xA5\x8D\xE0\xA4\xB7", 32, Color::White());
    EXPECT_GE(conjunct.quads.size(), 1u);
    EXPECT_LT(conjunct.quads.size(), 3u);
}

TEST_F(GlFontTest, WrappingBreaksBetweenWordsOrIdeographsToFitTheWidth) {
    const float one = font.LayOut("pass close", 32, Color::White()).width;
    const GlFont::Layout wrapped = font.LayOut({{"pass close to cars", -1, Color::White()}}, 32, one + 1);
    EXPECT_EQ(wrapped.lines, 2);
    EXPECT_LE(wrapped.width, one + 1);
    EXPECT_EQ(wrapped.quads.size(), 15u);  // every letter still drawn, spaces as nothing
    // A word wider than the limit stands alone on its line rather than vanishing.
    EXPECT_EQ(font.LayOut({{"overtaking", -1, Color::White()}}, 32, 10).lines, 1);
    // Chinese has no spaces: it breaks between characters.
    const float glyph = font.LayOut("\xE4\xB8\xAD", 32, Color::White()).width;
    EXPECT_EQ(font.LayOut({{"\xE4\xB8\xAD\xE4\xB8\xAD\xE4\xB8\xAD\xE4\xB8\xAD", -1, Color::White()}}, 32, glyph * 2.5f).lines, 2);
}
