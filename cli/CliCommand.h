#pragma once
// hourbook-cli: prints reports and facts about a database, and punches and
// selects projects from a terminal. Each subcommand is one entry of the table in
// CliCommands.cpp, with its handler in a file of its own.

#include <iosfwd>
#include <span>
#include <string>
#include <string_view>

namespace hb::cli {

inline constexpr int kExitOk = 0;
inline constexpr int kExitUnreadable = 1;   // the database (or the output) could not be read or written
inline constexpr int kExitBadArguments = 2;
// A command the program's rules refuse, or a database
// locked by a program that does not answer.
inline constexpr int kExitRefused = 4;
// The running window made the punch or selection but could not save it: it
// keeps it, says so, and saves it as soon as it can.
inline constexpr int kExitNotSaved = 5;

// Ends the options wherever it stands: every argument after it is positional,
// even one that begins with "-". It is never an option's value.
inline constexpr std::string_view kEndOfOptions = "--";

struct CliIo {
    std::ostream& out;
    std::ostream& err;
};

using Args = std::span<const std::string>;

struct CliCommand {
    std::string_view name;
    std::string_view usage;   // the line after "hourbook-cli "
    std::string_view summary; // one line for the overview
    std::string_view help;    // what it prints, its options and exit statuses (CliHelp.h)
    int (*run)(Args args, CliIo& io);
};

// Every subcommand, in the order the overview lists them.
std::span<const CliCommand> CliCommands();

// Runs the program on its arguments (without the program name).
int RunCli(Args args, CliIo& io);

// The help of one subcommand: its usage line, summary and help body.
void PrintUsage(const CliCommand& command, std::ostream& out);
// Its usage line and how to get its help, after a fault in its arguments.
void PrintUsageLine(const CliCommand& command, std::ostream& out);
const CliCommand& FindCliCommand(std::string_view name);

// The handlers.
int RunReportCommand(Args args, CliIo& io);
int RunProjectsCommand(Args args, CliIo& io);
int RunStatusCommand(Args args, CliIo& io);
int RunPunchCommand(Args args, CliIo& io);
int RunSelectCommand(Args args, CliIo& io);
int RunMergeCommand(Args args, CliIo& io);
int RunImportCommand(Args args, CliIo& io);
int RunExportCommand(Args args, CliIo& io);
int RunToggleCommand(Args args, CliIo& io);
int RunCancelCommand(Args args, CliIo& io);
int RunAddCommand(Args args, CliIo& io);
int RunEditCommand(Args args, CliIo& io);
int RunDeleteCommand(Args args, CliIo& io);
int RunProjectCommand(Args args, CliIo& io);
int RunPurgeCommand(Args args, CliIo& io);
int RunNewCommand(Args args, CliIo& io);
int RunHelpCommand(Args args, CliIo& io);

} // namespace hb::cli
