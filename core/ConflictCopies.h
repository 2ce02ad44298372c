#pragma once
// The copies that file-sync tools leave beside a database file when it was
// changed on two computers at once ("work.sync-conflict-20261212-101010-ABC.tim",
// "work (Jane's conflicted copy 2026-12-12).tim"). Their punches are in
// neither file until the user merges them in.

#include <string>
#include <vector>

namespace hb {

// The file names, sorted, in the folder of the file that databasePath names
// (after following symbolic links) that begin with the database's file name
// up to its first ".", followed by a "." or a blank, and hold "sync-conflict"
// or "conflicted copy" after it, case not counting. None if the folder cannot be read.
std::vector<std::string> ConflictCopiesOf(const std::string& databasePath);

} // namespace hb
