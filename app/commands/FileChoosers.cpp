#include "FileChoosers.h"

#include "core/ExportFormat.h"

namespace hb {
namespace {

// What every database file chooser shares: the one filter, the current
// directory, an empty name and the ".tim" extension for a name typed without one.
FileChooserOptions DatabaseFileDialog(std::string title)
{
    FileChooserOptions options;
    options.title = std::move(title);
    options.filterName = "Hourbook Files (*.tim)";
    options.filterPattern = "*.tim";
    options.defaultSuffix = "tim";
    options.initialDirectory = ".";
    return options;
}

} // namespace

FileChooserOptions NewDatabaseFileDialog()
{
    FileChooserOptions options = DatabaseFileDialog("New database file");
    options.pathMustExist = true;
    options.confirmOverwrite = true;
    return options;
}

FileChooserOptions OpenDatabaseFileDialog()
{
    return DatabaseFileDialog({});
}

FileChooserOptions SaveAsDatabaseFileDialog()
{
    FileChooserOptions options = DatabaseFileDialog({});
    options.confirmOverwrite = true;
    return options;
}

FileChooserOptions AppendDatabaseFileDialog()
{
    FileChooserOptions options = DatabaseFileDialog("File to append");
    options.fileMustExist = true;
    return options;
}

FileChooserOptions MergeCopyFileDialog()
{
    FileChooserOptions options = DatabaseFileDialog("Copy to merge");
    options.fileMustExist = true;
    return options;
}

// Other trackers' files have many names (a frames file has no suffix at all).
FileChooserOptions ImportFileDialog()
{
    FileChooserOptions options;
    options.title = "File to import";
    options.filterName = "All Files (*)";
    options.filterPattern = "*";
    options.fileMustExist = true;
    return options;
}

FileChooserOptions ExportFileDialog()
{
    FileChooserOptions options;
    options.title = "Export Sessions";
    options.initialDirectory = ".";
    options.confirmOverwrite = true;
    options.pathMustExist = true;
    return options;
}

std::vector<FileFilter> ExportFileFilters()
{
    std::vector<FileFilter> filters;
    for (const ExportFormatInfo& format : ExportFormats()) {
        const std::string pattern = "*." + std::string(format.suffix);
        filters.push_back({std::string(format.description) + " (" + pattern + ")", pattern, std::string(format.suffix)});
    }
    return filters;
}

} // namespace hb
