#include "Commands.h"

#include "app/MainWindow.h"

#include "platform/Desktop.h"
#include "platform/Dialog.h"

namespace hb {

// Help > About Hourbook: the About box, closed by its OK button.
void AboutCommand(CMainWindow& window)
{
    Dialog about("ABOUTBOX");
    window.GetDesktop().RunDialog(about);
}

} // namespace hb
