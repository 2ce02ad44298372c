#include "DatabaseFile.h"

#include "ArchiveRecords.h"
#include "DatabaseFileIo.h"

#include <cerrno>
#include <cstdio>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace hb {

namespace {

void Show(MessageSink& messages, const std::string& text) { messages.ShowMessage({text, "FYI"}); }

void ShowSaveFailure(MessageSink& messages, const std::string& path, const std::string& cause)
{
    Show(messages, "File " + path + " was not saved: " + cause + ".");
}

std::string WriteFailureCause(ArchiveError::Cause cause)
{
    switch (cause) {
    case ArchiveError::TextTooLong:
        return "a name or description is longer than 65,535 characters";
    case ArchiveError::BadReference:
        return "its selected project or an open session is not one of its own";
    default:
        return "the database holds more than 32,765 entries (projects and sessions). "
               "Purging old sessions makes room";
    }
}

bool Exists(const std::string& path)
{
    struct stat info {};
    return ::lstat(path.c_str(), &info) == 0;
}

// Writes the bytes to a new file beside target, created with the umask's
// permissions, or with those of the file it replaces when there is one, and
// gives its name. On failure the new file is gone and the errno is given.
int WriteNewFile(const std::string& target, std::string_view bytes, const struct stat* replaced, bool sync,
                 std::string& newPath)
{
    static unsigned counter = 0;
    // A short hidden name, so that a database name near the longest allowed
    // still leaves room for it.
    const std::string stem = FolderOf(target) + "/.hourbook-save-" + std::to_string(::getpid()) + "-";
    int fd = -1;
    for (int attempt = 0; fd < 0 && attempt < 100; ++attempt) {
        newPath = stem + std::to_string(counter++);
        fd = ::open(newPath.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0666);
        if (fd < 0 && errno != EEXIST)
            return errno;
    }
    if (fd < 0)
        return EEXIST;
    int error = WriteAll(fd, bytes);
    if (!error && replaced && ::fchmod(fd, replaced->st_mode & 07777) != 0)
        error = errno;
    if (!error && sync && ::fsync(fd) != 0)
        error = errno;
    if (::close(fd) != 0 && !error)
        error = errno;
    if (error)
        ::unlink(newPath.c_str());
    return error;
}

} // namespace

std::string BackupNameFor(const std::string& path)
{
    const std::size_t slash = path.rfind('/');
    const std::size_t nameStart = slash == std::string::npos ? 0 : slash + 1;
    const std::size_t dot = path.find('.', nameStart);
    return path.substr(0, dot) + ".BAK";
}

bool SaveDatabaseFile(const std::string& path, const CDatabase& database, MessageSink& messages,
                      const SaveOptions& options)
{
    std::string bytes;
    try {
        bytes = WriteDatabaseArchive(database);
    } catch (const ArchiveError& error) {
        ShowSaveFailure(messages, path, WriteFailureCause(error.GetCause()));
        return false;
    }

    std::string target;
    if (const int error = ResolveLinks(path, target)) {
        ShowSaveFailure(messages, path, PlainSystemError(error));
        return false;
    }
    struct stat existing {};
    const bool exists = ::stat(target.c_str(), &existing) == 0;
    if (exists && !S_ISREG(existing.st_mode)) {
        ShowSaveFailure(messages, path, S_ISDIR(existing.st_mode) ? PlainSystemError(EISDIR) : "it is not a file");
        return false;
    }

    std::string newPath;
    if (const int error = WriteNewFile(target, bytes, exists ? &existing : nullptr, options.syncToDisk, newPath)) {
        ShowSaveFailure(messages, path, PlainSystemError(error));
        return false;
    }

    const std::string backup = BackupNameFor(target);
    bool rotated = false;
    // A database file named like its own backup ("X.BAK") cannot keep one.
    if (exists && backup != target) {
        if (Exists(backup) && ::unlink(backup.c_str()) != 0)
            Show(messages, "Couldn't remove old .BAK file?");
        if (::rename(target.c_str(), backup.c_str()) == 0)
            rotated = true;
        else
            Show(messages, "Couldn't rename database file to .BAK file?");
    }
    if (::rename(newPath.c_str(), target.c_str()) != 0) {
        const int error = errno;
        ::unlink(newPath.c_str());
        if (rotated)
            ::rename(backup.c_str(), target.c_str());
        ShowSaveFailure(messages, path, PlainSystemError(error));
        return false;
    }
    if (options.syncToDisk) {
        // The new file is in place, but a power cut could still undo the rename.
        if (const int error = SyncFolder(FolderOf(target))) {
            Show(messages, "File " + path + " was saved but may not be on the disk yet: " + PlainSystemError(error) + ".");
            return false;
        }
    }
    return true;
}

} // namespace hb
