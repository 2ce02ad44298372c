#include "DatabaseLock.h"

#include "DatabaseFileIo.h"

#include <algorithm>
#include <cerrno>
#include <fcntl.h>
#include <filesystem>
#include <optional>
#include <sys/stat.h>
#include <thread>
#include <unistd.h>
#include <utility>

namespace hb {
namespace {

using Clock = std::chrono::steady_clock;

// The longest pause between two tries while another holder has the lock.
constexpr std::chrono::milliseconds kRetryPause(10);
// How often a lock won on a lock file that its holder removed meanwhile is
// tried again at once; only a file system whose files change identity at
// every look could need more.
constexpr int kMostReopens = 100;

// The whole file, exclusively; l_pid must be 0 for an open-file-description lock.
int TryLockWhole(int fd)
{
    struct flock whole {};
    whole.l_type = F_WRLCK;
    whole.l_whence = SEEK_SET;
    return ::fcntl(fd, F_OFD_SETLK, &whole) == 0 ? 0 : errno;
}

// A holder that lets go removes the lock file while still holding it, so a
// lock won on a file that is no longer at the path locks nothing anyone else
// can see: the winner must open the path again.
bool StillAtPath(int fd, const std::string& lockFile)
{
    struct stat opened {};
    struct stat atPath {};
    return ::fstat(fd, &opened) == 0 && ::stat(lockFile.c_str(), &atPath) == 0 &&
           opened.st_dev == atPath.st_dev && opened.st_ino == atPath.st_ino;
}

// Who has the lock that kept this holder out of the open lock file: a
// program of another user when the lock file is another user's or the lock
// is a read lock (this user's copies of Hourbook take write locks).
LockOutcome HolderOf(int fd)
{
    struct flock whole {};
    whole.l_type = F_WRLCK;
    whole.l_whence = SEEK_SET;
    struct stat info {};
    const bool readLock = ::fcntl(fd, F_OFD_GETLK, &whole) == 0 && whole.l_type == F_RDLCK;
    const bool othersFile = ::fstat(fd, &info) == 0 && info.st_uid != ::geteuid();
    return readLock || othersFile ? LockOutcome::HeldByAnotherUser : LockOutcome::HeldByAnother;
}

// The permission bits of the lock file of the database file at path: those
// of the database, read and write for the owner always; none for a database
// yet to be written, whose lock file has those the umask leaves.
std::optional<mode_t> LockFileMode(const std::string& database)
{
    struct stat info {};
    if (::stat(database.c_str(), &info) != 0)
        return std::nullopt;
    return (info.st_mode & 0666) | S_IRUSR | S_IWUSR;
}

// Gives this user's lock file the permission bits of its database; one left
// with other bits (by an older run, or before the database's were changed)
// is brought in line.
void KeepLockFileMode(int fd, mode_t mode)
{
    struct stat info {};
    if (::fstat(fd, &info) == 0 && info.st_uid == ::geteuid() && (info.st_mode & 07777) != mode)
        static_cast<void>(::fchmod(fd, mode));
}

// The lock file beside the file that databasePath finally names; the errno
// value of a failure to follow its links, 0 if none.
int LockFileOf(const std::string& databasePath, std::string& lockFile, std::string* database = nullptr)
{
    std::string resolved;
    const int error = ResolveLinks(databasePath, resolved);
    if (error != 0)
        resolved = databasePath;
    if (database)
        *database = resolved;
    std::error_code failed;
    const std::filesystem::path absolute = std::filesystem::absolute(resolved, failed);
    if (!failed)
        resolved = absolute.string();
    const std::size_t slash = resolved.rfind('/');
    lockFile = resolved.substr(0, slash + 1) + "." + resolved.substr(slash + 1) + ".lock";
    return error;
}

} // namespace

std::string DatabaseLock::LockFileFor(const std::string& databasePath)
{
    std::string lockFile;
    LockFileOf(databasePath, lockFile);
    return lockFile;
}

DatabaseLock DatabaseLock::Acquire(const std::string& databasePath, std::chrono::milliseconds wait)
{
    DatabaseLock lock;
    std::string database;
    if (const int error = LockFileOf(databasePath, lock.m_lockFile, &database); error != 0) {
        lock.m_systemError = error;
        return lock;
    }
    const std::optional<mode_t> mode = LockFileMode(database);
    const Clock::time_point deadline = Clock::now() + wait;
    for (int reopens = 0;;) {
        const int fd = ::open(lock.m_lockFile.c_str(), O_RDWR | O_CREAT | O_CLOEXEC, mode.value_or(0666));
        if (fd < 0) {
            if (errno == EINTR)
                continue;
            lock.m_systemError = errno;
            return lock;
        }
        const int error = TryLockWhole(fd);
        if (error == 0 && StillAtPath(fd, lock.m_lockFile)) {
            if (mode)
                KeepLockFileMode(fd, *mode);
            lock.m_fd = fd;
            lock.m_outcome = LockOutcome::Acquired;
            return lock;
        }
        const bool heldByAnother = error == EAGAIN || error == EACCES || error == EINTR;
        const Clock::time_point now = Clock::now();
        if (heldByAnother && now >= deadline)
            lock.m_outcome = HolderOf(fd);
        ::close(fd);
        if (lock.m_outcome != LockOutcome::Failed)
            return lock;
        if (error == 0) {
            if (++reopens < kMostReopens)
                continue;
            lock.m_systemError = EAGAIN;
            return lock;
        }
        if (!heldByAnother) {
            lock.m_systemError = error;
            return lock;
        }
        std::this_thread::sleep_for(std::min<Clock::duration>(kRetryPause, deadline - now));
    }
}

bool DatabaseLock::IsHeld(const std::string& databasePath)
{
    std::string lockFile;
    if (LockFileOf(databasePath, lockFile) != 0)
        return false;
    const int fd = ::open(lockFile.c_str(), O_RDONLY | O_CLOEXEC);
    if (fd < 0)
        return false;
    struct flock whole {};
    whole.l_type = F_WRLCK;
    whole.l_whence = SEEK_SET;
    const bool held = ::fcntl(fd, F_OFD_GETLK, &whole) == 0 && whole.l_type != F_UNLCK;
    ::close(fd);
    return held;
}

void DatabaseLock::Release()
{
    if (m_fd >= 0) {
        ::unlink(m_lockFile.c_str());
        ::close(m_fd);
    }
    m_fd = -1;
    m_outcome = LockOutcome::Failed;
    m_systemError = 0;
}

DatabaseLock::~DatabaseLock()
{
    Release();
}

DatabaseLock::DatabaseLock(DatabaseLock&& other) noexcept
{
    *this = std::move(other);
}

DatabaseLock& DatabaseLock::operator=(DatabaseLock&& other) noexcept
{
    if (this != &other) {
        Release();
        m_outcome = std::exchange(other.m_outcome, LockOutcome::Failed);
        m_systemError = std::exchange(other.m_systemError, 0);
        m_fd = std::exchange(other.m_fd, -1);
        m_lockFile = std::move(other.m_lockFile);
    }
    return *this;
}

} // namespace hb
