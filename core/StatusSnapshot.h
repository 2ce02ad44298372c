#pragma once
// A small file in the user's cache folder ($XDG_CACHE_HOME/hourbook, by
// default ~/.cache/hourbook; one for each database, named by a key of its
// path after following symbolic links) that holds what a status line needs
// of the database: the selected project, its open session and its closed
// sessions' hours today and in the reporting period. A status bar that starts
// hourbook-cli every few seconds then reads a hundred bytes instead of the
// whole database. Kept out of the database's folder, it never travels with
// the folder to another computer or clutters it.
//
// The snapshot names the database file it was made from by its identity
// (FileIdentity) and the local day its hours are for. It is used only while
// the file at the path is still that file and the day is the same; otherwise
// it is ignored, the database is read, and the snapshot made again. Every
// save writes it; a reader that had to read the database writes it too. It
// is never more than a copy: losing it, or failing to write it, costs time
// and nothing else.

#include "Database.h"
#include "FileIdentity.h"
#include "TrackerStatus.h"

#include <optional>
#include <string>

namespace hb {

// The cache folder of the snapshots; empty when neither XDG_CACHE_HOME nor
// HOME is an absolute path.
std::string StatusSnapshotFolder();

// The snapshot's file for a database path, after following symbolic links;
// empty when there is no cache folder or the path cannot be resolved.
std::string StatusSnapshotFileFor(const std::string& databasePath);

// Writes the snapshot of the database that the file with this identity at
// databasePath holds, for the local day of Now(). Quietly does nothing when
// it cannot be written, memory running out included: the save it follows
// has succeeded whatever happens here.
void WriteStatusSnapshot(const std::string& databasePath, const CDatabase& database, const FileIdentity& file) noexcept;

// The status of the database at databasePath at Now(), as ReadTrackerStatus
// gives it, from the snapshot; nothing when there is none, it cannot be
// read, or it is not of the file now at the path or of today.
std::optional<TrackerStatus> ReadStatusSnapshot(const std::string& databasePath);

} // namespace hb
