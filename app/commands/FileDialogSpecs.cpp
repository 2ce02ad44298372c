#include "FileDialogSpecs.h"

namespace hb {
namespace {

// What every database file chooser shares: the one filter, the current
// directory, an empty name and the ".tim" extension for a name typed without one.
FileDialogSpec DatabaseFileDialog(std::string title)
{
    FileDialogSpec spec;
    spec.title = std::move(title);
    spec.filterName = "Hourbook Files (*.tim)";
    spec.filterPattern = "*.tim";
    spec.defaultSuffix = "tim";
    spec.initialDirectory = ".";
    return spec;
}

} // namespace

FileDialogSpec NewDatabaseFileDialog()
{
    FileDialogSpec spec = DatabaseFileDialog("New database file");
    spec.pathMustExist = true;
    spec.confirmOverwrite = true;
    return spec;
}

FileDialogSpec OpenDatabaseFileDialog()
{
    return DatabaseFileDialog({});
}

FileDialogSpec SaveAsDatabaseFileDialog()
{
    FileDialogSpec spec = DatabaseFileDialog({});
    spec.confirmOverwrite = true;
    return spec;
}

FileDialogSpec AppendDatabaseFileDialog()
{
    FileDialogSpec spec = DatabaseFileDialog("File to append");
    spec.fileMustExist = true;
    return spec;
}

} // namespace hb
