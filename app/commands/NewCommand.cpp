#include "Commands.h"
#include "FileChoosers.h"

#include "app/MainWindow.h"

#include "dialogs/NewDatabaseDlg.h"
#include "platform/desktop/Desktop.h"

#include <memory>

namespace hb {

// File > New: asks for the database's name and its file, saves and closes the
// database that is open (asking first when changes of it that an earlier save
// could not write would be lost), then creates the new one empty and saves it.
// A new database that cannot be saved ends the program.
void NewCommand(CMainWindow& window)
{
    Desktop& desktop = window.GetDesktop();
    CNewDatabaseDlg nameDialog;
    if (desktop.RunDialog(nameDialog) != kIdOk) {
        window.repaint();
        return;
    }
    const std::optional<std::string> path = desktop.ChooseSaveFile(NewDatabaseFileDialog());
    if (!path)
        return;

    if (window.OpenDatabase()) {
        // Changes that an earlier save could not write are lost only when
        // the user says so; otherwise the file holds what the window shows.
        const bool changesNotSaved = window.IsNotSaved();
        if (!window.SaveDatabase()) {
            window.Prompts().ShowMessage({"Couldn't save the old database??", "Warning"});
            if (changesNotSaved && !window.AskBeforeLosingChanges())
                return;
        }
        window.ReplaceDatabase(nullptr);
    }
    window.SetDatabasePath(*path);
    window.ReplaceDatabase(std::make_unique<CDatabase>(nameDialog.m_name));
    window.FillProjectList();
    window.SetPunchIcon(0);

    if (window.SaveDatabase()) {
        window.UpdateCommandStates();
    } else {
        window.Prompts().ShowMessage({"Couldn't save the new database??", "FYI"});
        // The new database holds nothing yet: the program ends without asking.
        window.ReplaceDatabase(nullptr);
        window.close();
    }
    window.repaint();
}

} // namespace hb
