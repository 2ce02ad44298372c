#include "Commands.h"
#include "FileChoosers.h"
#include "FileMessages.h"

#include "app/MainWindow.h"

#include "core/DatabaseFile.h"
#include "platform/desktop/Desktop.h"

namespace hb {

// File > Append: merges the projects of the chosen file into the open
// database (equal names share one project) and saves it. The file is only
// read, so its chooser is an open one. The question comes
// until it is first answered Yes. A merged database that cannot be saved
// ends the program.
void AppendCommand(CMainWindow& window)
{
    CDatabase* database = window.OpenDatabase();
    MessageSink& messages = window.Prompts();
    if (!database) {
        messages.ShowMessage({"There is no open database to save.", "FYI"});
        return;
    }
    if (window.AskBeforeAppend()) {
        const Message question{"Do you wish to append a file to the one that is open?", "FYI",
                               MessageButtons::YesNo};
        if (messages.ShowMessage(question) != MessageAnswer::Yes)
            return;
        window.SetAskBeforeAppend(false);
    }
    const std::optional<std::string> path = window.GetDesktop().ChooseOpenFile(AppendDatabaseFileDialog());
    if (!path)
        return;

    OpenedDatabase source = OpenDatabaseFile(*path, messages);
    if (source.outcome == OpenOutcome::ReadFailed || source.outcome == OpenOutcome::OutOfMemory) {
        messages.ShowMessage(ReadFailureMessage(*path, source.systemError));
        return;
    }
    if (!source.database) {
        messages.ShowMessage({" Could not read the specified file?", "FYI"});
        return;
    }
    AppendDatabase(*source.database, *database);
    window.FillProjectList();

    if (window.SaveDatabase()) {
        window.UpdateCommandStates();
    } else {
        messages.ShowMessage({"Couldn't save the new database??", "FYI"});
        window.close();
    }
    window.repaint();
}

} // namespace hb
