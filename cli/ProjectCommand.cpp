/*
 * Runs the project add, rename and delete actions and the purge command. Each checks its words or
 * options, then hands RunTrackerRequest a request name, its arguments as Qt values, and a function
 * that does the same work on a PunchTarget. Any other word count or action falls through to one
 * usage message.
 */
#include "CliCommand.h"
#include "TrackerRoute.h"

#include "core/ProjectCommands.h"

#include <ostream>

namespace hb::cli {

int RunProjectCommand(Args args, CliIo& io)
{
    const std::optional<CliOptions> options = ParseCliOptions(args, {}, io.err);
    if (!options)
        return kExitBadArguments;
    const std::vector<std::string>& words = options->positional;
    // With no words the action is empty, matches no branch and ends in the usage message.
    const std::string action = words.empty() ? std::string() : words[0];
    // Each action needs exactly its word count, so "project add A B" or "project rename A" is
    // refused as usage.
    if (action == "add" && words.size() == 2) {
        const std::string name = words[1];
        return RunTrackerRequest(*options, io,
                                 {"AddProject",
                                  {QString::fromStdString(name)},
                                  [&](PunchTarget& target) { return TrackerAddProject(target, name); }});
    }
    if (action == "rename" && words.size() == 3) {
        const std::string name = words[1];
        const std::string newName = words[2];
        return RunTrackerRequest(*options, io,
                                 {"RenameProject",
                                  {QString::fromStdString(name), QString::fromStdString(newName)},
                                  [&](PunchTarget& target) { return TrackerRenameProject(target, name, newName); }});
    }
    if (action == "delete" && words.size() == 2) {
        const std::string name = words[1];
        return RunTrackerRequest(*options, io,
                                 {"DeleteProject",
                                  {QString::fromStdString(name)},
                                  [&](PunchTarget& target) { return TrackerDeleteProject(target, name); }});
    }
    io.err << "hourbook-cli: project add NAME, project rename OLD NEW or project delete NAME\n";
    PrintUsageLine(FindCliCommand("project"), io.err);
    return kExitBadArguments;
}

int RunPurgeCommand(Args args, CliIo& io)
{
    const std::optional<CliOptions> options = ParseCliOptions(args, {.purge = true}, io.err);
    if (!options)
        return kExitBadArguments;
    // --before is required, and any positional word is refused.
    if (!options->before || !options->positional.empty()) {
        io.err << "hourbook-cli: purge takes --before DATE and no names\n";
        PrintUsageLine(FindCliCommand("purge"), io.err);
        return kExitBadArguments;
    }
    const Timestamp cutoff = *options->before;
    // An absent --project passes an empty name, while an explicit empty --project is refused
    // below.
    const std::string project = options->project.value_or("");
    if (options->project && project.empty()) {
        io.err << "hourbook-cli: --project needs a name\n";
        return kExitBadArguments;
    }
    // The cutoff goes into the request as its Count(), and the function receives the Timestamp
    // itself.
    return RunTrackerRequest(*options, io,
                             {"Purge",
                              {qint64(cutoff.Count()), QString::fromStdString(project)},
                              [&](PunchTarget& target) { return TrackerPurge(target, cutoff, project); }});
}

} // namespace hb::cli
