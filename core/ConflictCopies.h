#pragma once
// The copies that file-sync tools leave beside a database file when it was
// changed on two computers at once. Their punches are in neither file until
// the user merges them in. Each tool marks the name in its own way; the
// table of marks is in ConflictCopies.cpp:
//   Syncthing             work.sync-conflict-20261212-101010-ABCDEFG.tim
//   Nextcloud, ownCloud   work (conflicted copy 2026-12-12 101010).tim
//   ownCloud (older)      work_conflict-20261212-101010.tim
//   Dropbox               work (Jane's conflicted copy 2026-12-12).tim
//   Seafile               work (SFConflict jane@example.com 2026-12-12-10-10-10).tim

#include <string>
#include <vector>

namespace hb {

// The tool that made the file named copyName as a conflict copy of the
// database file named databaseName (both file names without a folder):
// "Syncthing", "Nextcloud or ownCloud", "ownCloud", "Dropbox" or "Seafile";
// empty when it is no conflict copy of that database. A copy is its
// database's name with the tool's mark put in, case not counting:
// "workshop.sync-conflict-...tim" is no copy of "work.tim".
std::string ConflictCopyMaker(const std::string& copyName, const std::string& databaseName);

// The file names, sorted, in the folder of the file that databasePath names
// (after following symbolic links) that are conflict copies of it. None if
// the folder cannot be read.
std::vector<std::string> ConflictCopiesOf(const std::string& databasePath);

} // namespace hb
