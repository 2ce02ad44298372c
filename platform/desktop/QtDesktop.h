#pragma once
// The desktop that the running program uses: Qt message boxes, dialogs built
// from their templates, Qt file and print dialogs, the desktop's opener, the
// clipboard, and the program's own clipboard viewer and help windows.

#include "platform/desktop/Desktop.h"

#include <QPointer>
#include <QWidget>

#include <map>
#include <memory>

class QFileDialog;
class QMessageBox;

namespace hb {

class ClipboardViewer;
class DialogWindow;
class HelpWindow;

// A message box ready to be shown: caption ("HOURBOOK" when the message has
// none), text, buttons and icon set.
std::unique_ptr<QMessageBox> BuildMessageBox(const Message& message, QWidget* parent);

// A file dialog set up with the chooser's title, filter, default suffix,
// starting folder and name, and overwrite question.
std::unique_ptr<QFileDialog> BuildFileDialog(const FileChooserOptions& options, bool save, QWidget* parent);
// The same offering the filters in place of the options' one.
std::unique_ptr<QFileDialog> BuildFileDialog(const FileChooserOptions& options, const std::vector<FileFilter>& filters,
                                             bool save, QWidget* parent);

class QtDesktop : public Desktop {
public:
    QtDesktop();
    ~QtDesktop() override;

    // The window that owns message boxes and dialogs: the main window.
    void SetMainWindow(QWidget* window) { m_mainWindow = window; }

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
    MessageAnswer Show(const Message& message, QWidget* owner);
    std::optional<FilteredFileChoice> ChooseFile(const FileChooserOptions& options,
                                                 const std::vector<FileFilter>& filters, bool save);
    QWidget* WindowOf(const Dialog& dialog) const;

    QPointer<QWidget> m_mainWindow;
    std::map<const Dialog*, DialogWindow*> m_open;
    std::unique_ptr<ClipboardViewer> m_clipboardViewer;
    std::unique_ptr<HelpWindow> m_helpWindow;
};

} // namespace hb
