/*
 * Maps the program's messages, dialogs and choosers onto Qt widgets parented to the main window
 * set through SetMainWindow. Message boxes and file dialogs are built by free functions and run
 * modally here with exec, and their Qt results are turned back into answers and paths. m_open
 * records which DialogWindow currently shows each Dialog, so a message raised over a dialog gets
 * that window as its parent. The clipboard viewer and the help window are made on first use and
 * reused afterwards.
 */
#include "platform/desktop/QtDesktop.h"

#include "platform/desktop/ClipboardViewer.h"
#include "platform/dialogs/DialogWindow.h"
#include "platform/text/DisplayText.h"
#include "platform/desktop/HelpWindow.h"
#include "platform/dialogs/MessageCaption.h"
#include "platform/dialogs/OwnerModality.h"
#include "platform/printing/PrintDeviceFor.h"

#include <QClipboard>
#include <QCoreApplication>
#include <QDesktopServices>
#include <QDir>
#include <QFile>
#include <QFileDialog>
#include <QFileInfo>
#include <QGuiApplication>
#include <QMessageBox>
#include <QPrintDialog>
#include <QPrinter>
#include <QUrl>

namespace hb {

namespace {

QMessageBox::Icon BoxIcon(MessageIcon icon)
{
    switch (icon) {
    case MessageIcon::Exclamation:
        return QMessageBox::Warning;
    case MessageIcon::Information:
        return QMessageBox::Information;
    case MessageIcon::Question:
        return QMessageBox::Question;
    case MessageIcon::Stop:
        return QMessageBox::Critical;
    case MessageIcon::None:
        break;
    }
    return QMessageBox::NoIcon;
}

QMessageBox::StandardButtons BoxButtons(MessageButtons buttons)
{
    switch (buttons) {
    case MessageButtons::OkCancel:
        return QMessageBox::Ok | QMessageBox::Cancel;
    case MessageButtons::YesNo:
        return QMessageBox::Yes | QMessageBox::No;
    case MessageButtons::YesNoCancel:
        return QMessageBox::Yes | QMessageBox::No | QMessageBox::Cancel;
    case MessageButtons::Ok:
        break;
    }
    return QMessageBox::Ok;
}

// The answer of a box closed with Escape or the close box is its Cancel, or
// No when it has none; a box with only OK answers OK.
MessageAnswer Answer(int button, MessageButtons buttons)
{
    // exec returns the standard button that was clicked, so these four cover every button
    // BoxButtons can put on the box.
    switch (button) {
    case QMessageBox::Ok:
        return MessageAnswer::Ok;
    case QMessageBox::Yes:
        return MessageAnswer::Yes;
    case QMessageBox::No:
        return MessageAnswer::No;
    case QMessageBox::Cancel:
        return MessageAnswer::Cancel;
    default:
        break;
    }
    switch (buttons) {
    case MessageButtons::Ok:
        return MessageAnswer::Ok;
    case MessageButtons::YesNo:
        return MessageAnswer::No;
    case MessageButtons::OkCancel:
    case MessageButtons::YesNoCancel:
        break;
    }
    return MessageAnswer::Cancel;
}

// Paths travel through the program as 8-bit strings in the file system's encoding; decodeName
// turns one into a QString, and encodeName in ChooseFile turns it back.
QString LocalPath(const std::string& path)
{
    return QFile::decodeName(QByteArray::fromStdString(path));
}

} // namespace

// Returned unshown, for the caller to run; plain text format keeps characters such as < in the
// message from being read as markup.
std::unique_ptr<QMessageBox> BuildMessageBox(const Message& message, QWidget* parent)
{
    auto box = std::make_unique<QMessageBox>(parent);
    box->setWindowTitle(ToDisplayText(CaptionShown(message)));
    box->setText(ToDisplayText(message.text));
    box->setTextFormat(Qt::PlainText);
    box->setIcon(BoxIcon(message.icon));
    box->setStandardButtons(BoxButtons(message.buttons));
    MakeModalToOwner(*box);
    return box;
}

namespace {

// Name Text files with pattern *.txt gives Text files (*.txt); a name already reading Text files
// (*.txt) is kept.
QString FilterText(const FileFilter& filter)
{
    const QString name = ToDisplayText(filter.name);
    const QString pattern = ToDisplayText(filter.pattern);
    // Qt takes the patterns from the parentheses of the filter's name.
    return name.contains(QLatin1Char('(') + pattern + QLatin1Char(')'))
               ? name
               : name + QStringLiteral(" (") + pattern + QLatin1Char(')');
}

// The names keep the order of filters, so an index found in this list is also an index into
// filters.
QStringList FilterTexts(const std::vector<FileFilter>& filters)
{
    QStringList names;
    for (const FileFilter& filter : filters)
        names.append(FilterText(filter));
    return names;
}

// The options' own filter, when they name one.
std::vector<FileFilter> OwnFilter(const FileChooserOptions& options)
{
    // An empty pattern gives no filters: the dialog then offers none and takes its suffix from
    // options.defaultSuffix.
    if (options.filterPattern.empty())
        return {};
    return {{options.filterName, options.filterPattern, options.defaultSuffix}};
}

} // namespace

// The chooser; the suffix for a name typed without one follows the filter chosen.
std::unique_ptr<QFileDialog> BuildFileDialog(const FileChooserOptions& options, const std::vector<FileFilter>& filters,
                                             bool save, QWidget* parent)
{
    auto dialog = std::make_unique<QFileDialog>(parent);
    dialog->setAcceptMode(save ? QFileDialog::AcceptSave : QFileDialog::AcceptOpen);
    // Opening always needs an existing file; saving needs one only when the options ask for it.
    dialog->setFileMode(options.fileMustExist || !save ? QFileDialog::ExistingFile : QFileDialog::AnyFile);
    if (!options.title.empty())
        dialog->setWindowTitle(ToDisplayText(options.title));
    const QStringList names = FilterTexts(filters);
    if (!names.isEmpty())
        dialog->setNameFilters(names);
    // The starting suffix is the first filter's, the one the dialog starts with selected.
    dialog->setDefaultSuffix(ToDisplayText(filters.empty() ? options.defaultSuffix : filters.front().suffix));
    QFileDialog* shown = dialog.get();
    // The lambda holds its own copies of names and filters because it runs after this returns; a
    // name not in the list leaves the suffix unchanged.
    QObject::connect(shown, &QFileDialog::filterSelected, shown, [shown, names, filters](const QString& name) {
        const qsizetype index = names.indexOf(name);
        if (index >= 0)
            shown->setDefaultSuffix(ToDisplayText(filters[static_cast<std::size_t>(index)].suffix));
    });
    dialog->setDirectory(QDir(LocalPath(options.initialDirectory)).absolutePath());
    if (!options.initialName.empty())
        dialog->selectFile(LocalPath(options.initialName));
    dialog->setOption(QFileDialog::DontConfirmOverwrite, !options.confirmOverwrite);
    dialog->setOption(QFileDialog::ReadOnly, false);
    MakeModalToOwner(*dialog);
    return dialog;
}

std::unique_ptr<QFileDialog> BuildFileDialog(const FileChooserOptions& options, bool save, QWidget* parent)
{
    return BuildFileDialog(options, OwnFilter(options), save, parent);
}

QtDesktop::QtDesktop() = default;

QtDesktop::~QtDesktop() = default;

MessageAnswer QtDesktop::Show(const Message& message, QWidget* owner)
{
    // The box is destroyed when this returns, after exec has run until the box was closed.
    const std::unique_ptr<QMessageBox> box = BuildMessageBox(message, owner);
    return Answer(box->exec(), message.buttons);
}

QWidget* QtDesktop::WindowOf(const Dialog& dialog) const
{
    const auto found = m_open.find(&dialog);
    // A dialog not shown through RunDialog or ShowModeless falls back to the main window, null
    // when none was set or it was destroyed.
    return found == m_open.end() ? m_mainWindow.data() : found->second;
}

MessageAnswer QtDesktop::ShowMessage(const Message& message)
{
    return Show(message, m_mainWindow);
}

MessageAnswer QtDesktop::ShowMessageOver(const Dialog& owner, const Message& message)
{
    return Show(message, WindowOf(owner));
}

int QtDesktop::RunDialog(Dialog& dialog)
{
    // The window lives only for this call; it is entered in m_open before Open so that messages
    // shown while the dialog opens find it as their owner.
    DialogWindow window(dialog, m_mainWindow);
    m_open[&dialog] = &window;
    window.Open();
    // A dialog that ended while opening is never shown.
    if (!dialog.IsEnded())
        window.exec();
    // The entry goes before a handler's failure is rethrown, so m_open never keeps a pointer to
    // the window destroyed when this returns.
    m_open.erase(&dialog);
    window.RethrowHandlerFailure();
    // A dialog that the desktop closed under it (the program quitting) ends
    // as cancelled.
    return dialog.IsEnded() ? dialog.Result() : kIdCancel;
}

void QtDesktop::ShowModeless(Dialog& dialog)
{
    // Not a child of the main window: the main window is disabled while a
    // modeless dialog is up (printing), and the dialog must stay usable.
    auto* window = new DialogWindow(dialog, nullptr);
    // The window is made with new and owned through m_open until CloseModeless deletes it; a
    // dialog that ends while opening is not shown but stays entered there.
    window->PlaceOver(m_mainWindow);
    m_open[&dialog] = window;
    window->Open();
    if (!dialog.IsEnded())
        window->show();
}

void QtDesktop::CloseModeless(Dialog& dialog)
{
    const auto found = m_open.find(&dialog);
    // A dialog that is not open, or was closed already, is ignored.
    if (found == m_open.end())
        return;
    delete found->second;
    m_open.erase(found);
}

void QtDesktop::ProcessPendingEvents()
{
    QCoreApplication::processEvents();
}

std::optional<FilteredFileChoice> QtDesktop::ChooseFile(const FileChooserOptions& options,
                                                         const std::vector<FileFilter>& filters, bool save)
{
    // After each failed check a message is shown and a fresh dialog is built from the same
    // options, so the user starts again from the initial folder and name.
    for (;;) {
        const std::unique_ptr<QFileDialog> dialog = BuildFileDialog(options, filters, save, m_mainWindow);
        if (dialog->exec() != QDialog::Accepted || dialog->selectedFiles().isEmpty())
            return std::nullopt;
        QString path = dialog->selectedFiles().constFirst();
        // A name typed without a suffix gets the current filter's: report with suffix txt becomes
        // report.txt, while report.csv stays as it is; the checks below see the result.
        if (!dialog->defaultSuffix().isEmpty() && QFileInfo(path).suffix().isEmpty())
            path += QLatin1Char('.') + dialog->defaultSuffix();
        const QFileInfo chosen(path);
        if (options.pathMustExist && !chosen.absoluteDir().exists()) {
            Show({"The folder of " + FromDisplayText(chosen.fileName()) + " does not exist.",
                  options.title, MessageButtons::Ok, MessageIcon::Exclamation}, m_mainWindow);
            continue;
        }
        if (options.fileMustExist && !chosen.isFile()) {
            Show({"The file " + FromDisplayText(chosen.fileName()) + " does not exist.",
                  options.title, MessageButtons::Ok, MessageIcon::Exclamation}, m_mainWindow);
            continue;
        }
        // The chosen filter is found by its text; with no filters or no match the index is 0.
        const qsizetype filter = FilterTexts(filters).indexOf(dialog->selectedNameFilter());
        return FilteredFileChoice{QFile::encodeName(chosen.absoluteFilePath()).toStdString(),
                                  filter < 0 ? 0u : static_cast<std::size_t>(filter)};
    }
}

std::optional<std::string> QtDesktop::ChooseOpenFile(const FileChooserOptions& options)
{
    const std::optional<FilteredFileChoice> choice = ChooseFile(options, OwnFilter(options), false);
    return choice ? std::optional(choice->path) : std::nullopt;
}

std::optional<std::string> QtDesktop::ChooseSaveFile(const FileChooserOptions& options)
{
    const std::optional<FilteredFileChoice> choice = ChooseFile(options, OwnFilter(options), true);
    return choice ? std::optional(choice->path) : std::nullopt;
}

std::optional<FilteredFileChoice> QtDesktop::ChooseSaveFileFiltered(const FileChooserOptions& options,
                                                                    const std::vector<FileFilter>& filters)
{
    return ChooseFile(options, filters, true);
}

PrinterChoice QtDesktop::ChoosePrinter(const PrintChooserOptions& options)
{
    auto printer = std::make_unique<QPrinter>();
    printer->setCopyCount(options.copies);
    QPrintDialog dialog(printer.get(), m_mainWindow);
    dialog.setOption(QAbstractPrintDialog::PrintPageRange, options.allowPageRange);
    dialog.setOption(QAbstractPrintDialog::PrintSelection, options.allowSelection);
    MakeModalToOwner(dialog);
    // Cancelled gives a default choice; an accepted but invalid printer gives a null device with
    // the flag set; otherwise the printer moves into the device made from it.
    if (dialog.exec() != QDialog::Accepted)
        return {};
    if (!printer->isValid())
        return {nullptr, true};
    return {PrintDeviceFor(std::move(printer)), false};
}

bool QtDesktop::OpenInViewer(const std::string& path)
{
    return QDesktopServices::openUrl(QUrl::fromLocalFile(LocalPath(path)));
}

void QtDesktop::SetClipboardText(const std::string& text)
{
    QGuiApplication::clipboard()->setText(ToDisplayText(text));
}

bool QtDesktop::ShowClipboardViewer()
{
    // Made on first use and kept; Refresh runs on every call, also when the window is already up.
    if (!m_clipboardViewer)
        m_clipboardViewer = std::make_unique<ClipboardViewer>();
    m_clipboardViewer->Refresh();
    m_clipboardViewer->showMaximized();
    m_clipboardViewer->raise();
    m_clipboardViewer->activateWindow();
    return true;
}

void QtDesktop::ShowHelp(int context)
{
    // One help window for the whole run: a later call turns the same window to the new context's
    // page and brings it to the front.
    if (!m_helpWindow)
        m_helpWindow = std::make_unique<HelpWindow>();
    m_helpWindow->ShowContext(context);
    m_helpWindow->show();
    m_helpWindow->raise();
    m_helpWindow->activateWindow();
}

} // namespace hb
