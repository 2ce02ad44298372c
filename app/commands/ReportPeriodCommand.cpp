#include "Commands.h"

#include "app/commands/EditCommands.h"
#include "app/commands/WindowEditTarget.h"

namespace hb {

// Options > Set Reporting Period: the period that reports and queries count.
void ReportPeriodCommand(CMainWindow& window)
{
    WindowEditTarget target(window);
    RunSetReportingPeriod(target);
}

} // namespace hb
