/*
 * Implements the scripted desktop: each call appends what it was given to a public record vector
 * and takes its answer from the front of a matching queue, falling back to a fixed default when
 * that queue is empty. Messages from both entry points go through Record, which also fires the
 * one-shot whileNextMessageShown hook before the answer is taken. Modal dialogs run synchronously
 * inside RunDialog; modeless dialogs are only tracked, and ProcessPendingEvents runs at most one
 * queued user action per call.
 */
#include "tests/support/ScriptedDesktop.h"

#include "platform/dialogs/MessageCaption.h"
#include "platform/printing/PrintDevice.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <utility>

namespace hb::test {

DialogScript PressButton(int id)
{
    return [id](Dialog& dialog) { dialog.Press(id); };
}

// The text is moved into the lambda, so the script owns its own copy however often it runs.
DialogScript TypeThenPress(int fieldId, std::string text, int buttonId)
{
    return [fieldId, text = std::move(text), buttonId](Dialog& dialog) {
        dialog.TypeText(fieldId, text);
        dialog.Press(buttonId);
    };
}

// The map is captured by reference and written only when the script runs, so it must outlive that
// run; an id seen twice keeps the later text.
DialogScript ReadTextsThenPress(std::map<int, std::string>& texts, int buttonId)
{
    return [&texts, buttonId](Dialog& dialog) {
        for (const ControlTemplate& control : dialog.Template().controls) {
            if (control.id != kNoControlId)
                texts[control.id] = dialog.ItemText(control.id);
        }
        dialog.Press(buttonId);
    };
}

namespace {

// The fallback is built by the caller on every call, even when the queue has an entry to return.
template <typename T>
T TakeFront(std::deque<T>& queue, T fallback)
{
    if (queue.empty())
        return fallback;
    T front = std::move(queue.front());
    queue.pop_front();
    return front;
}

// For example YesNo and YesNoCancel give Yes; Ok and any other buttons value give Ok.
MessageAnswer FirstButton(MessageButtons buttons)
{
    return buttons == MessageButtons::YesNo || buttons == MessageButtons::YesNoCancel
        ? MessageAnswer::Yes
        : MessageAnswer::Ok;
}

// Only Edit controls count here, unlike ReadTextsThenPress, which keeps every control with an id.
std::map<int, std::string> FieldTexts(const Dialog& dialog)
{
    std::map<int, std::string> texts;
    for (const ControlTemplate& control : dialog.Template().controls) {
        if (control.kind == ControlKind::Edit)
            texts[control.id] = dialog.ItemText(control.id);
    }
    return texts;
}

} // namespace

MessageAnswer ScriptedDesktop::Record(const Message& message, std::string owner)
{
    messages.push_back({message.text, std::string(CaptionShown(message)), message.buttons,
                        message.icon, std::move(owner)});
    // std::exchange clears the hook before calling it, so it serves one message only and a message
    // shown from inside the hook does not run it again.
    if (const std::function<void()> whileShown = std::exchange(whileNextMessageShown, {}))
        whileShown();
    // Taken after the hook ran, so answers the hook queues already apply to this message.
    return TakeFront(answers, FirstButton(message.buttons));
}

MessageAnswer ScriptedDesktop::ShowMessage(const Message& message)
{
    return Record(message, {});
}

MessageAnswer ScriptedDesktop::ShowMessageOver(const Dialog& owner, const Message& message)
{
    return Record(message, owner.Template().name);
}

int ScriptedDesktop::RunDialog(Dialog& dialog)
{
    dialog.OnInitDialog();
    // Field texts are read after OnInitDialog and before the script, so they show what the dialog
    // filled in on opening; result is set once the dialog has ended.
    DialogRun run{dialog.Template().name, FieldTexts(dialog), 0};
    // A dialog that ends itself while opening takes no script, leaving the queue for the next
    // dialog.
    if (!dialog.IsEnded()) {
        const DialogScript script = TakeFront(dialogScripts, PressButton(kIdCancel));
        script(dialog);
    }
    if (!dialog.IsEnded()) {
        ADD_FAILURE() << "the script left dialog " << run.templateName << " open";
        dialog.Press(kIdCancel);
    }
    run.result = dialog.Result();
    // Pushed only after the dialog ended, so a dialog run from inside a script is recorded before
    // the one that opened it.
    dialogs.push_back(run);
    return run.result;
}

void ScriptedDesktop::ShowModeless(Dialog& dialog)
{
    modelessShown.push_back(dialog.Template().name);
    // Only a pointer is kept: the dialog must stay alive until CloseModeless removes it.
    modeless.push_back(&dialog);
    dialog.OnInitDialog();
}

void ScriptedDesktop::CloseModeless(Dialog& dialog)
{
    // Removes every entry for this dialog; closing one that is not in the list changes nothing.
    modeless.erase(std::remove(modeless.begin(), modeless.end(), &dialog), modeless.end());
}

void ScriptedDesktop::ProcessPendingEvents()
{
    // Counted even when nothing is pending, so tests can check how often the code pumped.
    ++eventPumps;
    if (pendingEvents.empty())
        return;
    // Moved out and popped before it runs, so the event may queue more events or pump again
    // itself.
    const std::function<void()> event = std::move(pendingEvents.front());
    pendingEvents.pop_front();
    event();
}

std::optional<std::string> ScriptedDesktop::ChooseOpenFile(const FileChooserOptions& options)
{
    openOptions.push_back(options);
    return TakeFront(openAnswers, std::optional<std::string>());
}

std::optional<std::string> ScriptedDesktop::ChooseSaveFile(const FileChooserOptions& options)
{
    saveOptions.push_back(options);
    return TakeFront(saveAnswers, std::optional<std::string>());
}

std::optional<FilteredFileChoice> ScriptedDesktop::ChooseSaveFileFiltered(const FileChooserOptions& options,
                                                                         const std::vector<FileFilter>& filters)
{
    saveOptions.push_back(options);
    saveFilters.push_back(filters);
    return TakeFront(filteredSaveAnswers, std::optional<FilteredFileChoice>());
}

PrinterChoice ScriptedDesktop::ChoosePrinter(const PrintChooserOptions& options)
{
    printOptions.push_back(options);
    // Checked before printer, so it wins even when a printer factory is set.
    if (printerUnreachable)
        return {nullptr, true};
    if (!printer)
        return {};
    // The factory is called anew for each print dialog, giving a fresh device every time.
    return {printer(), false};
}

bool ScriptedDesktop::OpenInViewer(const std::string& path)
{
    viewerPaths.push_back(path);
    return viewerStarts;
}

void ScriptedDesktop::SetClipboardText(const std::string& text)
{
    clipboardText = text;
}

bool ScriptedDesktop::ShowClipboardViewer()
{
    ++clipboardViewerShown;
    return clipboardViewerStarts;
}

void ScriptedDesktop::ShowHelp(int context)
{
    helpContexts.push_back(context);
}

} // namespace hb::test
