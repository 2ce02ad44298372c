#include "Commands.h"
#include "FileChoosers.h"

#include "app/MainWindow.h"

#include "core/ExportFormat.h"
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

} // namespace

// File > Export...: every session of the open database into a file, in the
// format of the filter chosen in the chooser.
void ExportCommand(CMainWindow& window)
{
    const CDatabase* db = window.OpenDatabase();
    if (!db) {
        window.Prompts().ShowMessage({"There is no open database to export.", "FYI"});
        return;
    }
    Desktop& desktop = window.GetDesktop();
    const std::optional<FilteredFileChoice> choice = desktop.ChooseSaveFileFiltered(ExportFileDialog(), ExportFileFilters());
    if (!choice)
        return;
    if (IsTheDatabase(choice->path, window.DatabasePath())) {
        desktop.ShowMessage({"The export cannot replace the open database " + choice->path + ".", "Error"});
        return;
    }
    const ExportFormat format = ExportFormats()[choice->filter].format;
    FileSink file(choice->path);
    file.Write(WriteExport(format, SelectExportedSessions(*db, {}), Now()));
    if (!file.Close())
        desktop.ShowMessage({"Could not write the export file " + choice->path + ": " + file.Error(), "Error"});
}

} // namespace hb
