#include "Commands.h"
#include "FileChoosers.h"
#include "FileMessages.h"

#include "app/DatabaseFileGuard.h"
#include "app/MainWindow.h"

#include "platform/desktop/Desktop.h"

#include <exception>
#include <new>

namespace hb {

// File > Open: replaces the open database with the one read from the chosen
// file. Nothing is saved first: every change was saved when it was made, or
// the user is asked before changes that could not be saved are lost. A file
// that gives no database leaves none open.
void OpenCommand(CMainWindow& window)
{
    if (!window.AskBeforeLosingChanges())
        return;
    const std::optional<std::string> path = window.GetDesktop().ChooseOpenFile(OpenDatabaseFileDialog());
    if (!path)
        return;
    MessageSink& messages = window.Prompts();
    try {
        window.SetDatabasePath(*path);
        window.ReplaceDatabase(nullptr);
        // A file that another copy of the program holds was refused with
        // its own message.
        if (!window.OpenDatabaseInWindow() && !window.FileGuard().Refused()) {
            if (const int error = window.ReadFailure())
                messages.ShowMessage(ReadFailureMessage(*path, error));
            else
                messages.ShowMessage(FileReadingErrorMessage(*path));
        }
    } catch (const std::bad_alloc&) {
        messages.ShowMessage(MemoryErrorMessage(*path));
    } catch (const std::exception&) {
        messages.ShowMessage({"CException Reading " + FileTitleOf(*path), "File Reading Error", MessageButtons::Ok,
                              MessageIcon::Exclamation});
    }
    if (!window.OpenDatabase()) {
        // An interrupted read leaves no project of the old database listed.
        window.FillProjectList();
        window.SetPunchIcon(0);
    }
    window.UpdateCommandStates();
}

} // namespace hb
