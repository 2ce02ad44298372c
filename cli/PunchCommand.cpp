/*
 * Runs the punch in and out, select, toggle and cancel commands. Each checks its words, then hands
 * RunTrackerRequest a request name, its arguments as Qt values, and a function doing the same on a
 * PunchTarget. The lambdas capture locals by reference, and RunTrackerRequest is called while
 * those locals are still alive.
 */
#include "CliCommand.h"
#include "TrackerRoute.h"

#include "core/SessionCommands.h"

#include <ostream>

namespace hb::cli {

int RunPunchCommand(Args args, CliIo& io)
{
    const std::optional<CliOptions> options = ParseCliOptions(args, {.message = true, .at = true}, io.err);
    if (!options)
        return kExitBadArguments;
    const std::vector<std::string>& names = options->positional;
    const std::string description = options->message.value_or("");
    // "punch in" with an explicit empty name is refused, so that only leaving the name out means
    // the selected project.
    if (names.size() == 2 && names[0] == "in" && names[1].empty()) {
        io.err << "hourbook-cli: the project's name is empty; punch in without a name punches the selected project "
                  "in\n";
        return kExitBadArguments;
    }
    const std::optional<Timestamp> at = options->at;
    // Accepts "in" or "in NAME"; "in A B" falls through to the usage message.
    if ((names.size() == 1 || names.size() == 2) && names[0] == "in") {
        // Without a name, the selected project is punched in again.
        const std::string project = names.size() == 2 ? names[1] : std::string();
        const QString name = QString::fromStdString(project);
        const QString text = QString::fromStdString(description);
        // --at picks the PunchInAt request with the time as its Count(); without it the punch
        // happens through PunchIn.
        if (at)
            return RunTrackerRequest(*options, io,
                                     {"PunchInAt",
                                      {name, text, qint64(at->Count())},
                                      [&](PunchTarget& target) {
                                          return TrackerPunchInAt(target, project, description, *at);
                                      }});
        return RunTrackerRequest(*options, io,
                                 {"PunchIn",
                                  {name, text},
                                  [&](PunchTarget& target) { return TrackerPunchIn(target, project, description); }});
    }
    // "out" takes no project; "out X" falls through to usage. -m and --at apply as they do for
    // "in".
    if (names.size() == 1 && names[0] == "out") {
        const QString text = QString::fromStdString(description);
        if (at)
            return RunTrackerRequest(
                *options, io,
                {"PunchOutAt",
                 {text, qint64(at->Count())},
                 [&](PunchTarget& target) { return TrackerPunchOutAt(target, description, *at); }});
        return RunTrackerRequest(*options, io,
                                 {"PunchOut",
                                  {text},
                                  [&](PunchTarget& target) { return TrackerPunchOut(target, description); }});
    }
    io.err << "hourbook-cli: punch in [PROJECT], or punch out\n";
    // A wrong punch prints the command's whole usage with PrintUsage, not just the usage line.
    PrintUsage(FindCliCommand("punch"), io.err);
    return kExitBadArguments;
}

int RunSelectCommand(Args args, CliIo& io)
{
    const std::optional<CliOptions> options = ParseCliOptions(args, {}, io.err);
    if (!options)
        return kExitBadArguments;
    // Exactly one name is needed; none, or two or more, is refused.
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

int RunToggleCommand(Args args, CliIo& io)
{
    const std::optional<CliOptions> options = ParseCliOptions(args, {}, io.err);
    if (!options)
        return kExitBadArguments;
    // toggle takes no words; any word prints only the usage line, with no other message, and exits
    // as a bad argument.
    if (!options->positional.empty()) {
        PrintUsageLine(FindCliCommand("toggle"), io.err);
        return kExitBadArguments;
    }
    return RunTrackerRequest(*options, io, {"Toggle", {}, [](PunchTarget& target) { return TrackerToggle(target); }});
}

int RunCancelCommand(Args args, CliIo& io)
{
    const std::optional<CliOptions> options = ParseCliOptions(args, {}, io.err);
    if (!options)
        return kExitBadArguments;
    // cancel is checked like toggle: any positional word gives the usage line and
    // kExitBadArguments.
    if (!options->positional.empty()) {
        PrintUsageLine(FindCliCommand("cancel"), io.err);
        return kExitBadArguments;
    }
    return RunTrackerRequest(*options, io, {"Cancel", {}, [](PunchTarget& target) { return TrackerCancel(target); }});
}

} // namespace hb::cli
