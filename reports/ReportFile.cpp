/*
 * Handles the report's file: choosing a .txt name through the desktop's save dialog, writing the
 * report through a FileSink wrapped in a ReportText, and opening the result in the desktop's
 * viewer.
 */
#include "ReportFile.h"

#include "platform/desktop/Desktop.h"

namespace hb {

std::optional<std::string> AskReportFileName(Desktop& desktop)
{
    FileChooserOptions options;
    options.title = "Write Report to File";
    options.filterName = "Report Files (*.txt)";
    options.filterPattern = "*.txt";
    options.defaultSuffix = "txt";
    options.initialDirectory = ".";
    options.confirmOverwrite = true;
    options.pathMustExist = true;
    return desktop.ChooseSaveFile(options);
}

bool WriteReportFile(const std::string& path, Desktop& desktop, const std::function<void(ReportText&)>& writer)
{
    FileSink file(path);
    ReportText text(file, TextMedium::File);
    writer(text);
    // Success is decided only by Close, after the writer has run; the message then gives the path
    // and the sink's error text.
    if (file.Close())
        return true;
    desktop.ShowMessage({"Could not write the report file " + path + ": " + file.Error(), "Error"});
    return false;
}

void ShowInNotepad(Desktop& desktop, const Dialog& owner, const std::string& path)
{
    // The message names what the desktop's opener starts for a text file.
    if (!desktop.OpenInViewer(path))
        desktop.ShowMessageOver(owner, {"Could not start the desktop's default text editor", "FFI"});
}

} // namespace hb
