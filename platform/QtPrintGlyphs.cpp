/*
 * Lays out lines of fixed-pitch text as raw glyphs. Prepare looks up each character (cached by
 * Lookup, found by Find), Place appends the line's glyphs and positions, and Draw paints
 * everything gathered as one glyph run. Prepare must succeed before Place, since Place uses the
 * line Prepare left.
 */
#include "platform/QtPrintGlyphs.h"

#include <QGlyphRun>
#include <QPainter>
#include <QString>

#include <cmath>

namespace hb {

namespace {

// Characters that sit on the page one after the other, left to right, as the
// font draws them alone: letters, digits, punctuation, symbols and spaces of
// left-to-right or neutral direction.
bool StandsAlone(QChar c)
{
    // Half of a surrogate pair means a character outside the basic plane, which is left to
    // shaping.
    if (c.isSurrogate())
        return false;
    switch (c.category()) {
    case QChar::Mark_NonSpacing:
    case QChar::Mark_SpacingCombining:
    case QChar::Mark_Enclosing:
    case QChar::Separator_Line:
    case QChar::Separator_Paragraph:
    case QChar::Other_Control:
    case QChar::Other_Format:
    case QChar::Other_Surrogate:
    case QChar::Other_PrivateUse:
    case QChar::Other_NotAssigned:
        return false;
    default:
        break;
    }
    switch (c.direction()) {
    case QChar::DirL:
    case QChar::DirEN:
    case QChar::DirES:
    case QChar::DirET:
    case QChar::DirCS:
    case QChar::DirWS:
    case QChar::DirON:
        return true;
    default:
        return false;
    }
}

} // namespace

QtPrintGlyphs::QtPrintGlyphs(const QFont& font, int cell) : m_font(QRawFont::fromFont(font)), m_cell(cell)
{
    // Without "M" every character is left to shaped text.
    const QChar m(u'M');
    quint32 index = 0;
    int count = 1;
    QPointF advance;
    if (m_font.glyphIndexesForChars(&m, 1, &index, &count) && count == 1 && index != 0 &&
        m_font.advancesForGlyphIndexes(&index, &advance, 1))
        m_cellAdvance = advance.x();
}

QtPrintGlyphs::Glyph QtPrintGlyphs::Find(char16_t c) const
{
    const QChar ch(c);
    quint32 index = 0;
    int count = 1;
    if (!StandsAlone(ch) || !m_font.glyphIndexesForChars(&ch, 1, &index, &count) || count != 1 || index == 0)
        return {Glyph::Kind::Shaped, 0, 0};
    QPointF advance;
    if (m_cellAdvance <= 0 || !m_font.advancesForGlyphIndexes(&index, &advance, 1))
        return {Glyph::Kind::Shaped, 0, 0};
    // Example: an advance 1.98 times that of M rounds to 2 cells, so its advance is 2 * m_cell. A
    // zero-width glyph rounds to 0 and is shaped.
    const int cells = static_cast<int>(std::lround(advance.x() / m_cellAdvance));
    if (cells < 1)
        return {Glyph::Kind::Shaped, 0, 0};
    return {c == u' ' ? Glyph::Kind::Blank : Glyph::Kind::Drawn, index, cells * m_cell};
}

const QtPrintGlyphs::Glyph& QtPrintGlyphs::Lookup(char16_t c)
{
    // Shaped results are cached too, so Find runs once per character.
    Glyph& glyph = c < m_latin1.size() ? m_latin1[c] : m_others[c];
    if (glyph.kind == Glyph::Kind::Unknown)
        glyph = Find(c);
    return glyph;
}

bool QtPrintGlyphs::Prepare(const QString& text)
{
    m_line.clear();
    m_width = 0;
    for (const QChar c : text) {
        const Glyph& glyph = Lookup(c.unicode());
        // This stops at the first character that needs shaping; the caller then draws the whole
        // line as shaped text.
        if (glyph.kind == Glyph::Kind::Shaped)
            return false;
        m_line.push_back(&glyph);
        m_width += glyph.advance;
    }
    return true;
}

void QtPrintGlyphs::Place(int x, int y)
{
    for (const Glyph* glyph : m_line) {
        // A space moves on without a glyph of its own: it draws nothing.
        if (glyph->kind == Glyph::Kind::Drawn) {
            m_indexes.push_back(glyph->index);
            m_positions.emplace_back(x, y);
        }
        // Whole-cell advances keep each column of characters on its page-model column.
        x += glyph->advance;
    }
}

void QtPrintGlyphs::Draw(QPainter& painter)
{
    if (m_indexes.empty())
        return;
    QGlyphRun run;
    run.setRawFont(m_font);
    run.setRawData(m_indexes.data(), m_positions.data(), static_cast<int>(m_indexes.size()));
    // Positions are absolute page points, so the run is drawn at the origin.
    painter.drawGlyphRun(QPointF(0, 0), run);
    m_indexes.clear();
    m_positions.clear();
}

} // namespace hb
