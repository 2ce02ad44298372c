#pragma once
// Regional settings for a desktop without a win.ini: taken from the user's
// time locale. The date order and separator and the date pictures come from
// the locale's date format, the clock from its time format, the designators
// from its AM and PM strings; the time separator stays ":".

#include "RegionalSettings.h"

#include <string>

namespace hb {

// What the C library tells of a locale's dates and times.
struct LocaleTimeFormats {
    std::string dateFormat; // strftime pattern of the date, e.g. "%d.%m.%Y"
    std::string timeFormat; // strftime pattern of the time, e.g. "%T" or "%r"
    std::string am;         // text after morning times
    std::string pm;         // text after afternoon times
};

// The settings that the locale's formats stand for. A date format without a
// day, a month and a year keeps the default date settings.
RegionalSettings RegionalSettingsFromFormats(const LocaleTimeFormats& formats);

// The settings of the time locale that the environment selects (LC_ALL, then
// LC_TIME, then LANG). The C and POSIX locales, and a locale that is not
// installed, give the defaults.
RegionalSettings RegionalSettingsFromUserLocale();

} // namespace hb
