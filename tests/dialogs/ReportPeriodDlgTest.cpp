/*
 * Tests the report-period dialog with a scripted desktop and a manual clock pinned to 15:37 on 12
 * December 2026, under the fixed zone and the C time locale. Each test seeds the stored period
 * through Open, then types into the date and time fields or presses buttons, and reads the field
 * texts, the stored period and the messages shown. The Now, Day, Week, Month and Year buttons
 * rewrite only the fields; OK parses both pairs of fields and stores them only if they form a
 * period; Cancel leaves the stored period alone.
 */
#include "dialogs/ReportPeriodDlg.h"

#include "tests/dialogs/RegionalTestEnvironment.h"
#include "tests/support/ScriptedDesktop.h"

#include "core/Clock.h"
#include "core/Database.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace hb {
namespace {

using Texts = std::vector<std::string>;

class ReportPeriodDlgTest : public test::RegionalTest {
protected:
    // Every Now press and every expected "now" text in these tests follows from this moment: 15:37
    // shows as "03:37 PM" under LANG=C.
    ScopedManualClock clock{MakeLocalTime(2026, 12, 12, 15, 37, 0)};
    test::ScriptedDesktop desktop;
    // Messages raised by the dialog land in desktop.messages, which persists across repeated Open
    // calls on this same dialog object.
    CReportPeriodDlg dialog{desktop};

    // Seeds the stored period as a caller would and then runs the dialog's setup, which fills the
    // four fields from m_start and m_end; calling it again on the same object resets the fields
    // between loop cases.
    void Open(Timestamp start, Timestamp end)
    {
        dialog.m_start = start;
        dialog.m_end = end;
        dialog.OnInitDialog();
    }

    void TypeEnd(const std::string& date, const std::string& time)
    {
        dialog.TypeText(kIdPeriodEndDate, date);
        dialog.TypeText(kIdPeriodEndTime, time);
    }

    void TypeStart(const std::string& date, const std::string& time)
    {
        dialog.TypeText(kIdPeriodStartDate, date);
        dialog.TypeText(kIdPeriodStartTime, time);
    }

    Texts Start() const { return {dialog.ItemText(kIdPeriodStartDate), dialog.ItemText(kIdPeriodStartTime)}; }
    Texts End() const { return {dialog.ItemText(kIdPeriodEndDate), dialog.ItemText(kIdPeriodEndTime)}; }

