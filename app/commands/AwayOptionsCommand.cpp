/*
 * Shows the stored away options and applies the ones accepted to the running watch, if there is
 * one.
 */
#include "Commands.h"

#include "app/AwayFromDesk.h"
#include "app/MainWindow.h"
#include "app/commands/AwayCommands.h"

namespace hb {

// Options > Time Away While Punched In.
void AwayOptionsCommand(CMainWindow& window)
{
    AwayFromDesk* away = window.Away();
    AwayOptions options = ReadAwayOptions();
    // Without a watch the dialog shows empty sources, and OK only stores the options.
    if (RunAwayOptions(window.GetDesktop(), away ? away->Sources() : PresenceSources{}, options) && away)
        away->ApplyOptions(options);
}

} // namespace hb
