#include "ReportCommands.h"

#include "ReportDialogs.h"
#include "ReportTarget.h"

#include "platform/Desktop.h"
#include "resources/ResourceIds.h"

namespace hb {

namespace {

const Message kMsgNoDatabase{"A database must be open to generate reports", "FYI"};

template <class Dlg>
void RunDestinationDialog(ReportTarget& target)
{
    if (!target.OpenDatabase()) {
        target.GetDesktop().ShowMessage(kMsgNoDatabase);
        return;
    }
    Dlg dialog(target);
    target.GetDesktop().RunDialog(dialog);
}

// Sets the period to the current day and puts the user's period back when it
// goes out of scope, whatever ended the dialog.
class TodaysPeriod {
public:
    explicit TodaysPeriod(CDatabase& db) : m_db(db), m_start(db.m_periodStart), m_end(db.m_periodEnd)
    {
        const std::tm today = LocalFields(Now());
        const int year = today.tm_year + 1900;
        const int month = today.tm_mon + 1;
        db.m_periodStart = MakeLocalTime(year, month, today.tm_mday, 0, 0, 0);
        db.m_periodEnd = MakeLocalTime(year, month, today.tm_mday, 23, 59, 59);
    }
    ~TodaysPeriod()
    {
        m_db.m_periodStart = m_start;
        m_db.m_periodEnd = m_end;
    }
    TodaysPeriod(const TodaysPeriod&) = delete;
    TodaysPeriod& operator=(const TodaysPeriod&) = delete;

private:
    CDatabase& m_db;
    Timestamp m_start;
    Timestamp m_end;
};

} // namespace

void RunTodaysActivityReport(ReportTarget& target)
{
    CDatabase* db = target.OpenDatabase();
    if (!db) {
        target.GetDesktop().ShowMessage(kMsgNoDatabase);
        return;
    }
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
