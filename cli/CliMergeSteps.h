#pragma once
// The steps hourbook-cli merge and import share: the database's lock taken
// or the reason it is not, and a merge plan applied and saved as the window
// saves (with its .BAK, the dated copy and the new base).

#include "CliCommand.h"

#include "core/DatabaseLock.h"
#include "core/DatabaseMerge.h"

#include <optional>
#include <ostream>
#include <string>
#include <vector>

namespace hb::cli {

// "hourbook-cli: " + text on err; the exit status of a refusal.
int Refused(CliIo& io, const std::string& text);

// The exit code when the database's lock could not be taken; none when it
// is held. windowAdvice says how to do the same in the window, for when the
// window holds the lock ("merge the copy in its window with File > Merge Copy...").
std::optional<int> LockFailure(const DatabaseLock& lock, const std::string& path, const std::string& windowAdvice,
                               CliIo& io);

void PrintLines(std::ostream& out, const std::vector<std::string>& lines);

// Applies the plan (without conflicts, fitting in a file) to the database
// read from path under its lock, and saves it. kExitOk, or kExitUnreadable
// after saying why.
int ApplyAndSave(const std::string& path, CDatabase& database, const MergePlan& plan, CliIo& io);

} // namespace hb::cli
