#include "Commands.h"

#include "app/MainWindow.h"

#include "platform/desktop/Desktop.h"
#include "resources/ResourceIds.h"

namespace hb {

// Using Hourbook and F1: the help at its index.
void HelpCommand(CMainWindow& window)
{
    window.GetDesktop().ShowHelp(kHelpIndex);
}

} // namespace hb
