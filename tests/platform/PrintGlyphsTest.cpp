// Lines put on the page as glyphs of a fixed-pitch font, with a font made up
// for the test: "M" is 7.4 units wide and the page model counts it as 7.

#include "platform/printing/PrintGlyphs.h"

#include <QString>

#include <gtest/gtest.h>

#include <vector>

namespace hb {
namespace {

// Glyph 100 + the character, as wide as "M"; a full-width letter twice as
// wide; no glyph for "~".
std::optional<PrintGlyphs::FontGlyph> MadeUpFont(char16_t c)
{
    if (c == u'~')
        return std::nullopt;
    return PrintGlyphs::FontGlyph{100u + c, c == u'\uFF21' ? 14.9 : 7.4};
}

constexpr int kCell = 7;

std::vector<int> PlacedColumns(const PrintGlyphs& glyphs)
{
    std::vector<int> xs;
    for (const PrintGlyphs::Placed& glyph : glyphs.Gathered())
        xs.push_back(glyph.x);
    return xs;
}

struct LineCase {
    const char16_t* text;
    bool prepared;  // false: left to shaped text
    int cells;      // the line's width in cells when prepared
    std::vector<int> skippedSpaces;  // glyph positions placed at x = 10
    std::vector<int> placedSpaces;
};

class PrintGlyphsTest : public testing::TestWithParam<LineCase> {};

TEST_P(PrintGlyphsTest, PlacesEachCharacterOnTheCellsOfThePageModel)
{
    const LineCase& line = GetParam();
    for (const auto spaces : {PrintGlyphs::Spaces::Skipped, PrintGlyphs::Spaces::Placed}) {
        PrintGlyphs glyphs(MadeUpFont, kCell, spaces);
        const QString text = QString::fromUtf16(line.text);
        ASSERT_EQ(glyphs.Prepare(text), line.prepared) << text.toStdString();
        if (!line.prepared)
            continue;
        EXPECT_EQ(glyphs.Width(), line.cells * kCell);
        glyphs.Place(10, 20);
        EXPECT_EQ(PlacedColumns(glyphs),
                  spaces == PrintGlyphs::Spaces::Skipped ? line.skippedSpaces : line.placedSpaces);
        for (const PrintGlyphs::Placed& glyph : glyphs.Gathered())
            EXPECT_EQ(glyph.y, 20);
        glyphs.Forget();
        EXPECT_TRUE(glyphs.Gathered().empty());
    }
}

INSTANTIATE_TEST_SUITE_P(
    Lines, PrintGlyphsTest,
    testing::Values(LineCase{u"ab", true, 2, {10, 17}, {10, 17}},
                    LineCase{u"a b", true, 3, {10, 24}, {10, 17, 24}},
                    LineCase{u"", true, 0, {}, {}},
                    // A full-width letter takes two cells.
                    LineCase{u"\uFF21b", true, 3, {10, 24}, {10, 24}},
                    // What the font lacks, control characters, combining marks
                    // and right-to-left script need shaping.
                    LineCase{u"a~", false, 0, {}, {}},
                    LineCase{u"a\tb", false, 0, {}, {}},
                    LineCase{u"e\u0301", false, 0, {}, {}},
                    LineCase{u"\u05E9\u05DC", false, 0, {}, {}}));

TEST(PrintGlyphsFontTest, EachCharacterIsLookedUpOnce)
{
    int lookups = 0;
    PrintGlyphs glyphs(
        [&lookups](char16_t c) {
            ++lookups;
            return MadeUpFont(c);
        },
        kCell);
    const int forM = lookups;
    for (int i = 0; i < 3; ++i) {
        ASSERT_TRUE(glyphs.Prepare(QStringLiteral("Mab\u0100")));
        glyphs.Place(0, 0);
    }
    EXPECT_EQ(lookups - forM, 4); // "M", "a", "b" and U+0100, each once over the three lines
    EXPECT_EQ(glyphs.Gathered().size(), 12u);
}

TEST(PrintGlyphsFontTest, AFontWithoutMLeavesEveryLineToShapedText)
{
    PrintGlyphs glyphs([](char16_t c) { return c == u'M' ? std::nullopt : MadeUpFont(c); }, kCell);
    EXPECT_FALSE(glyphs.Prepare(QStringLiteral("ab")));
}

} // namespace
} // namespace hb
