#pragma once
// Where hourbook-cli's punch and select commands run: a database has one
// writer. When the window runs on the database, the command goes to it over
// the bus (only to the owner of the bus name that holds the database's lock:
// another program that took the name is refused, and nothing is punched);
// otherwise hourbook-cli takes the database's lock, reads it, runs
// the same command functions the window runs and saves it as the window does
// (with its ".BAK" and the day's dated copy).

#include "CliCommand.h"
#include "CliOptions.h"

#include "core/TrackerCommands.h"

#include <QVariantList>

#include <functional>

namespace hb::cli {

// How long a command waits for the lock that another hourbook-cli holds.
inline constexpr int kLockWaitMs = 2000;

// One tracker command, as the bus names it and as it runs on a database.
struct TrackerRequest {
    const char* method;
    QVariantList arguments;
    std::function<TrackerOutcome(PunchTarget&)> run;
};

// Runs the request on the database of the options; the exit code.
int RunTrackerRequest(const CliOptions& options, CliIo& io, const TrackerRequest& request);

} // namespace hb::cli
