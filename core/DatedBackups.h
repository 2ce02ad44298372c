#pragma once
// Dated backups. Beside the ".BAK" copy that every save keeps, the first save
// of each day keeps a copy of the database in the user's data folder, named
// after the database and the date. Of a database's dated copies, those of the
// 14 latest days with a copy stay, and the latest copy of each of the 12
// latest months; older ones go. The day is that of the clock in force
// (Clock.h), so tests set it.

#include "Database.h"
#include "DatabaseFile.h"
#include "FileIdentity.h"
#include "Messages.h"
#include "Timestamp.h"

#include <string>
#include <vector>

namespace hb {

// $XDG_DATA_HOME/hourbook/backups, or ~/.local/share/hourbook/backups when
// XDG_DATA_HOME is not set to an absolute path; empty without a home folder.
std::string DatedBackupFolder();

// The name of the copy of the database file at path made on the local day
// of `day`: the file name up to its first ".", the date and a short key of
// the path, so that databases of one name in different folders keep apart:
// "work-2026-12-12-1a2b3c4d.tim" for ".../work.tim".
std::string DatedBackupName(const std::string& path, Timestamp day);

// The name of a copy of the database file at path kept outside its folder:
// the file name up to its first ".", the tag and the same short key of the
// path: "work-base-1a2b3c4d.tim" for ".../work.tim" and the tag "base".
std::string DatabaseCopyName(const std::string& path, const std::string& tag);

// Of the dates ("YYYY-MM-DD") of a database's copies, those whose copies go.
std::vector<std::string> DatedBackupsToRemove(std::vector<std::string> dates);

// Keeps today's copy of the database file at path in folder (created as
// needed, for the owner only) unless there is one, then removes the copies
// that the rule no longer keeps. A copy has the database's permission bits.
// A failure shows one "FYI" message and changes nothing else.
void KeepDatedBackup(const std::string& path, const std::string& folder, MessageSink& messages);

// Moves the file at path into folder (created as needed, for its owner only)
// under its own name, or with "-2", "-3" ... before its extension when that
// is taken; across file systems as a complete copy, the file removed only
// after it. Never removes a file without its copy. 0 or the errno.
int SetAsideInFolder(const std::string& path, const std::string& folder);

// The save of the window and of hourbook-cli: SaveDatabaseFileChecked with
// the file it may replace, then, once saved, the day's dated backup in
// DatedBackupFolder() and the base of the next merge (MergeBases.h). Its
// outcome is the save's, whether or not the copies could be kept.
SaveOutcome SaveCheckedWithDatedBackup(const std::string& path, const CDatabase& database, MessageSink& messages,
                                       const std::optional<FileIdentity>& replaces);
// The same without a file it must replace; true when the database was saved.
bool SaveWithDatedBackup(const std::string& path, const CDatabase& database, MessageSink& messages);

} // namespace hb
