#include "Commands.h"

#include "app/commands/OptionCommands.h"
#include "app/commands/WindowEditTarget.h"

namespace hb {

// The Status button: a snapshot of the date, time, database and punch state.
void StatusCommand(CMainWindow& window)
{
    WindowEditTarget target(window);
    RunStatus(target);
}

} // namespace hb
