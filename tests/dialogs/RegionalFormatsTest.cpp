/*
 * Tests the four regional formatting functions: time of day, short date, long date with time, and
 * the date hint. Each case writes [INTL] settings through the fixture and then formats one fixed
 * local moment. Settings are read again on each call, so one test can switch between several sets
 * of settings. Without win.ini the defaults match those of an empty [INTL] section.
 */
#include "dialogs/RegionalFormats.h"

#include "tests/dialogs/RegionalTestEnvironment.h"

#include <gtest/gtest.h>

namespace hb {
namespace {

class RegionalFormats : public test::RegionalTest {
protected:
    // Builds the local moment with seconds at zero, as every expected text shows whole minutes.
    static Timestamp At(int year, int month, int day, int hour, int minute)
    {
        return MakeLocalTime(year, month, day, hour, minute, 0);
    }
};

// Absent win.ini and an empty [INTL] section must give identical results, with the hint read as
// "Unknown".
TEST_F(RegionalFormats, WithoutWinIniUnderLangCAllFourGiveTheDefaultForms)
{
    const Timestamp t = At(1993, 12, 25, 15, 55);
    EXPECT_EQ(FormatTimeOfDay(t), "03:55 PM");
    EXPECT_EQ(FormatShortDate(t), "12/25/1993");
    EXPECT_EQ(FormatLongDateTime(t), "15:55 on December 25, 1993");
    EXPECT_EQ(DateFormatHint(), "Unknown");
    WriteIntl("");
    EXPECT_EQ(FormatTimeOfDay(t), "03:55 PM");
    EXPECT_EQ(FormatShortDate(t), "12/25/1993");
    EXPECT_EQ(FormatLongDateTime(t), "15:55 on December 25, 1993");
    EXPECT_EQ(DateFormatHint(), "Unknown");
}

// Hour and minute always show two digits. Under 12-hour forms, hour 0 shows as 12. iTime=1 gives
// 24-hour digits but still appends the designator. iTime=2, "-1" and "+1" give 12-hour forms. An
// empty designator leaves the trailing space. sTime is used whole, e.g. "h " gives "08h00".
TEST_F(RegionalFormats, TimeOfDay)
{
    struct Case { const char* intl; int hour; int minute; const char* expected; };
    const Case cases[] = {
        {"", 0, 0, "12:00 AM"},
        {"", 12, 0, "12:00 PM"},
        {"", 11, 59, "11:59 AM"},
        {"", 9, 5, "09:05 AM"},
        {"iTime=1\n", 0, 0, "00:00 AM"},
        {"iTime=1\n", 12, 0, "12:00 PM"},
        {"iTime=1\n", 15, 55, "15:55 PM"},
        {"iTime=1\n", 23, 59, "23:59 PM"},
        {"iTime=2\n", 15, 55, "03:55 PM"},
        {"iTime=-1\n", 0, 30, "12:30 AM"},
        {"iTime=+1\n", 16, 0, "04:00 PM"},
        {"sTime=.\ns1159=vorm.\ns2359=nachm.\n", 8, 7, "08.07 vorm."},
        {"sTime=h \ns2359=nachm.\n", 20, 0, "08h00 nachm."},
        {"iTime=1\ns1159=\ns2359=\n", 15, 55, "15:55 "},
        {"s2359=\n", 13, 1, "01:01 "},
    };
    for (const Case& c : cases) {
        WriteIntl(c.intl);
        // Settings are rewritten before each case, so no case depends on the one before it.
        EXPECT_EQ(FormatTimeOfDay(At(2026, 12, 12, c.hour, c.minute)), c.expected) << c.intl << c.hour << ":" << c.minute;
    }
}

// iDate 0, 1 and 2 order the fields month, day or year first. sDate is placed between the fields
// whole, so "::--" appears twice. An empty sDate joins the digits. Quotes keep the blanks in " /
// ". iDate=3, and a value beyond int range, give the month-name form.
TEST_F(RegionalFormats, ShortDate)
{
    struct Case { const char* intl; const char* expected; };
    const Case cases[] = {
        {"", "03/07/1994"},
        {"iDate=0\nsDate=-\n", "03-07-1994"},
        {"iDate=1\nsDate=.\n", "07.03.1994"},
        {"iDate=2\nsDate=-\n", "1994-03-07"},
        {"iDate=1\nsDate=\" / \"\n", "07 / 03 / 1994"},
        {"iDate=2\nsDate=::--\n", "1994::--03::--07"},
        {"sDate=\n", "03071994"},
        {"iDate=3\nsDate=.\n", "March 07, 1994"},
        {"iDate=4294967297\n", "March 07, 1994"},
        {"iDate=-1\n", "03/07/1994"}, // a sign is no digit: the key reads 0
    };
    for (const Case& c : cases) {
        WriteIntl(c.intl);
        EXPECT_EQ(FormatShortDate(At(1994, 3, 7, 10, 0)), c.expected) << c.intl;
    }
}

// The day-month-year order comes only from an sLongDate that exactly matches one of three
// pictures. When a picture matches, iTime 0 gives a 12-hour time with AM or PM, while 1 or 2 give
// a plain time. With no match, the month comes first and the time shows in 24 hours, e.g. "15:55".
TEST_F(RegionalFormats, LongDateTime)
{
    struct Case { const char* intl; int hour; const char* expected; };
    const Case cases[] = {
        {"sLongDate=dddd', 'MMMM' 'd', 'yyyy\n", 15, "03:55 PM on March 07, 1994"},
        {"sLongDate=dddd', 'd' 'MMMM', 'yyyy\n", 9, "09:55 AM on 07 March, 1994"},
        {"sLongDate=dddd', 'yyyy' 'MMMM', 'd\n", 0, "12:55 AM on 1994 March, 07"},
        {"sLongDate=dddd', 'MMMM' 'd', 'yyyy\niTime=1\n", 15, "15:55 on March 07, 1994"},
        {"sLongDate=dddd', 'd' 'MMMM', 'yyyy\niTime=2\n", 9, "09:55 on 07 March, 1994"},
        {"sLongDate=dddd', 'yyyy' 'MMMM', 'd\niTime=1\n", 0, "00:55 on 1994 March, 07"},
        // Only an exact match chooses a row; the long form never uses the
        // regional designators or time separator.
        {"sLongDate=DDDD', 'MMMM' 'D', 'YYYY\n", 15, "15:55 on March 07, 1994"},
        {"sLongDate=dddd, MMMM d, yyyy\n", 15, "15:55 on March 07, 1994"},
        {"sLongDate=dddd', 'MMMM' 'd', 'yyyy\ns2359=nachm.\nsTime=.\n", 15, "03:55 PM on March 07, 1994"},
    };
    // Each case formats hour c.hour and minute 55 of the same day.
    for (const Case& c : cases) {
        WriteIntl(c.intl);
        EXPECT_EQ(FormatLongDateTime(At(1994, 3, 7, c.hour, 55)), c.expected) << c.intl;
    }
}

// The hint is sShortDate with its surrounding blanks dropped, cut to 30 characters. In the second
// case that is "M/d/yyyy-and-a-very-long-tail-".
TEST_F(RegionalFormats, HintIsTheShortDatePictureAsRead)
{
    WriteIntl("sShortDate=  dd.MM.yyyy \n");
    EXPECT_EQ(DateFormatHint(), "dd.MM.yyyy");
    WriteIntl("sShortDate=M/d/yyyy-and-a-very-long-tail-beyond-30\n");
    EXPECT_EQ(DateFormatHint(), "M/d/yyyy-and-a-very-long-tail-");
}

// The same moment gives two different texts after win.ini changes, so nothing read earlier is
// kept.
TEST_F(RegionalFormats, SettingsAreReadAgainOnEveryCall)
{
    const Timestamp t = At(1993, 12, 25, 15, 55);
    WriteIntl("iDate=1\nsDate=.\n");
    EXPECT_EQ(FormatShortDate(t), "25.12.1993");
    WriteIntl("iDate=2\nsDate=-\n");
    EXPECT_EQ(FormatShortDate(t), "1993-12-25");
}

} // namespace
} // namespace hb
