/*
 * Formats timestamps as ISO 8601 text without the locale. UTC fields come from std::chrono
 * calendar arithmetic, local fields and their offset from localtime_r; AppendFields writes them at
 * fixed widths, with or without separators, and the callers add the zone mark or offset.
 */
#include "core/ExportTimes.h"

#include <chrono>
#include <cstdlib>
#include <ctime>

namespace hb {

namespace {

// The calendar fields of a time: written digit by digit, as exports write
// tens of thousands of them.
struct Fields {
    int year;
    int month;
    int day;
    int hour;
    int minute;
    int second;
};

Fields UtcFields(Timestamp t)
{
    using namespace std::chrono;
    const sys_seconds time{seconds(t.Count())};
    // Flooring to days keeps the time of day non-negative for times before 1970, which fall on the
    // previous day.
    const sys_days day = floor<days>(time);
    const year_month_day date(day);
    const hh_mm_ss clock(time - day);
    return {int(date.year()), int(unsigned(date.month())), int(unsigned(date.day())), int(clock.hours().count()),
            int(clock.minutes().count()), int(clock.seconds().count())};
}

Fields LocalFields(Timestamp t, long& offset)
{
    const std::time_t time = t.Count();
    std::tm f{};
    // The local fields follow the process's time zone; tm_gmtoff gives the offset in seconds east
    // of UTC, daylight saving included.
    localtime_r(&time, &f);
    offset = f.tm_gmtoff;
    return {f.tm_year + 1900, f.tm_mon + 1, f.tm_mday, f.tm_hour, f.tm_min, f.tm_sec};
}

void AppendDigits(std::string& out, long value, int width)
{
    char digits[8];
    // Digits are written from the right; only the lowest width digits are kept, so the width must
    // match the field.
    for (int i = width - 1; i >= 0; --i) {
        digits[i] = static_cast<char>('0' + value % 10);
        value /= 10;
    }
    out.append(digits, static_cast<std::size_t>(width));
}

// 2026-12-01T09:00:00 or, without separators, 20261201T090000.
void AppendFields(std::string& out, const Fields& f, bool separators)
{
    AppendDigits(out, f.year, 4);
    if (separators)
        out += '-';
    AppendDigits(out, f.month, 2);
    if (separators)
        out += '-';
    AppendDigits(out, f.day, 2);
    out += 'T';
    AppendDigits(out, f.hour, 2);
    if (separators)
        out += ':';
    AppendDigits(out, f.minute, 2);
    if (separators)
        out += ':';
    AppendDigits(out, f.second, 2);
}

} // namespace

void AppendLocalIsoTime(std::string& out, Timestamp t)
{
    long offset = 0;
    AppendFields(out, LocalFields(t, offset), true);
    // The offset is in seconds: -18000 gives 300 minutes and "-05:00", 19800 gives 330 and
    // "+05:30", zero gives "+00:00".
    const long minutes = std::labs(offset) / 60;
    out += offset < 0 ? '-' : '+';
    AppendDigits(out, minutes / 60, 2);
    out += ':';
    AppendDigits(out, minutes % 60, 2);
}

void AppendUtcIsoTime(std::string& out, Timestamp t)
{
    AppendFields(out, UtcFields(t), true);
    out += 'Z';
}

void AppendUtcBasicTime(std::string& out, Timestamp t)
{
    AppendFields(out, UtcFields(t), false);
    out += 'Z';
}

} // namespace hb
