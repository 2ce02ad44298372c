#pragma once
// The page device of a print into a PDF file: printed reports draw on it in
// the desktop's fixed-pitch font, and cairo writes the pages. Lines that need
// no shaping go on the page as glyph runs of that font; cairo writes a run of
// glyphs as one string where Qt's printer writes a positioning command per
// glyph, so a long report is written in a fraction of the time. Lines that
// need shaping are laid out by Pango, with the fonts it falls back on.
//
// It prints on the page, in the margins and at the resolution the print
// dialog gave the printer, so that a report has the same pages, lines and
// columns as on the printer's own device.

#include "platform/printing/PrintDevice.h"
#include "platform/printing/PrintGlyphs.h"

#include <memory>
#include <string>

class QPrinter;

struct _cairo;
struct _cairo_surface;
struct _cairo_scaled_font;
struct _PangoFontMap;
struct _PangoContext;
struct _PangoFont;
struct _PangoLayout;

namespace hb {

// Lets go of cairo's and Pango's objects.
struct CairoRelease {
    void operator()(_cairo* cr) const;
    void operator()(_cairo_surface* surface) const;
    void operator()(_cairo_scaled_font* font) const;
    void operator()(_PangoFontMap* map) const;
    void operator()(_PangoContext* context) const;
    void operator()(_PangoFont* font) const;
    void operator()(_PangoLayout* layout) const;
};

class CairoPdfDevice : public PrintDevice {
public:
    // The file, page and resolution of a printer whose output is a PDF file.
    explicit CairoPdfDevice(const QPrinter& printer);
    ~CairoPdfDevice() override;

    // The check runs after every finished page; once it gives false the job
    // is discarded: the file is removed and further drawing does nothing.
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
    struct Page {
        double width = 0; // the whole sheet, in points
        double height = 0;
        double left = 0; // the printable area's top left corner, in points
        double top = 0;
        double pointsPerUnit = 1;
        int unitsWide = 0; // the printable area in device units
        int unitsHigh = 0;
    };

    bool Drawing() const { return m_cr && !m_aborted; }
    // Draws the gathered lines as one glyph run.
    void DrawGlyphs();
    // The advance of text laid out by Pango, in device units.
    int ShapedWidth(const std::string& utf8);
    void ShowOpenPage();
    void Close();

    std::string m_path;
    std::string m_creator;
    Page m_page;

    std::unique_ptr<_PangoFontMap, CairoRelease> m_fontMap;
    std::unique_ptr<_PangoContext, CairoRelease> m_context;
    std::unique_ptr<_PangoFont, CairoRelease> m_font;
    std::unique_ptr<_PangoLayout, CairoRelease> m_layout;
    // The font of the glyph runs: the fixed-pitch font narrowed or widened by
    // the fraction of a device unit its "M" differs from the page model's, so
    // that each glyph of a line follows the last exactly.
    std::unique_ptr<_cairo_scaled_font, CairoRelease> m_runFont;
    int m_ascent = 0;
    int m_lineHeight = 0;
    PrintGlyphs m_glyphs;

    std::unique_ptr<_cairo_surface, CairoRelease> m_surface;
    std::unique_ptr<_cairo, CairoRelease> m_cr;
    std::function<bool()> m_abortProc;
    TextAlignment m_align = TextAlignment::Left;
    int m_x = 0;
    int m_y = 0;
    bool m_pageOpen = false;
    bool m_aborted = false;
};

} // namespace hb
