#pragma once
// The times that import files write, read as seconds since 1970 UTC in 64
// bits, so that a time the database cannot hold is still read and then
// said to be out of range rather than taken for another.

#include <cstdint>
#include <ctime>
#include <optional>
#include <string_view>

namespace hb {

// A date and time as written, in no zone yet.
struct CalendarTime {
    int year = 1970;
    int month = 1;
    int day = 1;
    int hour = 0;
    int minute = 0;
    int second = 0;
};

// Seconds since 1970 UTC of a calendar time given in UTC.
std::int64_t UtcSeconds(int year, int month, int day, int hour, int minute, int second);
std::int64_t UtcSeconds(const CalendarTime& time);

// A local date and time (tm_year, tm_mon, tm_mday, tm_hour, tm_min, tm_sec)
// as seconds since 1970, through the C library's zone rules (the
// daylight-saving flag left to them); nothing where the library cannot
// represent it.
std::optional<std::int64_t> LocalSeconds(const std::tm& fields);
std::optional<std::int64_t> LocalSeconds(const CalendarTime& time);

// "2026-12-12T09:00:00Z", "2026-12-12T09:00:00+01:00" (or -0500), with a
// space in place of the T and the seconds optional.
std::optional<std::int64_t> ParseIsoTime(std::string_view text);

// "2026-12-12 09:00:00" (or with a T, the seconds optional, a fraction of a
// second ignored) as local time.
std::optional<std::int64_t> ParseLocalTime(std::string_view text);

// Timewarrior's form, "20261212T090000Z".
std::optional<std::int64_t> ParseCompactUtcTime(std::string_view text);

// The same form without its "Z", "20261212T090000", as iCalendar writes
// local times.
std::optional<CalendarTime> ParseCompactTime(std::string_view text);

// Whether the time fits a database's 32-bit timestamps from 1970 on.
bool FitsTimestamp(std::int64_t seconds);

} // namespace hb
