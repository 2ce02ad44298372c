// cairo and Pango come before Qt: GLib's headers use names Qt defines as macros.
#include <cairo-pdf.h>
#include <cairo.h>
#include <pango/pangocairo.h>

#include "platform/printing/CairoPdfDevice.h"

#include "platform/text/DisplayText.h"

#include <QFile>
#include <QFontDatabase>
#include <QPageLayout>
#include <QPrinter>

#include <cmath>
#include <filesystem>
#include <optional>
#include <vector>

namespace hb {

void CairoRelease::operator()(cairo_t* cr) const { cairo_destroy(cr); }
void CairoRelease::operator()(cairo_surface_t* surface) const { cairo_surface_destroy(surface); }
void CairoRelease::operator()(cairo_scaled_font_t* font) const { cairo_scaled_font_destroy(font); }
void CairoRelease::operator()(PangoFontMap* map) const { g_object_unref(map); }
void CairoRelease::operator()(PangoContext* context) const { g_object_unref(context); }
void CairoRelease::operator()(PangoFont* font) const { g_object_unref(font); }
void CairoRelease::operator()(PangoLayout* layout) const { g_object_unref(layout); }

namespace {

// Advances as the font's outlines give them, unrounded, so that text laid out
// by Pango is as wide at any resolution; on paper nothing is hinted anyway.
PangoContext* UnhintedContext(PangoFontMap* map)
{
    PangoContext* context = pango_font_map_create_context(map);
    cairo_font_options_t* options = cairo_font_options_create();
    cairo_font_options_set_hint_metrics(options, CAIRO_HINT_METRICS_OFF);
    cairo_font_options_set_hint_style(options, CAIRO_HINT_STYLE_NONE);
    pango_cairo_context_set_font_options(context, options);
    cairo_font_options_destroy(options);
    return context;
}

// The desktop's fixed-pitch font at its size on a device of the resolution:
// the page model lines columns up with spaces and measures every column in
// widths of "M", which holds only in a fixed-pitch font.
PangoFont* LoadFixedFont(PangoFontMap* map, PangoContext* context, int resolution)
{
    const QFont fixed = QFontDatabase::systemFont(QFontDatabase::FixedFont);
    PangoFontDescription* description = pango_font_description_new();
    pango_font_description_set_family(description, fixed.family().toUtf8().constData());
    const double points = fixed.pointSizeF() > 0 ? fixed.pointSizeF() : fixed.pixelSize() * 72.0 / 96.0;
    pango_font_description_set_absolute_size(description, points * resolution / 72.0 * PANGO_SCALE);
    PangoFont* font = pango_font_map_load_font(map, context, description);
    pango_font_description_free(description);
    return font;
}

PangoLayout* LayoutIn(PangoContext* context, PangoFont* font)
{
    PangoLayout* layout = pango_layout_new(context);
    if (font) {
        PangoFontDescription* description = pango_font_describe_with_absolute_size(font);
        pango_layout_set_font_description(layout, description);
        pango_font_description_free(description);
    }
    return layout;
}

// Text for Pango as one line: a report's line is one line on the page, and
// line breaks and other control characters read from a file (a tab aside)
// show as spaces rather than breaking it or showing as boxes.
std::string OneLine(QString text)
{
    for (QChar& c : text) {
        const QChar::Category category = c.category();
        if ((category == QChar::Other_Control && c != u'\t') || category == QChar::Separator_Line ||
            category == QChar::Separator_Paragraph)
            c = u' ';
    }
    return text.toUtf8().toStdString();
}

cairo_scaled_font_t* ScaledFontOf(PangoFont* font)
{
    return font ? pango_cairo_font_get_scaled_font(PANGO_CAIRO_FONT(font)) : nullptr;
}

std::optional<PrintGlyphs::FontGlyph> GlyphIn(cairo_scaled_font_t* font, char16_t c)
{
    if (!font)
        return std::nullopt;
    const QByteArray utf8 = QString(QChar(c)).toUtf8();
    cairo_glyph_t* glyphs = nullptr;
    int count = 0;
    if (cairo_scaled_font_text_to_glyphs(font, 0, 0, utf8.constData(), static_cast<int>(utf8.size()), &glyphs,
                                         &count, nullptr, nullptr, nullptr) != CAIRO_STATUS_SUCCESS)
        return std::nullopt;
    std::optional<PrintGlyphs::FontGlyph> found;
    if (count == 1) {
        cairo_text_extents_t extents;
        cairo_scaled_font_glyph_extents(font, glyphs, 1, &extents);
        found = PrintGlyphs::FontGlyph{static_cast<std::uint32_t>(glyphs[0].index), extents.x_advance};
    }
    cairo_glyph_free(glyphs);
    return found;
}

int CellOf(cairo_scaled_font_t* font)
{
    const std::optional<PrintGlyphs::FontGlyph> m = GlyphIn(font, u'M');
    return m ? static_cast<int>(std::lround(m->advance)) : 0;
}

// The font with its "M" as wide as a whole number of device units.
cairo_scaled_font_t* FontOnCells(cairo_scaled_font_t* font)
{
    const std::optional<PrintGlyphs::FontGlyph> m = GlyphIn(font, u'M');
    const int cell = CellOf(font);
    if (!m || m->advance <= 0 || cell < 1)
        return nullptr;
    cairo_matrix_t matrix;
    cairo_scaled_font_get_font_matrix(font, &matrix);
    cairo_matrix_scale(&matrix, cell / m->advance, 1);
    cairo_matrix_t ctm;
    cairo_scaled_font_get_ctm(font, &ctm);
    cairo_font_options_t* options = cairo_font_options_create();
    cairo_scaled_font_get_font_options(font, options);
    cairo_scaled_font_t* onCells = cairo_scaled_font_create(cairo_scaled_font_get_font_face(font), &matrix, &ctm, options);
    cairo_font_options_destroy(options);
    return onCells;
}

} // namespace

CairoPdfDevice::CairoPdfDevice(const QPrinter& printer)
    : m_path(QFile::encodeName(printer.outputFileName()).toStdString())
    , m_creator(printer.creator().toStdString())
    , m_fontMap(pango_cairo_font_map_new())
    , m_context(UnhintedContext(m_fontMap.get()))
    , m_font(LoadFixedFont(m_fontMap.get(), m_context.get(), printer.resolution()))
    , m_layout(LayoutIn(m_context.get(), m_font.get()))
    , m_runFont(FontOnCells(ScaledFontOf(m_font.get())))
    , m_glyphs([font = m_runFont.get()](char16_t c) { return GlyphIn(font, c); }, CellOf(m_runFont.get()),
               PrintGlyphs::Spaces::Placed)
{
    // The printable area starts at a whole device unit, as on the printer.
    const QPageLayout layout = printer.pageLayout();
    const QRectF sheet = layout.fullRect(QPageLayout::Point);
    const QRect printable = layout.paintRectPixels(printer.resolution());
    const double pointsPerUnit = 72.0 / printer.resolution();
    m_page = {sheet.width(),
              sheet.height(),
              printable.left() * pointsPerUnit,
              printable.top() * pointsPerUnit,
              pointsPerUnit,
              printer.width(),
              printer.height()};
    if (cairo_scaled_font_t* font = ScaledFontOf(m_font.get())) {
        cairo_font_extents_t extents;
        cairo_scaled_font_extents(font, &extents);
        // Each in whole device units, as Qt's printer measures them.
        m_ascent = static_cast<int>(std::lround(extents.ascent));
        m_lineHeight = m_ascent + static_cast<int>(std::lround(extents.descent));
    }
}

CairoPdfDevice::~CairoPdfDevice() { Close(); }

bool CairoPdfDevice::SetAbortProc(std::function<bool()> proc)
{
    m_abortProc = std::move(proc);
    return true;
}

int CairoPdfDevice::StartDoc(const std::string& documentName)
{
    Close();
    m_aborted = false;
    m_surface.reset(cairo_pdf_surface_create(m_path.c_str(), m_page.width, m_page.height));
    if (cairo_surface_status(m_surface.get()) != CAIRO_STATUS_SUCCESS) {
        m_surface.reset();
        return -1;
    }
    cairo_pdf_surface_set_metadata(m_surface.get(), CAIRO_PDF_METADATA_TITLE,
                                   ToDisplayText(documentName).toUtf8().constData());
    if (!m_creator.empty())
        cairo_pdf_surface_set_metadata(m_surface.get(), CAIRO_PDF_METADATA_CREATOR, m_creator.c_str());
    m_cr.reset(cairo_create(m_surface.get()));
    // Device units from the printable area's top left corner, as on the printer.
    cairo_translate(m_cr.get(), m_page.left, m_page.top);
    cairo_scale(m_cr.get(), m_page.pointsPerUnit, m_page.pointsPerUnit);
    cairo_set_source_rgb(m_cr.get(), 0, 0, 0);
    cairo_set_line_width(m_cr.get(), 1);
    cairo_set_line_cap(m_cr.get(), CAIRO_LINE_CAP_SQUARE);
    if (m_runFont)
        cairo_set_scaled_font(m_cr.get(), m_runFont.get());
    m_pageOpen = false;
    return 1;
}

void CairoPdfDevice::ShowOpenPage()
{
    if (!m_pageOpen)
        return;
    DrawGlyphs();
    cairo_show_page(m_cr.get());
    m_pageOpen = false;
}

void CairoPdfDevice::StartPage()
{
    if (!Drawing())
        return;
    ShowOpenPage();
    m_pageOpen = true;
}

void CairoPdfDevice::EndPage()
{
    if (!Drawing())
        return;
    ShowOpenPage();
    if (!m_abortProc || m_abortProc())
        return;
    m_aborted = true;
    Close();
    std::error_code ignored;
    std::filesystem::remove(m_path, ignored);
}

void CairoPdfDevice::EndDoc()
{
    if (Drawing())
        ShowOpenPage();
    Close();
}

// Writes what is left of the file and lets go of it.
void CairoPdfDevice::Close()
{
    m_glyphs.Forget();
    m_cr.reset();
    if (m_surface)
        cairo_surface_finish(m_surface.get());
    m_surface.reset();
    m_pageOpen = false;
}

void CairoPdfDevice::DrawGlyphs()
{
    const std::vector<PrintGlyphs::Placed>& gathered = m_glyphs.Gathered();
    if (gathered.empty())
        return;
    std::vector<cairo_glyph_t> run;
    run.reserve(gathered.size());
    for (const PrintGlyphs::Placed& glyph : gathered)
        run.push_back({glyph.index, static_cast<double>(glyph.x), static_cast<double>(glyph.y)});
    cairo_show_glyphs(m_cr.get(), run.data(), static_cast<int>(run.size()));
    m_glyphs.Forget();
}

void CairoPdfDevice::SetTextAlign(TextAlignment align) { m_align = align; }

int CairoPdfDevice::ShapedWidth(const std::string& utf8)
{
    pango_layout_set_text(m_layout.get(), utf8.data(), static_cast<int>(utf8.size()));
    PangoRectangle logical;
    pango_layout_get_extents(m_layout.get(), nullptr, &logical);
    return static_cast<int>(std::lround(static_cast<double>(logical.width) / PANGO_SCALE));
}

void CairoPdfDevice::TextOut(int x, int y, const std::string& text)
{
    if (!Drawing())
        return;
    const QString shown = ToDisplayText(text);
    if (m_glyphs.Prepare(shown)) {
        m_glyphs.Place(LeftEdge(m_align, x, m_glyphs.Width()), y + m_ascent);
        return;
    }
    // Shaped text goes on the page after the lines gathered before it, with
    // its baseline where those lines have theirs.
    DrawGlyphs();
    const int left = LeftEdge(m_align, x, ShapedWidth(OneLine(shown)));
    const double baseline = static_cast<double>(pango_layout_get_baseline(m_layout.get())) / PANGO_SCALE;
    cairo_move_to(m_cr.get(), left, y + m_ascent - baseline);
    pango_cairo_show_layout(m_cr.get(), m_layout.get());
    if (m_runFont)
        cairo_set_scaled_font(m_cr.get(), m_runFont.get());
}

void CairoPdfDevice::MoveTo(int x, int y)
{
    m_x = x;
    m_y = y;
}

void CairoPdfDevice::LineTo(int x, int y)
{
    if (Drawing()) {
        DrawGlyphs();
        cairo_move_to(m_cr.get(), m_x, m_y);
        cairo_line_to(m_cr.get(), x, y);
        cairo_stroke(m_cr.get());
    }
    MoveTo(x, y);
}

TextSize CairoPdfDevice::GetTextExtent(const std::string& text)
{
    const QString shown = ToDisplayText(text);
    // As wide as TextOut draws it.
    return {m_glyphs.Prepare(shown) ? m_glyphs.Width() : ShapedWidth(OneLine(shown)), m_lineHeight};
}

int CairoPdfDevice::PageWidth() { return m_page.unitsWide; }

int CairoPdfDevice::PageHeight() { return m_page.unitsHigh; }

} // namespace hb
