#include "Commands.h"

#include "app/MainWindow.h"

#include "platform/desktop/Desktop.h"
#include "platform/dialogs/Dialog.h"

namespace hb {

// Help > About Hourbook: the About box, closed by its OK button.
void AboutCommand(CMainWindow& window)
{
    Dialog about("ABOUTBOX");
    window.GetDesktop().RunDialog(about);
}

} // namespace hb
