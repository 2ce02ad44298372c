#include "RegionalSettings.h"

#include "RegionalSettingsFromLocale.h"
#include "platform/Profile.h"
#include "platform/ProfileText.h"

#include <optional>

namespace hb {

RegionalSettings RegionalSettingsFromProfile(const std::string& text)
{
    const RegionalSettings defaults;
    const auto textKey = [&](const char* key, const std::string& fallback) {
        return ProfileString(text, "intl", key, fallback, kRegionalTextBuffer);
    };
    RegionalSettings s;
    s.iDate = ProfileInt(text, "intl", "iDate", defaults.iDate);
    s.sDate = textKey("sDate", defaults.sDate);
    s.iTime = ProfileInt(text, "intl", "iTime", defaults.iTime);
    s.sTime = textKey("sTime", defaults.sTime);
    s.s1159 = textKey("s1159", defaults.s1159);
    s.s2359 = textKey("s2359", defaults.s2359);
    s.sShortDate = textKey("sShortDate", defaults.sShortDate);
    s.sLongDate = textKey("sLongDate", defaults.sLongDate);
    return s;
}

RegionalSettings ReadRegionalSettings()
{
    if (const std::optional<std::string> text = ReadProfileText("win.ini"))
        return RegionalSettingsFromProfile(*text);
    return RegionalSettingsFromUserLocale();
}

} // namespace hb