    // Joins caption and text as "caption: text" so that a whole sequence of messages, in order,
    // can be compared with one expected list.
    Texts MessageTexts() const
    {
        Texts texts;
        for (const auto& m : desktop.messages)
            texts.push_back(m.caption + ": " + m.text);
        return texts;
    }
};

TEST_F(ReportPeriodDlgTest, OpensOnTheDefaultPeriod)
{
    // Under the C locale dates show as zero-padded MM/DD/YYYY and times as hh:mm with AM or PM, so
    // midnight shows as "12:00 AM".
    Open(DefaultPeriodStart(), DefaultPeriodEnd());
    EXPECT_EQ(Start(), (Texts{"01/01/1970", "12:00 AM"}));
    EXPECT_EQ(End(), (Texts{"01/01/2038", "12:00 AM"}));
    EXPECT_EQ(dialog.ItemText(kIdPeriodDateHint), "Unknown");
    EXPECT_FALSE(dialog.IsItemEnabled(kIdPeriodDateHint));
}

TEST_F(ReportPeriodDlgTest, NowThenWeekOrDayKeepsTheTimeOfDay)
{
    Open(DefaultPeriodStart(), DefaultPeriodEnd());
    // Now sets only the end pair, to the clock's minute; Week then counts seven days back from
    // that end (12/12 to 12/05) and Day one day back (to 12/11), each keeping 03:37 PM.
    dialog.Press(kIdPeriodNow);
    EXPECT_EQ(End(), (Texts{"12/12/2026", "03:37 PM"}));
    EXPECT_EQ(Start(), (Texts{"01/01/1970", "12:00 AM"})) << "Now leaves the start alone";
    dialog.Press(kIdPeriodWeek);
    EXPECT_EQ(Start(), (Texts{"12/05/2026", "03:37 PM"}));
    dialog.Press(kIdPeriodDay);
    EXPECT_EQ(Start(), (Texts{"12/11/2026", "03:37 PM"}));
    EXPECT_EQ(End(), (Texts{"12/12/2026", "03:37 PM"}));
    EXPECT_TRUE(desktop.messages.empty());
    EXPECT_EQ(dialog.m_start, DefaultPeriodStart()) << "only Accept stores values";
}

// One row per press: the button id, the end date and time typed before it, and the start texts
// expected afterwards.
struct StepCase {
    int button;
    const char* endDate;
    const char* endTime;
    Texts start; // empty: the start fields stay as they were
};

TEST_F(ReportPeriodDlgTest, StepButtonsFillTheStartFromTheEnd)
{
    // Month steps go back one calendar month and keep the clock time, so 4/8/2026 12:00 PM gives
    // 03/08/2026 12:00 PM even across the saving change; the two rows with an empty start expect
    // the start to stay at the default 01/01/1970 with no message.
    const StepCase cases[] = {
        {kIdPeriodMonth, "1/15/1994", "10:20 AM", {"12/15/1993", "10:20 AM"}},
        {kIdPeriodMonth, "12/31/1994", "11:59 PM", {"11/30/1994", "11:59 PM"}},
        // 31 February does not exist: the surplus days carry into March.
        {kIdPeriodMonth, "3/31/1994", "08:00 AM", {"03/03/1994", "08:00 AM"}},
        {kIdPeriodMonth, "3/31/1992", "08:00 AM", {"03/02/1992", "08:00 AM"}},
        {kIdPeriodMonth, "5/31/1994", "08:00 AM", {"05/01/1994", "08:00 AM"}},
        {kIdPeriodYear, "6/10/1994", "01:00 PM", {"06/10/1993", "01:00 PM"}},
        {kIdPeriodYear, "2/29/1992", "01:00 PM", {"03/01/1991", "01:00 PM"}},
        {kIdPeriodYear, "1/1/1971", "12:00 AM", {"01/01/1970", "12:00 AM"}},
        {kIdPeriodMonth, "12/31/1970", "11:00 PM", {}},
        {kIdPeriodYear, "6/1/1970", "11:00 PM", {}},
        // Daylight saving starts on 8 March 2026: a day or week back across it
        // is one hour earlier by the clock.
        {kIdPeriodDay, "3/8/2026", "12:00 PM", {"03/07/2026", "11:00 AM"}},
        {kIdPeriodWeek, "3/10/2026", "12:00 PM", {"03/03/2026", "11:00 AM"}},
        {kIdPeriodMonth, "4/8/2026", "12:00 PM", {"03/08/2026", "12:00 PM"}},
        // Day and Week have no lower bound.
        {kIdPeriodWeek, "1/3/1970", "12:00 AM", {"12/27/1969", "12:00 AM"}},
    };
    for (const StepCase& c : cases) {
        // Labels each failure with the typed end and the button id, since all rows share one test.
        const std::string where = std::string(c.endDate) + " " + c.endTime + " button " + std::to_string(c.button);
        Open(DefaultPeriodStart(), DefaultPeriodEnd());
        TypeEnd(c.endDate, c.endTime);
        dialog.Press(c.button);
        // Open resets the start to the default before each press, so an empty expectation means
        // the press left that field untouched.
        EXPECT_EQ(Start(), c.start.empty() ? (Texts{"01/01/1970", "12:00 AM"}) : c.start) << where;
        EXPECT_EQ(End(), (Texts{c.endDate, c.endTime})) << where << ": the end keeps what was typed";
        EXPECT_TRUE(desktop.messages.empty()) << where;
    }
}

TEST_F(ReportPeriodDlgTest, UnparsableEndStopsEveryStepButton)
{
    for (const int button : {kIdPeriodDay, kIdPeriodWeek, kIdPeriodMonth, kIdPeriodYear}) {
        // The desktop belongs to the fixture, so messages from the previous button are cleared
        // before each pass.
        desktop.messages.clear();
        Open(DefaultPeriodStart(), DefaultPeriodEnd());
        // Month 13 cannot be parsed; each step button shows the parser's error first and then the
        // dialog's own notice that names the latest (end) field, owned by the dialog's template.
        TypeEnd("13/1/1994", "10:00 AM");
        dialog.Press(button);
        EXPECT_EQ(MessageTexts(), (Texts{"Date Error: Month value is out of range.",
                                         "FYI: The program can't parse your edited latest date/time."}))
            << "button " << button;
        EXPECT_EQ(desktop.messages.back().owner, "REPORTPERIODDLG");
        EXPECT_EQ(Start(), (Texts{"01/01/1970", "12:00 AM"}));
        EXPECT_FALSE(dialog.IsEnded());
    }
}

TEST_F(ReportPeriodDlgTest, AcceptStoresAPeriodOfAtLeastOneMinute)
{
    Open(DefaultPeriodStart(), DefaultPeriodEnd());
    // The two times are one minute apart, the smallest gap the minute-resolution fields can
    // express, and OK accepts and stores both.
    TypeStart("12/1/2026", "8:59 AM");
    TypeEnd("12/1/2026", "9:00 AM");
    dialog.Press(kIdOk);
    EXPECT_TRUE(dialog.IsEnded());
    EXPECT_EQ(dialog.Result(), kIdOk);
    EXPECT_EQ(dialog.m_start, MakeLocalTime(2026, 12, 1, 8, 59, 0));
    EXPECT_EQ(dialog.m_end, MakeLocalTime(2026, 12, 1, 9, 0, 0));
    EXPECT_TRUE(desktop.messages.empty());
}

TEST_F(ReportPeriodDlgTest, AcceptRefusesWhatCannotBeAPeriod)
{
    struct Case {
        const char* startDate;
        const char* startTime;
        const char* endDate;
        const char* endTime;
        Texts messages;
    };
    // Rows cover an empty period, a reversed one, a start date without a year, an end time without
    // AM or PM, and a start before 1970; in the third row the end is also unreadable, yet only the
    // start's messages appear, so the earliest pair is parsed first and a failure there stops the
    // check.
    const Case cases[] = {
        {"12/1/2026", "9:00 AM", "12/1/2026", "9:00 AM",
         {"Error: The begining of the time interval specified is the same as the end."}},
        {"12/1/2026", "9:01 AM", "12/1/2026", "9:00 AM",
         {"Error: The begining of the time interval specified is later than the end."}},
        {"12/1", "9:00 AM", "13/1/2026", "9:00 AM",
         {"Error: Date format error.", "FYI: The program can't parse your edited earliest date/time."}},
        {"12/1/2026", "9:00 AM", "12/1/2026", "9:00",
         {"Error in Time Entry: Times should look like 3:55 AM or 3:55 PM",
          "FYI: The program can't parse your edited latest date/time."}},
        {"12/27/1969", "12:00 AM", "1/3/1970", "12:00 AM",
         {"Date Error: Year value is out of range.", "FYI: The program can't parse your edited earliest date/time."}},
    };
    for (const Case& c : cases) {
        desktop.messages.clear();
        // Seeds a stored period distinct from the defaults, so that the last two checks can prove
        // a refused OK leaves m_start and m_end unchanged.
        Open(MakeLocalTime(1999, 1, 1, 0, 0, 0), MakeLocalTime(2000, 1, 1, 0, 0, 0));
        TypeStart(c.startDate, c.startTime);
        TypeEnd(c.endDate, c.endTime);
        dialog.Press(kIdOk);
        EXPECT_EQ(MessageTexts(), c.messages) << c.startDate << " " << c.startTime;
        EXPECT_FALSE(dialog.IsEnded());
        EXPECT_EQ(Start(), (Texts{c.startDate, c.startTime})) << "the fields keep what was typed";
        EXPECT_EQ(dialog.m_start, MakeLocalTime(1999, 1, 1, 0, 0, 0));
        EXPECT_EQ(dialog.m_end, MakeLocalTime(2000, 1, 1, 0, 0, 0));
    }
}

TEST_F(ReportPeriodDlgTest, CancelHandsNothingBack)
{
    Open(DefaultPeriodStart(), DefaultPeriodEnd());
    TypeStart("12/1/2026", "8:59 AM");
    // Now changes the end field before Cancel; the checks below show that neither typed nor
    // button-filled fields reach the stored period.
    dialog.Press(kIdPeriodNow);
    dialog.Press(kIdCancel);
    EXPECT_EQ(dialog.Result(), kIdCancel);
    EXPECT_EQ(dialog.m_start, DefaultPeriodStart());
    EXPECT_EQ(dialog.m_end, DefaultPeriodEnd());
}

} // namespace
} // namespace hb
