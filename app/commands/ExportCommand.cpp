#include "Commands.h"
#include "FileChoosers.h"

#include "app/MainWindow.h"

#include "core/ExportFormat.h"
#include "dialogs/ExportSessionsDlg.h"
#include "platform/desktop/Desktop.h"
#include "reports/TextSink.h"

#include <filesystem>

namespace hb {

namespace {

bool IsTheDatabase(const std::string& path, const std::string& databasePath)
{
    std::error_code error;
    return std::filesystem::equivalent(path, databasePath, error);
}

// The sessions the user wants: every one, or those of the reporting period,
// of the selected project or both; nothing when the user cancels.
std::optional<ExportScope> AskWhichSessions(Desktop& desktop, const CDatabase& db)
{
    CExportSessionsDlg dialog;
    dialog.m_periodStart = db.m_periodStart;
    dialog.m_periodEnd = db.m_periodEnd;
    if (std::string selected; db.GetSelectedProjectName(selected))
        dialog.m_selectedProject = selected;
    if (desktop.RunDialog(dialog) != kIdOk)
        return std::nullopt;
    return dialog.m_scope;
}

} // namespace

// File > Export...: the sessions the user picks (every one by default) into
// a file, in the format of the filter chosen in the chooser.
void ExportCommand(CMainWindow& window)
{
    const CDatabase* db = window.OpenDatabase();
    if (!db) {
        window.Prompts().ShowMessage({"There is no open database to export.", "FYI"});
        return;
    }
    Desktop& desktop = window.GetDesktop();
    const std::optional<ExportScope> scope = AskWhichSessions(desktop, *db);
    if (!scope)
        return;
    const std::optional<FilteredFileChoice> choice = desktop.ChooseSaveFileFiltered(ExportFileDialog(), ExportFileFilters());
    if (!choice)
        return;
    if (IsTheDatabase(choice->path, window.DatabasePath())) {
        desktop.ShowMessage({"The export cannot replace the open database " + choice->path + ".", "Error"});
        return;
    }
    const ExportFormat format = ExportFormats()[choice->filter].format;
    FileSink file(choice->path);
    file.Write(WriteExport(format, SelectExportedSessions(*db, *scope), Now()));
    if (!file.Close())
        desktop.ShowMessage({"Could not write the export file " + choice->path + ": " + file.Error(), "Error"});
}

} // namespace hb
