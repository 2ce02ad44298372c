#pragma once
// Lines of text in a print device's fixed-pitch font put on the page as
// glyphs, without shaping: a report prints thousands of lines of the same few
// characters, and each character's glyph is looked up once. The lines are
// gathered until the device draws them as one run, so that the printer gets
// one text object for many lines.
//
// Every character takes a whole number of cells as wide as the page model's
// "M" (one, or two for a double-width character), so that a column of the
// page model is a column of characters also where "M" is a fraction of a
// device unit wider than the page model counts it.
//
// A line with a character that needs shaping (one the font lacks, a control
// character, a combining mark, right-to-left script, or one outside the basic
// plane) is left to the caller, which draws it as shaped text.

#include <QStringView>

#include <array>
#include <cstdint>
#include <functional>
#include <optional>
#include <unordered_map>
#include <vector>

namespace hb {

class PrintGlyphs {
public:
    struct FontGlyph {
        std::uint32_t index = 0;
        double advance = 0; // in the font's own units, whatever they are
    };
    // The glyph the font draws for a character on its own; none when the font lacks it.
    using GlyphOf = std::function<std::optional<FontGlyph>(char16_t)>;

    struct Placed {
        std::uint32_t index;
        int x; // the glyph's origin: its left edge on the baseline
        int y;
    };

    // Whether spaces are placed as glyphs: a device that writes a line's
    // glyphs as one string when each one follows the last needs them; others
    // skip them, as a space draws nothing.
    enum class Spaces { Skipped, Placed };

    // The font's glyphs, and the width of "M" as the page model counts it.
    PrintGlyphs(GlyphOf glyphOf, int cell, Spaces spaces = Spaces::Skipped);

    // Looks the glyphs of the text up for Place; false when the text needs shaping.
    bool Prepare(QStringView text);
    // The advance of the prepared text: its cells times the width of "M".
    int Width() const { return m_width; }
    // Adds the prepared text with its left edge at x and its baseline at y.
    void Place(int x, int y);

    // The glyphs placed since the last Forget.
    const std::vector<Placed>& Gathered() const { return m_gathered; }
    void Forget() { m_gathered.clear(); }

private:
    struct Glyph {
        enum class Kind : unsigned char { Unknown, Shaped, Blank, Drawn };
        Kind kind = Kind::Unknown;
        std::uint32_t index = 0;
        int advance = 0;
    };
    const Glyph& Lookup(char16_t c);
    Glyph Find(char16_t c) const;

    GlyphOf m_glyphOf;
    int m_cell;
    Spaces m_spaces;
    double m_cellAdvance = 0; // the advance of "M" in the font
    std::array<Glyph, 256> m_latin1{};
    std::unordered_map<char16_t, Glyph> m_others;

    // The prepared line: its glyphs, blanks included, and its advance.
    std::vector<const Glyph*> m_line;
    int m_width = 0;

    std::vector<Placed> m_gathered;
};

} // namespace hb
