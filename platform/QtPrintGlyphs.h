#pragma once
// Lines of text in the print device's fixed-pitch font put on the page as
// glyphs, without shaping: a report prints thousands of lines of the same few
// characters, and each character's glyph is looked up once. The lines are
// gathered and drawn as one glyph run, so that the printer gets one text
// object for many lines.
//
// Every character takes a whole number of cells as wide as the page model's
// "M" (one, or two for a double-width character), so that a column of the
// page model is a column of characters also where "M" is a fraction of a
// device unit wider than the page model counts it.
//
// A line with a character that needs shaping (one the font lacks, a control
// character, a combining mark, right-to-left script, or one outside the basic
// plane) is left to the caller, which draws it as shaped text.

#include <QFont>
#include <QPointF>
#include <QRawFont>
#include <QtGlobal>

#include <array>
#include <unordered_map>
#include <vector>

class QPainter;
class QString;

namespace hb {

class QtPrintGlyphs {
public:
    // The font with the resolution of the printer it is drawn on, and the
    // width of "M" in it as the page model counts it.
    QtPrintGlyphs(const QFont& font, int cell);

    // Looks the glyphs of the text up for Place; false when the text needs shaping.
    bool Prepare(const QString& text);
    // The advance of the prepared text: its cells times the width of "M".
    int Width() const { return m_width; }
    // Adds the prepared text with its left edge at x and its baseline at y.
    void Place(int x, int y);

    // Draws the gathered lines and forgets them.
    void Draw(QPainter& painter);

private:
    struct Glyph {
        enum class Kind : unsigned char { Unknown, Shaped, Blank, Drawn };
        Kind kind = Kind::Unknown;
        quint32 index = 0;
        int advance = 0;
    };
    const Glyph& Lookup(char16_t c);
    Glyph Find(char16_t c) const;

    QRawFont m_font;
    int m_cell;
    qreal m_cellAdvance = 0; // the advance of "M" in the font
    std::array<Glyph, 256> m_latin1{};
    std::unordered_map<char16_t, Glyph> m_others;

    // The prepared line: its glyphs, blanks included, and its advance.
    std::vector<const Glyph*> m_line;
    int m_width = 0;

    // Gathered for the next run: glyph indexes and their baseline positions.
    std::vector<quint32> m_indexes;
    std::vector<QPointF> m_positions;
};

} // namespace hb
