#include "Commands.h"

#include "app/MainWindow.h"

#include "dialogs/NewProjectDlg.h"
#include "platform/Desktop.h"

namespace hb {

// Edit > Add Project: asks for the name, adds the project unselected, shows
// it in the list and saves.
void AddProjectCommand(CMainWindow& window)
{
    CDatabase* database = window.OpenDatabase();
    if (!database) {
        window.Prompts().ShowMessage({"A database must be open to add projects.", "FYI"});
        return;
    }
    CNewProjectDlg dialog;
    if (window.GetDesktop().RunDialog(dialog) != kIdOk)
        return;
    if (dialog.m_name.empty()) {
        window.Prompts().ShowMessage({"Can't add a project without a name", "FYI"});
        return;
    }
    if (!database->AddProject(dialog.m_name, window.Prompts()))
        return;
    window.FillProjectList();
    window.SaveDatabase();
}

} // namespace hb
