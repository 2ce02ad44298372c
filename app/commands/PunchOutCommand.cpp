/*
 * Punch Out hands the window to RunPunchOut, which does the work.
 */
#include "Commands.h"

#include "app/MainWindow.h"
#include "core/PunchCommands.h"

namespace hb {

void PunchOutCommand(CMainWindow& window)
{
    RunPunchOut(window);
}

} // namespace hb
