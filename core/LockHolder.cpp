#include "LockHolder.h"

#include "DatabaseFileIo.h"
#include "DatabaseLock.h"
#include "FileIdentity.h"

#include <fstream>

namespace hb {
namespace {

// Whether the open file behind a descriptor is the lock file.
bool IsTheLockFile(const std::string& descriptor, const FileIdentity& lockFile)
{
    const std::optional<FileIdentity> opened = IdentityOf(descriptor);
    return opened && opened->device == lockFile.device && opened->inode == lockFile.inode;
}

// Whether the kernel lists a lock held through a descriptor: its fdinfo has
// a line "lock:" for each, e.g. "lock:\t1: OFDLCK  ADVISORY  WRITE ...".
bool HoldsALockThrough(const std::string& fdinfo)
{
    std::ifstream in(fdinfo);
    std::string line;
    while (std::getline(in, line))
        if (line.starts_with("lock:"))
            return true;
    return false;
}

} // namespace

bool ProcessHoldsDatabaseLock(pid_t process, const std::string& databasePath)
{
    const std::optional<FileIdentity> lockFile = IdentityOf(DatabaseLock::LockFileFor(databasePath));
    if (!lockFile)
        return false;
    const std::string proc = "/proc/" + std::to_string(process);
    for (const std::string& fd : NamesInFolder(proc + "/fd", "")) {
        if (IsTheLockFile(proc + "/fd/" + fd, *lockFile) && HoldsALockThrough(proc + "/fdinfo/" + fd))
            return true;
    }
    return false;
}

} // namespace hb
