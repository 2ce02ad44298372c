#include "Commands.h"

#include "app/MainWindow.h"
#include "reports/BusyCursor.h"
#include "reports/ReportCommands.h"
#include "reports/ReportTarget.h"

#include <QGuiApplication>

namespace hb {
namespace {

// The hourglass while a report is made, on the Qt application.
class QtBusyCursor : public BusyCursor {
public:
    ~QtBusyCursor() override { ShowArrow(); }
    void ShowWait() override
    {
        if (!m_waiting)
            QGuiApplication::setOverrideCursor(Qt::WaitCursor);
        m_waiting = true;
    }
    void ShowArrow() override
    {
        if (m_waiting)
            QGuiApplication::restoreOverrideCursor();
        m_waiting = false;
    }

private:
    bool m_waiting = false;
};

// The main window as the report commands see it.
class WindowReportTarget : public ReportTarget {
public:
    explicit WindowReportTarget(CMainWindow& window) : m_window(window) {}
    CDatabase* OpenDatabase() override { return m_window.OpenDatabase(); }
    std::string DatabasePath() const override { return m_window.DatabasePath(); }
    Desktop& GetDesktop() override { return m_window.GetDesktop(); }
    void EnableMainWindow(bool enabled) override { m_window.setEnabled(enabled); }

private:
    CMainWindow& m_window;
};

// Runs a Reports menu command with the wait cursor in force for its reports.
void RunReportMenuCommand(CMainWindow& window, void (*run)(ReportTarget&))
{
    QtBusyCursor cursor;
    SetBusyCursor(&cursor);
    WindowReportTarget target(window);
    run(target);
    SetBusyCursor(nullptr);
}

} // namespace

void TodaysReportCommand(CMainWindow& window) { RunReportMenuCommand(window, RunTodaysActivityReport); }
void DailyReportCommand(CMainWindow& window) { RunReportMenuCommand(window, RunDailyReport); }
void AggregateReportCommand(CMainWindow& window) { RunReportMenuCommand(window, RunAggregateReport); }
void DetailedReportCommand(CMainWindow& window) { RunReportMenuCommand(window, RunDetailedReport); }
void DumpReportCommand(CMainWindow& window) { RunReportMenuCommand(window, RunDumpReport); }

} // namespace hb
