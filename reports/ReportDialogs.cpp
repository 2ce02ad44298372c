/*
 * The report destination dialogs: each subclass maps its buttons to the base actions of printing,
 * writing a formatted or tab-separated file, and posting to the clipboard. Per button, it also
 * chooses whether the database is checked before the file name is asked and how a missing database
 * is reported. File output goes through WriteFile, which asks for a name, refuses the database's
 * own file, writes through WriteReportFile and ends the dialog only on success.
 */
#include "ReportDialogs.h"

#include "ClipboardPoster.h"
#include "PrintJob.h"
#include "ReportFile.h"
#include "ReportMessages.h"
#include "ReportTarget.h"
#include "TextReports.h"

#include "platform/desktop/Desktop.h"

#include <filesystem>

namespace hb {

namespace {

const Message kMsgDailyNoDatabase{"Can't perform the requested operation when no database is open.", "FYI"};
const Message kMsgDailyClipboardNoDatabase{"Can't post data to the clipborad when no database is open.", "FYI"};

} // namespace

CReportDestinationDlg::CReportDestinationDlg(std::string_view templateName, ReportTarget& target, ReportKind kind)
    : Dialog(templateName), m_target(target), m_kind(kind)
{
}

void CReportDestinationDlg::PrintAndClose()
{
    EndDialog(kIdOk);
    PrintReport(m_kind, m_target);
}

bool CReportDestinationDlg::WriteFile(bool checkDatabaseFirst, const Writer& writer, std::string& path)
{
    Desktop& desktop = m_target.GetDesktop();
    // With the early check off, a missing database is noticed only inside the writer below, after
    // the name is asked, and is reported with kMsgNoDatabasePresent. With it on, the daily kind
    // gets its own wording.
    if (checkDatabaseFirst && !m_target.OpenDatabase()) {
        desktop.ShowMessage(m_kind == ReportKind::Daily ? kMsgDailyNoDatabase : kMsgNoDatabasePresent);
        return false;
    }
    const std::optional<std::string> chosen = AskReportFileName(desktop);
    if (!chosen)
        return false;
    path = *chosen;
    // A report written over the database file would lose the database.
    std::error_code error;
    // The error_code form does not throw; when the paths cannot be compared, as for a file that
    // does not exist yet, it gives false and writing goes ahead.
    if (std::filesystem::equivalent(path, m_target.DatabasePath(), error)) {
        desktop.ShowMessage({"The report can't be written over the database file " + path + ".", "FYI"});
        return false;
    }
    bool noDatabase = false;
    // The database is fetched again inside the writer, at the moment the file is written.
    const bool written = WriteReportFile(path, desktop, [&](ReportText& text) {
        CDatabase* db = m_target.OpenDatabase();
        if (!db) {
            noDatabase = true;
            return;
        }
        writer(*db, text);
    });
    // Tested before written: without this, the empty file would count as written, the dialog would
    // close and the file would be shown.
    if (noDatabase) {
        desktop.ShowMessage(kMsgNoDatabasePresent);
        return false;
    }
    if (!written)
        return false;
    EndDialog(kIdOk);
    return true;
}

void CReportDestinationDlg::WriteFormattedFile(bool checkDatabaseFirst)
{
    std::string path;
    Desktop& desktop = m_target.GetDesktop();
    const bool written = WriteFile(checkDatabaseFirst, [this, &desktop](CDatabase& db, ReportText& text) {
        switch (m_kind) {
        case ReportKind::Aggregate: WriteAggregateReport(db, text, desktop); break;
        case ReportKind::Detailed: WriteDetailedReport(db, text, desktop); break;
        case ReportKind::Daily: WriteDailyReport(db, text, desktop); break;
        case ReportKind::Dump: WriteDumpReport(db, text, desktop); break;
        }
    }, path);
    // Only a written file is opened; on cancel or failure the dialog stays open.
    if (written)
        ShowInNotepad(desktop, *this, path);
}

void CReportDestinationDlg::WriteTabbedFile(bool checkDatabaseFirst)
{
    std::string path;
    Desktop& desktop = m_target.GetDesktop();
    WriteFile(checkDatabaseFirst, [this, &desktop](CDatabase& db, ReportText& text) {
        // Only the aggregate and project dialogs call this, and every kind but Detailed gets the
        // aggregate tab-separated form.
        if (m_kind == ReportKind::Detailed)
            WriteDetailedTabbed(db, text, desktop);
        else
            WriteAggregateTabbed(db, text, desktop);
    }, path);
}

void CReportDestinationDlg::PostToClipboard(const Message& noDatabase, bool messageOverDialog)
{
    Desktop& desktop = m_target.GetDesktop();
    CDatabase* db = m_target.OpenDatabase();
    if (!db) {
        // The daily dialog passes false, so its message is shown without this dialog as owner.
        if (messageOverDialog)
            desktop.ShowMessageOver(*this, noDatabase);
        else
            desktop.ShowMessage(noDatabase);
        return;
    }
    PostReport(m_kind, *db, desktop);
    // Reached only when a database was open, so the dialog stays open after the no-database
    // message.
    EndDialog(kIdOk);
}

CAggregateReportDlg::CAggregateReportDlg(ReportTarget& target)
    : CReportDestinationDlg("AGGREGATEREPORT", target, ReportKind::Aggregate)
{
}

void CAggregateReportDlg::OnCommand(int id)
{
    switch (id) {
    case kIdAggregatePrint: PrintAndClose(); break;
    case kIdAggregateFile: WriteFormattedFile(false); break;
    // Of these four buttons, only the tab-separated one checks for a database before asking for
    // the file name.
    case kIdAggregateTabbed: WriteTabbedFile(true); break;
    case kIdAggregateClipboard: PostToClipboard(kMsgNoDatabasePresent, true); break;
    default: Dialog::OnCommand(id);
    }
}

CProjectReportDlg::CProjectReportDlg(ReportTarget& target)
    : CReportDestinationDlg("PROJECTREPORT", target, ReportKind::Detailed)
{
}

void CProjectReportDlg::OnCommand(int id)
{
    switch (id) {
    case kIdProjectPrint: PrintAndClose(); break;
    case kIdProjectFile: WriteFormattedFile(false); break;
    case kIdProjectTabbed: WriteTabbedFile(false); break;
    case kIdProjectClipboard: PostToClipboard(kMsgNoDatabasePresent, true); break;
    default: Dialog::OnCommand(id);
    }
}

CDumpReportDlg::CDumpReportDlg(ReportTarget& target)
    : CReportDestinationDlg("ALLREPORT", target, ReportKind::Dump)
{
}

void CDumpReportDlg::OnCommand(int id)
{
    switch (id) {
    case kIdAllPrint: PrintAndClose(); break;
    case kIdAllFile: WriteFormattedFile(false); break;
    case kIdAllClipboard: PostToClipboard(kMsgNoDatabasePresent, true); break;
    default: Dialog::OnCommand(id);
    }
}

// Uses the same ALLREPORT template as the dump dialog, so its buttons carry the kIdAll ids.
CDailyReportDlg::CDailyReportDlg(ReportTarget& target)
    : CReportDestinationDlg("ALLREPORT", target, ReportKind::Daily)
{
}

void CDailyReportDlg::OnCommand(int id)
{
    switch (id) {
    // Calls PrintReport directly instead of PrintAndClose, so the dialog is not ended.
    case kIdAllPrint: PrintReport(ReportKind::Daily, m_target); break;
    case kIdAllFile: WriteFormattedFile(true); break;
    case kIdAllClipboard: PostToClipboard(kMsgDailyClipboardNoDatabase, false); break;
    default: Dialog::OnCommand(id);
    }
}

} // namespace hb
