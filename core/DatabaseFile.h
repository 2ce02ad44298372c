#pragma once
// Database files on disk: reading one into a new database, saving a database
// with a ".BAK" copy of the file it replaces, the backup's name, and merging
// one database into another.

#include "ArchiveError.h"
#include "Database.h"
#include "FileIdentity.h"
#include "Messages.h"

#include <memory>
#include <optional>
#include <string>

namespace hb {

// What OpenDatabaseFile did. Every outcome but ReadFailed and OutOfMemory
// has already been shown to the user; those two are left to the caller, which
// reports them with systemError (an errno value).
enum class OpenOutcome {
    Opened,        // database holds the database read
    NoDatabase,    // the file's first tag is 00 00: no database, no message
    CannotOpen,    // "File %s failed to open." shown; systemError set
    NotADatabase,  // "File %s could not be read?" shown; archiveCause set
    CloseFailed,   // "CFileException on delete. File %s could not be read?" shown; systemError set
    ReadFailed,    // the system failed while reading; nothing shown; systemError set
    OutOfMemory,   // memory ran out while reading; nothing shown; systemError is ENOMEM
};

struct OpenedDatabase {
    OpenOutcome outcome = OpenOutcome::NoDatabase;
    std::unique_ptr<CDatabase> database;            // only for Opened
    int systemError = 0;                            // errno for CannotOpen, CloseFailed, ReadFailed
    std::optional<ArchiveError::Cause> archiveCause; // for NotADatabase
};

// Reads the database from the file at path (only a regular file, or a link
// to one), as far as the database goes: bytes after it are never read, so
// the memory used follows the database, not the file. Messages have the
// caption "FYI" and no icon.
OpenedDatabase OpenDatabaseFile(const std::string& path, MessageSink& messages);

struct SaveOptions {
    // Flush the new file and its folder to the disk before and after the
    // rename that puts it in place. Off only where losing the last save in a
    // power cut does not matter (benchmarks).
    bool syncToDisk = true;
};

// What a save did.
enum class SaveOutcome {
    Saved,       // the database was written completely
    Failed,      // one "FYI" message named the file and the cause
    FileChanged, // the path no longer named the file the save was to replace:
                 // that file stays as it is, the new file is gone, nothing was shown
};

// Writes the database to path so that the path always names a complete
// database (the current one, then the new one) and the ".BAK" name a complete
// backup (the previous one, then the current one), also when the process is
// killed at any point: the archive goes to a new hidden file in the same
// folder, which replaces the database file only once complete; the replaced
// file becomes the ".BAK" copy. Hidden files left by an earlier save of the
// same database that was killed are removed. The new file never has wider
// permissions than the file it replaces: it is made with that file's
// permission bits (a new database with the usual ones the umask leaves) and
// given its owner and group, as far as the process may set them, before a
// byte is written. A symbolic link is saved through to the file it points at,
// with the backup beside that file. On failure (running out of memory
// included) the database file and its backup stay as they were and one "FYI"
// message names the file and the cause.
// replaces is the file the save may replace, as the caller last read or
// wrote it: right before the new file takes its place, the file at the path
// must still be that one (or be gone); otherwise another program has changed
// or replaced it, and the save leaves that program's file in place
// (FileChanged). None: the save replaces whatever is there.
// A file that grows beyond the size limit is a failure like a full disk only
// where the program ignores SIGXFSZ, as both programs do.
SaveOutcome SaveDatabaseFileChecked(const std::string& path, const CDatabase& database, MessageSink& messages,
                                    const std::optional<FileIdentity>& replaces, const SaveOptions& options = {});

// The same, replacing whatever is there; true if the database was written
// completely.
bool SaveDatabaseFile(const std::string& path, const CDatabase& database, MessageSink& messages,
                      const SaveOptions& options = {});

// The backup of a database file: the file name cut at its first "." with
// ".BAK" appended, in the same directory ("DATA/WORK.TIM" -> "DATA/WORK.BAK").
std::string BackupNameFor(const std::string& path);

// Moves every project of source into destination, first to last. A project
// whose name equals that of a project already in destination (including one
// appended before it) gives its sessions to the first such project, behind
// its own, and is destroyed; the others are appended with their sessions and
// open session.
// The destination's selection does not change; source ends empty. Memory
// running out (std::bad_alloc) leaves both as they were.
void AppendDatabase(CDatabase& source, CDatabase& destination);

} // namespace hb
