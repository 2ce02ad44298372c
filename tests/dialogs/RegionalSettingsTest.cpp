/*
 * Tests where RegionalSettings come from, in three ways. C-library date and time format strings
 * are mapped onto the win.ini [INTL] keys. The time locale is picked from the environment. A
 * win.ini [INTL] section, when present, replaces the locale altogether. The file also checks how
 * integer keys are read against the settings file's own GetPrivateProfileInt rule. operator== and
 * PrintTo in namespace hb let gtest compare settings and print them on failure.
 */
#include "dialogs/RegionalSettings.h"
#include "dialogs/RegionalSettingsFromLocale.h"
#include "platform/settings/Profile.h"

#include "tests/dialogs/RegionalTestEnvironment.h"

#include <gtest/gtest.h>

#include <climits>
#include <ostream>

namespace hb {

// Compares every field, sTime included. Make never sets sTime, so each expected value keeps the
// default separator.
bool operator==(const RegionalSettings& a, const RegionalSettings& b)
{
    return a.iDate == b.iDate && a.sDate == b.sDate && a.iTime == b.iTime && a.sTime == b.sTime && a.s1159 == b.s1159
        && a.s2359 == b.s2359 && a.sShortDate == b.sShortDate && a.sLongDate == b.sLongDate;
}

// gtest finds this through argument-dependent lookup and uses it to print both sides of a failed
// EXPECT_EQ.
void PrintTo(const RegionalSettings& s, std::ostream* out)
{
    *out << "{iDate " << s.iDate << ", sDate \"" << s.sDate << "\", iTime " << s.iTime << ", sTime \"" << s.sTime
         << "\", s1159 \"" << s.s1159 << "\", s2359 \"" << s.s2359 << "\", sShortDate \"" << s.sShortDate
         << "\", sLongDate \"" << s.sLongDate << "\"}";
}

namespace {

// The three long-date pictures expected for month-first, day-first and year-first locales.
const char* const kMonthFirst = "dddd', 'MMMM' 'd', 'yyyy";
const char* const kDayFirst = "dddd', 'd' 'MMMM', 'yyyy";
const char* const kYearFirst = "dddd', 'yyyy' 'MMMM', 'd";

// Builds an expected value field by field; sTime keeps its default-constructed value.
RegionalSettings Make(int iDate, std::string sDate, int iTime, std::string s1159, std::string s2359,
                      std::string sShortDate, std::string sLongDate)
{
    RegionalSettings s;
    s.iDate = iDate;
    s.sDate = std::move(sDate);
    s.iTime = iTime;
    s.s1159 = std::move(s1159);
    s.s2359 = std::move(s2359);
    s.sShortDate = std::move(sShortDate);
    s.sLongDate = std::move(sLongDate);
    return s;
}

TEST(RegionalSettingsFromFormats, MapsTheLocalesFormatsToTheIntlKeys)
{
    struct Case { LocaleTimeFormats formats; RegionalSettings expected; };
    const Case cases[] = {
        // en_US, de_DE, en_GB as the C library describes them.
        {{"%m/%d/%Y", "%r", "AM", "PM"}, Make(0, "/", 0, "AM", "PM", "MM/dd/yyyy", kMonthFirst)},
        {{"%d.%m.%Y", "%T", "", ""}, Make(1, ".", 1, "", "", "dd.MM.yyyy", kDayFirst)},
        {{"%d/%m/%y", "%T", "am", "pm"}, Make(1, "/", 1, "am", "pm", "dd/MM/yyyy", kDayFirst)},
        {{"%Y-%m-%d", "%H:%M:%S", "fm", "em"}, Make(2, "-", 1, "fm", "em", "yyyy-MM-dd", kYearFirst)},
        {{"%F", "%R", "", ""}, Make(2, "-", 1, "", "", "yyyy-MM-dd", kYearFirst)},
        {{"%D", "%I:%M:%S %p", "AM", "PM"}, Make(0, "/", 0, "AM", "PM", "MM/dd/yyyy", kMonthFirst)},
        {{"%-m/%-d/%y", "%l:%M %p", "a", "p"}, Make(0, "/", 0, "a", "p", "M/d/yyyy", kMonthFirst)},
        {{"%d. %m. %y", "%k.%M", "", ""}, Make(1, ". ", 1, "", "", "dd. MM. yyyy", kDayFirst)},
        // Names of months are typed as numbers; weekdays are not typed.
        {{"%A %d %b %Y", "%T", "", ""}, Make(1, " ", 1, "", "", "dd MM yyyy", kDayFirst)},
        {{"%a %e.%b %Y", "%T", "", ""}, Make(1, ".", 1, "", "", "d.MM.yyyy", kDayFirst)},
        {{"%Y\xE5\xB9\xB4%m\xE6\x9C\x88%d\xE6\x97\xA5", "%H\xE6\x99\x82%M", "AM", "PM"},
         Make(2, "\xE5\xB9\xB4", 1, "AM", "PM", "yyyy\xE5\xB9\xB4MM\xE5\xB9\xB4" "dd", kYearFirst)},
        // Without separator text between the fields "/" stays.
        {{"%Y%m%d", "%T", "", ""}, Make(2, "/", 1, "", "", "yyyy/MM/dd", kYearFirst)},
        // A date format without all three fields keeps the default date keys.
        {{"%d %B", "%T", "", ""}, Make(0, "/", 1, "", "", "Unknown", "Unknown")},
        // A 12-hour clock without designators keeps the default ones.
        {{"%m/%d/%Y", "%I:%M %p", "", ""}, Make(0, "/", 0, "AM", "PM", "MM/dd/yyyy", kMonthFirst)},
    };
    // The date and time formats label each failure.
    for (const Case& c : cases)
        EXPECT_EQ(RegionalSettingsFromFormats(c.formats), c.expected) << c.formats.dateFormat << " " << c.formats.timeFormat;
}

class RegionalSettingsRead : public test::RegionalTest {};

// Every name that is C-like, empty or unknown must give the same result as a default-constructed
// RegionalSettings.
TEST_F(RegionalSettingsRead, CAndPosixLocalesAndUnknownLocalesGiveTheDefaults)
{
    for (const char* name : {"C", "POSIX", "C.UTF-8", "", "xx_NOWHERE.UTF-8"}) {
        UseTimeLocale(name);
        EXPECT_EQ(ReadRegionalSettings(), RegionalSettings()) << '"' << name << '"';
    }
}

// Skips the whole test if any of the three locales is missing, since the precedence checks below
// need two of them.
TEST_F(RegionalSettingsRead, InstalledLocalesGiveTheirForms)
{
    for (const char* name : {"de_DE.UTF-8", "en_GB.UTF-8", "en_US.UTF-8"}) {
        if (!test::LocaleInstalled(name))
            GTEST_SKIP() << name << " is not installed (scripts/install-deps.sh generates it)";
    }
    UseTimeLocale("de_DE.UTF-8");
    EXPECT_EQ(ReadRegionalSettings(), Make(1, ".", 1, "", "", "dd.MM.yyyy", kDayFirst));
    UseTimeLocale("en_GB.UTF-8");
    EXPECT_EQ(ReadRegionalSettings(), Make(1, "/", 1, "am", "pm", "dd/MM/yyyy", kDayFirst));
    UseTimeLocale("en_US.UTF-8");
    EXPECT_EQ(ReadRegionalSettings(), Make(0, "/", 0, "AM", "PM", "MM/dd/yyyy", kMonthFirst));

    // LC_ALL comes before LC_TIME, which comes before LANG.
    env.Set("LC_TIME", "en_GB.UTF-8");
    // en_GB uses a 24-hour clock, so iTime 1 shows that LC_TIME took effect over the en_US chosen
    // above.
    EXPECT_EQ(ReadRegionalSettings().iTime, 1);
    env.Set("LC_ALL", "en_US.UTF-8");
    // en_US uses AM and PM, so iTime 0 shows that LC_ALL overrides the LC_TIME set just before.
    EXPECT_EQ(ReadRegionalSettings().iTime, 0);
}

// A win.ini without an [INTL] section still gives plain defaults rather than the de_DE forms.
// Section and key names match without regard to case. Keys left out keep their defaults, so
// sShortDate and sLongDate read "Unknown".
TEST_F(RegionalSettingsRead, WinIniWhenPresentReplacesTheLocale)
{
    if (!test::LocaleInstalled("de_DE.UTF-8"))
        GTEST_SKIP() << "de_DE.UTF-8 is not installed (scripts/install-deps.sh generates it)";
    UseTimeLocale("de_DE.UTF-8");
    folder.WriteFile("WIN.INI", "[Other]\niDate=2\n");
    EXPECT_EQ(ReadRegionalSettings(), RegionalSettings());
    folder.WriteFile("WIN.INI", "[INTL]\nIDATE=2\nsdate=-\n");
    EXPECT_EQ(ReadRegionalSettings(), Make(2, "-", 0, "AM", "PM", "Unknown", "Unknown"));
}

TEST_F(RegionalSettingsRead, WinIniValuesAreReadLikeTheProfileReadsThem)
{
    // A value with no leading digit reads 0, and leading digits before other text are kept. An
    // empty sTime stays empty. Strings are cut to 30 characters. Missing keys fall back to "PM"
    // and "Unknown".
    WriteIntl("iDate=x1\n"
              "iTime= 1 hour\n"
              "sTime=\n"
              "sDate=123456789012345678901234567890123\n"
              "s1159=vorm.\n"
              "sShortDate=d.M.yy\n");
    const RegionalSettings s = ReadRegionalSettings();
    EXPECT_EQ(s.iDate, 0);
    EXPECT_EQ(s.iTime, 1);
    EXPECT_EQ(s.sTime, "");
    EXPECT_EQ(s.sDate, "123456789012345678901234567890");
    EXPECT_EQ(s.s1159, "vorm.");
    EXPECT_EQ(s.s2359, "PM");
    EXPECT_EQ(s.sShortDate, "d.M.yy");
    EXPECT_EQ(s.sLongDate, "Unknown");
}

// One value written as iDate and iTime in win.ini and as the settings file's
// own [WindowSize] Width.
struct IntegerKeyCase {
    // The text written after "=" for all three keys.
    const char* value;
    int regional;     // iDate and iTime: the leading digits only
    int settingsFile; // Width: blanks and a sign before the digits count
};

// Shows the raw value in the names of parameterized cases.
void PrintTo(const IntegerKeyCase& c, std::ostream* out)
{
    *out << '"' << c.value << '"';
}

class RegionalIntegerKeys : public test::RegionalTest, public ::testing::WithParamInterface<IntegerKeyCase> {};

// The same value goes to iDate and iTime in win.ini and to Width in hourbook.ini. Each regional
// key must follow the regional rule, and Width must follow the settings file's rule.
TEST_P(RegionalIntegerKeys, TakeOnlyLeadingDigitsWhileTheSettingsFileKeepsItsOwnRule)
{
    const IntegerKeyCase& c = GetParam();
    const std::string line = std::string("=") + c.value + "\n";
    WriteIntl("iDate" + line + "iTime" + line);
    folder.WriteFile("hourbook.ini", "[WindowSize]\nWidth" + line);

    const RegionalSettings s = ReadRegionalSettings();
    EXPECT_EQ(s.iDate, c.regional);
    EXPECT_EQ(s.iTime, c.regional);
    // The default 330 applies only to a missing key: an empty value reads 0.
    EXPECT_EQ(GetPrivateProfileInt("WindowSize", "Width", 330, "hourbook.ini"), c.settingsFile);
}

// A sign or quoted blanks make the regional keys read 0, while Width accepts them. A value too
// large reads INT_MAX for both. A value too negative reads INT_MIN for Width and 0 for the
// regional keys.
INSTANTIATE_TEST_SUITE_P(Values, RegionalIntegerKeys, ::testing::Values(
    IntegerKeyCase{"1", 1, 1},
    IntegerKeyCase{"2", 2, 2},
    IntegerKeyCase{"007", 7, 7},
    IntegerKeyCase{"+1", 0, 1},
    IntegerKeyCase{"-1", 0, -1},
    IntegerKeyCase{"\" 1\"", 0, 1},     // quotes keep the blank in the value
    IntegerKeyCase{"\"\t2\"", 0, 2},
    IntegerKeyCase{"1 hour", 1, 1},       // blanks around the value are not part of it
    IntegerKeyCase{"2x", 2, 2},
    IntegerKeyCase{"x2", 0, 0},
    IntegerKeyCase{"", 0, 0},
    IntegerKeyCase{"99999999999", INT_MAX, INT_MAX},
    IntegerKeyCase{"-99999999999", 0, INT_MIN}));

} // namespace
} // namespace hb
