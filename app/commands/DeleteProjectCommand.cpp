#include "Commands.h"

#include "app/MainWindow.h"

namespace hb {

// Edit > Delete Selected Project: after the question, deletes the selected
// project with its sessions, takes it off the list and saves. The punch icon
// and the punch buttons keep their looks until the next command updates them.
void DeleteProjectCommand(CMainWindow& window)
{
    CDatabase* database = window.OpenDatabase();
    std::string name;
    if (!database || !database->GetSelectedProjectName(name)) {
        window.Prompts().ShowMessage({"There is no selected project.", "FYI"});
        return;
    }
    const Message question{"Do you really want to delete project: " + name, "FYI", MessageButtons::YesNo};
    if (window.Prompts().ShowMessage(question) != MessageAnswer::Yes)
        return;
    database->DeleteSelectedProject();
    window.FillProjectList();
    window.SaveDatabase();
}

} // namespace hb
