#include "Commands.h"

#include "app/commands/OptionCommands.h"
#include "app/commands/WindowEditTarget.h"

namespace hb {

// Options > Set Icon Label Max Length.
void IconLabelLengthCommand(CMainWindow& window)
{
    WindowEditTarget target(window);
    RunSetIconLabelLength(target);
}

} // namespace hb
