/*
 * Keeps, and later reads back, a copy of a database file to serve as a merge's base. KeepBase
 * resolves the database's symbolic links, makes the state folder and copies the file there.
 * MergeBasePath builds the same copy name from the resolved path and kBaseTag, so ReadMergeBase
 * finds what KeepBase wrote. Failures come back as errno values, with allocation failure reported
 * as ENOMEM.
 */
#include "MergeBases.h"

#include "DatabaseCopies.h"
#include "DatabaseFile.h"
#include "DatabaseFileIo.h"
#include "DatedBackups.h"
#include "SaveTempFiles.h"
#include "UserFolders.h"

#include <cerrno>
#include <new>

namespace hb {
namespace {

constexpr char kBaseTag[] = "base";

// Copies the database file over its base; 0 or the errno.
int KeepBase(const std::string& databasePath)
{
    const std::string folder = MergeBaseFolder();
    // Having no state folder at all is reported as ENOENT.
    if (folder.empty())
        return ENOENT;
    std::string database;
    if (const int error = ResolveLinks(databasePath, database))
        return error;
    if (const int error = MakeOwnerFolders(folder))
        return error;
    // The clean-up and the copy are given the same key derived from the resolved path.
    const std::string key = SaveFileKey(database);
    RemoveStaleSaveFiles(folder, key);
    return CopyDatabaseFile(database, key, folder, folder + "/" + DatabaseCopyName(database, kBaseTag));
}

} // namespace

std::string MergeBaseFolder()
{
    return UserFolder("XDG_STATE_HOME", ".local/state");
}

std::string MergeBasePath(const std::string& databasePath)
{
    const std::string folder = MergeBaseFolder();
    std::string database;
    if (folder.empty() || ResolveLinks(databasePath, database) != 0)
        return {};
    return folder + "/" + DatabaseCopyName(database, kBaseTag);
}

int KeepMergeBase(const std::string& databasePath)
{
    try {
        return KeepBase(databasePath);
    } catch (const std::bad_alloc&) {
        return ENOMEM;
    }
}

std::unique_ptr<CDatabase> ReadMergeBase(const std::string& databasePath)
{
    const std::string path = MergeBasePath(databasePath);
    if (path.empty())
        return nullptr;
    // Messages from opening are discarded, and any outcome other than Opened gives null.
    KeptMessages unshown;
    OpenedDatabase opened = OpenDatabaseFile(path, unshown);
    return opened.outcome == OpenOutcome::Opened ? std::move(opened.database) : nullptr;
}

} // namespace hb
