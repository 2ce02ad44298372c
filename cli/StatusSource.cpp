#include "StatusSource.h"

#include "BusApplication.h"
#include "CliDatabase.h"
#include "TrackerClient.h"

#include "core/DatabaseLock.h"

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
    // Only the holder of the database's lock (the window) can know more than
    // the file; without one, the bus is not asked at all.
    const std::string path = CliDatabasePath(options);
    if (!path.empty() && DatabaseLock::IsHeld(path)) {
        const std::unique_ptr<QCoreApplication> application = EnsureBusApplication();
        if (std::optional<TrackerStatus> status = TrackerClient().StatusOf(path)) {
            exitCode = kExitOk;
            return status;
        }
    }
    return ReadFileStatus(options, io, exitCode);
}

} // namespace hb::cli
