#include "DatabaseFile.h"

#include "ArchiveRecords.h"
#include "DatabaseFileIo.h"
#include "SaveTempFiles.h"
#include "StatusSnapshot.h"

#include <cerrno>
#include <fcntl.h>
#include <new>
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

// The file a save replaces: the one the path names after its links, whether
// it exists, and its backup's name.
struct SaveTarget {
    std::string path;
    std::string folder;
    std::string backup;
    bool exists = false;
    struct stat info {};
    // A database file named like its own backup ("X.BAK") cannot keep one.
    bool KeepsBackup() const { return exists && backup != path; }
};

int FindTarget(const std::string& path, SaveTarget& target, std::string& cause)
{
    if (const int error = ResolveLinks(path, target.path)) {
        cause = PlainSystemError(error);
        return error;
    }
    target.folder = FolderOf(target.path);
    target.backup = BackupNameFor(target.path);
    target.exists = ::stat(target.path.c_str(), &target.info) == 0;
    if (target.exists && !S_ISREG(target.info.st_mode)) {
        cause = S_ISDIR(target.info.st_mode) ? PlainSystemError(EISDIR) : "it is not a file";
        return EINVAL;
    }
    return 0;
}

// Gives a new file the owner, group and permission bits of the file it
// replaces. The owner and group are kept as far as this process may set
// them (a save by root leaves a user's file the user's); the permission bits
// are set after them, as a change of owner may clear set-id bits.
int KeepOwnerAndMode(int fd, const struct stat& replaced)
{
    if (::fchown(fd, replaced.st_uid, replaced.st_gid) != 0)
        static_cast<void>(::fchown(fd, static_cast<uid_t>(-1), replaced.st_gid));
    return ::fchmod(fd, replaced.st_mode & 07777) == 0 ? 0 : errno;
}

// Writes the bytes to a new locked file beside the target and flushes it to
// the disk. The file is made with no more permissions than the one it
// replaces and has that file's owner and mode before the first byte goes in,
// so that nobody can read the new database whom the current one keeps out;
// set-id bits, which a write may clear, are set again after it. On failure
// the new file is gone and the errno is given.
int WriteNewFile(const SaveTarget& target, const std::string& key, std::string_view bytes, bool sync,
                 LockedSaveFile& file)
{
    const mode_t mode = target.exists ? target.info.st_mode & 0777 : kNewFileMode;
    if (const int error = CreateLockedSaveFile(target.folder, key, file, mode))
        return error;
    int error = target.exists ? KeepOwnerAndMode(file.Fd(), target.info) : 0;
    if (!error)
        error = WriteAll(file.Fd(), bytes);
    if (!error && target.exists && (target.info.st_mode & 06000) != 0 &&
        ::fchmod(file.Fd(), target.info.st_mode & 07777) != 0)
        error = errno;
    if (!error && sync && ::fsync(file.Fd()) != 0)
        error = errno;
    if (error) {
        ::unlink(file.Path().c_str());
        file.Close();
    }
    return error;
}

// Whether another program changed or replaced the file at the target since
// the caller last read or wrote the file it expects there. A file that is
// gone holds nothing the save could lose.
bool ChangedByAnother(const SaveTarget& target, const std::optional<FileIdentity>& expected)
{
    if (!expected)
        return false;
    const std::optional<FileIdentity> now = IdentityOf(target.path);
    return now && *now != *expected;
}

// Copies the current database file to a new file, for a file system that
// has no hard links.
int CopyCurrentFile(const SaveTarget& target, const std::string& copy, bool sync)
{
    const int from = ::open(target.path.c_str(), O_RDONLY | O_CLOEXEC);
    if (from < 0)
        return errno;
    const int to = ::open(copy.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0600);
    if (to < 0) {
        const int error = errno;
        ::close(from);
        return error;
    }
    int error = CopyAll(from, to);
    if (!error)
        error = KeepOwnerAndMode(to, target.info);
    if (!error && sync && ::fsync(to) != 0)
        error = errno;
    if (::close(to) != 0 && !error)
        error = errno;
    ::close(from);
    if (error)
        ::unlink(copy.c_str());
    return error;
}

// Gives the current database file a second name that becomes the backup
// once the new file is in place: a hard link, or a copy where links are
// not possible. The old backup stays until then.
bool LinkCurrentFile(const SaveTarget& target, const std::string& link, bool sync, MessageSink& messages)
{
    if (::link(target.path.c_str(), link.c_str()) == 0 || CopyCurrentFile(target, link, sync) == 0)
        return true;
    Show(messages, "Couldn't rename database file to .BAK file?");
    return false;
}

