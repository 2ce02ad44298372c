#pragma once
// The regional settings that dates and times are shown and typed in: the keys
// of section intl of win.ini, with their defaults.

#include <cstddef>
#include <string>

namespace hb {

struct RegionalSettings {
    int iDate = 0;                     // 0 month-day-year, 1 day-month-year, 2 year-month-day
    std::string sDate = "/";           // between the date parts
    int iTime = 0;                     // 1: 24-hour clock
    std::string sTime = ":";           // between hours and minutes
    std::string s1159 = "AM";          // after hours 0 to 11
    std::string s2359 = "PM";          // after hours 12 to 23
    std::string sShortDate = "Unknown"; // the date picture shown as a hint
    std::string sLongDate = "Unknown";  // chooses the report heading pattern
};

// The long-date pictures that choose a report heading pattern, in the order
// of the date orders: month-day-year, day-month-year, year-month-day.
inline constexpr const char* kLongDatePictures[3] = {
    "dddd', 'MMMM' 'd', 'yyyy",
    "dddd', 'd' 'MMMM', 'yyyy",
    "dddd', 'yyyy' 'MMMM', 'd",
};

// Text values are read into buffers of this size: at most 30 characters.
inline constexpr std::size_t kRegionalTextBuffer = 31;

// The settings in force now, read afresh: section intl of the file win.ini in
// the settings folder when that file exists, otherwise the settings derived
// from the user's time locale (see RegionalSettingsFromLocale.h).
RegionalSettings ReadRegionalSettings();

// The settings in section intl of the text of a win.ini file; missing keys
// take their defaults.
RegionalSettings RegionalSettingsFromProfile(const std::string& text);

} // namespace hb
