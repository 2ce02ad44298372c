#include "CliCommand.h"
#include "TrackerRoute.h"

#include <ostream>

namespace hb::cli {

int RunPunchCommand(Args args, CliIo& io)
{
    const std::optional<CliOptions> options = ParseCliOptions(args, {.message = true}, io.err);
    if (!options)
        return kExitBadArguments;
    const std::vector<std::string>& names = options->positional;
    const std::string description = options->message.value_or("");
    if (names.size() == 2 && names[0] == "in") {
        const std::string project = names[1];
        return RunTrackerRequest(*options, io,
                                 {"PunchIn",
                                  {QString::fromStdString(project), QString::fromStdString(description)},
                                  [&](PunchTarget& target) { return TrackerPunchIn(target, project, description); }});
    }
    if (names.size() == 1 && names[0] == "out") {
        return RunTrackerRequest(*options, io,
                                 {"PunchOut",
                                  {QString::fromStdString(description)},
                                  [&](PunchTarget& target) { return TrackerPunchOut(target, description); }});
    }
    io.err << "hourbook-cli: punch in PROJECT, or punch out\n";
    PrintUsage(FindCliCommand("punch"), io.err);
    return kExitBadArguments;
}

int RunSelectCommand(Args args, CliIo& io)
{
    const std::optional<CliOptions> options = ParseCliOptions(args, {}, io.err);
    if (!options)
        return kExitBadArguments;
    if (options->positional.size() != 1) {
        io.err << "hourbook-cli: select takes one project name\n";
        PrintUsage(FindCliCommand("select"), io.err);
        return kExitBadArguments;
    }
    const std::string project = options->positional[0];
    return RunTrackerRequest(*options, io,
                             {"Select",
                              {QString::fromStdString(project)},
                              [&](PunchTarget& target) { return TrackerSelect(target, project); }});
}

} // namespace hb::cli
