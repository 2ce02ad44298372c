// hourbook-cli import: the sessions of another tracker's file (or of the
// program's own export) merged into the database as the window's
// File > Import... merges them, or only shown with --dry-run. The sessions
// of the file are the other copy of a merge without a base, so importing a
// file twice adds nothing.

#include "CliCommand.h"
#include "CliDatabase.h"
#include "CliMergeSteps.h"
#include "CliOptions.h"
#include "TrackerRoute.h"

#include "core/ImportPlan.h"
#include "core/MergeText.h"
#include "imports/ImportSource.h"

#include <chrono>
#include <filesystem>
#include <optional>
#include <ostream>
#include <utility>
#include <variant>

namespace hb::cli {
namespace {

// The checked arguments of one import; format stays Auto unless --format names another, and
// tagProjects is filled from the --map-tag options.
struct ImportRequest {
    std::string file;
    std::string database;
    ImportFormat format = ImportFormat::Auto;
    bool dryRun = false;
    TagProjects tagProjects;
};

int BadArguments(CliIo& io, const std::string& text)
{
    io.err << "hourbook-cli: " << text << "\n";
    PrintUsageLine(FindCliCommand("import"), io.err);
    return kExitBadArguments;
}

// The request the arguments make, or the exit code of their fault.
std::variant<ImportRequest, int> ReadRequest(Args args, CliIo& io)
{
    const std::optional<CliOptions> options = ParseCliOptions(args, {.import = true}, io.err);
    if (!options)
        return kExitBadArguments;
    if (options->positional.size() != 1)
        return BadArguments(io, "import takes one file, the sessions to import");
    // dryRun and the database path are taken as given; the database path is checked for emptiness
    // below, after the format and tag mappings.
    ImportRequest request{options->positional[0], CliDatabasePath(*options), ImportFormat::Auto, options->dryRun, {}};
    if (options->format) {
        const std::optional<ImportFormat> format = ImportFormatNamed(*options->format);
        if (!format)
            return BadArguments(io, "--format takes " + std::string(ImportFormatNames()) + ", not \"" +
                                        *options->format + "\"");
        request.format = *format;
    }
    // Each mapping is split at its first '=': "dev=Work" maps tag "dev" to project "Work", and
    // "a=b=c" maps "a" to "b=c". A missing '=', an empty tag ("=Work") or an empty project
    // ("dev=") is refused. A later mapping of the same tag replaces the earlier one through
    // insert_or_assign.
    for (const std::string& mapping : options->mapTags) {
        const std::size_t equals = mapping.find('=');
        if (equals == 0 || equals == std::string::npos || equals + 1 == mapping.size())
            return BadArguments(io, "--map-tag takes TAG=PROJECT, not \"" + mapping + "\"");
        request.tagProjects.insert_or_assign(mapping.substr(0, equals), mapping.substr(equals + 1));
    }
    // An empty path means CliDatabasePath found no database from --db or elsewhere, and nothing
    // can be merged into.
    if (request.database.empty())
        return BadArguments(io, "no database: give --db FILE (the program has not opened one yet)");
    std::error_code unknown;
    // If the file does not exist, equivalent sets unknown and returns false, so the missing file
    // is reported by ReadImportSource rather than here.
    if (std::filesystem::equivalent(request.file, request.database, unknown))
        return BadArguments(io, "the file " + request.file + " is the database itself");
    return request;
}

// The file read into a database of its sessions, or the exit code after saying why not.
std::variant<ImportedDatabase, int> ReadSessions(const ImportRequest& request, CliIo& io)
{
    // A non-empty error from reading the file stops the import with kExitUnreadable before the
    // database is touched.
    ImportSource source = ReadImportSource(request.file, request.format, request.tagProjects);
    if (!source.error.empty()) {
        io.err << "hourbook-cli: " << source.error << "\n";
        return kExitUnreadable;
    }
    ImportedDatabase imported = ToImportedDatabase(std::move(source.reading));
    // A file with too many items is a refusal, with Refused's exit code, not an argument fault;
    // the error text from ToImportedDatabase follows the file name.
    if (imported.tooManyItems)
        return Refused(io, request.file + ": " + imported.error + "; nothing changed");
    // Any other case without a database is treated as a bad argument; imported.error completes the
    // sentence "FILE is ...".
    if (!imported.database) {
        io.err << "hourbook-cli: " << request.file << " is " << imported.error << "\n";
        return kExitBadArguments;
    }
    return imported;
}

// Why the plan cannot be applied, or nothing.
std::optional<std::string> Refusal(const ImportPlan& plan)
{
    // Any conflict refuses the whole import; the count picks "session" for exactly one and
    // "sessions" otherwise, so three conflicts read "3 sessions of the file differ...".
    if (plan.merge.HasConflicts())
        return std::to_string(plan.merge.conflicts.size()) +
               (plan.merge.conflicts.size() == 1 ? " session" : " sessions") +
               " of the file differ from the database's session of the same project and start; nothing changed. "
               "Import in the window with File > Import... to choose";
    // Checked only when there are no conflicts, so a plan with both faults reports the conflicts.
    if (const std::string fault = ImportCapacityFault(plan.merge); !fault.empty())
        return fault + "; nothing changed";
    return std::nullopt;
}

// The sessions each project gains and what is left out and why.
void PrintSummary(const ImportPlan& plan, CliIo& io)
{
    PrintLines(io.out, ImportProjectLines(plan.merge));
    for (const std::string& line : plan.skipped)
        io.out << "skipped " << line << "\n";
    PrintLines(io.out, MergeOverlapLines(plan.merge));
}

// Reads the database without taking its lock, since nothing is written. Conflict lines go to
// standard output here, and the summary is printed before a refusal is reported, so a refused dry
// run still shows what it would do.
int DryRun(const ImportRequest& request, ImportedDatabase& imported, CliIo& io)
{
    const std::unique_ptr<CDatabase> database = ReadCliDatabaseFile(request.database, io);
    if (!database)
        return kExitUnreadable;
    const ImportPlan plan = PlanImport(*database, imported);
    PrintSummary(plan, io);
    PrintLines(io.out, MergeConflictLines(plan.merge));
    io.out << "dry run, nothing saved; " << SummarizeMerge(plan.merge).sessionsAdded << " sessions to add, "
           << plan.skipped.size() << " left out\n";
    if (const std::optional<std::string> refusal = Refusal(plan))
        return Refused(io, "the import would be refused: " + *refusal);
    return kExitOk;
}

// Imports into the database file under its lock and saves it as the window saves it.
int ImportIntoFile(const ImportRequest& request, ImportedDatabase& imported, CliIo& io)
{
    // The lock is taken before the database is read, so the plan is made from the contents read
    // while the lock is held; LockFailure's exit code, if any, ends the import first.
    const DatabaseLock lock = DatabaseLock::Acquire(request.database, std::chrono::milliseconds(kLockWaitMs));
    if (const std::optional<int> failure =
            LockFailure(lock, request.database, "import the file in its window with File > Import...", io))
        return *failure;
    std::unique_ptr<CDatabase> database = ReadCliDatabaseFile(request.database, io);
    if (!database)
        return kExitUnreadable;
    const ImportPlan plan = PlanImport(*database, imported);
    // A refused import prints its conflict lines to the error stream and saves nothing.
    if (const std::optional<std::string> refusal = Refusal(plan)) {
        PrintLines(io.err, MergeConflictLines(plan.merge));
        return Refused(io, "refused: " + *refusal);
    }
    PrintSummary(plan, io);
    // The notice is made before saving but printed only after a successful save, or at once when
    // the plan changes nothing.
    const std::string notice = MergeNoticeText(SummarizeMerge(plan.merge), request.file);
    // A plan that changes nothing, such as a file imported a second time, skips ApplyAndSave, so
    // the file is not rewritten.
    if (!plan.merge.ChangesNothing())
        if (const int saved = ApplyAndSave(request.database, *database, plan.merge, io); saved != kExitOk)
            return saved;
    io.out << notice << "\n";
    return kExitOk;
}

} // namespace

int RunImportCommand(Args args, CliIo& io)
{
    // The order is arguments, then the import file, then the database; a bad argument or an
    // unreadable file returns before the database is opened.
    const std::variant<ImportRequest, int> read = ReadRequest(args, io);
    if (const int* exitCode = std::get_if<int>(&read))
        return *exitCode;
    const ImportRequest& request = std::get<ImportRequest>(read);
    std::variant<ImportedDatabase, int> sessions = ReadSessions(request, io);
    if (const int* exitCode = std::get_if<int>(&sessions))
        return *exitCode;
    ImportedDatabase& imported = std::get<ImportedDatabase>(sessions);
    return request.dryRun ? DryRun(request, imported, io) : ImportIntoFile(request, imported, io);
}

} // namespace hb::cli
