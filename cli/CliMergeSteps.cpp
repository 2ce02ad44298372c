/*
 * Turns a database lock's outcome into an exit code or nothing, prints lists of lines, and applies
 * a merge plan and saves it with a dated backup. Errors go to io.err after "hourbook-cli: ". A
 * caller goes on only when LockFailure returns nothing, which happens only when the lock was
 * acquired.
 */
#include "CliMergeSteps.h"

#include "CliDatabase.h"

#include "core/DatedBackups.h"

#include <cstring>

namespace hb::cli {

int Refused(CliIo& io, const std::string& text)
{
    io.err << "hourbook-cli: " << text << "\n";
    return kExitRefused;
}

std::optional<int> LockFailure(const DatabaseLock& lock, const std::string& path, const std::string& windowAdvice,
                               CliIo& io)
{
    switch (lock.Outcome()) {
    case LockOutcome::Acquired:
        return std::nullopt;
    case LockOutcome::HeldByAnother:
        return Refused(io, "Hourbook runs on the database " + path + "; " + windowAdvice);
    case LockOutcome::HeldByAnotherUser:
        return Refused(io, "the database " + path + " is locked by another user; try again when they have let it go");
    // A failure to lock falls out of the switch to the system error below, giving kExitUnreadable
    // rather than a refusal.
    case LockOutcome::Failed:
        break;
    }
    io.err << "hourbook-cli: the database " << path << " cannot be locked: " << std::strerror(lock.SystemError())
           << "\n";
    return kExitUnreadable;
}

void PrintLines(std::ostream& out, const std::vector<std::string>& lines)
{
    for (const std::string& line : lines)
        out << line << "\n";
}

int ApplyAndSave(const std::string& path, CDatabase& database, const MergePlan& plan, CliIo& io)
{
    // Every outcome but Merged is reported as a change to the database, and nothing is saved.
    if (ApplyMerge(database, plan) != MergeOutcome::Merged) {
        io.err << "hourbook-cli: the database " << path << " changed while it was merged\n";
        return kExitUnreadable;
    }
    ErrorStream messages(io.err);
    return SaveWithDatedBackup(path, database, messages) ? kExitOk : kExitUnreadable;
}

} // namespace hb::cli
