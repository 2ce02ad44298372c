// hourbook-cli merge: another copy of the database (a sync tool's conflict
// copy, a file from another computer) merged into the database, as the
// window's File > Merge Copy... merges it, or only shown with --dry-run.

#include "CliCommand.h"
#include "CliDatabase.h"
#include "CliMergeSteps.h"
#include "CliOptions.h"
#include "TrackerRoute.h"

#include "core/DatabaseLock.h"
#include "core/DatabaseMerge.h"
#include "core/MergeBases.h"
#include "core/MergeText.h"

#include <chrono>
#include <filesystem>
#include <optional>
#include <ostream>
#include <variant>

namespace hb::cli {
namespace {

// The checked arguments of one merge; keep is set only when --keep names a choice, and then it
// answers every conflict.
struct MergeRequest {
    std::string copy;
    std::string database;
    bool dryRun = false;
    std::optional<MergeChoice> keep;
};

int BadArguments(CliIo& io, const std::string& text)
{
    io.err << "hourbook-cli: " << text << "\n";
    PrintUsageLine(FindCliCommand("merge"), io.err);
    return kExitBadArguments;
}

// Matches only the exact lower-case words; "Mine" or an empty value gives nothing and is reported
// as a bad --keep.
std::optional<MergeChoice> ChoiceNamed(const std::string& name)
{
    if (name == "mine")
        return MergeChoice::Mine;
    if (name == "theirs")
        return MergeChoice::Theirs;
    if (name == "both")
        return MergeChoice::Both;
    return std::nullopt;
}

// The request the arguments make, or the exit code of their fault.
std::variant<MergeRequest, int> ReadRequest(Args args, CliIo& io)
{
    const std::optional<CliOptions> options = ParseCliOptions(args, {.merge = true}, io.err);
    if (!options)
        return kExitBadArguments;
    if (options->positional.size() != 1)
        return BadArguments(io, "merge takes one file, the copy to merge");
    // The copy is the only positional argument; whether it can be read is found out later by
    // ReadCliDatabaseFile.
    MergeRequest request{options->positional[0], CliDatabasePath(*options), options->dryRun, std::nullopt};
    if (options->keep) {
        request.keep = ChoiceNamed(*options->keep);
        if (!request.keep)
            return BadArguments(io, "--keep takes mine, theirs or both, not \"" + *options->keep + "\"");
    }
    // An empty path means CliDatabasePath found no database to merge into.
    if (request.database.empty())
        return BadArguments(io, "no database: give --db FILE (the program has not opened one yet)");
    std::error_code unknown;
    // A copy that does not exist makes equivalent set unknown and return false, so it is reported
    // when the copy is read.
    if (std::filesystem::equivalent(request.copy, request.database, unknown))
        return BadArguments(io, "the copy " + request.copy + " is the database itself");
    return request;
}

// Three cases: a base the plan used; a kept base that the plan did not use; or no kept base at
// all. In the last two, nothing can be seen as deleted, so every session of both copies stays.
std::string BaseLine(const MergePlan& plan, bool baseKept)
{
    if (plan.baseUsed)
        return "base: the copy kept when the database was last read or saved";
    if (baseKept)
        return "base: the kept copy is not an ancestor of both; every session of both copies is kept";
    return "base: none kept; every session of both copies is kept";
}

// The counts come from SummarizeMerge; the conflict count is added only when there are conflicts,
// for example "...; conflicts: 2".
std::string CountsLine(const MergePlan& plan)
{
    const MergeSummary summary = SummarizeMerge(plan);
    std::string line = "sessions: " + std::to_string(summary.sessionsAdded) + " added, " +
                       std::to_string(summary.sessionsChanged) + " changed, " +
                       std::to_string(summary.sessionsDeleted) + " deleted; projects: " +
                       std::to_string(summary.projectsAdded) + " added, " + std::to_string(summary.projectsDeleted) +
                       " deleted";
    if (plan.HasConflicts())
        line += "; conflicts: " + std::to_string(plan.conflicts.size());
    return line;
}

// Why the plan cannot be applied, or nothing.
std::optional<std::string> Refusal(const MergePlan& plan)
{
    if (plan.HasConflicts())
        return std::to_string(plan.conflicts.size()) +
               (plan.conflicts.size() == 1 ? " conflict" : " conflicts") +
               " between the copies; nothing changed. Choose with --keep mine|theirs|both, or merge in the "
               "window with File > Merge Copy...";
    // Checked only after conflicts; itemsAfter counts projects and sessions together against the
    // file's limit.
    if (!plan.Fits())
        return "the merged database would hold " + std::to_string(plan.itemsAfter) +
               " entries (projects and sessions), more than the 32,765 a file can hold; nothing changed";
    return std::nullopt;
}

// The plan of the merge of the copy into the database, with the base kept
// for the database and the choice of --keep.
MergePlan PlanFor(const MergeRequest& request, const CDatabase& database, const CDatabase& copy, bool& baseKept)
{
    // The base is read from what is kept for the database's path; baseKept tells the caller
    // whether one was found, even if PlanMerge does not use it.
    const std::unique_ptr<CDatabase> base = ReadMergeBase(request.database);
    baseKept = base != nullptr;
    const MergePlan plan = PlanMerge(database, copy, base.get());
    // With --keep, ResolveMerge applies the same choice to every conflict, so the returned plan
    // has none left to refuse; without it, the plan keeps its conflicts.
    return request.keep ? ResolveMerge(database, plan, AllConflicts(plan, *request.keep)) : plan;
}

// What the merge would do, and whether it would be refused; changes nothing.
int PrintDryRun(const MergePlan& plan, bool baseKept, CliIo& io)
{
    io.out << BaseLine(plan, baseKept) << "\n";
    PrintLines(io.out, MergeChangeLines(plan));
    PrintLines(io.out, MergeConflictLines(plan));
    PrintLines(io.out, MergeOverlapLines(plan));
    io.out << "dry run, nothing saved; " << CountsLine(plan) << "\n";
    if (const std::optional<std::string> refusal = Refusal(plan))
        return Refused(io, "the merge would be refused: " + *refusal);
    return kExitOk;
}

// Merges into the database file under its lock and saves it as the window
// saves it (with its .BAK, the dated copy and the new base).
int MergeIntoFile(const MergeRequest& request, const CDatabase& copy, CliIo& io)
{
    // The lock is taken before the database is read, so the plan rests on the contents read under
    // the lock; LockFailure's exit code, if any, ends the merge.
    const DatabaseLock lock = DatabaseLock::Acquire(request.database, std::chrono::milliseconds(kLockWaitMs));
    if (const std::optional<int> failure =
            LockFailure(lock, request.database, "merge the copy in its window with File > Merge Copy...", io))
        return *failure;
    std::unique_ptr<CDatabase> database = ReadCliDatabaseFile(request.database, io);
    if (!database)
        return kExitUnreadable;
    bool baseKept = false;
    const MergePlan plan = PlanFor(request, *database, copy, baseKept);
    // A refused merge prints its conflict lines to the error stream and saves nothing.
    if (const std::optional<std::string> refusal = Refusal(plan)) {
        PrintLines(io.err, MergeConflictLines(plan));
        return Refused(io, "refused: " + *refusal);
    }
    const std::string notice = MergeNoticeText(SummarizeMerge(plan), request.copy);
    // A merge that changes nothing skips ApplyAndSave and still prints the notice, so the file is
    // not rewritten.
    if (plan.ChangesNothing()) {
        io.out << notice << "\n";
        return kExitOk;
    }
    if (const int saved = ApplyAndSave(request.database, *database, plan, io); saved != kExitOk)
        return saved;
    // Overlap lines are printed only after the save succeeds; a failed save returns its code
    // without them.
    PrintLines(io.out, MergeOverlapLines(plan));
    io.out << notice << "\n";
    return kExitOk;
}

// Reads the database without its lock, since a dry run writes nothing; the plan is made the same
// way as in MergeIntoFile, so the output matches what a real merge would do.
int DryRun(const MergeRequest& request, const CDatabase& copy, CliIo& io)
{
    const std::unique_ptr<CDatabase> database = ReadCliDatabaseFile(request.database, io);
    if (!database)
        return kExitUnreadable;
    bool baseKept = false;
    const MergePlan plan = PlanFor(request, *database, copy, baseKept);
    return PrintDryRun(plan, baseKept, io);
}

} // namespace

int RunMergeCommand(Args args, CliIo& io)
{
    const std::variant<MergeRequest, int> read = ReadRequest(args, io);
    if (const int* exitCode = std::get_if<int>(&read))
        return *exitCode;
    const MergeRequest& request = std::get<MergeRequest>(read);
    // The copy is read once, before the lock is taken and before the branch, so an unreadable copy
    // fails before the database is touched.
    const std::unique_ptr<CDatabase> copy = ReadCliDatabaseFile(request.copy, io);
    if (!copy)
        return kExitUnreadable;
    return request.dryRun ? DryRun(request, *copy, io) : MergeIntoFile(request, *copy, io);
}

} // namespace hb::cli
