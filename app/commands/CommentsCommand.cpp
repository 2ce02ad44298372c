/*
 * Menu command that flips the window's "Comments?" box and does nothing else.
 */
#include "Commands.h"

#include "app/MainWindow.h"

namespace hb {

void CommentsCommand(CMainWindow& window)
{
    window.ToggleComments();
}

} // namespace hb
