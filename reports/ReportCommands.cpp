/*
 * Turns report menu command ids into report runs: RunReportCommand looks the id up in a fixed
 * table and calls the matching function. Each of these functions first needs an open database from
 * the target and otherwise shows one shared message. Today's activity uses the aggregate dialog
 * and keeps a TodaysPeriod built on the database alive while that dialog runs.
 */
#include "ReportCommands.h"

#include "ReportDialogs.h"
#include "ReportTarget.h"
#include "TodaysPeriod.h"

#include "platform/desktop/Desktop.h"
#include "resources/ResourceIds.h"

namespace hb {

namespace {

const Message kMsgNoDatabase{"A database must be open to generate reports", "FYI"};

template <class Dlg>
void RunDestinationDialog(ReportTarget& target)
{
    // The check comes before the dialog is built, so no destination dialog opens without a
    // database.
    if (!target.OpenDatabase()) {
        target.GetDesktop().ShowMessage(kMsgNoDatabase);
        return;
    }
    Dlg dialog(target);
    target.GetDesktop().RunDialog(dialog);
}

} // namespace

void RunTodaysActivityReport(ReportTarget& target)
{
    CDatabase* db = target.OpenDatabase();
    if (!db) {
        target.GetDesktop().ShowMessage(kMsgNoDatabase);
        return;
    }
    // Held in a local so that it lives until RunDialog returns; it is destroyed only when this
    // function ends, after the dialog has closed.
    const TodaysPeriod today(*db);
    CAggregateReportDlg dialog(target);
    target.GetDesktop().RunDialog(dialog);
}

void RunDailyReport(ReportTarget& target) { RunDestinationDialog<CDailyReportDlg>(target); }
void RunAggregateReport(ReportTarget& target) { RunDestinationDialog<CAggregateReportDlg>(target); }
void RunDetailedReport(ReportTarget& target) { RunDestinationDialog<CProjectReportDlg>(target); }
void RunDumpReport(ReportTarget& target) { RunDestinationDialog<CDumpReportDlg>(target); }

bool RunReportCommand(ReportTarget& target, int commandId)
{
    struct Entry {
        int id;
        void (*run)(ReportTarget&);
    };
    // A linear search over five entries; an id that is not listed falls through to false and
    // leaves the command to the caller.
    static constexpr Entry kCommands[] = {
        {kCmdTodaysReport, RunTodaysActivityReport}, {kCmdDailyReport, RunDailyReport},
        {kCmdAggregateReport, RunAggregateReport},   {kCmdDetailedReport, RunDetailedReport},
        {kCmdDumpReport, RunDumpReport},
    };
    for (const Entry& entry : kCommands) {
        if (entry.id == commandId) {
            entry.run(target);
            return true;
        }
    }
    return false;
}

} // namespace hb
