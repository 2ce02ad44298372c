/*
 * Table-driven tests of ParseDateTime. Each case writes an [INTL] section through the fixture,
 * parses a date text and a time text, and hands in scripted prompts that record any message
 * instead of showing it. Check then expects one of three outcomes. The first is a timestamp equal
 * to that local minute with no message. The second is no result and exactly one OK-only message
 * with a given text and caption. The third is no result and no message at all. Failures are
 * labelled with the settings and both input texts.
 */
#include "dialogs/ParseDateTime.h"

#include "tests/core/ScriptedPrompts.h"
#include "tests/dialogs/RegionalTestEnvironment.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>

namespace hb {
namespace {

// A local calendar minute: month 1 to 12, hour 0 to 23; seconds are always taken as zero.
struct Moment { int year, month, day, hour, minute; };

// What one call should give: a moment, or nothing with one message, or
// nothing without a message (caption nullptr and empty text).
struct Outcome {
    // Set only when the parse should succeed; an empty optional expects no result.
    std::optional<Moment> moment;
    std::string text;
    // nullptr for both a success and Silent(), so Check tells those apart by whether moment is
    // set.
    const char* caption = nullptr;
};

// An expected success with no message.
Outcome Gives(int year, int month, int day, int hour, int minute) { return {Moment{year, month, day, hour, minute}, "", nullptr}; }
// An expected refusal with this message text and caption.
Outcome Shows(std::string text, const char* caption) { return {std::nullopt, std::move(text), caption}; }
// An expected refusal that shows nothing.
Outcome Silent() { return {}; }

struct Case {
    // The lines of the [INTL] section; an empty string leaves the defaults in place.
    const char* intl;
    const char* date;
    const char* time;
    Outcome expected;
};

class ParseDateTimeCases : public test::RegionalTest {
protected:
    void Check(const Case& c)
    {
        // Written before each parse because the settings are read again on every call.
        WriteIntl(c.intl);
        test::ScriptedPrompts prompts;
        const std::optional<Timestamp> result = ParseDateTime(c.date, c.time, prompts);
        // A label such as [intl] iTime=1 date "6/1/2000" time "15:55", added to every failure.
        const std::string where = std::string("[intl] ") + c.intl + " date \"" + c.date + "\" time \"" + c.time + "\"";
        if (c.expected.moment) {
            const Moment& m = *c.expected.moment;
            ASSERT_TRUE(result.has_value()) << where;
            // The expected value is built with seconds at zero, so a parse that kept seconds from
            // "15:55:30" would fail here.
            EXPECT_EQ(*result, MakeLocalTime(m.year, m.month, m.day, m.hour, m.minute, 0)) << where;
            // The local fields are checked as well, e.g. "3:55 PM" must give tm_hour 15 and tm_sec
            // 0.
            const std::tm fields = LocalFields(*result);
            EXPECT_EQ(fields.tm_hour, m.hour) << where;
            EXPECT_EQ(fields.tm_sec, 0) << where;
            // A successful parse must not also show a message.
            EXPECT_TRUE(prompts.messages.empty()) << where;
            return;
        }
        EXPECT_FALSE(result.has_value()) << where;
        // Silent cases, such as iTime=2 or iDate=3, refuse without telling the user.
        if (!c.expected.caption) {
            EXPECT_TRUE(prompts.messages.empty()) << where;
            return;
        }
        // Exactly one message; a second message or a missing one fails here before its text is
        // read.
        ASSERT_EQ(prompts.messages.size(), 1u) << where;
        EXPECT_EQ(prompts.messages[0].text, c.expected.text) << where;
        EXPECT_EQ(prompts.messages[0].caption, c.expected.caption) << where;
        EXPECT_EQ(prompts.messages[0].buttons, MessageButtons::Ok) << where;
    }
};

// Default order is month/day/year with "/". Blanks around fields, doubled separators, extra
// fields, a leading sign and trailing letters are all accepted. The year must have four digits and
// not be before 1970. Fewer than three fields is a format error. The month is checked before the
// day. The day messages keep the doubled spaces of the program's own text.
TEST_F(ParseDateTimeCases, DatesUnderTheDefaultSettings)
{
    const Case cases[] = {
        {"", "12/25/1993", "3:55 PM", Gives(1993, 12, 25, 15, 55)},
        {"", "12 / 25 / 1993", "3:55 PM", Gives(1993, 12, 25, 15, 55)},
        {"", "12//25//1993", "3:55 PM", Gives(1993, 12, 25, 15, 55)},
        {"", "12/25/1993/7", "3:55 PM", Gives(1993, 12, 25, 15, 55)},
        {"", "  12/25/1993  ", "3:55 PM", Gives(1993, 12, 25, 15, 55)},
        {"", "+12/\t25/1993x", "3:55 PM", Gives(1993, 12, 25, 15, 55)},
        {"", "1/1/1970", "12:00 AM", Gives(1970, 1, 1, 0, 0)},
        {"", "12/25/93", "3:55 PM", Shows("Year value is out of range.", "Date Error")},
        {"", "12/25/1969", "3:55 PM", Shows("Year value is out of range.", "Date Error")},
        {"", "12/25", "3:55 PM", Shows("Date format error.", "Error")},
        {"", "", "3:55 PM", Shows("Date format error.", "Error")},
        {"", "12 25 1993", "3:55 PM", Shows("Date format error.", "Error")},
        {"", "13/1/1994", "3:55 PM", Shows("Month value is out of range.", "Date Error")},
        {"", "13/45/1994", "3:55 PM", Shows("Month value is out of range.", "Date Error")},
        {"", "0/1/1994", "3:55 PM", Shows("Month value is out of range.", "Date Error")},
        {"", "x/1/1994", "3:55 PM", Shows("Month value is out of range.", "Date Error")},
        {"", "2/29/1992", "3:55 PM", Gives(1992, 2, 29, 15, 55)},
        {"", "2/29/2000", "3:55 PM", Gives(2000, 2, 29, 15, 55)},
        {"", "2/29/1993", "3:55 PM", Shows("February has 28  days in non-leap years", "Date Error")},
        {"", "2/30/1992", "3:55 PM", Shows("February has 29  days in leap years", "Date Error")},
        {"", "4/31/1994", "3:55 PM", Shows("April  has 30  days", "Date Error")},
        {"", "1/32/1994", "3:55 PM", Shows("January  has 31  days", "Date Error")},
        {"", "3/32/1994", "1:00 AM", Shows("March  has 31  days", "Date Error")},
        {"", "5/32/1994", "1:00 AM", Shows("May  has 31  days", "Date Error")},
        {"", "6/31/1994", "1:00 AM", Shows("June  has 30  days", "Date Error")},
        {"", "7/32/1994", "1:00 AM", Shows("July  has 31  days", "Date Error")},
        {"", "8/32/1994", "1:00 AM", Shows("August  has 31  days", "Date Error")},
        {"", "9/31/1994", "1:00 AM", Shows("September  has 30  days", "Date Error")},
        {"", "10/32/1994", "1:00 AM", Shows("October  has 31  days", "Date Error")},
        {"", "11/31/1994", "1:00 AM", Shows("November  has 30  days", "Date Error")},
        {"", "12/32/1994", "1:00 AM", Shows("December  has 31  days", "Date Error")},
        {"", "12/0/1994", "1:00 AM", Shows("December  has 31  days", "Date Error")},
        {"", "12/-1/1994", "1:00 AM", Shows("December  has 31  days", "Date Error")},
        // The date is checked before the time.
        {"", "12/25", "3", Shows("Date format error.", "Error")},
    };
    // Every case runs in one test, each with its own settings and prompts.
    for (const Case& c : cases)
        Check(c);
}

// Default times use a 12-hour clock with a space before a case-blind AM or PM. 12 AM is hour 0,
// and 0 PM is hour 12. Seconds, a missing or glued designator, and hours above 12 are refused.
// Text after the designator is ignored. Huge values fall under the minute check first when both
// parts are bad.
TEST_F(ParseDateTimeCases, TimesUnderTheDefaultSettings)
{
    const Case cases[] = {
        {"", "6/1/2000", "12:00 AM", Gives(2000, 6, 1, 0, 0)},
        {"", "6/1/2000", "12:30 PM", Gives(2000, 6, 1, 12, 30)},
        {"", "6/1/2000", "0:15 PM", Gives(2000, 6, 1, 12, 15)},
        {"", "6/1/2000", "0:15 AM", Gives(2000, 6, 1, 0, 15)},
        {"", "6/1/2000", "3:55 pm", Gives(2000, 6, 1, 15, 55)},
        {"", "6/1/2000", "3:55 aM", Gives(2000, 6, 1, 3, 55)},
        {"", "6/1/2000", "11:59 PM", Gives(2000, 6, 1, 23, 59)},
        {"", "6/1/2000", "03:05 AM", Gives(2000, 6, 1, 3, 5)},
        {"", "6/1/2000", "3 : 55 PM", Gives(2000, 6, 1, 15, 55)},
        {"", "6/1/2000", "3:55 PM and more", Gives(2000, 6, 1, 15, 55)},
        {"", "6/1/2000", "3:55:30 PM", Shows("Times should look like 3:55 AM or 3:55 PM", "Error in Time Entry")},
        {"", "6/1/2000", "13:05 PM", Shows("Hour value is out of range.", "FYI")},
        {"", "6/1/2000", "24:00 AM", Shows("Hour value is out of range.", "FYI")},
        {"", "6/1/2000", "3:55", Shows("Times should look like 3:55 AM or 3:55 PM", "Error in Time Entry")},
        {"", "6/1/2000", "3:55PM", Shows("Times should look like 3:55 AM or 3:55 PM", "Error in Time Entry")},
        {"", "6/1/2000", "3:55 P.M.", Shows("Times should look like 3:55 AM or 3:55 PM", "Error in Time Entry")},
        {"", "6/1/2000", "3", Shows("Time contains no minutes specifier. Time format is for example, 3:55 PM", "Error")},
        {"", "6/1/2000", "", Shows("Time contains no minutes specifier. Time format is for example, 3:55 PM", "Error")},
        {"", "6/1/2000", "3:75 PM", Shows("Minute value must be in the range 0 to 59.", "FYI")},
        {"", "6/1/2000", "3:-1 PM", Shows("Minute value must be in the range 0 to 59.", "FYI")},
        // The minute is checked before the hour.
        {"", "6/1/2000", "25:75 AM", Shows("Minute value must be in the range 0 to 59.", "FYI")},
        {"", "6/1/2000", "99999999999:99999999999 PM", Shows("Minute value must be in the range 0 to 59.", "FYI")},
        {"", "6/1/2000", "99999999999:00 PM", Shows("Hour value is out of range.", "FYI")},
    };
    // Each case is checked in turn under its own settings.
    for (const Case& c : cases)
        Check(c);
}

// iTime=1 reads a 24-hour clock: a designator is ignored, and seconds are allowed. So "3:55 PM"
// gives 3:55, and 24 is still out of range. iTime=2 and iDate=3 refuse silently. iDate=1 and
// iDate=2 put the day or the year first, using sDate as the separator. With two separator
// characters either one splits the fields. The refusal message repeats the configured separator
// and designators.
TEST_F(ParseDateTimeCases, OtherRegionalSettings)
{
    const Case cases[] = {
        {"iTime=1\n", "6/1/2000", "15:55", Gives(2000, 6, 1, 15, 55)},
        {"iTime=1\n", "6/1/2000", "15:55 PM", Gives(2000, 6, 1, 15, 55)},
        {"iTime=1\n", "6/1/2000", "15:55:30", Gives(2000, 6, 1, 15, 55)},
        {"iTime=1\n", "6/1/2000", "3:55 PM", Gives(2000, 6, 1, 3, 55)},
        {"iTime=1\n", "6/1/2000", "0:00", Gives(2000, 6, 1, 0, 0)},
        {"iTime=1\n", "6/1/2000", "24:00", Shows("Hour value is out of range.", "FYI")},
        {"iTime=1\n", "6/1/2000", "15", Shows("Time contains no minutes specifier. Time format is for example, 3:55 PM", "Error")},
        {"iTime=2\n", "6/1/2000", "3:55 PM", Silent()},
        {"iDate=1\nsDate=.\n", "25.12.1993", "3:55 PM", Gives(1993, 12, 25, 15, 55)},
        {"iDate=1\nsDate=.\n", "25 .12.1993", "3:55 PM", Gives(1993, 12, 25, 15, 55)},
        {"iDate=1\nsDate=.\n", "12/25/1993", "3:55 PM", Shows("Date format error.", "Error")},
        {"iDate=1\nsDate=.\n", "31.4.1994", "3:55 PM", Shows("April  has 30  days", "Date Error")},
        {"iDate=2\nsDate=-\n", "1993-12-25", "3:55 PM", Gives(1993, 12, 25, 15, 55)},
        {"iDate=2\n", "1993-12-25", "3:55 PM", Shows("Date format error.", "Error")},
        {"iDate=2\nsDate=-\n", "93-12-25", "3:55 PM", Shows("Year value is out of range.", "Date Error")},
        {"iDate=3\n", "12/25/1993", "3:55 PM", Silent()},
        {"iDate=3\n", "12/25", "3:55 PM", Shows("Date format error.", "Error")},
        {"sDate=./\n", "12.25/1993", "3:55 PM", Gives(1993, 12, 25, 15, 55)},
        {"sTime=.\ns1159=vorm.\ns2359=nachm.\n", "6/1/2000", "3.55 NACHM.", Gives(2000, 6, 1, 15, 55)},
        {"sTime=.\ns1159=vorm.\ns2359=nachm.\n", "6/1/2000", "3:55 PM",
         Shows("Times should look like 3.55 vorm. or 3.55 nachm.", "Error in Time Entry")},
        // With a time separator of several characters the designator ends at
        // any of them but the first.
        {"sTime=:h\n", "6/1/2000", "3h55 PMhx", Gives(2000, 6, 1, 15, 55)},
        {"sTime=:h\n", "6/1/2000", "3:55 P:M", Shows("Times should look like 3:h55 AM or 3:h55 PM", "Error in Time Entry")},
        // Only the letters a to z are raised for the comparison.
        {"s2359=n\xC3\xA9\n", "6/1/2000", "3:55 N\xC3\xA9", Gives(2000, 6, 1, 15, 55)},
        {"s2359=n\xC3\xA9\n", "6/1/2000", "3:55 N\xC3\x89", Shows("Times should look like 3:55 AM or 3:55 n\xC3\xA9", "Error in Time Entry")},
        {"s1159=\n", "6/1/2000", "3:55 AM", Shows("Times should look like 3:55  or 3:55 PM", "Error in Time Entry")},
        {"s1159=\n", "6/1/2000", "3:55 PM", Gives(2000, 6, 1, 15, 55)},
        // With both designators the same text, the afternoon wins.
        {"s1159=X\ns2359=X\n", "6/1/2000", "3:55 x", Gives(2000, 6, 1, 15, 55)},
    };
    // Each case is checked in turn under its own settings.
    for (const Case& c : cases)
        Check(c);
}

// A date that passes the calendar checks is still refused with the year message when the minute
// lies beyond what a Timestamp holds. That holds from the minute after the last one that fits, on
// through later years.
TEST_F(ParseDateTimeCases, MomentsATimestampCannotHoldAreRefused)
{
    const Case cases[] = {
        // 19 January 2038 03:14:07 UTC is 22:14:07 the evening before in the
        // test zone; the last minute that fits starts at 22:14.
        {"", "1/18/2038", "10:14 PM", Gives(2038, 1, 18, 22, 14)},
        {"", "1/18/2038", "10:15 PM", Shows("Year value is out of range.", "Date Error")},
        {"", "1/19/2038", "3:14 AM", Shows("Year value is out of range.", "Date Error")},
        {"", "12/31/2099", "11:59 PM", Shows("Year value is out of range.", "Date Error")},
        {"", "2/29/2100", "1:00 AM", Shows("Year value is out of range.", "Date Error")},
        {"", "1/1/99999999999", "1:00 AM", Shows("Year value is out of range.", "Date Error")},
    };
    // Each case is checked in turn under default settings.
    for (const Case& c : cases)
        Check(c);
}

} // namespace
} // namespace hb