// Puts the link to the replaced file in the backup's place, replacing the
// old backup in one step. When that fails the old backup stays, and the
// messages are those of a backup that could not be removed or renamed.
void RotateBackup(const SaveTarget& target, const std::string& link, MessageSink& messages)
{
    if (::rename(link.c_str(), target.backup.c_str()) == 0)
        return;
    ::unlink(link.c_str());
    if (Exists(target.backup))
        Show(messages, "Couldn't remove old .BAK file?");
    Show(messages, "Couldn't rename database file to .BAK file?");
}

// The status lines' copy of what they need, for the file now in place.
void KeepStatusSnapshot(const SaveTarget& target, const CDatabase& database)
{
    if (const std::optional<FileIdentity> saved = IdentityOf(target.path))
        WriteStatusSnapshot(target.path, database, *saved);
}

SaveOutcome SaveSteps(const std::string& path, const CDatabase& database, MessageSink& messages,
                      const std::optional<FileIdentity>& replaces, const SaveOptions& options)
{
    std::string bytes;
    try {
        bytes = WriteDatabaseArchive(database);
    } catch (const ArchiveError& error) {
        ShowSaveFailure(messages, path, WriteFailureCause(error.GetCause()));
        return SaveOutcome::Failed;
    }

    SaveTarget target;
    std::string cause;
    if (FindTarget(path, target, cause)) {
        ShowSaveFailure(messages, path, cause);
        return SaveOutcome::Failed;
    }
    const std::string key = SaveFileKey(target.path);
    RemoveStaleSaveFiles(target.folder, key);

    LockedSaveFile newFile;
    if (const int error = WriteNewFile(target, key, bytes, options.syncToDisk, newFile)) {
        ShowSaveFailure(messages, path, PlainSystemError(error));
        return SaveOutcome::Failed;
    }
    // The last look before the file is replaced: writing and flushing the new
    // file took a while, in which another program may have saved.
    if (ChangedByAnother(target, replaces)) {
        ::unlink(newFile.Path().c_str());
        return SaveOutcome::FileChanged;
    }
    // Until the new file is renamed onto the path, the path holds the
    // current file and the backup name the previous one; after it the path
    // holds the new file, and the backup name the previous one until the
    // link to the replaced file takes its place.
    const std::string link = newFile.BackupLinkPath();
    const bool linked = target.KeepsBackup() && LinkCurrentFile(target, link, options.syncToDisk, messages);
    if (::rename(newFile.Path().c_str(), target.path.c_str()) != 0) {
        const int error = errno;
        ::unlink(newFile.Path().c_str());
        if (linked)
            ::unlink(link.c_str());
        ShowSaveFailure(messages, path, PlainSystemError(error));
        return SaveOutcome::Failed;
    }
    if (linked)
        RotateBackup(target, link, messages);
    newFile.Close();
    KeepStatusSnapshot(target, database);

    if (options.syncToDisk) {
        // The new file is in place, but a power cut could still undo the renames.
        if (const int error = SyncFolder(target.folder)) {
            Show(messages, "File " + path + " was saved but may not be on the disk yet: " + PlainSystemError(error) + ".");
            return SaveOutcome::Failed;
        }
    }
    return SaveOutcome::Saved;
}

} // namespace

std::string BackupNameFor(const std::string& path)
{
    const std::size_t slash = path.rfind('/');
    const std::size_t nameStart = slash == std::string::npos ? 0 : slash + 1;
    const std::size_t dot = path.find('.', nameStart);
    return path.substr(0, dot) + ".BAK";
}

SaveOutcome SaveDatabaseFileChecked(const std::string& path, const CDatabase& database, MessageSink& messages,
                                    const std::optional<FileIdentity>& replaces, const SaveOptions& options)
{
    try {
        return SaveSteps(path, database, messages, replaces, options);
    } catch (const std::bad_alloc&) {
        // Memory ran out before anything was renamed: the database file and its
        // backup are as they were; a new file left behind goes with the next save.
        ShowSaveFailure(messages, path, PlainSystemError(ENOMEM));
        return SaveOutcome::Failed;
    }
}

bool SaveDatabaseFile(const std::string& path, const CDatabase& database, MessageSink& messages,
                      const SaveOptions& options)
{
    return SaveDatabaseFileChecked(path, database, messages, std::nullopt, options) == SaveOutcome::Saved;
}

} // namespace hb
