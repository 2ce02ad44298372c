/*
 * Punch In hands the window to RunPunchIn, which does the work.
 */
#include "Commands.h"

#include "app/MainWindow.h"
#include "core/PunchCommands.h"

namespace hb {

void PunchInCommand(CMainWindow& window)
{
    RunPunchIn(window);
}

} // namespace hb
