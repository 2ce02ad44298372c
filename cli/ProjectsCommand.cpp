#include "CliCommand.h"
#include "CliDatabase.h"

#include "core/PeriodTotals.h"
#include "core/Utf8Text.h"
#include "reports/HoursText.h"

#include <ostream>

namespace hb::cli {

int RunProjectsCommand(Args args, CliIo& io)
{
    const std::optional<CliOptions> options = ParseCliOptions(args, {.period = true, .names = true}, io.err);
    if (!options)
        return kExitBadArguments;
    if (!options->positional.empty()) {
        io.err << "hourbook-cli: projects takes no names\n";
        return kExitBadArguments;
    }
    int exitCode = kExitOk;
    std::unique_ptr<CDatabase> db = LoadCliDatabase(*options, io, exitCode);
    if (!db)
        return exitCode;
    db->RefreshOpenSession();
    // The names alone, one a line, for shell completion: in UTF-8, by which
    // a name given back is found, and otherwise as stored.
    if (options->names) {
        for (const auto& project : db->m_projects)
            io.out << ToUtf8Text(project->m_name) << "\n";
    } else {
        for (const auto& project : db->m_projects)
            io.out << Hours10(ProjectHoursInPeriod(*project, db->m_periodStart, db->m_periodEnd)) << "\t"
                   << ToOneLineText(project->m_name) << "\n";
    }
    io.out.flush();
    return io.out ? kExitOk : kExitUnreadable;
}

} // namespace hb::cli
