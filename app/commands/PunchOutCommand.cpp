#include "Commands.h"

#include "app/MainWindow.h"
#include "app/PunchCommands.h"

namespace hb {

void PunchOutCommand(CMainWindow& window)
{
    RunPunchOut(window);
}

} // namespace hb
