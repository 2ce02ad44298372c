#pragma once
// The base of a merge: for each database, a copy of its file as the window
// last read it (opened, or read again after another program, such as a
// file-sync tool, changed it), kept in the user's state folder. A merge uses
// it as the common ancestor of the open database and another copy, so that a
// session deleted or changed in one copy since then takes that change
// (DatabaseMerge.h decides whether it is an ancestor of both).
//
// The window's own saves do not replace it: a save is not known to have
// reached the other computer, and a base that holds a merge's result is no
// ancestor of the copy merged in, whose punches it lacks and whose older
// versions it would take for the other copy's changes (a copy merged twice
// would then undo edits and delete punches).
//
// The copy is named like the dated backups, after the database's file name
// and a key of its path ("work-base-1a2b3c4d.tim" for ".../work.tim"), so that
// databases of one name in different folders keep apart. It is written as
// a new file that replaces the old one only once complete, with the
// database's permission bits, in a folder only its owner may enter.

#include "Database.h"

#include <memory>
#include <string>

namespace hb {

// $XDG_STATE_HOME/hourbook, or ~/.local/state/hourbook when XDG_STATE_HOME is
// not set to an absolute path; empty without a home folder.
std::string MergeBaseFolder();

// The base's path for the database at databasePath (symbolic links
// followed, so every path of one database has one base); empty when there
// is no state folder.
std::string MergeBasePath(const std::string& databasePath);

// Keeps the database file at databasePath as it is now as its base. The
// window calls it right after it has read the database.
// 0 or the errno of the failure; a failure leaves the old base in place and
// is not shown (a merge without a base is the union, which loses nothing).
int KeepMergeBase(const std::string& databasePath);

// The base kept for the database at databasePath; null when there is none
// or it cannot be read.
std::unique_ptr<CDatabase> ReadMergeBase(const std::string& databasePath);

} // namespace hb
