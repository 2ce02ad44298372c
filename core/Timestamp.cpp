#include "Timestamp.h"

#include "Clock.h"

#include <climits>
#include <locale.h>
#include <time.h>

namespace hb {

namespace {

class SystemClock : public Clock {
public:
    Timestamp Read() const override { return Timestamp(static_cast<std::int32_t>(std::time(nullptr))); }
};

const SystemClock g_systemClock;
const Clock* g_clock = &g_systemClock;

} // namespace

void SetClock(const Clock* clock) { g_clock = clock ? clock : &g_systemClock; }

Timestamp Now() { return g_clock->Read(); }

Timestamp MakeLocalTime(int year, int month, int day, int hour, int minute, int second)
{
    std::tm fields{};
    fields.tm_year = year - 1900;
    fields.tm_mon = month - 1;
    fields.tm_mday = day;
    fields.tm_hour = hour;
    fields.tm_min = minute;
    fields.tm_sec = second;
    fields.tm_isdst = -1;
    const std::time_t t = std::mktime(&fields);
    if (t < INT32_MIN || t > INT32_MAX)
        return Timestamp(-1);
    return Timestamp(static_cast<std::int32_t>(t));
}

std::tm LocalFields(Timestamp t)
{
    const std::time_t value = t.Count();
    std::tm fields{};
    localtime_r(&value, &fields);
    return fields;
}

LocalDay LocalDayOf(Timestamp t)
{
    const std::tm day = LocalFields(t);
    const int year = day.tm_year + 1900;
    const int month = day.tm_mon + 1;
    return {MakeLocalTime(year, month, day.tm_mday, 0, 0, 0), MakeLocalTime(year, month, day.tm_mday, 23, 59, 59)};
}

std::string FormatTime(Timestamp t, const char* pattern)
{
    // Names of months, weekdays and AM/PM are always the "C" ones, whatever
    // locale the desktop has set for the process. strftime gives 0 when the
    // text and its terminator do not fit the 128 bytes: the empty text.
    static const locale_t cLocale = newlocale(LC_ALL_MASK, "C", locale_t(0));
    const std::tm fields = LocalFields(t);
    char text[128];
    const std::size_t n = strftime_l(text, sizeof text, pattern, &fields, cLocale);
    return std::string(text, n);
}

} // namespace hb
