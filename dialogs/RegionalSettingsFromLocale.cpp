#include "RegionalSettingsFromLocale.h"

#include "platform/settings/ProfileText.h"

#include <cstdlib>
#include <langinfo.h>
#include <locale.h>
#include <string_view>
#include <vector>

namespace hb {

namespace {

enum class DatePart { Day, Month, Year };

struct DateField {
    DatePart part;
    std::string picture; // how the date picture names the field
};

// The day, month and year fields of a date pattern and the literal text
// between them: separators[0] before the first field, [1] between the first
// and the second, [2] between the second and the third.
struct DatePattern {
    std::vector<DateField> fields;
    std::string separators[3];
};

std::string ExpandShorthands(std::string_view pattern)
{
    std::string out;
    for (std::size_t i = 0; i < pattern.size(); ++i) {
        if (pattern[i] == '%' && i + 1 < pattern.size() && (pattern[i + 1] == 'D' || pattern[i + 1] == 'F')) {
            out += pattern[i + 1] == 'D' ? "%m/%d/%y" : "%Y-%m-%d";
            ++i;
        } else {
            out += pattern[i];
        }
    }
    return out;
}

DatePattern ReadDatePattern(std::string_view rawPattern)
{
    const std::string pattern = ExpandShorthands(rawPattern);
    DatePattern result;
    for (std::size_t i = 0; i < pattern.size(); ++i) {
        std::string* separator = result.fields.size() < 3 ? &result.separators[result.fields.size()] : nullptr;
        if (pattern[i] != '%' || i + 1 >= pattern.size()) {
            if (separator)
                *separator += pattern[i];
            continue;
        }
        std::size_t j = i + 1;
        bool unpadded = false;
        while (j < pattern.size() && std::string_view("-_0^#").find(pattern[j]) != std::string_view::npos)
            unpadded = unpadded || pattern[j++] == '-';
        while (j < pattern.size() && ((pattern[j] >= '0' && pattern[j] <= '9') || pattern[j] == 'E' || pattern[j] == 'O'))
            ++j;
        if (j >= pattern.size())
            break;
        const char conversion = pattern[j];
        i = j;
        switch (conversion) {
        case '%':
        case 'n':
        case 't':
            if (separator)
                *separator += conversion == '%' ? '%' : conversion == 'n' ? '\n' : '\t';
            break;
        case 'd':
            result.fields.push_back({DatePart::Day, unpadded ? "d" : "dd"});
            break;
        case 'e':
            result.fields.push_back({DatePart::Day, "d"});
            break;
        case 'm':
            result.fields.push_back({DatePart::Month, unpadded ? "M" : "MM"});
            break;
        case 'b':
        case 'B':
        case 'h':
            result.fields.push_back({DatePart::Month, "MM"}); // dates are typed with numeric months
            break;
        case 'y':
        case 'Y':
            result.fields.push_back({DatePart::Year, "yyyy"}); // and with four-digit years
            break;
        default:
            break; // weekday names, century and the like are not typed
        }
    }
    return result;
}

bool HasDayMonthYear(const DatePattern& pattern)
{
    if (pattern.fields.size() != 3)
        return false;
    int seen[3] = {0, 0, 0};
    for (const DateField& field : pattern.fields)
        ++seen[static_cast<int>(field.part)];
    return seen[0] == 1 && seen[1] == 1 && seen[2] == 1;
}

// The order of the date: by the field that comes first, the nearest of the
// three orders that the program knows.
int DateOrder(const DatePattern& pattern)
{
    switch (pattern.fields.front().part) {
    case DatePart::Day: return 1;
    case DatePart::Year: return 2;
    case DatePart::Month: break;
    }
    return 0;
}

bool HasDigit(std::string_view text) { return text.find_first_of("0123456789") != std::string_view::npos; }

// True when the pattern's hours run from 0 to 23.
bool UsesTwentyFourHours(std::string_view pattern)
{
    for (std::size_t i = 0; i + 1 < pattern.size(); ++i) {
        if (pattern[i] != '%')
            continue;
        std::size_t j = i + 1;
        while (j < pattern.size() && std::string_view("-_0^#EO").find(pattern[j]) != std::string_view::npos)
            ++j;
        if (j >= pattern.size())
            break;
        switch (pattern[j]) {
        case 'H': case 'k': case 'R': case 'T': return true;
        case 'I': case 'l': case 'r': return false;
        default: break;
        }
        i = j;
    }
    return false;
}

// The name of the locale that the environment selects for times.
std::string TimeLocaleName()
{
    for (const char* variable : {"LC_ALL", "LC_TIME", "LANG"}) {
        const char* value = std::getenv(variable);
        if (value && *value)
            return value;
    }
    return "C";
}

bool IsCLocale(std::string_view name)
{
    return name == "C" || name == "POSIX" || name.substr(0, 2) == "C.";
}

} // namespace

RegionalSettings RegionalSettingsFromFormats(const LocaleTimeFormats& formats)
{
    RegionalSettings s;
    const DatePattern date = ReadDatePattern(formats.dateFormat);
    if (HasDayMonthYear(date)) {
        s.iDate = DateOrder(date);
        // The separator between the first two fields, or else the one between
        // the last two; one that holds digits could not be read back.
        std::string separator = date.separators[1].empty() ? date.separators[2] : date.separators[1];
        if (!separator.empty() && !HasDigit(separator))
            s.sDate = FitProfileBuffer(separator, kRegionalTextBuffer);
        s.sShortDate = FitProfileBuffer(
            date.fields[0].picture + s.sDate + date.fields[1].picture + s.sDate + date.fields[2].picture,
            kRegionalTextBuffer);
        s.sLongDate = kLongDatePictures[s.iDate];
    }
    s.iTime = UsesTwentyFourHours(formats.timeFormat) ? 1 : 0;
    // A 12-hour clock needs both designators to read typed times back.
    if (!formats.am.empty() || s.iTime == 1)
        s.s1159 = FitProfileBuffer(formats.am, kRegionalTextBuffer);
    if (!formats.pm.empty() || s.iTime == 1)
        s.s2359 = FitProfileBuffer(formats.pm, kRegionalTextBuffer);
    return s;
}

RegionalSettings RegionalSettingsFromUserLocale()
{
    const std::string name = TimeLocaleName();
    if (IsCLocale(name))
        return RegionalSettings();
    const locale_t locale = newlocale(LC_TIME_MASK, name.c_str(), static_cast<locale_t>(nullptr));
    if (locale == static_cast<locale_t>(nullptr))
        return RegionalSettings();
    LocaleTimeFormats formats;
    formats.dateFormat = nl_langinfo_l(D_FMT, locale);
    formats.timeFormat = nl_langinfo_l(T_FMT, locale);
    formats.am = nl_langinfo_l(AM_STR, locale);
    formats.pm = nl_langinfo_l(PM_STR, locale);
    freelocale(locale);
    return RegionalSettingsFromFormats(formats);
}

} // namespace hb
