/*
 * Draws the four reports on a print device. Page holds the device, the cell size of "M", the page
 * size, the lines per page and the current line and page number. Each body starts the document
 * through Page::Start and places text by line numbers scaled by cy. Each body breaks pages when
 * the next block would pass lpp and ends the document with End. PrintReportKind opens a
 * ReportScope around the body for the kind.
 */
#include "PrintReports.h"

#include "BusyCursor.h"
#include "HoursText.h"
#include "platform/printing/PrintDevice.h"
#include "ReportContent.h"
#include "ReportDates.h"
#include "ReportMessages.h"

#include "core/PeriodTotals.h"

#include <cstdio>

namespace hb {

namespace {

// The page being drawn and the position on it.
class Page {
public:
    Page(PrintDevice& device) : m_device(device) {}

    // Starts the document and its first page; false (after the message) when
    // the document cannot be started.
    bool Start(const char* documentName, MessageSink& messages)
    {
        const int result = m_device.StartDoc(documentName);
        if (result < 0) {
            char text[64];
            std::snprintf(text, sizeof text, "Unable to Begin printing - Error[%d]", result);
            ShowReportMessage(messages, {text, "FYI"});
            return false;
        }
        const TextSize m = m_device.GetTextExtent("M");
        cx = m.cx;
        // A font without height would make every line the first one.
        cy = m.cy > 0 ? m.cy : 1;
        height = m_device.PageHeight();
        width = m_device.PageWidth();
        // lpp counts the whole lines above the footer line: a page 3000 high with cy 50 gives
        // (3000 - 50) / 50 = 59.
        lpp = (height - cy) / cy;
        m_device.StartPage();
        m_device.SetTextAlign(TextAlignment::Left);
        return true;
    }

    void Break()
    {
        m_device.EndPage();
        m_device.StartPage();
        line = 2;
    }

    // Draws the page number at the foot of the page.
    void Footer()
    {
        // Starting three character widths left of the centre centres six characters of width cx,
        // such as "Page 1".
        m_device.TextOut(width / 2 - 3 * cx, height - cy, "Page " + std::to_string(page));
    }

    // Page number, page break, next number.
    void NumberedBreak()
    {
        Footer();
        Break();
        ++page;
    }

    void End()
    {
        m_device.EndPage();
        m_device.EndDoc();
    }

    int Y(int n) const { return (n - 1) * cy; }

    void Right(int x, int y, const std::string& text)
    {
        // The alignment stays Right after this call, which is why the bodies set Left again after
        // each use.
        m_device.SetTextAlign(TextAlignment::Right);
        m_device.TextOut(x, y, text);
    }

    // The centred title of the aggregate and daily reports, with its rule.
    void CentredTitle(const CDatabase& db)
    {
        const std::string title = "Hourbook Database: " + db.m_name;
        const int w = m_device.GetTextExtent(title).cx;
        // For a title wider than the page, x0 is negative.
        const int x0 = (width - w) / 2;
        m_device.TextOut(x0, 0, title);
        m_device.MoveTo(x0, cy);
        m_device.LineTo(x0 + w, cy);
    }

    PrintDevice& Device() { return m_device; }
    ReportDates& Dates() { return m_dates; }

