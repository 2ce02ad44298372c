/*
 * Implements PrintDevice with a QPainter on a QPrinter, in the system fixed-pitch font. Text that
 * PrintGlyphs can lay out is gathered rather than drawn, and DrawGlyphs puts it on the page as one
 * QGlyphRun before a new page, at page end, at document end, and before any shaped text or line,
 * so the page shows things in the order they were drawn. Drawing() stays false until StartDoc has
 * opened the painter and becomes false again after an abort, and every drawing call checks it
 * first.
 */
#include "platform/printing/QtPrintDevice.h"

#include "platform/text/DisplayText.h"

#include <QFontDatabase>
#include <QFontMetrics>
#include <QGlyphRun>
#include <QPrinter>

#include <optional>
#include <vector>

namespace hb {

namespace {

std::optional<PrintGlyphs::FontGlyph> GlyphIn(const QRawFont& font, char16_t c)
{
    const QChar ch(c);
    quint32 index = 0;
    int count = 1;
    QPointF advance;
    // A failed lookup, or a character that maps to other than one glyph, gives nothing, which
    // PrintGlyphs treats as needing shaping.
    if (!font.glyphIndexesForChars(&ch, 1, &index, &count) || count != 1 ||
        !font.advancesForGlyphIndexes(&index, &advance, 1))
        return std::nullopt;
    return PrintGlyphs::FontGlyph{index, advance.x()};
}

} // namespace

// The initialisers depend on the header's declaration order: m_font, m_rawFont and m_ascent are
// built before m_glyphs, whose lookup holds its own copy of the raw font.
QtPrintDevice::QtPrintDevice(std::unique_ptr<QPrinter> printer)
    : m_printer(std::move(printer))
    // The page model lines columns up with spaces and measures every column in
    // widths of "M", which holds only in a fixed-pitch font.
    , m_font(QFontDatabase::systemFont(QFontDatabase::FixedFont), m_printer.get())
    , m_rawFont(QRawFont::fromFont(m_font))
    , m_ascent(QFontMetrics(m_font, m_printer.get()).ascent())
    , m_glyphs([font = m_rawFont](char16_t c) { return GlyphIn(font, c); },
               QFontMetrics(m_font, m_printer.get()).horizontalAdvance(QLatin1Char('M')))
{
}

QtPrintDevice::~QtPrintDevice()
{
    // A document never ended is closed here before the painter goes away.
    if (m_painter.isActive())
        m_painter.end();
}

bool QtPrintDevice::SetAbortProc(std::function<bool()> proc)
{
    m_abortProc = std::move(proc);
    return true;
}

int QtPrintDevice::StartDoc(const std::string& documentName)
{
    m_printer->setDocName(ToDisplayText(documentName));
    // On failure the painter stays inactive, so Drawing() is false and every later drawing call
    // does nothing.
    if (!m_painter.begin(m_printer.get()))
        return -1;
    m_painter.setFont(m_font);
    // Reset for each document, so the first StartPage uses the page the painter already opened and
    // an earlier abort does not carry over.
    m_onFirstPage = true;
    m_aborted = false;
    return 1;
}

void QtPrintDevice::StartPage()
{
    // The painter opens the first page when the document starts.
    if (!Drawing())
        return;
    if (!m_onFirstPage) {
        // Gathered glyphs belong to the page being closed, so they are drawn before newPage.
        DrawGlyphs();
        m_printer->newPage();
    }
    m_onFirstPage = false;
}

void QtPrintDevice::EndPage()
{
    if (!Drawing())
        return;
    DrawGlyphs();
    // With no check, or a check that returns true, the page simply ends; otherwise the job is
    // aborted and m_aborted keeps Drawing() false from then on.
    if (!m_abortProc || m_abortProc())
        return;
    m_aborted = true;
    m_printer->abort();
}

void QtPrintDevice::EndDoc()
{
    if (Drawing())
        DrawGlyphs();
    if (m_painter.isActive())
        m_painter.end();
}

void QtPrintDevice::DrawGlyphs()
{
    const std::vector<PrintGlyphs::Placed>& gathered = m_glyphs.Gathered();
    if (gathered.empty())
        return;
    std::vector<quint32> indexes;
    std::vector<QPointF> positions;
    indexes.reserve(gathered.size());
    positions.reserve(gathered.size());
    for (const PrintGlyphs::Placed& glyph : gathered) {
        indexes.push_back(glyph.index);
        positions.emplace_back(glyph.x, glyph.y);
    }
    QGlyphRun run;
    run.setRawFont(m_rawFont);
    run.setRawData(indexes.data(), positions.data(), static_cast<int>(indexes.size()));
    // Gathered positions are already page coordinates, hence the run's origin at (0, 0).
    m_painter.drawGlyphRun(QPointF(0, 0), run);
    // Emptied so the same glyphs are not drawn again at the next flush.
    m_glyphs.Forget();
}

void QtPrintDevice::SetTextAlign(TextAlignment align)
{
    m_align = align;
}

void QtPrintDevice::TextOut(int x, int y, const std::string& text)
{
    if (!Drawing())
        return;
    const QString shown = ToDisplayText(text);
    if (m_glyphs.Prepare(shown)) {
        // y is the top of the text; the baseline lies the font's ascent below it, the same point
        // drawText gets for shaped text.
        m_glyphs.Place(LeftEdge(m_align, x, m_glyphs.Width()), y + m_ascent);
        return;
    }
    // Shaped text goes on the page after the lines gathered before it.
    DrawGlyphs();
    const QFontMetrics metrics(m_font, m_printer.get());
    m_painter.drawText(QPoint(LeftEdge(m_align, x, metrics.horizontalAdvance(shown)), y + m_ascent), shown);
}

void QtPrintDevice::MoveTo(int x, int y)
{
    m_position = QPoint(x, y);
}

void QtPrintDevice::LineTo(int x, int y)
{
    if (Drawing()) {
        // Flushed first so text gathered before the line lies under it, as it was drawn first.
        DrawGlyphs();
        m_painter.drawLine(m_position, QPoint(x, y));
    }
    // The position moves even when nothing is drawn, so the next LineTo starts from this point.
    m_position = QPoint(x, y);
}

TextSize QtPrintDevice::GetTextExtent(const std::string& text)
{
    // The height is the font's line height in every case; Prepare here replaces the prepared line,
    // which TextOut prepares afresh on each call anyway.
    const QFontMetrics metrics(m_font, m_printer.get());
    const QString shown = ToDisplayText(text);
    // As wide as TextOut draws it.
    return {m_glyphs.Prepare(shown) ? m_glyphs.Width() : metrics.horizontalAdvance(shown), metrics.height()};
}

int QtPrintDevice::PageWidth()
{
    return m_printer->width();
}

int QtPrintDevice::PageHeight()
{
    return m_printer->height();
}

} // namespace hb
