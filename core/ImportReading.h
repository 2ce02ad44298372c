#pragma once
// What a reader makes of an import file: the sessions it found, each with
// where it stands in the file ("record 3", "line 7"), what it skipped and
// why, or why the whole file is refused. ToImportedDatabase then turns the
// sessions into a database of projects, saying what the database format
// cannot hold before anything changes.

#include "Database.h"

#include <cstddef>
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace hb {

// The largest file an import reads: many times a full database's sessions
// in the most verbose format.
inline constexpr std::size_t kMaxImportBytes = 32u * 1024u * 1024u;

struct ImportedSession {
    std::string project;
    std::int64_t start = 0;              // seconds since 1970 UTC
    std::optional<std::int64_t> end;     // none: still running in the source
    std::string description;
    std::string where;                   // "record 3", "line 7"
};

struct ImportReading {
    std::vector<ImportedSession> sessions;
    std::vector<std::string> skipped; // "line 7: ..." for each record left out
    std::string error;                // why the file is refused; empty when read

    bool Refused() const { return !error.empty(); }
    static ImportReading Refuse(std::string why)
    {
        ImportReading reading;
        reading.error = std::move(why);
        return reading;
    }
};

struct ImportedDatabase {
    std::unique_ptr<CDatabase> database; // none when refused
    std::vector<std::string> skipped;
    std::string openWhere; // where the running session came from, when one is open
    std::string error;
    bool tooManyItems = false; // refused for the file's size in items, not for its form
};

// The projects (in the order they first appear) and their sessions (newest
// first) of the reading. Left out, each with its reason: names or
// descriptions longer than a database file holds, times before 1970 or after
// January 2038, an end before the start, a session of the same project and
// start as an earlier one, a running session beside a later running one.
// Refused whole: more items than a database file holds.
ImportedDatabase ToImportedDatabase(ImportReading reading);

} // namespace hb
