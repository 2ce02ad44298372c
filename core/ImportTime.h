#pragma once
// The times that import files write, read as seconds since 1970 UTC in 64
// bits, so that a time the database cannot hold is still read and then
// said to be out of range rather than taken for another.

#include <cstdint>
#include <ctime>
#include <optional>
#include <string_view>

namespace hb {

// Seconds since 1970 UTC of a calendar time given in UTC.
std::int64_t UtcSeconds(int year, int month, int day, int hour, int minute, int second);

// "2026-12-12T09:00:00Z", "2026-12-12T09:00:00+01:00" (or -0500), with a
// space in place of the T and the seconds optional.
std::optional<std::int64_t> ParseIsoTime(std::string_view text);

// "2026-12-12 09:00:00" (or with a T, the seconds optional, a fraction of a
// second ignored) as local time.
std::optional<std::int64_t> ParseLocalTime(std::string_view text);

// The local calendar time of the fields (their daylight-saving flag left to
// the C library's zone rules).
std::optional<std::int64_t> LocalSeconds(const std::tm& fields);

// Timewarrior's form, "20261212T090000Z".
std::optional<std::int64_t> ParseCompactUtcTime(std::string_view text);

// Whether the time fits a database's 32-bit timestamps from 1970 on.
bool FitsTimestamp(std::int64_t seconds);

} // namespace hb
