#include "Commands.h"

#include "app/commands/EditCommands.h"
#include "app/commands/WindowEditTarget.h"

namespace hb {

// Edit > Purge Data Earlier Than Time.
void PurgeCommand(CMainWindow& window)
{
    WindowEditTarget target(window);
    RunPurge(target);
}

} // namespace hb
