#pragma once
// The page device of a printer chosen in the print dialog: printed reports
// draw on it in the desktop's fixed-pitch font, Qt's painter puts it on paper.
// It can print into a PDF file too, but the program prints those through
// CairoPdfDevice, which writes them faster.

#include "platform/printing/PrintDevice.h"
#include "platform/printing/PrintGlyphs.h"

#include <QFont>
#include <QPainter>
#include <QPoint>
#include <QRawFont>

#include <memory>

class QPrinter;

namespace hb {

class QtPrintDevice : public PrintDevice {
public:
    explicit QtPrintDevice(std::unique_ptr<QPrinter> printer);
    ~QtPrintDevice() override;

    // The check runs after every finished page; once it gives false the job
    // is discarded and further drawing does nothing.
    bool SetAbortProc(std::function<bool()> proc) override;

    int StartDoc(const std::string& documentName) override;
    void StartPage() override;
    void EndPage() override;
    void EndDoc() override;

    void SetTextAlign(TextAlignment align) override;
    void TextOut(int x, int y, const std::string& text) override;
    void MoveTo(int x, int y) override;
    void LineTo(int x, int y) override;

    TextSize GetTextExtent(const std::string& text) override;
    int PageWidth() override;
    int PageHeight() override;

private:
    bool Drawing() const { return m_painter.isActive() && !m_aborted; }
    // Draws the gathered lines as one glyph run.
    void DrawGlyphs();

    std::unique_ptr<QPrinter> m_printer;
    QPainter m_painter;
    QFont m_font;
    QRawFont m_rawFont;
    int m_ascent;
    // Text that needs no shaping, gathered until the page ends or something
    // else is drawn.
    PrintGlyphs m_glyphs;
    std::function<bool()> m_abortProc;
    TextAlignment m_align = TextAlignment::Left;
    QPoint m_position;
    bool m_onFirstPage = true;
    bool m_aborted = false;
};

} // namespace hb
