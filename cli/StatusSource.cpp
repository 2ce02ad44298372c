#include "StatusSource.h"

#include "CliDatabase.h"
#include "TrackerClient.h"

namespace hb::cli {

std::optional<TrackerStatus> ReadFileStatus(const CliOptions& options, CliIo& io, int& exitCode)
{
    const std::unique_ptr<CDatabase> database = LoadCliDatabase(options, io, exitCode);
    if (!database)
        return std::nullopt;
    return ReadTrackerStatus(database.get(), CliDatabasePath(options));
}

std::optional<TrackerStatus> ReadCliStatus(const CliOptions& options, CliIo& io, int& exitCode)
{
    TrackerStatus status;
    TrackerClient window;
    if (window.Status(status).reach == TrackerReach::Answered && SameDatabase(status.database, CliDatabasePath(options))) {
        exitCode = kExitOk;
        return status;
    }
    return ReadFileStatus(options, io, exitCode);
}

} // namespace hb::cli
