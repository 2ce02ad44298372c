#include "Commands.h"

#include "app/commands/OptionCommands.h"
#include "app/commands/WindowEditTarget.h"

namespace hb {

// Options > Set Reminder Interval.
void ReminderIntervalCommand(CMainWindow& window)
{
    WindowEditTarget target(window);
    RunSetReminderInterval(target);
}

} // namespace hb
