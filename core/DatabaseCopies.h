#pragma once
// Copies of a database file kept in the user's own folders (the dated
// backups, the base of a merge): written whole beside their place and
// renamed into it, so that a copy is complete or absent.

#include <string>

namespace hb {

// Creates the folder and those above it that are missing, for the owner
// only. 0 or the errno.
int MakeOwnerFolders(const std::string& folder);

// Copies the database file to a new locked file in folder (named for key,
// see SaveTempFiles.h), flushed to the disk, and renames it to copy. The
// copy has the database's permission bits from the start, so that it lets
// nobody read what the database keeps from them. 0 or the errno; on failure
// the new file is gone and copy is as it was.
int CopyDatabaseFile(const std::string& database, const std::string& key, const std::string& folder,
                     const std::string& copy);

} // namespace hb
