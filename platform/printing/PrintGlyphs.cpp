/*
 * Decides, once per UTF-16 code unit, whether a character can be placed as one glyph of whole
 * cells, and turns lines of such characters into positioned glyphs. Prepare resolves each
 * character through Lookup, which calls Find only for a character not yet cached and stores the
 * answer in a 256-entry array or a map. Place then appends the prepared line to the gathered list,
 * where the glyphs stay until Forget. Place reads the line Prepare left, so it belongs only after
 * a true Prepare.
 */
#include "platform/printing/PrintGlyphs.h"

#include <QChar>

#include <cmath>
#include <utility>

namespace hb {

namespace {

// Characters that sit on the page one after the other, left to right, as the
// font draws them alone: letters, digits, punctuation, symbols and spaces of
// left-to-right or neutral direction.
bool StandsAlone(QChar c)
{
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

PrintGlyphs::PrintGlyphs(GlyphOf glyphOf, int cell, Spaces spaces)
    : m_glyphOf(std::move(glyphOf)), m_cell(cell), m_spaces(spaces)
{
    // Without "M" every character is left to shaped text.
    if (const std::optional<FontGlyph> m = m_glyphOf(u'M'))
        m_cellAdvance = m->advance;
}

PrintGlyphs::Glyph PrintGlyphs::Find(char16_t c) const
{
    if (m_cellAdvance <= 0 || !StandsAlone(QChar(c)))
        return {Glyph::Kind::Shaped, 0, 0};
    const std::optional<FontGlyph> found = m_glyphOf(c);
    if (!found || found->index == 0)
        return {Glyph::Kind::Shaped, 0, 0};
    // With an "M" advance of 600 font units, a 1200-unit glyph rounds to 2 cells and a 580-unit
    // one to 1; an advance under half a cell rounds to 0 and is left to shaping.
    const int cells = static_cast<int>(std::lround(found->advance / m_cellAdvance));
    if (cells < 1)
        return {Glyph::Kind::Shaped, 0, 0};
    return {c == u' ' ? Glyph::Kind::Blank : Glyph::Kind::Drawn, found->index, cells * m_cell};
}

const PrintGlyphs::Glyph& PrintGlyphs::Lookup(char16_t c)
{
    // Code units below 256 use the array; any other is created in the map on first access, with
    // kind Unknown.
    Glyph& glyph = c < m_latin1.size() ? m_latin1[c] : m_others[c];
    if (glyph.kind == Glyph::Kind::Unknown)
        glyph = Find(c);
    return glyph;
}

bool PrintGlyphs::Prepare(QStringView text)
{
    m_line.clear();
    m_width = 0;
    for (const QChar c : text) {
        const Glyph& glyph = Lookup(c.unicode());
        // The line is refused at its first shaped character, with m_line and m_width left partly
        // filled, and the caller then draws the text shaped.
        if (glyph.kind == Glyph::Kind::Shaped)
            return false;
        m_line.push_back(&glyph);
        m_width += glyph.advance;
    }
    return true;
}

void PrintGlyphs::Place(int x, int y)
{
    for (const Glyph* glyph : m_line) {
        // A skipped blank still moves x on, so the glyphs after it keep their columns.
        if (glyph->kind == Glyph::Kind::Drawn || m_spaces == Spaces::Placed)
            m_gathered.push_back({glyph->index, x, y});
        x += glyph->advance;
    }
}

} // namespace hb
