/*
 * Builds the regional settings either from section intl of the win.ini text or, when that file
 * cannot be read, from the user's time locale. Every key that is absent keeps the default that a
 * plain RegionalSettings has.
 */
#include "RegionalSettings.h"

#include "RegionalSettingsFromLocale.h"
#include "platform/settings/Profile.h"
#include "platform/settings/ProfileText.h"

#include <optional>

namespace hb {

RegionalSettings RegionalSettingsFromProfile(const std::string& text)
{
    const RegionalSettings defaults;
    const auto textKey = [&](const char* key, const std::string& fallback) {
        // Text values are read through a buffer of kRegionalTextBuffer, so a value longer than 30
        // characters comes back shortened.
        return ProfileString(text, "intl", key, fallback, kRegionalTextBuffer);
    };
    // The regional integers take only the value's leading digits: "+1", "-1"
    // and a quoted " 1" all read as 0, unlike the settings file's integers.
    const auto intKey = [&](const char* key, int fallback) {
        const std::optional<std::string> value = FindProfileValue(text, "intl", key);
        // A key that is present but has no leading digits reads as whatever ProfileLeadingDigits
        // gives; the fallback applies only to a missing key.
        return value ? ProfileLeadingDigits(*value) : fallback;
    };
    RegionalSettings s;
    s.iDate = intKey("iDate", defaults.iDate);
    s.sDate = textKey("sDate", defaults.sDate);
    s.iTime = intKey("iTime", defaults.iTime);
    s.sTime = textKey("sTime", defaults.sTime);
    s.s1159 = textKey("s1159", defaults.s1159);
    s.s2359 = textKey("s2359", defaults.s2359);
    s.sShortDate = textKey("sShortDate", defaults.sShortDate);
    s.sLongDate = textKey("sLongDate", defaults.sLongDate);
    return s;
}

RegionalSettings ReadRegionalSettings()
{
    // When win.ini is present it wins completely, and the locale is not consulted even for keys
    // the file lacks.
    if (const std::optional<std::string> text = ReadProfileText("win.ini"))
        return RegionalSettingsFromProfile(*text);
    return RegionalSettingsFromUserLocale();
}

} // namespace hb
