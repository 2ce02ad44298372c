// The kept texts of a report's dates agree with formatting every time afresh,
// in zones whose offsets change at odd times or are not whole minutes.

#include "reports/ReportDates.h"

#include "tests/dialogs/RegionalTestEnvironment.h"

#include <gtest/gtest.h>

#include <vector>

namespace hb {
namespace {

class ReportDatesTest : public test::RegionalTest {
protected:
    // Every time from the start on, in steps of an odd number of seconds, and
    // the midnights the daily report walks, asked for forwards and then
    // backwards of one ReportDates.
    void ExpectSameAsFormatted(Timestamp from, int days)
    {
        std::vector<Timestamp> times;
        for (int s = 0; s < days * 86400; s += 433)
            times.push_back(from + s);
        const std::tm first = LocalFields(from);
        const Timestamp midnight = MakeLocalTime(first.tm_year + 1900, first.tm_mon + 1, first.tm_mday, 0, 0, 0);
        for (int d = 0; d < days; ++d)
            times.push_back(midnight + d * 86400);
        times.insert(times.end(), times.rbegin(), times.rend());

        ReportDates dates;
        for (const Timestamp t : times) {
            const std::string expected = FormatLongDateTime(t);
            ASSERT_EQ(dates.Long(t), expected) << t.Count();
            ASSERT_EQ(dates.LongLength(t), expected.size()) << t.Count();
            ASSERT_EQ(dates.Short(t), FormatShortDate(t)) << t.Count();
        }
    }
};

TEST_F(ReportDatesTest, AgreeWithFormattingEachTime)
{
    struct Zone {
        const char* tz;
        int year, month, day; // a few days before a change of the offset
    };
    const Zone zones[] = {
        {"EST5EDT,M3.2.0,M11.1.0", 2026, 3, 6},
        {"EST5EDT,M3.2.0,M11.1.0", 2026, 10, 30},
        {"LHST-10:30LHDT-11,M10.1.0,M4.1.0", 2026, 9, 30},  // half an hour of saving
        {"XST3XDT,M10.3.0/0,M2.3.0/0", 2026, 10, 15},        // no midnight on the day it starts
        {"XST3XDT,M10.3.0/0,M2.3.0/0", 2027, 2, 18},         // two midnights on the day it ends
        {"OST-0:19:32OSDT-1:19:32,M5.3.0/2:00:30,M10.1.0", 1935, 5, 15}, // seconds in the offset
    };
    const char* settings[] = {
        "",
        "sLongDate=dddd', 'MMMM' 'd', 'yyyy\n",
        "sLongDate=dddd', 'yyyy' 'MMMM', 'd\niTime=1\niDate=1\nsDate=.\n",
    };
    for (const Zone& zone : zones) {
        env.Set("TZ", zone.tz);
        for (const char* intl : settings) {
            WriteIntl(intl);
            SCOPED_TRACE(std::string(zone.tz) + " " + intl);
            ExpectSameAsFormatted(MakeLocalTime(zone.year, zone.month, zone.day, 7, 3, 11), 6);
        }
    }
}

TEST_F(ReportDatesTest, EndsOfTheTimeRange)
{
    env.Set("TZ", "UTC0");
    ReportDates dates;
    for (const Timestamp t : {Timestamp(INT32_MIN), Timestamp(INT32_MIN + 1), Timestamp(INT32_MAX - 1),
                              Timestamp(INT32_MAX)}) {
        EXPECT_EQ(dates.Long(t), FormatLongDateTime(t)) << t.Count();
        EXPECT_EQ(dates.Short(t), FormatShortDate(t)) << t.Count();
    }
}

} // namespace
} // namespace hb
