#pragma once
// What every report holds: the logged span of its heading, the project rows
// with their hours, the listed sessions, and the days of the daily report.

#include "core/Database.h"
#include "core/Messages.h"

#include <functional>
#include <vector>

namespace hb {

// The earliest punch-in and latest punch-out of the whole database, clipped
// to the reporting period; `found` is decided before the clipping, so `from`
// can end up later than `to`.
struct LoggedSpan {
    bool found = false;
    Timestamp from;
    Timestamp to;
};
LoggedSpan GetLoggedSpan(const CDatabase& db);

// The project of a detailed report: the selected one. Without a selection it
// shows "Please select a project in the Project List Box" and gives nullptr.
const CProject* DetailedReportProject(const CDatabase& db, MessageSink& messages);

// Which projects get a row: hours above zero (printer, formatted file,
// clipboard) or hours of at least 0.01 (tab-separated file, printed daily).
enum class RowRule { Positive, AtLeastCent };
bool RowShown(double hours, RowRule rule);

struct ProjectRow {
    const CProject* project = nullptr;
    double hours = 0.0;
};

// One row per project with hours in the reporting period that pass the rule,
// in array order.
std::vector<ProjectRow> AggregateRows(const CDatabase& db, RowRule rule);
// The sum of the rows' hours, in their order.
double RowsTotal(const std::vector<ProjectRow>& rows);

// One listed session of a detailed or dump report.
struct SessionEntry {
    const CSession* session = nullptr;
    Timestamp shownIn;   // punch-in raised to the period start
    Timestamp shownOut;  // punch-out lowered to the period end
    double hours = 0.0;
};

// The sessions of the project that overlap or touch [start, end], oldest first.
std::vector<SessionEntry> ListedSessions(const CProject& project, Timestamp start, Timestamp end);

// One day of the daily report.
struct ReportDay {
    Timestamp start;                 // D
    Timestamp end;                   // D + 86,400 seconds
    LoggedSpan span;                 // the logged span with the period set to the day
    // Hours in the day by project index, worked out when first asked for.
    std::function<const std::vector<double>&()> hours;
};

// Walks the days from local midnight of the logged span's first day in steps
// of 86,400 seconds up to the earlier of its last time and the period end,
// and runs the action for each day in which some punch-in or punch-out lies
// strictly inside. The database's period is the day's while the action runs
// and is put back afterwards, also when the action throws. Nothing is walked
// when the database holds no session. Costs days plus sessions, not days times
// sessions: the days are found through an index of the session times.
void WalkReportDays(CDatabase& db, const std::function<void(const ReportDay&)>& action);

} // namespace hb
