#include "RegionalFormats.h"

#include "RegionalSettings.h"

#include <cstddef>

namespace hb {

std::string FormatTimeOfDay(Timestamp t)
{
    const RegionalSettings s = ReadRegionalSettings();
    const bool twentyFour = s.iTime == 1;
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
    default: return FormatTime(t, "%B %d, %Y");
    }
}

std::string FormatLongDateTime(Timestamp t) { return FormatLongDateTime(t, ReadRegionalSettings()); }

std::string FormatLongDateTime(Timestamp t, const RegionalSettings& s)
{
    // Patterns for the pictures of kLongDatePictures, in the same order.
    struct Patterns {
        const char* twelveHour;
        const char* twentyFourHour;
    };
    static constexpr Patterns kPatterns[3] = {
        {"%I:%M %p on %B %d, %Y", "%H:%M on %B %d, %Y"},
        {"%I:%M %p on %d %B, %Y", "%H:%M on %d %B, %Y"},
        {"%I:%M %p on %Y %B, %d", "%H:%M on %Y %B, %d"},
    };
    for (std::size_t i = 0; i < 3; ++i) {
        if (s.sLongDate == kLongDatePictures[i])
            return FormatTime(t, s.iTime == 0 ? kPatterns[i].twelveHour : kPatterns[i].twentyFourHour);
    }
    return FormatTime(t, "%H:%M on %B %d, %Y");
}

std::string DateFormatHint() { return ReadRegionalSettings().sShortDate; }

} // namespace hb
