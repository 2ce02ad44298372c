/*
 * Writes the text of the four report kinds and of the tab-separated aggregate and detailed lists
 * through a ReportText, which picks the line ends and a few clipboard spacing variants. Every
 * public writer except WriteReportBody holds a ReportScope on the database while its body runs;
 * WriteReportBody goes straight to Body. Body dispatches on the kind. Each body returns false only
 * when it stops before writing any line, and true otherwise.
 */
#include "TextReports.h"

#include "BusyCursor.h"
#include "HoursText.h"
#include "ReportContent.h"
#include "ReportDates.h"
#include "ReportMessages.h"

#include "core/PeriodTotals.h"

namespace hb {

namespace {

// The file title is indented two spaces more than the clipboard title; TitleLines picks one by the
// medium.
constexpr std::string_view kFileTitle = "                         Hourbook Database: ";   // 25 spaces
constexpr std::string_view kClipboardTitle = "                       Hourbook Database: "; // 23 spaces
constexpr std::string_view kRule14 = "--------------";
constexpr std::string_view kTotalLabel = "\tTotal hours for all projects.";

// The title and one blank line; on the clipboard the blank line holds a single space, in a file it
// is empty.
void TitleLines(const CDatabase& db, ReportText& out)
{
    out.Line(out.IsClipboard() ? kClipboardTitle : kFileTitle, db.m_name);
    out.Line(out.IsClipboard() ? " " : "");
}

// Hours as Hours14 formats them, a tab, then the project name; shared by the aggregate and daily
// bodies.
void ProjectRowLine(ReportText& out, double hours, const std::string& name)
{
    out.Line(Hours14(hours) + "\t", name);
}

// A line of a label and a time in the long form.
void TimeLine(ReportText& out, std::string_view label, ReportDates& dates, Timestamp t)
{
    const ReportDates::LongText text = dates.LongParts(t);
    out.Line(label, text.time, text.date);
}

// Four lines per session: the description, the shown in and out times in long form, and the
// session hours. The clipboard variant puts a space before the colon of Out and after Session
// Time.
void SessionBlock(ReportText& out, ReportDates& dates, const SessionEntry& entry)
{
    out.Line("\tSession: ", entry.session->m_description);
    TimeLine(out, "\t\tIn:\t", dates, entry.shownIn);
    TimeLine(out, out.IsClipboard() ? "\t\tOut :\t" : "\t\tOut:\t", dates, entry.shownOut);
    out.Line(out.IsClipboard() ? "\t\tSession Time \t\t\t\t" : "\t\tSession Time\t\t\t\t", Hours10(entry.hours));
}

bool AggregateBody(CDatabase& db, ReportText& out)
{
    ReportDates dates;
    // With no logged span the from and to lines are still written, with empty dates, instead of
    // stopping.
    const LoggedSpan span = GetLoggedSpan(db);
    TitleLines(db, out);
    out.Line("Time logged");
    out.Line("\tfrom\t", span.found ? dates.Long(span.from) : std::string());
    out.Line("\tto\t", span.found ? dates.Long(span.to) : std::string());
    out.Line(out.IsClipboard() ? " " : "");
    // Only projects with positive hours get a row, and the total is the sum of those rows alone.
    const std::vector<ProjectRow> rows = AggregateRows(db, RowRule::Positive);
    for (const ProjectRow& row : rows)
        ProjectRowLine(out, row.hours, row.project->m_name);
    out.Line(kRule14);
    const std::string total = Hours14(RowsTotal(rows)) + std::string(kTotalLabel);
    // In a file the total is the last text and gets no line end; on the clipboard it ends with a
    // LF.
    if (out.IsClipboard())
        out.Line(total);
    else
        out.Text(total);
    return true;
}

bool DetailedBody(CDatabase& db, ReportText& out, MessageSink& messages)
{
    const CProject* selected = DetailedReportProject(db, messages);
    if (!selected)
        return false;
    const CProject& project = *selected;
    // If GetName fails, nothing is written and the report still returns true.
    std::string name;
    if (!project.GetName(name))
        return true;
    ReportDates dates;
    out.Line("Sessions for Project: ", name);
    // Lists the sessions inside the database's reporting period; after two blank lines comes the
    // project's total for the same period.
    for (const SessionEntry& entry : ListedSessions(project, db.m_periodStart, db.m_periodEnd))
        SessionBlock(out, dates, entry);
    out.Line("");
    out.Line("");
    out.Line("Total time\t\t\t\t\t\t" + Hours10(ProjectHoursInPeriod(project, db.m_periodStart, db.m_periodEnd)) +
             " Hours");
    return true;
}

bool DailyBody(CDatabase& db, ReportText& out, MessageSink& messages)
{
    // Checked before the title, so an empty database writes nothing and only shows the message.
    if (!GetLoggedSpan(db).found) {
        ShowReportMessage(messages, kMsgNothingInDatabase);
        return false;
    }
    TitleLines(db, out);
    ReportDates dates;
    // One block per day: its span, a row for each project with positive hours that day, the rule,
    // the day's total, then a blank line.
    WalkReportDays(db, [&](const ReportDay& day) {
        out.Line("Time logged");
        TimeLine(out, "\tfrom\t", dates, day.start);
        TimeLine(out, "\tto\t", dates, day.end);
        out.Line("");
        double total = 0.0;
        const std::vector<double>& dayHours = day.hours();
        // dayHours is indexed in the order of db.m_projects, so it must hold at least one entry
        // per project.
        for (std::size_t p = 0; p < db.m_projects.size(); ++p) {
            const double hours = dayHours[p];
            if (!RowShown(hours, RowRule::Positive))
                continue;
            total += hours;
            ProjectRowLine(out, hours, db.m_projects[p]->m_name);
        }
        out.Line(kRule14);
        out.Line(Hours14(total), kTotalLabel);
        out.Line("");
    });
    return true;
}

std::string DumpTitle(const CDatabase& db)
{
    std::string title = "Hourbook Database: " + db.m_name;
    const LoggedSpan span = GetLoggedSpan(db);
    // The span dates are appended only when some time is logged; otherwise the title is the name
    // alone.
    if (span.found)
        title += " from " + FormatTime(span.from, "%B %d, %Y") + " to " + FormatTime(span.to, "%B %d, %Y");
    return title;
}

bool DumpBody(CDatabase& db, ReportText& out)
{
    ReportDates dates;
    out.Line(DumpTitle(db));
    out.Line("");
    // Every project gets its name line, including projects with no session in the period.
    for (const auto& project : db.m_projects) {
        out.Line("    Project Name: ", project->m_name);
        for (const SessionEntry& entry : ListedSessions(*project, db.m_periodStart, db.m_periodEnd))
            SessionBlock(out, dates, entry);
    }
    return true;
}

bool Body(ReportKind kind, CDatabase& db, ReportText& out, MessageSink& messages)
{
    switch (kind) {
    case ReportKind::Aggregate: return AggregateBody(db, out);
    case ReportKind::Detailed: return DetailedBody(db, out, messages);
    case ReportKind::Daily: return DailyBody(db, out, messages);
    case ReportKind::Dump: return DumpBody(db, out);
    }
    // Reached only for a value outside the four kinds.
    return false;
}

bool WithScope(ReportKind kind, CDatabase& db, ReportText& out, MessageSink& messages)
{
    // The scope lives until the body returns, on every path.
    const ReportScope scope(db);
    return Body(kind, db, out, messages);
}

} // namespace

bool WriteReportBody(ReportKind kind, CDatabase& db, ReportText& out, MessageSink& messages)
{
    return Body(kind, db, out, messages);
}

bool WriteAggregateReport(CDatabase& db, ReportText& out, MessageSink& messages)
{
    return WithScope(ReportKind::Aggregate, db, out, messages);
}

bool WriteDetailedReport(CDatabase& db, ReportText& out, MessageSink& messages)
{
    return WithScope(ReportKind::Detailed, db, out, messages);
}

bool WriteDailyReport(CDatabase& db, ReportText& out, MessageSink& messages)
{
    return WithScope(ReportKind::Daily, db, out, messages);
}

bool WriteDumpReport(CDatabase& db, ReportText& out, MessageSink& messages)
{
    return WithScope(ReportKind::Dump, db, out, messages);
}

// Name first, then hours, one line per project, with no title or total. Rows use the AtLeastCent
// rule, not the Positive rule of the formatted report.
bool WriteAggregateTabbed(CDatabase& db, ReportText& out, MessageSink&)
{
    ReportScope scope(db);
    for (const ProjectRow& row : AggregateRows(db, RowRule::AtLeastCent))
        out.Line(row.project->m_name + "\t", Hours10(row.hours));
    return true;
}

bool WriteDetailedTabbed(CDatabase& db, ReportText& out, MessageSink& messages)
{
    // The scope starts before the project check, so it is held even when no project is selected
    // and false is returned.
    ReportScope scope(db);
    const CProject* selected = DetailedReportProject(db, messages);
    if (!selected)
        return false;
    const CProject& project = *selected;
    std::string name;
    if (!project.GetName(name))
        return true;
    ReportDates dates;
    for (const SessionEntry& entry : ListedSessions(project, db.m_periodStart, db.m_periodEnd))
        out.Line(dates.Short(entry.shownIn) + "\t", Hours10(entry.hours));
    return true;
}

} // namespace hb
