/*
 * Checks text on its way from bytes to placed glyphs: decoding UTF-8, preparing Arabic, choosing
 * fonts, breaking lines and fitting a box. Some tests call one stage directly with literal input;
 * GlyphsOf runs the whole layout for those that need glyph ids or their order. Positions in the
 * results count characters of the decoded text, not bytes.
 */
#include "engine/text/arabic.h"
#include "engine/text/line_breaks.h"
#include "engine/text/text_layout.h"
#include "engine/text/utf8.h"
#include "support/world_test.h"

namespace bw {
namespace {

using TextTest = WorldTest;

std::vector<ShapedGlyph> GlyphsOf(const std::string& text) {
    return LayOutText({text})->lines.at(0).glyphs;
}

TEST_F(TextTest, Utf8IsCountedAndCutByCharacters) {
    const std::string text = "aş兵😀";
    EXPECT_EQ(Utf8::Length(text), 4);
    EXPECT_EQ(Utf8::First(text, 3), "aş兵");
    // The text has 4 characters in 10 bytes, so a cut at 9 bytes would lose the last one.
    EXPECT_EQ(Utf8::First(text, 9), text);
    EXPECT_EQ(Utf8::Encode(Utf8::Decode(text)), text);
}

TEST_F(TextTest, BrokenUtf8BecomesReplacementMarksAndSparesWhatFollows) {
    // A cut-off or forbidden sequence yields one mark for each of its bytes, and a z beside it
    // survives.
    const std::pair<std::string, std::u32string> cases[] = {
        {"\x80z", U"\uFFFDz"},
        {"\xE5\x85z", U"\uFFFD\uFFFDz"},
        {"z\xE5", U"z\uFFFD"},
        {"\xC0\xAF", U"\uFFFD\uFFFD"},            // Overlong.
        {"\xED\xA0\x80", U"\uFFFD\uFFFD\uFFFD"},  // A surrogate.
    };
    for (const auto& [bytes, characters] : cases) EXPECT_EQ(Utf8::Decode(bytes), characters);
    EXPECT_EQ(GlyphsOf("\xFF").at(0).id, GlyphsOf("\uFFFD").at(0).id);
    // Index 0 is a font's own missing-glyph box, so the mark must be a real glyph.
    EXPECT_NE(GlyphsOf("\xFF").at(0).id.index, 0u);
}

TEST_F(TextTest, ArabicIsPreparedInReadingOrderAndOnlyOnce) {
    const std::string text = "مُهِمَّة 12";
    EXPECT_EQ(PrepareArabic(text), "مُهِمَّة ١٢");
    EXPECT_EQ(PrepareArabic(text, Diacritics::Drop, Digits::Western), "مهمة 12");
    EXPECT_EQ(PrepareArabic(PrepareArabic(text)), PrepareArabic(text));
    // Digits attached to a Latin letter stay Western, while the 3 standing alone changes.
    EXPECT_EQ(PrepareArabic("اضغط F12 أو 3"), "اضغط F12 أو ٣");
}

TEST_F(TextTest, ArabicIsJoinedAndRunsLeftwardWhileItsNumbersDoNot) {
    const std::vector<ShapedGlyph> glyphs = GlyphsOf(PrepareArabic("ببب 12"));
    std::vector<int> order;
    for (const ShapedGlyph& glyph : glyphs) order.push_back(glyph.character);
    // Characters 0 to 2 are letters, 3 is the space, 4 and 5 are digits. From the left, the number
    // comes first in its own order, then the word backwards, its one letter in final, middle and
    // initial shape.
    ASSERT_EQ(order, (std::vector{4, 5, 3, 2, 1, 0}));
    EXPECT_NE(glyphs[3].id, glyphs[4].id);
    EXPECT_NE(glyphs[4].id, glyphs[5].id);

    const auto wrapped = LayOutText({.text = "ببب ببب", .size = 20, .width = 50});
    ASSERT_EQ(wrapped->lines.size(), 2u);
    // The word that is read first belongs on the first line, with its first letter at the right
    // end.
    EXPECT_EQ(wrapped->lines[0].glyphs.back().character, 0);
}

TEST_F(TextTest, EveryTypefaceHasEveryScript) {
    for (const Typeface typeface : {Typeface::Plain, Typeface::Bold, Typeface::Stencil}) {
        for (const char32_t character : std::u32string(U"aßğİЖ战あカب٣"))
            EXPECT_TRUE(HasGlyph(character, typeface));
        EXPECT_FALSE(HasGlyph(0x10FFFD, typeface));
    }
    const std::vector<ShapedGlyph> mixed = GlyphsOf("a战");
    EXPECT_NE(mixed.at(0).id.font, mixed.at(1).id.font);
}

TEST_F(TextTest, AMissingFontIsOneWarningAndTheNextStandsIn) {
    // Plain falls through to its second choice; Bold has none left and shapes nothing. Both lists
    // name the absent family, yet one warning is due in all.
    FontLibrary fonts(
        {{{{"No Such Family", "Regular"}, {"DejaVu Sans", "Book"}}, {{"No Such Family", "Bold"}}, {}}});
    EXPECT_EQ(fonts.Shape(U"abc", Typeface::Plain, false).size(), 3u);
    EXPECT_TRUE(fonts.Shape(U"abc", Typeface::Bold, false).empty());
    EXPECT_EQ(TakeWarnings().size(), 1u);
}

TEST_F(TextTest, LinesBreakWhereTheScriptAllows) {
    // Each character is 1 wide and a line holds 5. The space at a break is dropped, an overlong
    // word stays whole, and neither ! nor 。 may begin a line, so what stands before it moves down
    // too.
    const std::pair<std::u32string, std::string> cases[] = {
        {U"ab cd ef", "ab cd|ef|"},          {U"a\n\nb", "a||b|"},     {U"abcdefg h", "abcdefg|h|"},
        {U"abc-def", "abc-|def|"},           {U"a bcd !", "a|bcd !|"}, {U"一二三四五六", "一二三四五|六|"},
        {U"一二三四五。", "一二三四|五。|"},
    };
    for (const auto& [text, expected] : cases) {
        std::string broken;
        for (const LineSpan& line : BreakLines(text, std::vector<float>(text.size(), 1), 5)) {
            broken += Utf8::Encode(text.substr(line.begin, line.end - line.begin)) + "|";
        }
        EXPECT_EQ(broken, expected);
    }
}

TEST_F(TextTest, TextShrinksOnlyWhenItMust) {
    EXPECT_EQ(LayOutText({.text = "OK", .size = 24, .width = 120, .height = 40})->size, 24);
    for (const char* text :
         {"Schwierigkeitsgrad", "Уничтожьте всех врагов в порту", "敵をすべて倒して港へ向かえ"}) {
        const auto layout = LayOutText({.text = text, .size = 24, .width = 120, .height = 40});
        EXPECT_GT(layout->size, 10) << text;
        // Line widths are in units of the font size: at size 20 a line may be 6 wide, and two
        // lines fill the height of 40.
        EXPECT_LE(layout->size * static_cast<float>(layout->lines.size()), 40) << text;
        for (const TextLayout::Line& line : layout->lines) EXPECT_LE(line.width * layout->size, 120) << text;
    }
}

}  // namespace
}  // namespace bw
