#pragma once
// The one seam for everything modal: every message box, modal dialog, file
// chooser, print dialog, program launch and help request goes through a
// Desktop. The application owns one; the real one shows Qt widgets, the tests
// use a scripted one that records each request and answers from queues.

#include "core/Messages.h"

#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace hb {

class Dialog;
class PrintDevice; // the page interface that printed reports draw on

// What a file chooser offers and checks.
struct FileChooserOptions {
    std::string title;            // empty: the desktop's default title
    std::string filterName;       // e.g. "Hourbook Files (*.tim)"
    std::string filterPattern;    // e.g. "*.tim"
    std::string defaultSuffix;    // appended when the chosen name has none, e.g. "tim"
    std::string initialDirectory = ".";
    std::string initialName;
    bool confirmOverwrite = false; // ask before choosing an existing file
    bool pathMustExist = false;    // the chosen file's folder must exist
    bool fileMustExist = false;    // the chosen file itself must exist
};

// One of the filters of a chooser that offers several.
struct FileFilter {
    std::string name;    // e.g. "CSV Files (*.csv)"
    std::string pattern; // e.g. "*.csv"
    std::string suffix;  // appended to a name chosen with this filter and typed without one
};

// The file chosen and which of the filters it was chosen with.
struct FilteredFileChoice {
    std::string path;
    std::size_t filter = 0;
};

// What the print dialog offers: one copy, no page range, no selection.
struct PrintChooserOptions {
    int copies = 1;
    bool allowPageRange = false;
    bool allowSelection = false;
};

struct PrinterChoice {
    std::unique_ptr<PrintDevice> device;
    bool unreachable = false;
};

class Desktop : public MessageSink {
public:
    // ShowMessage (from MessageSink) shows a box owned by the main window;
    // this one shows it over an open dialog. A message without a caption
    // shows "HOURBOOK".
    virtual MessageAnswer ShowMessageOver(const Dialog& owner, const Message& message) = 0;

    // Runs the dialog modally: its OnInitDialog, then the user's actions until
    // it ends. Returns the id it ended with (1 OK, 2 Cancel, ...).
    virtual int RunDialog(Dialog& dialog) = 0;

    // Shows a modeless dialog (it stays up while the caller works) and takes
    // it down again; ProcessPendingEvents lets it see the user's actions in
    // between.
    virtual void ShowModeless(Dialog& dialog) = 0;
    virtual void CloseModeless(Dialog& dialog) = 0;
    virtual void ProcessPendingEvents() = 0;

    // File choosers: the full path chosen, or nothing when the user cancels.
    virtual std::optional<std::string> ChooseOpenFile(const FileChooserOptions& options) = 0;
    virtual std::optional<std::string> ChooseSaveFile(const FileChooserOptions& options) = 0;
    // A save chooser offering the filters in place of the options' one.
    virtual std::optional<FilteredFileChoice> ChooseSaveFileFiltered(const FileChooserOptions& options,
                                                                     const std::vector<FileFilter>& filters) = 0;

    // The print dialog: the chosen printer's page device; none when the user
    // cancels, and none marked unreachable when the dialog ended with a
    // printer that gives no device.
    virtual PrinterChoice ChoosePrinter(const PrintChooserOptions& options) = 0;

    // Opens a file in the user's default viewer for it, with no shell in
    // between; false when it could not be started.
    virtual bool OpenInViewer(const std::string& path) = 0;

    // Puts plain text on the clipboard.
    virtual void SetClipboardText(const std::string& text) = 0;

    // Shows the program's own clipboard viewer, maximised, with the
    // clipboard's text; false when it could not be shown.
    virtual bool ShowClipboardViewer() = 0;

    // Shows the help window at the index (context 0) or at a numbered topic.
    virtual void ShowHelp(int context) = 0;
};

} // namespace hb
