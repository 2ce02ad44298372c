#include "CliCommand.h"
#include "CliDatabase.h"

#include "dialogs/RegionalFormats.h"

#include <cstdio>
#include <cstdlib>
#include <ostream>

namespace hb::cli {

namespace {

// A span as hours and minutes, "3:05"; a negative one (punched in later than
// now, after a clock change) with a minus sign.
std::string HoursMinutes(TimeSpan span)
{
    const long long seconds = span;
    const long long magnitude = std::llabs(seconds);
    char text[32];
    std::snprintf(text, sizeof text, "%s%lld:%02lld", seconds < 0 ? "-" : "", magnitude / 3600, magnitude / 60 % 60);
    return text;
}

} // namespace

int RunStatusCommand(Args args, CliIo& io)
{
    const std::optional<CliOptions> options = ParseCliOptions(args, {}, io.err);
    if (!options)
        return kExitBadArguments;
    if (!options->positional.empty()) {
        io.err << "hourbook-cli: status takes no names\n";
        return kExitBadArguments;
    }
    int exitCode = kExitOk;
    std::unique_ptr<CDatabase> db = LoadCliDatabase(*options, io, exitCode);
    if (!db)
        return exitCode;
    std::string name;
    if (!db->GetSelectedProjectName(name)) {
        io.out << "No project is selected.\n";
        return kExitOk;
    }
    io.out << "Project: " << name << "\n";
    Timestamp since;
    if (!db->m_pSelected->GetOpenSessionStart(since)) {
        io.out << "Punched in: no\n";
        return kExitOk;
    }
    io.out << "Punched in: yes\n"
           << "Since: " << FormatLongDateTime(since) << "\n"
           << "Elapsed: " << HoursMinutes(Now() - since) << "\n";
    io.out.flush();
    return io.out ? kExitOk : kExitUnreadable;
}

} // namespace hb::cli
