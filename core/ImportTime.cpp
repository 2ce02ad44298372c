/*
 * Reads the time text that import formats write as 64-bit seconds since 1970. ReadDateTimeFields
 * takes a fixed-position "YYYY-MM-DD HH:MM[:SS]" prefix and checks it with ValidFields.
 * ParseIsoTime then applies "Z" or a numeric offset and converts with UtcSeconds. ParseLocalTime
 * converts through the C library via LocalSeconds. ParseCompactTime reads the 15-character compact
 * form, which ParseCompactUtcTime uses after stripping its "Z".
 */
#include "ImportTime.h"

#include <algorithm>
#include <cstdint>
#include <ctime>
#include <limits>

namespace hb {
namespace {

// The digits at text[pos, pos+count), or nothing.
std::optional<int> Digits(std::string_view text, std::size_t pos, std::size_t count)
{
    // Checking the length first keeps every index in range, so callers may probe past the end and
    // simply get nothing.
    if (pos + count > text.size())
        return std::nullopt;
    int value = 0;
    for (std::size_t i = pos; i < pos + count; ++i) {
        if (text[i] < '0' || text[i] > '9')
            return std::nullopt;
        value = value * 10 + (text[i] - '0');
    }
    return value;
}

bool ValidFields(const CalendarTime& t)
{
    // These are common-year month lengths; February gains a day in leap years, so 2024-02-29
    // passes and 2023-02-29 fails.
    static constexpr int kDays[] = {31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
    if (t.month < 1 || t.month > 12 || t.hour > 23 || t.minute > 59 || t.second > 59)
        return false;
    const bool leap = (t.year % 4 == 0 && t.year % 100 != 0) || t.year % 400 == 0;
    return t.day >= 1 && t.day <= kDays[t.month - 1] + (t.month == 2 && leap ? 1 : 0);
}

struct DateTimeFields {
    CalendarTime time;
    std::size_t end = 0; // where the text after the time begins
};

// "2026-12-12T09:00:00" or "2026-12-12 09:00", the seconds optional, at the
// start of the text; nothing when the fields are not a calendar time.
std::optional<DateTimeFields> ReadDateTimeFields(std::string_view text)
{
    const auto year = Digits(text, 0, 4);
    const auto month = Digits(text, 5, 2);
    const auto day = Digits(text, 8, 2);
    const auto hour = Digits(text, 11, 2);
    const auto minute = Digits(text, 14, 2);
    // Every Digits read succeeds only on text of at least 16 characters, which keeps the separator
    // checks at indexes 4, 7, 10 and 13 in range.
    if (!year || !month || !day || !hour || !minute || text[4] != '-' || text[7] != '-' ||
        (text[10] != 'T' && text[10] != ' ') || text[13] != ':')
        return std::nullopt;
    // Index 16 is where the text after "YYYY-MM-DDTHH:MM" begins; seconds move it to 19.
    DateTimeFields fields{{*year, *month, *day, *hour, *minute, 0}, 16};
    if (fields.end < text.size() && text[fields.end] == ':') {
        const auto seconds = Digits(text, fields.end + 1, 2);
        if (!seconds)
            return std::nullopt;
        fields.time.second = *seconds;
        fields.end += 3;
    }
    if (!ValidFields(fields.time))
        return std::nullopt;
    return fields;
}

} // namespace

std::int64_t UtcSeconds(int year, int month, int day, int hour, int minute, int second)
{
    // Days from 1970-01-01 of the proleptic Gregorian date.
    const int y = year - (month <= 2 ? 1 : 0);
    // For negative years, subtracting 399 before dividing rounds down rather than toward zero.
    const int era = (y >= 0 ? y : y - 399) / 400;
    const int yearOfEra = y - era * 400;
    // (153 * m + 2) / 5 counts the days before month m from March: for April, m = 1 and (153 + 2)
    // / 5 = 31.
    const int dayOfYear = (153 * (month + (month > 2 ? -3 : 9)) + 2) / 5 + day - 1;
    const int dayOfEra = yearOfEra * 365 + yearOfEra / 4 - yearOfEra / 100 + dayOfYear;
    // For 1970-01-01: y = 1969, era 4, yearOfEra 369, dayOfYear 306, dayOfEra 135080, and 4 *
    // 146097 + 135080 - 719468 = 0.
    const std::int64_t days = std::int64_t(era) * 146097 + dayOfEra - 719468;
    return days * 86400 + hour * 3600 + minute * 60 + second;
}

std::int64_t UtcSeconds(const CalendarTime& t)
{
    return UtcSeconds(t.year, t.month, t.day, t.hour, t.minute, t.second);
}

std::optional<std::int64_t> LocalSeconds(const CalendarTime& t)
{
    std::tm fields{};
    fields.tm_year = t.year - 1900;
    fields.tm_mon = t.month - 1;
    fields.tm_mday = t.day;
    fields.tm_hour = t.hour;
    fields.tm_min = t.minute;
    fields.tm_sec = t.second;
    return LocalSeconds(fields);
}

std::optional<std::int64_t> ParseIsoTime(std::string_view text)
{
    const std::optional<DateTimeFields> fields = ReadDateTimeFields(text);
    if (!fields)
        return std::nullopt;
    const std::int64_t local = UtcSeconds(fields->time);
    const std::string_view zone = text.substr(fields->end);
    // After the fields, only "Z", "+HH:MM" or "+HHMM" (or the same with "-") may follow; nothing
    // at all is refused because the zone would be unknown.
    if (zone == "Z")
        return local;
    if (zone.empty() || (zone[0] != '+' && zone[0] != '-'))
        return std::nullopt;
    const auto offsetHours = Digits(zone, 1, 2);
    const bool colon = zone.size() == 6 && zone[3] == ':';
    const auto offsetMinutes = Digits(zone, colon ? 4 : 3, 2);
    if (!offsetHours || !offsetMinutes || zone.size() != (colon ? 6u : 5u) || *offsetHours > 23 || *offsetMinutes > 59)
        return std::nullopt;
    const std::int64_t offset = (*offsetHours * 60 + *offsetMinutes) * 60;
    // An offset east of UTC means the clock runs ahead, so it is subtracted: 09:00+01:00 becomes
    // 08:00 UTC.
    return zone[0] == '+' ? local - offset : local + offset;
}

std::optional<std::int64_t> ParseLocalTime(std::string_view text)
{
    const std::optional<DateTimeFields> fields = ReadDateTimeFields(text);
    if (!fields)
        return std::nullopt;
    std::string_view rest = text.substr(fields->end);
    // A fraction such as ".123" is skipped, but a lone "." with no digit is refused.
    if (!rest.empty() && rest[0] == '.') {
        // find_first_not_of gives npos when only digits follow, so min caps the result at the
        // text's size.
        const std::size_t digits = std::min(rest.find_first_not_of("0123456789", 1), rest.size());
        if (digits == 1)
            return std::nullopt;
        rest.remove_prefix(digits);
    }
    if (!rest.empty())
        return std::nullopt;
    return LocalSeconds(fields->time);
}

std::optional<CalendarTime> ParseCompactTime(std::string_view text)
{
    const auto year = Digits(text, 0, 4);
    const auto month = Digits(text, 4, 2);
    const auto day = Digits(text, 6, 2);
    const auto hour = Digits(text, 9, 2);
    const auto minute = Digits(text, 11, 2);
    const auto second = Digits(text, 13, 2);
    // The size test comes first, so text[8] is only read on a 15-character string.
    if (text.size() != 15 || text[8] != 'T' || !year || !month || !day || !hour || !minute || !second)
        return std::nullopt;
    const CalendarTime time{*year, *month, *day, *hour, *minute, *second};
    if (!ValidFields(time))
        return std::nullopt;
    return time;
}

std::optional<std::int64_t> ParseCompactUtcTime(std::string_view text)
{
    if (text.empty() || text.back() != 'Z')
        return std::nullopt;
    const std::optional<CalendarTime> t = ParseCompactTime(text.substr(0, text.size() - 1));
    if (!t)
        return std::nullopt;
    return UtcSeconds(*t);
}

std::optional<std::int64_t> LocalSeconds(const std::tm& fields)
{
    // The fields are copied because mktime normalises and rewrites the struct it is given.
    std::tm copy = fields;
    copy.tm_isdst = -1;
    const std::time_t t = std::mktime(&copy);
    // mktime returns -1 both on failure and for one second before 1970 UTC. A -1 is therefore
    // accepted only for a 1969-12-31 date, where it can be a real time.
    if (t == static_cast<std::time_t>(-1) && !(fields.tm_year == 69 && fields.tm_mon == 11 && fields.tm_mday == 31))
        return std::nullopt;
    return static_cast<std::int64_t>(t);
}

bool FitsTimestamp(std::int64_t seconds)
{
    // The accepted range is 0 to 2147483647, the span of a signed 32-bit count from 1970.
    return seconds >= 0 && seconds <= std::numeric_limits<std::int32_t>::max();
}

} // namespace hb
