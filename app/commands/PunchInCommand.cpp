#include "Commands.h"

#include "app/MainWindow.h"
#include "app/PunchCommands.h"

namespace hb {

void PunchInCommand(CMainWindow& window)
{
    RunPunchIn(window);
}

} // namespace hb
