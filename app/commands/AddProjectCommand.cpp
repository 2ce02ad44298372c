#include "Commands.h"

#include "app/MainWindow.h"

#include "core/DatabaseCapacity.h"
#include "dialogs/NewProjectDlg.h"
#include "platform/desktop/Desktop.h"

namespace hb {

// Edit > Add Project: asks for the name, adds the project unselected, shows
// it in the list and saves. A database whose file holds all it can takes no
// new project.
void AddProjectCommand(CMainWindow& window)
{
    CDatabase* database = window.OpenDatabase();
    if (!database) {
        window.Prompts().ShowMessage({"A database must be open to add projects.", "FYI"});
        return;
    }
    if (!HasRoomForProject(*database)) {
        window.Prompts().ShowMessage({"You can't add a project. The database holds 32,765 entries (projects and "
                                      "sessions), the most a file can hold. Purging old sessions makes room.",
                                      "FYI"});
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
