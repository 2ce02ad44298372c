/*
 * Runs a print job. ConnectPrinter gets a device from the print dialog. PrintReport then disables
 * the main window, shows the modeless progress dialog and installs an abort check. That check
 * keeps events flowing until Cancel sets the aborted flag that both share through PrintJobState.
 */
#include "PrintJob.h"

#include "platform/printing/PrintDevice.h"
#include "PrintReports.h"
#include "ReportMessages.h"
#include "ReportTarget.h"

#include "platform/desktop/Desktop.h"

namespace hb {

CPrintProgressDlg::CPrintProgressDlg(PrintJobState& job) : Dialog("PRINTDLGBOX"), m_job(job) {}

void CPrintProgressDlg::OnCancel()
{
    m_job.aborted = true;
    m_job.target.EnableMainWindow(true);
    EndDialog(kIdCancel);
}

std::unique_ptr<PrintDevice> ConnectPrinter(Desktop& desktop)
{
    PrinterChoice choice = desktop.ChoosePrinter(PrintChooserOptions{});
    if (choice.unreachable)
        desktop.ShowMessage(kMsgCannotConnectPrinter);
    return std::move(choice.device);
}

void PrintReport(ReportKind kind, ReportTarget& target)
{
    Desktop& desktop = target.GetDesktop();
    CDatabase* db = target.OpenDatabase();
    if (!db) {
        desktop.ShowMessage(kMsgNoDatabasePresent);
        return;
    }
    const std::unique_ptr<PrintDevice> device = ConnectPrinter(desktop);
    if (!device)
        return;
    target.EnableMainWindow(false);
    PrintJobState job{target};
    CPrintProgressDlg progress(job);
    desktop.ShowModeless(progress);
    // Pending events are processed only while the job runs, so Cancel can be clicked; the result
    // tells whether printing should go on.
    const bool installed = device->SetAbortProc([&desktop, &job] {
        if (!job.aborted)
            desktop.ProcessPendingEvents();
        return !job.aborted;
    });
    // If no abort check could be installed, the report is not drawn.
    if (installed)
        PrintReportKind(kind, *db, *device, desktop);
    // After Cancel, OnCancel has already enabled the main window, so it is enabled here only when
    // the job ran to its end.
    if (!job.aborted)
        target.EnableMainWindow(true);
    desktop.CloseModeless(progress);
}

} // namespace hb
