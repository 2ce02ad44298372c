#pragma once
// A Desktop for tests: records every message, dialog, file chooser, printer,
// viewer, clipboard and help request, and answers from queues set up by the
// test. Dialogs run synchronously: their open handler, then the next script
// of the queue, which types into fields and presses buttons by id.

#include "platform/desktop/Desktop.h"
#include "platform/dialogs/Dialog.h"

#include <deque>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace hb::test {

// A message as the user saw it: the caption is the one shown ("HOURBOOK"
// when none was given); owner is the template name of the dialog it was shown
// over, empty for the main window.
struct RecordedMessage {
    std::string text;
    std::string caption;
    MessageButtons buttons = MessageButtons::Ok;
    MessageIcon icon = MessageIcon::None;
    std::string owner;
};

// One modal dialog run: its template, the texts of its fields right after it
// opened, and the id it ended with.
struct DialogRun {
    std::string templateName;
    std::map<int, std::string> textsAtOpen;
    int result = 0;
};

using DialogScript = std::function<void(Dialog&)>;

// Scripts for the common cases.
DialogScript PressButton(int id);
DialogScript TypeThenPress(int fieldId, std::string text, int buttonId);
// Keeps the text of every control with an id (labels too), then presses.
DialogScript ReadTextsThenPress(std::map<int, std::string>& texts, int buttonId);

class ScriptedDesktop : public Desktop {
public:
    // Messages; an empty answer queue answers with the first button (OK or Yes).
    std::vector<RecordedMessage> messages;
    std::deque<MessageAnswer> answers;
    // Runs once, while the next message is shown and before its answer is
    // taken: what the user does elsewhere while the box is up.
    std::function<void()> whileNextMessageShown;

    // Modal dialogs; an empty script queue presses Cancel. A script that
    // leaves the dialog open fails the test and cancels it.
    std::deque<DialogScript> dialogScripts;
    std::vector<DialogRun> dialogs;

    // Modeless dialogs shown and not yet closed, and the work that the user
    // does while they are up: each ProcessPendingEvents runs the next one.
    std::vector<Dialog*> modeless;
    std::vector<std::string> modelessShown;
    std::deque<std::function<void()>> pendingEvents;
    int eventPumps = 0;

    // File choosers; an empty queue cancels.
    std::vector<FileChooserOptions> openOptions;
    std::vector<FileChooserOptions> saveOptions;
    std::deque<std::optional<std::string>> openAnswers;
    std::deque<std::optional<std::string>> saveAnswers;
    // Save choosers with several filters: their options go to saveOptions too.
    std::vector<std::vector<FileFilter>> saveFilters;
    std::deque<std::optional<FilteredFileChoice>> filteredSaveAnswers;

    // Print dialog; without a printer set it is cancelled, and with
    // printerUnreachable it ends with a printer that gives no device.
    std::vector<PrintChooserOptions> printOptions;
    std::function<std::unique_ptr<PrintDevice>()> printer;
    bool printerUnreachable = false;

    // Viewer, clipboard and help.
    std::vector<std::string> viewerPaths;
    bool viewerStarts = true;
    std::string clipboardText;
    int clipboardViewerShown = 0;
    bool clipboardViewerStarts = true;
    std::vector<int> helpContexts;

    MessageAnswer ShowMessage(const Message& message) override;
    MessageAnswer ShowMessageOver(const Dialog& owner, const Message& message) override;
    int RunDialog(Dialog& dialog) override;
    void ShowModeless(Dialog& dialog) override;
    void CloseModeless(Dialog& dialog) override;
    void ProcessPendingEvents() override;
    std::optional<std::string> ChooseOpenFile(const FileChooserOptions& options) override;
    std::optional<std::string> ChooseSaveFile(const FileChooserOptions& options) override;
    std::optional<FilteredFileChoice> ChooseSaveFileFiltered(const FileChooserOptions& options,
                                                             const std::vector<FileFilter>& filters) override;
    PrinterChoice ChoosePrinter(const PrintChooserOptions& options) override;
    bool OpenInViewer(const std::string& path) override;
    void SetClipboardText(const std::string& text) override;
    bool ShowClipboardViewer() override;
    void ShowHelp(int context) override;

private:
    MessageAnswer Record(const Message& message, std::string owner);
};

} // namespace hb::test
