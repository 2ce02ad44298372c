#pragma once
// The commands of the Reports menu: each checks that a database is open and
// runs its destination dialog.

namespace hb {

class ReportTarget;

void RunTodaysActivityReport(ReportTarget& target); // 123: aggregate over today
void RunDailyReport(ReportTarget& target);          // 124
void RunAggregateReport(ReportTarget& target);      // 113
void RunDetailedReport(ReportTarget& target);       // 114
void RunDumpReport(ReportTarget& target);           // 115

// Runs the report command with this id; false for an id that is not one.
bool RunReportCommand(ReportTarget& target, int commandId);

} // namespace hb
