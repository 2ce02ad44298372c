#include "Commands.h"

#include "app/MainWindow.h"

namespace hb {

// Exit and the Quit button send the window its close request.
void ExitCommand(CMainWindow& window)
{
    window.close();
}

} // namespace hb
