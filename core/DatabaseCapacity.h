#pragma once
// What a database file can hold: texts of at most 65,535 bytes and at most
// 32,765 numbered items (the class records of the database, project and
// session classes as far as they are used, the database, its projects and
// their sessions). Commands refuse a change beyond either limit before they
// make it, so that what they show is always what a save can write.

#include "Database.h"

#include <cstddef>
#include <string_view>

namespace hb {

inline constexpr std::size_t kMaxStoredTextBytes = 65535;
inline constexpr std::size_t kMaxArchiveItems = 32765;

// The numbered items that the file of this database holds.
std::size_t ArchiveItemCount(const CDatabase& database);
// The same for a database of this many projects and sessions in all.
std::size_t ArchiveItemCount(std::size_t projects, std::size_t sessions);

// Whether one more session (to a project of the database) or one more
// project still fits in the file.
bool HasRoomForSession(const CDatabase& database);
bool HasRoomForProject(const CDatabase& database);

// Whether the database holds 95 % or more of the items its file can hold.
bool IsNearlyFull(const CDatabase& database);

// Whether a name or description can be stored.
inline bool FitsInFile(std::string_view text) { return text.size() <= kMaxStoredTextBytes; }

} // namespace hb
