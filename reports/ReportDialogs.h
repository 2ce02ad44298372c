#pragma once
// The four "Report Destination" dialogs: printer, formatted file,
// tab-separated file and clipboard buttons for each report.

#include "ReportKind.h"
#include "TextSink.h"

#include "core/Database.h"
#include "core/Messages.h"
#include "platform/dialogs/Dialog.h"

#include <functional>

namespace hb {

class ReportTarget;

// What the four dialogs share: the destinations and their checks.
class CReportDestinationDlg : public Dialog {
protected:
    CReportDestinationDlg(std::string_view templateName, ReportTarget& target, ReportKind kind);

    // Closes the dialog, then prints.
    void PrintAndClose();
    // Asks for a file and writes the formatted report into it; closes the
    // dialog and shows the file once it is written. A failure to create or
    // write it keeps the dialog open.
    void WriteFormattedFile(bool checkDatabaseFirst);
    // The same for a tab-separated report, which is not shown.
    void WriteTabbedFile(bool checkDatabaseFirst);
    // Posts the report to the clipboard and closes the dialog.
    void PostToClipboard(const Message& noDatabase, bool messageOverDialog);

    ReportTarget& m_target;
    ReportKind m_kind;

private:
    using Writer = std::function<void(CDatabase&, ReportText&)>;
    // Asks for the name, writes, closes on success; false when nothing was
    // written (cancelled, no database, or a file error).
    bool WriteFile(bool checkDatabaseFirst, const Writer& writer, std::string& path);
};

// Aggregate report, also over the current day for Today's Activity.
class CAggregateReportDlg : public CReportDestinationDlg {
public:
    explicit CAggregateReportDlg(ReportTarget& target);
    void OnCommand(int id) override;
};

// The selected project's sessions.
class CProjectReportDlg : public CReportDestinationDlg {
public:
    explicit CProjectReportDlg(ReportTarget& target);
    void OnCommand(int id) override;
};

// The whole database.
class CDumpReportDlg : public CReportDestinationDlg {
public:
    explicit CDumpReportDlg(ReportTarget& target);
    void OnCommand(int id) override;
};

// Hours per project day by day; stays open after printing.
class CDailyReportDlg : public CReportDestinationDlg {
public:
    explicit CDailyReportDlg(ReportTarget& target);
    void OnCommand(int id) override;
};

} // namespace hb
