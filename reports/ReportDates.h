#pragma once
// The dates of one report in the regional forms, with the regional settings
// read once when the report starts: a report shows thousands of dates, and
// a change of the settings shows in the next report.
//
// A report shows many times of few days, so the texts are kept: the date
// part once per local day, the time of day once per minute of the day. Days
// in which the offset from UTC changes are formatted time by time.

#include "dialogs/RegionalFormats.h"

#include <cstdint>
#include <map>
#include <string>
#include <string_view>
#include <vector>

namespace hb {

class ReportDates {
public:
    ReportDates();
    // The same texts as FormatLongDateTime and FormatShortDate with the
    // settings of the report.
    std::string Long(Timestamp t);
    std::string Short(Timestamp t);
    // The length of Long(t), for estimates.
    std::size_t LongLength(Timestamp t);
    // Long(t) in its two parts, the time of day and the date after it, for
    // writing without joining them first; valid until the next call.
    struct LongText {
        std::string_view time;
        std::string_view date;
    };
    LongText LongParts(Timestamp t);

private:
    // A local day of 86,400 seconds from midnight with one offset from UTC.
    struct Day {
        std::int64_t start = 0;
        std::int64_t end = 0;
        std::string longDate;  // filled when first asked for
        std::string shortDate; // filled when first asked for
    };
    // The day that holds t, or nothing when t's day is not such a day.
    Day* DayOf(Timestamp t);
    const std::string& TimeOfDay(const Day& day, Timestamp t);
    const std::string& LongDate(Day& day, Timestamp t);

    RegionalSettings m_settings;
    LongDateTimePatterns m_patterns;
    std::map<std::int64_t, Day> m_days; // by start
    Day* m_last = nullptr;
    std::vector<std::string> m_times; // time-of-day texts by minute of the day
    std::string m_formattedTime; // the parts formatted time by time
    std::string m_formattedDate;
};

} // namespace hb
