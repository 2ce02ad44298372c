#include "StatusSource.h"

#include "BusApplication.h"
#include "CliDatabase.h"
#include "TrackerClient.h"

#include "core/DatabaseLock.h"
#include "core/FileIdentity.h"
#include "core/StatusSnapshot.h"

namespace hb::cli {

std::optional<TrackerStatus> ReadFileStatus(const CliOptions& options, CliIo& io, int& exitCode)
{
    const std::string path = CliDatabasePath(options);
    // The snapshot holds the database's own period only.
    const bool ownPeriod = !options.from && !options.to;
    if (ownPeriod && !path.empty()) {
        if (std::optional<TrackerStatus> status = ReadStatusSnapshot(path)) {
            exitCode = kExitOk;
            return status;
        }
    }
    const std::optional<FileIdentity> before = IdentityOf(path);
    const std::unique_ptr<CDatabase> database = LoadCliDatabase(options, io, exitCode);
    if (!database)
        return std::nullopt;
    // The snapshot was missing or old: made again for the file just read,
    // when no save replaced it meanwhile.
    if (ownPeriod && before && IdentityOf(path) == before)
        WriteStatusSnapshot(path, *database, *before);
    return ReadTrackerStatus(database.get(), path);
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
