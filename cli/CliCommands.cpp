/*
 * Sends the console program's arguments to the subcommand handlers through one table, and prints
 * the overview and each command's help from the same table. RunCli wraps the dispatcher so that
 * running out of memory becomes an exit status. The dispatcher handles an empty argument list,
 * --help, --version and a help request for one command before it calls a handler with the
 * arguments that follow the command's name. The help command and FindCliCommand search the same
 * table by exact name.
 */
#include "CliCommand.h"
#include "CliHelp.h"
#include "QueryCommand.h"

#include <algorithm>
#include <new>
#include <ostream>
#include <stdexcept>

namespace hb::cli {

namespace {

// The order here sets the order of the overview and of CliCommands(). Names are matched exactly
// and the first match wins, so each name must be unique. The summaries carry no final full stop
// because PrintUsage appends one.
const CliCommand kCommands[] = {
    {"report",
     "report {aggregate|today|detailed|daily|dump} [--tab] [--clipboard-text] [--from DATE TIME] [--to DATE TIME] "
     "[--project NAME] [--db FILE] [-o FILE]",
     "print a report, byte for byte as the program writes it", kReportHelp, RunReportCommand},
    {"projects", "projects [--db FILE] [--from DATE TIME] [--to DATE TIME] [--names]",
     "hours of every project in the period, then its name", kProjectsHelp, RunProjectsCommand},
    {"status", "status [--format FORMAT | --json] [--follow] [--db FILE]",
     "the selected project and whether it is punched in", kStatusHelp, RunStatusCommand},
    {"punch", "punch in [PROJECT] [-m TEXT] [--at TIME] [--db FILE] | punch out [-m TEXT] [--at TIME] [--db FILE]",
     "punch a project in or out, through the running window or in the file", kPunchHelp, RunPunchCommand},
    {"toggle", "toggle [--db FILE]", "punch the selected project out when it is in, else in", kToggleHelp,
     RunToggleCommand},
    {"cancel", "cancel [--db FILE]", "drop the running session", kCancelHelp, RunCancelCommand},
    {"select", "select PROJECT [--db FILE]", "select a project, punching the punched-in one out", kSelectHelp,
     RunSelectCommand},
    {"add", "add PROJECT FROM TO [-m TEXT] [--db FILE]", "add a past session", kAddHelp, RunAddCommand},
    {"edit", "edit PROJECT START|last [--from TIME] [--to TIME] [-m TEXT] [--db FILE]",
     "change a session's times or description", kEditHelp, RunEditCommand},
    {"delete", "delete PROJECT START|last [--db FILE]", "delete a session", kDeleteHelp, RunDeleteCommand},
    {"project", "project add NAME | project rename OLD NEW | project delete NAME [--db FILE]",
     "add, rename or delete a project", kProjectHelp, RunProjectCommand},
    {"purge", "purge --before DATE [--project NAME] [--db FILE]", "delete the sessions before a date", kPurgeHelp,
     RunPurgeCommand},
    {"new", "new FILE [--name NAME]", "create an empty database", kNewHelp, RunNewCommand},
    {"merge", "merge FILE [--db FILE] [--dry-run] [--keep mine|theirs|both]",
     "merge another copy of the database without counting a session twice", kMergeHelp, RunMergeCommand},
    {"import",
     "import FILE [--format auto|hourbook-json|csv|timew|watson|hamster|ical|ktimetracker] [--map-tag TAG=PROJECT]... "
     "[--db FILE] [--dry-run]",
     "import the sessions of another tracker's file without counting one twice", kImportHelp, RunImportCommand},
    {"export", "export --format csv|json|ical|timew [--from DATE TIME] [--to DATE TIME] [--project NAME] [--db FILE] "
     "[-o FILE]",
     "the sessions of the period as CSV, JSON, iCalendar or timew JSON", kExportHelp, RunExportCommand},
    {"query", "query PROJECT [--topic PATH]", "the running program's hours of a project in its period", kQueryHelp,
     RunQueryCommand},
    {"help", "help [COMMAND]", "the list of commands, or a command's help", kHelpHelp, RunHelpCommand},
};

void PrintOverview(std::ostream& out)
{
    out << "usage: hourbook-cli COMMAND [OPTIONS]   (hourbook-cli COMMAND --help for its options)\n\ncommands:\n";
    // Pads each name into a ten-character column after two spaces: "report" (6) gets 4 spaces and
    // "help" (4) gets 6. Capping the size at 9 keeps at least one space and stops the unsigned
    // subtraction from wrapping for a longer name.
    for (const CliCommand& command : kCommands)
        out << "  " << command.name << std::string(10 - std::min<std::size_t>(9, command.name.size()), ' ')
            << command.summary << "\n";
}

bool IsHelpOption(const std::string& arg)
{
    return arg == "--help" || arg == "-h";
}

int RunCliCommand(Args args, CliIo& io)
{
    // No arguments at all is a usage fault, so the overview goes to standard error with status 2.
    // An explicit --help or -h in first place prints the overview to standard output with status
    // 0.
    if (args.empty() || IsHelpOption(args[0])) {
        PrintOverview(args.empty() ? io.err : io.out);
        return args.empty() ? kExitBadArguments : kExitOk;
    }
    // --version is recognised only in first place, so "report --version" reaches the report
    // handler.
    if (args[0] == "--version") {
        io.out << "hourbook-cli " << HOURBOOK_VERSION << "\n";
        return kExitOk;
    }
    for (const CliCommand& command : kCommands) {
        if (command.name != args[0])
            continue;
        // rest drops the command's name, so each handler sees only its own options and
        // positionals.
        const Args rest = args.subspan(1);
        // "--help" or "-h" before "--" asks for help, even in the place of an
        // option's value; after it, it is positional like everything else.
        const auto optionsEnd = std::find(rest.begin(), rest.end(), kEndOfOptions);
        // Example: "report --db --help" prints the report's help with status 0, although --help
        // stands where --db's file belongs. "query -- --help" hands --help to the query handler as
        // a positional.
        if (std::find_if(rest.begin(), optionsEnd, IsHelpOption) != optionsEnd) {
            PrintUsage(command, io.out);
            return kExitOk;
        }
        return command.run(rest, io);
    }
    // Reached only when no table entry's name equals the first argument.
    io.err << "hourbook-cli: unknown command \"" << args[0] << "\"\n";
    PrintOverview(io.err);
    return kExitBadArguments;
}

} // namespace

std::span<const CliCommand> CliCommands() { return kCommands; }

int RunHelpCommand(Args args, CliIo& io)
{
    if (args.empty()) {
        PrintOverview(io.out);
        return kExitOk;
    }
    for (const CliCommand& command : kCommands) {
        // A second argument makes every comparison fail, so "help report status" ends like an
        // unknown name: the overview goes to standard error and the status is 2.
        if (args.size() == 1 && command.name == args[0]) {
            PrintUsage(command, io.out);
            return kExitOk;
        }
    }
    io.err << "hourbook-cli: help takes one command's name\n";
    PrintOverview(io.err);
    return kExitBadArguments;
}

// A name that is not in the table throws std::logic_error instead of returning some entry.
const CliCommand& FindCliCommand(std::string_view name)
{
    for (const CliCommand& command : kCommands)
        if (command.name == name)
            return command;
    throw std::logic_error("no command " + std::string(name));
}

void PrintUsage(const CliCommand& command, std::ostream& out)
{
    // The help body is written as it stands, so the body's own last newline ends the output.
    out << "usage: hourbook-cli " << command.usage << "\n" << command.summary << ".\n\n" << command.help;
}

void PrintUsageLine(const CliCommand& command, std::ostream& out)
{
    out << "usage: hourbook-cli " << command.usage << "\n(hourbook-cli " << command.name << " --help explains it)\n";
}

int RunCli(Args args, CliIo& io)
{
    // Memory running out anywhere ends the command with a message and the
    // status of an unreadable database, never with an abort.
    try {
        return RunCliCommand(args, io);
    } catch (const std::bad_alloc&) {
        io.err << "hourbook-cli: out of memory\n";
        return kExitUnreadable;
    }
}

} // namespace hb::cli
