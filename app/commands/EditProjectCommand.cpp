#include "Commands.h"

#include "app/commands/EditCommands.h"
#include "app/commands/WindowEditTarget.h"

namespace hb {

// Edit > Edit Selected Project: the project editor on the selected project.
void EditProjectCommand(CMainWindow& window)
{
    WindowEditTarget target(window);
    RunEditSelectedProject(target);
}

} // namespace hb
