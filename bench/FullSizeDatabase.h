#pragma once
// A database as large as the file format allows, for benchmarks: 32,765
// numbered items, that is the three class records, the database, 40 projects
// and 32,721 sessions. The sessions follow one another over ten years
// (2016 to 2025), each with a description of 10 to 40 characters. Project 0,
// "Project 00", holds 16,000 of them; the other 39 share the rest. Every
// project's sessions run newest at the front, as punching leaves them. The
// content is the same on every call.

#include "core/Database.h"

#include <cstddef>
#include <memory>

namespace hb::bench {

inline constexpr std::size_t kFullSizeItems = 32765;
inline constexpr std::size_t kFullSizeProjects = 40;
inline constexpr std::size_t kFullSizeSessions = kFullSizeItems - 3 - 1 - kFullSizeProjects;
inline constexpr std::size_t kLargestProjectSessions = 16000;

// First and last second of the ten years the sessions cover (UTC).
inline constexpr Timestamp kFullSizeStart{1451606400};  // 2016-01-01
inline constexpr Timestamp kFullSizeEnd{1767225599};    // 2025-12-31 23:59:59

std::unique_ptr<CDatabase> MakeFullSizeDatabase();

// The same with the selected project's oldest sessions taken out, one for
// each punch-in to come: every punch-in adds a session, and so the file stays
// within the archive's item limit to the end of a run of punches.
std::unique_ptr<CDatabase> MakePunchableDatabase(int punchIns);

} // namespace hb::bench
