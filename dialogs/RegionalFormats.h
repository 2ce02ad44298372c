#pragma once
// Dates and times as text in the user's regional forms. Every call reads the
// regional settings afresh (see RegionalSettings.h); none of them fails.

#include "RegionalSettings.h"

#include "core/Timestamp.h"

#include <string>

namespace hb {

// The time of day without seconds: "03:55 PM", or "15:55 PM" with iTime 1.
std::string FormatTimeOfDay(Timestamp t);

// The numeric date in the regional order: "12/25/1993" by default.
std::string FormatShortDate(Timestamp t);

// The time-on-date text of report headings: "15:55 on December 25, 1993" by
// default.
std::string FormatLongDateTime(Timestamp t);

// The same two with settings already read, for a report that shows many
// dates and reads the settings once when it starts.
std::string FormatShortDate(Timestamp t, const RegionalSettings& settings);
std::string FormatLongDateTime(Timestamp t, const RegionalSettings& settings);

// The strftime patterns of FormatLongDateTime: the time of day, which shows
// hours and minutes only, and the text after it, which depends on the date
// alone (" on December 25, 1993").
struct LongDateTimePatterns {
    const char* time;
    const char* date;
};
LongDateTimePatterns GetLongDateTimePatterns(const RegionalSettings& settings);

// The short-date picture shown beside date fields as a reminder.
std::string DateFormatHint();

} // namespace hb
