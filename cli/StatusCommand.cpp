/*
 * Runs status: it refuses names and refuses --json together with --format, checks a --format
 * before anything is read, then prints either the plain status lines from the file or single
 * lines. Single lines are printed once, or with --follow by a StatusFollower driven by the Qt
 * event loop until the output closes.
 */
#include "BusApplication.h"
#include "CliCommand.h"
#include "CliDatabase.h"
#include "StatusFollower.h"
#include "StatusFormat.h"
#include "StatusSource.h"

#include "core/Utf8Text.h"
#include "dialogs/RegionalFormats.h"

#include <ostream>

namespace hb::cli {

namespace {

// The lines of the status as the program has always printed them.
void WriteStatus(const TrackerStatus& status, std::ostream& out)
{
    if (!status.selected) {
        out << "No project is selected.\n";
        return;
    }
    out << "Project: " << ToOneLineText(status.project) << "\n";
    if (!status.punchedIn) {
        out << "Punched in: no\n";
        return;
    }
    // punchInTime is narrowed to 32 bits for the Timestamp it is shown as.
    out << "Punched in: yes\n"
        << "Since: " << FormatLongDateTime(Timestamp(static_cast<std::int32_t>(status.punchInTime))) << "\n"
        << "Elapsed: " << HoursMinutes(status.elapsedSeconds) << "\n";
}

// The status from the file; in every state, output that cannot be written
// ends with status 1.
int PrintStatus(const CliOptions& options, CliIo& io)
{
    int exitCode = kExitOk;
    const std::optional<TrackerStatus> status = ReadFileStatus(options, io, exitCode);
    if (!status)
        return exitCode;
    WriteStatus(*status, io.out);
    io.out.flush();
    return io.out ? kExitOk : kExitUnreadable;
}

// One line of --format or --json, once or following the changes.
int PrintStatusLines(const CliOptions& options, CliIo& io)
{
    const std::string format = options.format.value_or(kDefaultStatusFormat);
    // The callbacks capture options and format by reference; both outlive the follower, which
    // lives only within this function.
    const StatusFollower::LineOf lineOf = [&](const TrackerStatus& status) {
        return options.json ? StatusJson(status) : FormatStatusLine(format, status);
    };
    const StatusFollower::MissingLineOf missingLineOf = [&](const std::string& path) {
        return options.json ? MissingStatusJson(path) : MissingStatusLine(path);
    };
    int exitCode = kExitOk;
    if (!options.follow) {
        const std::optional<TrackerStatus> status = ReadCliStatus(options, io, exitCode);
        if (!status)
            return exitCode;
        io.out << lineOf(*status) << "\n";
        io.out.flush();
        return io.out ? kExitOk : kExitUnreadable;
    }
    // Created before the follower and dropped after it, so the follower's timer and watchers work
    // within an existing application whose loop exec runs.
    const std::unique_ptr<QCoreApplication> application = EnsureBusApplication();
    StatusFollower follower(options, io, lineOf, missingLineOf);
    // A closed output ends the event loop with kExitUnreadable, which exec then returns.
    QObject::connect(&follower, &StatusFollower::outputClosed, [] { QCoreApplication::exit(kExitUnreadable); });
    // When Start fails, exec is never run and Start's exit code is returned.
    if (!follower.Start(exitCode))
        return exitCode;
    return QCoreApplication::exec();
}

} // namespace

int RunStatusCommand(Args args, CliIo& io)
{
    const std::optional<CliOptions> options = ParseCliOptions(args, {.status = true}, io.err);
    if (!options)
        return kExitBadArguments;
    if (!options->positional.empty()) {
        io.err << "hourbook-cli: status takes no names\n";
        return kExitBadArguments;
    }
    if (options->json && options->format) {
        io.err << "hourbook-cli: --json and --format exclude each other\n";
        return kExitBadArguments;
    }
    if (options->format) {
        // The format is checked here, so FormatStatusLine later only meets well-formed formats.
        if (const std::optional<std::string> fault = CheckStatusFormat(*options->format)) {
            io.err << "hourbook-cli: --format has " << *fault << "\n";
            return kExitBadArguments;
        }
    }
    // --follow without --json or --format prints single lines in the default format.
    if (options->json || options->format || options->follow)
        return PrintStatusLines(*options, io);
    return PrintStatus(*options, io);
}

} // namespace hb::cli
