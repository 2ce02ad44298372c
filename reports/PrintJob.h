#pragma once
// A print job: the print dialog, the "Printing report." dialog with its
// Cancel button, and the report drawn on the chosen printer.

#include "ReportKind.h"

#include "platform/dialogs/Dialog.h"

#include <memory>

namespace hb {

class Desktop;
class PrintDevice;
class ReportTarget;

// The state of the running job that the progress dialog and the abort check
// share.
struct PrintJobState {
    ReportTarget& target;
    bool aborted = false;
};

// "Printing report." with Cancel, shown while the pages are made. Cancel
// stops the job and gives the main window back at once.
class CPrintProgressDlg : public Dialog {
public:
    explicit CPrintProgressDlg(PrintJobState& job);
    void OnCancel() override;

private:
    PrintJobState& m_job;
};

// The print dialog: one copy, no page range, no selection. Nothing when the
// user cancels, and nothing after "Can't connect to the printer?" when the
// chosen printer gives no device.
std::unique_ptr<PrintDevice> ConnectPrinter(Desktop& desktop);

// Prints a report of the kind on a printer the user chooses.
void PrintReport(ReportKind kind, ReportTarget& target);

} // namespace hb
