#include "Commands.h"

#include "app/commands/EditCommands.h"
#include "app/commands/WindowEditTarget.h"

namespace hb {

// Edit > Sort Selected Project's Sessions, earliest or latest first.
void SortSessionsCommand(CMainWindow& window)
{
    WindowEditTarget target(window);
    RunSortSessions(target);
}

} // namespace hb