    int cx = 0;
    int cy = 1;
    int width = 0;
    int height = 0;
    int lpp = 0;
    int line = 1;
    int page = 1;

private:
    PrintDevice& m_device;
    ReportDates m_dates;
};

// The three lines of one listed session, with a numbered page break first
// when they do not fit.
void SessionBlock(Page& page, const SessionEntry& entry)
{
    if (page.line + 4 > page.lpp)
        page.NumberedBreak();
    PrintDevice& d = page.Device();
    d.TextOut(6 * page.cx, page.Y(page.line), "Session: " + std::string(entry.session->m_description));
    // The three lines go at Y(line), line * cy and (line + 1) * cy, which are lines line, line + 1
    // and line + 2; the hours share the Out line at column 42.
    d.TextOut(9 * page.cx, page.line * page.cy, "In  : " + page.Dates().Long(entry.shownIn));
    d.TextOut(9 * page.cx, (page.line + 1) * page.cy, "Out : " + page.Dates().Long(entry.shownOut));
    d.TextOut(42 * page.cx, (page.line + 1) * page.cy, " = " + Hours10(entry.hours) + " Hours");
    page.line += 3;
}

bool AggregateBody(CDatabase& db, PrintDevice& device, MessageSink& messages)
{
    Page page(device);
    if (!page.Start(PrintDocumentName(ReportKind::Aggregate), messages))
        return false;
    page.CentredTitle(db);
    const LoggedSpan span = GetLoggedSpan(db);
    // Without logged time, both span lines keep their labels with no date.
    device.TextOut(0, 3 * page.cy, "Time logged from " + (span.found ? page.Dates().Long(span.from) : std::string()));
    device.TextOut(0, 4 * page.cy, "              to " + (span.found ? page.Dates().Long(span.to) : std::string()));
    page.line = 7;
    double total = 0.0;
    for (const auto& project : db.m_projects) {
        // Neither break in this loop draws a footer, so the aggregate report carries no page
        // numbers.
        if (page.line + 1 > page.lpp)
            page.Break();
        const double hours = ProjectHoursInPeriod(*project, db.m_periodStart, db.m_periodEnd);
        // A project that RowShown rejects is neither listed nor added to the total.
        if (!RowShown(hours, RowRule::Positive))
            continue;
        if (page.line + 3 > page.lpp)
            page.Break();
        total += hours;
        device.TextOut(3 * page.cx, page.Y(page.line), project->m_name);
        page.Right(60 * page.cx, page.Y(page.line), Hours20(hours));
        device.SetTextAlign(TextAlignment::Left);
        ++page.line;
    }
    const int y = page.Y(page.line);
    device.TextOut(0, y, "Total accumulated hours for all projects: ");
    page.Right(60 * page.cx, y, Hours20(total));
    device.MoveTo(0, y);
    // The rule lies along the top of the total's line, between the last project and the total.
    device.LineTo(60 * page.cx, y);
    page.End();
    return true;
}

bool DetailedBody(CDatabase& db, PrintDevice& device, MessageSink& messages)
{
    // A missing project ends the report before the document is started, so nothing reaches the
    // printer.
    const CProject* selected = DetailedReportProject(db, messages);
    if (!selected)
        return false;
    const CProject& project = *selected;
    std::string name;
    if (!project.GetName(name))
        return false;
    Page page(device);
    if (!page.Start(PrintDocumentName(ReportKind::Detailed), messages))
        return false;
    device.TextOut(0, 0, "Sessions for Project: " + name);
    page.line = 3;
    for (const SessionEntry& entry : ListedSessions(project, db.m_periodStart, db.m_periodEnd))
        SessionBlock(page, entry);
    // The rule and the total take the next lines with no page-break check.
    const int last = page.line;
    device.MoveTo(0, last * page.cy);
    device.LineTo(page.width, last * page.cy);
    device.TextOut(0, (last + 1) * page.cy,
                   "Total Project Hours                          " +
                       Hours10(ProjectHoursInPeriod(project, db.m_periodStart, db.m_periodEnd)));
    // Only the last page gets its number here; earlier pages get theirs from NumberedBreak in
    // SessionBlock.
    page.Footer();
    page.End();
    return true;
}

bool DumpBody(CDatabase& db, PrintDevice& device, MessageSink& messages)
{
    Page page(device);
    if (!page.Start(PrintDocumentName(ReportKind::Dump), messages))
        return false;
    const std::string title = "Hourbook Database: " + db.m_name;
    device.TextOut(0, 0, title);
    device.MoveTo(0, page.cy);
    // The rule under the title is as wide as the title text.
    device.LineTo(device.GetTextExtent(title).cx, page.cy);
    page.line = 3;
    for (const auto& project : db.m_projects) {
        // A run of projects without listed sessions would otherwise go on
        // past the foot of the page and be lost.
        if (page.line > page.lpp)
            page.NumberedBreak();
        device.TextOut(3 * page.cx, page.Y(page.line), "Project Name: " + project->m_name);
        ++page.line;
        for (const SessionEntry& entry : ListedSessions(*project, db.m_periodStart, db.m_periodEnd))
            SessionBlock(page, entry);
    }
    page.Footer();
    page.End();
    return true;
}

bool DailyBody(CDatabase& db, PrintDevice& device, MessageSink& messages)
{
    // Without logged time, nothing is started on the printer.
    if (!GetLoggedSpan(db).found) {
        ShowReportMessage(messages, kMsgNothingInDatabase);
        return false;
    }
    Page page(device);
    if (!page.Start(PrintDocumentName(ReportKind::Daily), messages))
        return false;
    page.CentredTitle(db);
    page.line = 3;
    WalkReportDays(db, [&](const ReportDay& day) {
        // A day starts on a new page, without a footer, unless six lines past the current one fit.
        if (page.line + 6 > page.lpp)
            page.Break();
        device.SetTextAlign(TextAlignment::Left);
        device.TextOut(0, page.Y(page.line++), "Time logged from " + page.Dates().Long(day.span.from));
        device.TextOut(0, page.Y(page.line++), "              to " + page.Dates().Long(day.span.to));
        ++page.line;
        double total = 0.0;
        const std::vector<double>& dayHours = day.hours();
        for (std::size_t p = 0; p < db.m_projects.size(); ++p) {
            // The day's hours are read at each project's position in db.m_projects.
            const double hours = dayHours[p];
            if (!RowShown(hours, RowRule::AtLeastCent))
                continue;
            // The hours are added before the name check, so a project whose name cannot be read
            // still counts in the day's total.
            total += hours;
            std::string name;
            if (!db.m_projects[p]->GetName(name)) {
                ShowReportMessage(messages, kMsgNoProjectName);
                // After the message the day's remaining rows are skipped, but its total line is
                // still drawn.
                break;
            }
            device.TextOut(0, page.Y(page.line), name);
            page.Right(60 * page.cx, page.Y(page.line), Hours20(hours));
            device.SetTextAlign(TextAlignment::Left);
            ++page.line;
            // The break after each row keeps room for the total line.
            if (page.line + 1 > page.lpp)
                page.Break();
        }
        const int y = page.Y(page.line++);
        device.TextOut(0, y, "Total hours for all projects: ");
        page.Right(60 * page.cx, y, Hours20(total));
        device.MoveTo(0, y);
        device.LineTo(60 * page.cx, y);
        ++page.line;
    });
    page.End();
    return true;
}

} // namespace

const char* PrintDocumentName(ReportKind kind)
{
    switch (kind) {
    case ReportKind::Aggregate: return "Aggregate Report";
    case ReportKind::Detailed: return "Detailed Report";
    case ReportKind::Daily: return "Daily Report";
    case ReportKind::Dump: return "Hourbook Print";
    }
    // A kind outside the four gets an empty name.
    return "";
}

bool PrintReportKind(ReportKind kind, CDatabase& db, PrintDevice& device, MessageSink& messages)
{
    // The scope covers the whole body, so the wait cursor stays until the document ends or a
    // message is shown.
    const ReportScope scope(db);
    switch (kind) {
    case ReportKind::Aggregate: return AggregateBody(db, device, messages);
    case ReportKind::Detailed: return DetailedBody(db, device, messages);
    case ReportKind::Daily: return DailyBody(db, device, messages);
    case ReportKind::Dump: return DumpBody(db, device, messages);
    }
    // A kind outside the four prints nothing and returns false.
    return false;
}

} // namespace hb
