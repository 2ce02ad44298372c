/*
 * Writes moments as text in the regional forms. Each call without settings reads them once through
 * ReadRegionalSettings, and the overloads with settings read nothing. Long date-time text is built
 * from two strftime patterns that GetLongDateTimePatterns chooses.
 */
#include "RegionalFormats.h"

#include "RegionalSettings.h"

#include <cstddef>

namespace hb {

std::string FormatTimeOfDay(Timestamp t)
{
    const RegionalSettings s = ReadRegionalSettings();
    const bool twentyFour = s.iTime == 1;
    // On a 24-hour clock, hours 0 to 11 count as morning. Otherwise the %p output is compared with
    // "AM", so 15:55 gives "03" followed by s2359.
    const bool morning = twentyFour ? LocalFields(t).tm_hour <= 11 : FormatTime(t, "%p") == "AM";
    return FormatTime(t, twentyFour ? "%H" : "%I") + s.sTime + FormatTime(t, "%M") + " "
        + (morning ? s.s1159 : s.s2359);
}

std::string FormatShortDate(Timestamp t) { return FormatShortDate(t, ReadRegionalSettings()); }

std::string FormatShortDate(Timestamp t, const RegionalSettings& s)
{
    const std::string month = FormatTime(t, "%m");
    const std::string day = FormatTime(t, "%d");
    const std::string year = FormatTime(t, "%Y");
    switch (s.iDate) {
    case 0: return month + s.sDate + day + s.sDate + year;
    case 1: return day + s.sDate + month + s.sDate + year;
    case 2: return year + s.sDate + month + s.sDate + day;
    // An iDate outside 0 to 2 gives the long English form, such as "December 25, 1993".
    default: return FormatTime(t, "%B %d, %Y");
    }
}

std::string FormatLongDateTime(Timestamp t) { return FormatLongDateTime(t, ReadRegionalSettings()); }

LongDateTimePatterns GetLongDateTimePatterns(const RegionalSettings& s)
{
    // Dates for the pictures of kLongDatePictures, in the same order.
    static constexpr const char* kDates[3] = {" on %B %d, %Y", " on %d %B, %Y", " on %Y %B, %d"};
    // Only an exact match with one of the three pictures chooses the date order and lets iTime 0
    // pick the 12-hour time; a picture with day-month-year and iTime 0 gives "%I:%M %p" and " on
    // %d %B, %Y".
    for (std::size_t i = 0; i < 3; ++i) {
        if (s.sLongDate == kLongDatePictures[i])
            return {s.iTime == 0 ? "%I:%M %p" : "%H:%M", kDates[i]};
    }
    // Any other picture gets a 24-hour time and month-day-year, whatever iTime says.
    return {"%H:%M", kDates[0]};
}

std::string FormatLongDateTime(Timestamp t, const RegionalSettings& s)
{
    const LongDateTimePatterns patterns = GetLongDateTimePatterns(s);
    return FormatTime(t, patterns.time) + FormatTime(t, patterns.date);
}

std::string DateFormatHint() { return ReadRegionalSettings().sShortDate; }

} // namespace hb
