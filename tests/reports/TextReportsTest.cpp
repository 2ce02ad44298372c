/*
 * Checks the text reports byte for byte against the office fixture database, then the edge cases
 * the writers handle on their own: a period after every session, a database without sessions, huge
 * totals, a missing or nameless selection, open sessions, a daylight-saving change, the day walker
 * and the output sinks. Report picks a writer from the kind and the output form, runs it into a
 * StringSink through a ReportText of the chosen medium, and returns the captured text. Messages go
 * to ScriptedPrompts, which records them so each test can check that none, or exactly the expected
 * ones, were shown.
 */
#include "reports/TextReports.h"

#include "reports/ReportContent.h"
#include "ReportFixture.h"
#include "core/Clock.h"
#include "tests/core/ScriptedPrompts.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <fstream>
#include <iterator>
#include <stdexcept>

namespace hb {
namespace {

using test::Local;

// Formatted runs the writer for the report kind. Tabbed has only two writers, so Report sends
// every tabbed kind other than Aggregate to the detailed one.
enum class Output { Formatted, Tabbed };

// The tabbed test comes first, so for tabbed output the kind only decides between the two tabbed
// writers. Any formatted kind that is not Aggregate, Detailed or Daily, such as Dump, falls to the
// last branch. The writers' return values are dropped here; the tests that need them call the
// writers directly.
std::string Report(ReportKind kind, Output output, TextMedium medium, CDatabase& db, MessageSink& messages)
{
    StringSink sink;
    ReportText out(sink, medium);
    if (output == Output::Tabbed && kind == ReportKind::Aggregate)
        WriteAggregateTabbed(db, out, messages);
    else if (output == Output::Tabbed)
        WriteDetailedTabbed(db, out, messages);
    else if (kind == ReportKind::Aggregate)
        WriteAggregateReport(db, out, messages);
    else if (kind == ReportKind::Detailed)
        WriteDetailedReport(db, out, messages);
    else if (kind == ReportKind::Daily)
        WriteDailyReport(db, out, messages);
    else
        WriteDumpReport(db, out, messages);
    return sink.Text();
}

// The formatted report on the file medium, which is the form most edge-case tests compare.
std::string FileReport(ReportKind kind, CDatabase& db, MessageSink& messages)
{
    return Report(kind, Output::Formatted, TextMedium::File, db, messages);
}

// The office database's reports: a session ending at the period start
// (Alpha, 0.00 hours), negative hours (Beta, no row), 18 seconds (Gamma: a row
// but none in the tab-separated file), a project without sessions (Idle), a
// session over the whole of 3 December (no day block), tabs in a name and a
// description.
const char kAggregateFile[] =
    "                         Hourbook Database: Office\r\n"
    "\r\n"
    "Time logged\r\n"
    "\tfrom\t00:00 on December 01, 2026\r\n"
    "\tto\t06:00 on December 04, 2026\r\n"
    "\r\n"
    "          4.75\tAlpha\r\n"
    "          0.01\tGamma\r\n"
    "         34.00\tMarathon\r\n"
    "--------------\r\n"
    "         38.76\tTotal hours for all projects.";

// Differs from the file form in these ways: lines end in LF only, blank lines hold a single space,
// the title has fewer leading blanks, and the last line also ends with a newline. Traced totals:
// Alpha is 0 + 3.50 + 1.25 = 4.75, since Late night ends at the period start; Gamma's 18 s is
// 0.005 h, shown as 0.01; Marathon from 20:00 on the 2nd to 06:00 on the 4th is 34 h; the total of
// 38.755 prints as 38.76.
const char kAggregateClipboard[] =
    "                       Hourbook Database: Office\n"
    " \n"
    "Time logged\n"
    "\tfrom\t00:00 on December 01, 2026\n"
    "\tto\t06:00 on December 04, 2026\n"
    " \n"
    "          4.75\tAlpha\n"
    "          0.01\tGamma\n"
    "         34.00\tMarathon\n"
    "--------------\n"
    "         38.76\tTotal hours for all projects.\n";

// Numbers here are padded to ten characters instead of fourteen. Only Alpha and Marathon have
// rows, since Beta's negative hours and Gamma's 18 seconds give none, and no title or total is
// written.
const char kAggregateTabbed[] =
    "Alpha\t      4.75\r\n"
    "Marathon\t     34.00\r\n";

// The detailed report covers only the selected project, Alpha. Late night began at 22:00 on 30
// November, but it is shown from 00:00 on 1 December with 0.00 hours because its times are
// narrowed to the period.
const char kDetailedFile[] =
    "Sessions for Project: Alpha\r\n"
    "\tSession: Late night\r\n"
    "\t\tIn:\t00:00 on December 01, 2026\r\n"
    "\t\tOut:\t00:00 on December 01, 2026\r\n"
    "\t\tSession Time\t\t\t\t      0.00\r\n"
    "\tSession: Design\r\n"
    "\t\tIn:\t09:00 on December 01, 2026\r\n"
    "\t\tOut:\t12:30 on December 01, 2026\r\n"
    "\t\tSession Time\t\t\t\t      3.50\r\n"
    "\tSession: Review\r\n"
    "\t\tIn:\t14:00 on December 02, 2026\r\n"
    "\t\tOut:\t15:15 on December 02, 2026\r\n"
    "\t\tSession Time\t\t\t\t      1.25\r\n"
    "\r\n"
    "\r\n"
    "Total time\t\t\t\t\t\t      4.75 Hours\r\n";

// On the clipboard the Out and Session Time labels get a blank before their colon or tab. Blank
// lines stay empty here, unlike in the clipboard aggregate report.
const char kDetailedClipboard[] =
    "Sessions for Project: Alpha\n"
    "\tSession: Late night\n"
    "\t\tIn:\t00:00 on December 01, 2026\n"
    "\t\tOut :\t00:00 on December 01, 2026\n"
    "\t\tSession Time \t\t\t\t      0.00\n"
    "\tSession: Design\n"
    "\t\tIn:\t09:00 on December 01, 2026\n"
    "\t\tOut :\t12:30 on December 01, 2026\n"
    "\t\tSession Time \t\t\t\t      3.50\n"
    "\tSession: Review\n"
    "\t\tIn:\t14:00 on December 02, 2026\n"
    "\t\tOut :\t15:15 on December 02, 2026\n"
    "\t\tSession Time \t\t\t\t      1.25\n"
    "\n"
    "\n"
    "Total time\t\t\t\t\t\t      4.75 Hours\n";

// One row per listed session: the In date as MM/DD/YYYY and the hours. For Late night the date is
// the narrowed 1 December, and its 0.00 row is kept.
const char kDetailedTabbed[] =
    "12/01/2026\t      0.00\r\n"
    "12/01/2026\t      3.50\r\n"
    "12/02/2026\t      1.25\r\n";

// There are day blocks for 1, 2 and 4 December only. No punch lies strictly inside 3 December,
// which Marathon covers whole, and Late night's punch at midnight of the 1st counts for neither
// day. On the 2nd Marathon runs from 20:00 to midnight, giving 4.00. The total is taken from
// unrounded hours, 1.25 + 0.005 + 4.00 = 5.255, which prints as 5.25 even though the rows shown
// add up to 5.26. Each heading runs midnight to midnight, and every block ends with a blank line.
const char kDailyFile[] =
    "                         Hourbook Database: Office\r\n"
    "\r\n"
    "Time logged\r\n"
    "\tfrom\t00:00 on December 01, 2026\r\n"
    "\tto\t00:00 on December 02, 2026\r\n"
    "\r\n"
    "          3.50\tAlpha\r\n"
    "--------------\r\n"
    "          3.50\tTotal hours for all projects.\r\n"
    "\r\n"
    "Time logged\r\n"
    "\tfrom\t00:00 on December 02, 2026\r\n"
    "\tto\t00:00 on December 03, 2026\r\n"
    "\r\n"
    "          1.25\tAlpha\r\n"
    "          0.01\tGamma\r\n"
    "          4.00\tMarathon\r\n"
    "--------------\r\n"
    "          5.25\tTotal hours for all projects.\r\n"
    "\r\n"
    "Time logged\r\n"
    "\tfrom\t00:00 on December 04, 2026\r\n"
    "\tto\t00:00 on December 05, 2026\r\n"
    "\r\n"
    "          6.00\tMarathon\r\n"
    "--------------\r\n"
    "          6.00\tTotal hours for all projects.\r\n"
    "\r\n";

// Only the blank line under the title holds a space here; the blank lines between day blocks are
// empty.
const char kDailyClipboard[] =
    "                       Hourbook Database: Office\n"
    " \n"
    "Time logged\n"
    "\tfrom\t00:00 on December 01, 2026\n"
    "\tto\t00:00 on December 02, 2026\n"
    "\n"
    "          3.50\tAlpha\n"
    "--------------\n"
    "          3.50\tTotal hours for all projects.\n"
    "\n"
    "Time logged\n"
    "\tfrom\t00:00 on December 02, 2026\n"
    "\tto\t00:00 on December 03, 2026\n"
    "\n"
    "          1.25\tAlpha\n"
    "          0.01\tGamma\n"
    "          4.00\tMarathon\n"
    "--------------\n"
    "          5.25\tTotal hours for all projects.\n"
    "\n"
    "Time logged\n"
    "\tfrom\t00:00 on December 04, 2026\n"
    "\tto\t00:00 on December 05, 2026\n"
    "\n"
    "          6.00\tMarathon\n"
    "--------------\n"
    "          6.00\tTotal hours for all projects.\n"
    "\n";

// The dump lists every project, including Idle with no sessions and Beta with -0.50. Its title
// dates come from the narrowed range, so it ends on 4 December although the period ends on the
// 5th. Tabs in names and descriptions are written as they are.
const char kDumpFile[] =
    "Hourbook Database: Office from December 01, 2026 to December 04, 2026\r\n"
    "\r\n"
    "    Project Name: Alpha\r\n"
    "\tSession: Late night\r\n"
    "\t\tIn:\t00:00 on December 01, 2026\r\n"
    "\t\tOut:\t00:00 on December 01, 2026\r\n"
    "\t\tSession Time\t\t\t\t      0.00\r\n"
    "\tSession: Design\r\n"
    "\t\tIn:\t09:00 on December 01, 2026\r\n"
    "\t\tOut:\t12:30 on December 01, 2026\r\n"
    "\t\tSession Time\t\t\t\t      3.50\r\n"
    "\tSession: Review\r\n"
    "\t\tIn:\t14:00 on December 02, 2026\r\n"
    "\t\tOut:\t15:15 on December 02, 2026\r\n"
    "\t\tSession Time\t\t\t\t      1.25\r\n"
    "    Project Name: Beta\tTabbed\r\n"
    "\tSession: Clock slip\r\n"
    "\t\tIn:\t10:00 on December 02, 2026\r\n"
    "\t\tOut:\t09:30 on December 02, 2026\r\n"
    "\t\tSession Time\t\t\t\t     -0.50\r\n"
    "    Project Name: Gamma\r\n"
    "\tSession: Quick\tcall\r\n"
    "\t\tIn:\t08:00 on December 02, 2026\r\n"
    "\t\tOut:\t08:00 on December 02, 2026\r\n"
    "\t\tSession Time\t\t\t\t      0.01\r\n"
    "    Project Name: Idle\r\n"
    "    Project Name: Marathon\r\n"
    "\tSession: Overnight\r\n"
    "\t\tIn:\t20:00 on December 02, 2026\r\n"
    "\t\tOut:\t06:00 on December 04, 2026\r\n"
    "\t\tSession Time\t\t\t\t     34.00\r\n";

// This uses the same clipboard label spacing as the detailed report: Out and Session Time each
// gain a blank.
const char kDumpClipboard[] =
    "Hourbook Database: Office from December 01, 2026 to December 04, 2026\n"
    "\n"
    "    Project Name: Alpha\n"
    "\tSession: Late night\n"
    "\t\tIn:\t00:00 on December 01, 2026\n"
    "\t\tOut :\t00:00 on December 01, 2026\n"
    "\t\tSession Time \t\t\t\t      0.00\n"
    "\tSession: Design\n"
    "\t\tIn:\t09:00 on December 01, 2026\n"
    "\t\tOut :\t12:30 on December 01, 2026\n"
    "\t\tSession Time \t\t\t\t      3.50\n"
    "\tSession: Review\n"
    "\t\tIn:\t14:00 on December 02, 2026\n"
    "\t\tOut :\t15:15 on December 02, 2026\n"
    "\t\tSession Time \t\t\t\t      1.25\n"
    "    Project Name: Beta\tTabbed\n"
    "\tSession: Clock slip\n"
    "\t\tIn:\t10:00 on December 02, 2026\n"
    "\t\tOut :\t09:30 on December 02, 2026\n"
    "\t\tSession Time \t\t\t\t     -0.50\n"
    "    Project Name: Gamma\n"
    "\tSession: Quick\tcall\n"
    "\t\tIn:\t08:00 on December 02, 2026\n"
    "\t\tOut :\t08:00 on December 02, 2026\n"
    "\t\tSession Time \t\t\t\t      0.01\n"
    "    Project Name: Idle\n"
    "    Project Name: Marathon\n"
    "\tSession: Overnight\n"
    "\t\tIn:\t20:00 on December 02, 2026\n"
    "\t\tOut :\t06:00 on December 04, 2026\n"
    "\t\tSession Time \t\t\t\t     34.00\n";

// One parameterized case: the writer, output form and medium to use, and the exact text expected.
// The name becomes the test's suffix through FixtureName.
struct Fixture {
    const char* name;
    ReportKind kind;
    Output output;
    TextMedium medium;
    const char* expected;
};

// Tabbed output is tested on the file medium only, and Daily and Dump have no tabbed form.
const Fixture kOfficeReports[] = {
    {"AggregateFile", ReportKind::Aggregate, Output::Formatted, TextMedium::File, kAggregateFile},
    {"AggregateClipboard", ReportKind::Aggregate, Output::Formatted, TextMedium::Clipboard, kAggregateClipboard},
    {"AggregateTabbed", ReportKind::Aggregate, Output::Tabbed, TextMedium::File, kAggregateTabbed},
    {"DetailedFile", ReportKind::Detailed, Output::Formatted, TextMedium::File, kDetailedFile},
    {"DetailedClipboard", ReportKind::Detailed, Output::Formatted, TextMedium::Clipboard, kDetailedClipboard},
    {"DetailedTabbed", ReportKind::Detailed, Output::Tabbed, TextMedium::File, kDetailedTabbed},
    {"DailyFile", ReportKind::Daily, Output::Formatted, TextMedium::File, kDailyFile},
    {"DailyClipboard", ReportKind::Daily, Output::Formatted, TextMedium::Clipboard, kDailyClipboard},
    {"DumpFile", ReportKind::Dump, Output::Formatted, TextMedium::File, kDumpFile},
    {"DumpClipboard", ReportKind::Dump, Output::Formatted, TextMedium::Clipboard, kDumpClipboard},
};

// GoogleTest uses this as the test name suffix, so each name must be distinct and made only of
// letters, digits or underscores.
std::string FixtureName(const ::testing::TestParamInfo<Fixture>& param) { return param.param.name; }

class OfficeReportTest : public ::testing::TestWithParam<Fixture> {};

// Besides producing the exact text, a report must show no message and leave the stored period as
// it found it. This also holds for the daily report, which walks the days by changing the period.
TEST_P(OfficeReportTest, WritesExactBytes)
{
    const Fixture& f = GetParam();
    auto db = test::MakeOfficeDatabase();
    const Timestamp start = db->m_periodStart;
    const Timestamp end = db->m_periodEnd;
    test::ScriptedPrompts prompts;
    EXPECT_EQ(Report(f.kind, f.output, f.medium, *db, prompts), f.expected);
    EXPECT_TRUE(prompts.messages.empty());
    EXPECT_EQ(db->m_periodStart, start);
    EXPECT_EQ(db->m_periodEnd, end);
}

INSTANTIATE_TEST_SUITE_P(Office, OfficeReportTest, ::testing::ValuesIn(kOfficeReports), FixtureName);

class TextReportsTest : public ::testing::Test {
protected:
    test::ScriptedPrompts prompts;
};

// With a period wholly after every session, each heading bound is narrowed on its own. The from
// bound keeps the period start of 1 January 2027, since that is later than the earliest time. The
// to bound takes the latest out time, 06:00 on 4 December 2026, so the range runs backward. Every
// project still gets its dump heading, with no sessions under it.
TEST_F(TextReportsTest, SessionsAllBeforePeriodGiveBackwardRangeAndNoRows)
{
    auto db = test::MakeOfficeDatabase();
    db->m_periodStart = Local(2027, 1, 1, 0, 0);
    db->m_periodEnd = Local(2027, 2, 1, 0, 0);
    EXPECT_EQ(FileReport(ReportKind::Aggregate, *db, prompts),
              "                         Hourbook Database: Office\r\n"
              "\r\n"
              "Time logged\r\n"
              "\tfrom\t00:00 on January 01, 2027\r\n"
              "\tto\t06:00 on December 04, 2026\r\n"
              "\r\n"
              "--------------\r\n"
              "          0.00\tTotal hours for all projects.");
    EXPECT_EQ(FileReport(ReportKind::Dump, *db, prompts),
              "Hourbook Database: Office from January 01, 2027 to December 04, 2026\r\n"
              "\r\n"
              "    Project Name: Alpha\r\n"
              "    Project Name: Beta\tTabbed\r\n"
              "    Project Name: Gamma\r\n"
              "    Project Name: Idle\r\n"
              "    Project Name: Marathon\r\n");
    EXPECT_TRUE(prompts.messages.empty());
}

// With no sessions there is no earliest or latest time, so the heading dates are empty and the
// dump title drops its from and to part. The daily report has no day to write, so it returns
// false, writes nothing and shows one FYI message.
TEST_F(TextReportsTest, DatabaseWithoutSessionsHasNoDatesAndNoDailyReport)
{
    CDatabase db("Empty");
    test::AddProject(db, "Idle");
    EXPECT_EQ(FileReport(ReportKind::Aggregate, db, prompts),
              "                         Hourbook Database: Empty\r\n"
              "\r\n"
              "Time logged\r\n"
              "\tfrom\t\r\n"
              "\tto\t\r\n"
              "\r\n"
              "--------------\r\n"
              "          0.00\tTotal hours for all projects.");
    EXPECT_EQ(FileReport(ReportKind::Dump, db, prompts), "Hourbook Database: Empty\r\n\r\n    Project Name: Idle\r\n");
    // The ASSERT stops the test here on failure, so the single message counted below belongs to
    // the daily report alone.
    ASSERT_TRUE(prompts.messages.empty());

    StringSink sink;
    ReportText out(sink, TextMedium::File);
    EXPECT_FALSE(WriteDailyReport(db, out, prompts));
    EXPECT_EQ(sink.Text(), "");
    ASSERT_EQ(prompts.messages.size(), 1u);
    EXPECT_EQ(prompts.messages[0].text, "Couldn't find anything in the database?");
    EXPECT_EQ(prompts.messages[0].caption, "FYI");
}

// Each session runs from 2 January 1970 to 31 December 2037, with both ends in standard time:
// 24835 days, or 596040 hours. Seventeen of them give 10132680 hours. The formatted fourteen-wide
// field still fits the 11 characters with blanks to spare. The tabbed field is ten wide, so it
// grows to hold them without padding.
TEST_F(TextReportsTest, TenMillionHoursWidenTheNumberFields)
{
    CDatabase db("Big");
    CProject& huge = test::AddProject(db, "Huge");
    for (int i = 0; i < 17; ++i)
        test::AddSession(huge, Local(1970, 1, 2, 0, 0), Local(2037, 12, 31, 0, 0), "Long");
    const std::string report = FileReport(ReportKind::Aggregate, db, prompts);
    EXPECT_NE(report.find("\r\n   10132680.00\tHuge\r\n"), std::string::npos) << report;
    EXPECT_NE(report.find("\r\n   10132680.00\tTotal hours for all projects."), std::string::npos) << report;

    StringSink sink;
    ReportText out(sink, TextMedium::File);
    WriteAggregateTabbed(db, out, prompts);
    EXPECT_EQ(sink.Text(), "Huge\t10132680.00\r\n");
}

// Each of the two writers returns false, writes nothing and adds one message, which is why two are
// recorded. The second message, from the tabbed writer, is the one checked.
TEST_F(TextReportsTest, DetailedNeedsASelectedProject)
{
    auto db = test::MakeOfficeDatabase();
    db->m_nSelected = -1;
    db->m_pSelected = nullptr;
    for (const Output output : {Output::Formatted, Output::Tabbed}) {
        StringSink sink;
        ReportText out(sink, TextMedium::File);
        EXPECT_FALSE(output == Output::Tabbed ? WriteDetailedTabbed(*db, out, prompts)
                                              : WriteDetailedReport(*db, out, prompts));
        EXPECT_EQ(sink.Text(), "");
    }
    ASSERT_EQ(prompts.messages.size(), 2u);
    EXPECT_EQ(prompts.messages[1].text, "Please select a project in the Project List Box");
    EXPECT_EQ(prompts.messages[1].caption, "FYI");
}

// Index 5 is the nameless project appended after the fixture's five. A detailed report of a
// project with an empty name succeeds with no output and no message.
TEST_F(TextReportsTest, DetailedOfProjectWithEmptyNameWritesNothingQuietly)
{
    auto db = test::MakeOfficeDatabase();
    test::AddProject(*db, "");
    test::Select(*db, 5);
    StringSink sink;
    ReportText out(sink, TextMedium::File);
    EXPECT_TRUE(WriteDetailedReport(*db, out, prompts));
    EXPECT_EQ(sink.Text(), "");
    EXPECT_TRUE(prompts.messages.empty());
}

// Index 3 is Idle. Its report keeps the heading, the two blank lines and a 0.00 total, with no
// session blocks.
TEST_F(TextReportsTest, DetailedOfProjectWithoutListedSessions)
{
    auto db = test::MakeOfficeDatabase();
    test::Select(*db, 3);
    EXPECT_EQ(FileReport(ReportKind::Detailed, *db, prompts),
              "Sessions for Project: Idle\r\n\r\n\r\nTotal time\t\t\t\t\t\t      0.00 Hours\r\n");
}

TEST_F(TextReportsTest, SelectedProjectsOpenSessionCountsUpToNow)
{
    auto db = test::MakeOfficeDatabase();
    CSession& open = test::AddSession(*db->m_projects[0], Local(2026, 12, 3, 10, 0), Local(2026, 12, 3, 10, 0), "");
    db->m_projects[0]->m_pOpenSession = &open;
    // Another project's open session counts only up to its last refresh.
    CSession& other = test::AddSession(*db->m_projects[3], Local(2026, 12, 3, 9, 0), Local(2026, 12, 3, 9, 30), "");
    db->m_projects[3]->m_pOpenSession = &other;
    // The manual clock fixes now at 12:00 on 3 December while it is in scope.
    ScopedManualClock clock(Local(2026, 12, 3, 12, 0));
    const std::string report = FileReport(ReportKind::Aggregate, *db, prompts);
    // Alpha's open session runs from 10:00 to the clock's 12:00, adding 2 h to 4.75 for 6.75. Idle
    // counts only its stored 09:00 to 09:30, which is 0.50.
    EXPECT_NE(report.find("          6.75\tAlpha\r\n          0.01\tGamma\r\n          0.50\tIdle\r\n"),
              std::string::npos)
        << report;
    // Counting the selected project's open session also writes the clock time into its stored out
    // time, while the other project's out time is left untouched.
    EXPECT_EQ(open.m_timeOut, Local(2026, 12, 3, 12, 0));
    EXPECT_EQ(other.m_timeOut, Local(2026, 12, 3, 9, 30));
}

// 1 November 2026 is the first Sunday of November, when EST5EDT falls back and the day lasts 25
// hours. The day block ends at 23:00, which is 24 elapsed hours after its midnight.
TEST_F(TextReportsTest, DayAcrossEndOfDaylightSavingEndsAnHourEarlier)
{
    CDatabase db("Fall");
    test::AddSession(test::AddProject(db, "Work"), Local(2026, 11, 1, 9, 0), Local(2026, 11, 1, 10, 0), "");
    const std::string report = FileReport(ReportKind::Daily, db, prompts);
    EXPECT_NE(report.find("\tfrom\t00:00 on November 01, 2026\r\n\tto\t23:00 on November 01, 2026\r\n"),
              std::string::npos)
        << report;
}

// WalkReportDays sets the database period to each walked day while the action runs. It puts the
// stored period back when it leaves, here through the exception thrown on the second day.
TEST(WalkReportDaysTest, PutsThePeriodBackAlsoWhenTheDayActionThrows)
{
    auto db = test::MakeOfficeDatabase();
    const Timestamp start = db->m_periodStart;
    const Timestamp end = db->m_periodEnd;
    std::vector<Timestamp> days;
    EXPECT_THROW(WalkReportDays(*db,
                                [&](const ReportDay& day) {
                                    EXPECT_EQ(db->m_periodStart, day.start);
                                    EXPECT_EQ(db->m_periodEnd, day.end);
                                    days.push_back(day.start);
                                    if (days.size() == 2)
                                        throw std::runtime_error("stop");
                                }),
                 std::runtime_error);
    EXPECT_EQ(days, (std::vector<Timestamp>{Local(2026, 12, 1, 0, 0), Local(2026, 12, 2, 0, 0)}));
    EXPECT_EQ(db->m_periodStart, start);
    EXPECT_EQ(db->m_periodEnd, end);
}

// hours() gives one value per project in list order, including zero and negative values. On 2
// December these are Alpha 1.25, Beta -0.5, Gamma 18 s, Idle 0 and Marathon 4. Three days are
// walked: the 1st, the 2nd and the 4th.
TEST(WalkReportDaysTest, DayValuesMatchThePeriodTotalsOfEachDay)
{
    auto db = test::MakeOfficeDatabase();
    std::vector<std::vector<double>> hours;
    std::vector<LoggedSpan> spans;
    WalkReportDays(*db, [&](const ReportDay& day) {
        hours.push_back(day.hours());
        spans.push_back(day.span);
    });
    ASSERT_EQ(hours.size(), 3u);
    // Using SpanToHours(18) rather than 0.005 keeps the exact double comparison on the same
    // computation the report uses.
    EXPECT_EQ(hours[1], (std::vector<double>{1.25, -0.5, SpanToHours(18), 0.0, 4.0}));
    // On paper a day's heading is the day narrowed to the whole database's
    // earliest and latest times: the last day ends at 06:00.
    EXPECT_EQ(spans[0].from, Local(2026, 12, 1, 0, 0));
    EXPECT_EQ(spans[2].to, Local(2026, 12, 4, 6, 0));
}

// A day is walked when a punch lies strictly inside it; a punch on a
// midnight lies inside neither of the days it divides.
TEST(WalkReportDaysTest, WalksDaysWithAPunchStrictlyInside)
{
    struct Case {
        Timestamp in, out;
        std::vector<Timestamp> days;
    };
    // Traced: a session from midnight to midnight walks no day; 23:59 to 00:01 walks both days;
    // 00:00:01 walks the 1st, while the out at midnight of the 4th adds no day; an out past the
    // period end walks no day for that punch. The period's start in November adds no November
    // days, since no punch lies in them.
    const Case cases[] = {
        {Local(2026, 12, 1, 0, 0), Local(2026, 12, 3, 0, 0), {}},
        {Local(2026, 12, 1, 23, 59), Local(2026, 12, 2, 0, 1), {Local(2026, 12, 1, 0, 0), Local(2026, 12, 2, 0, 0)}},
        {Local(2026, 12, 1, 0, 0, 1), Local(2026, 12, 4, 0, 0), {Local(2026, 12, 1, 0, 0)}},
        {Local(2026, 12, 1, 8, 0), Local(2026, 12, 5, 23, 0), {Local(2026, 12, 1, 0, 0)}}, // the period ends on the 5th
    };
    for (const Case& c : cases) {
        CDatabase db("Walk");
        test::AddSession(test::AddProject(db, "Only"), c.in, c.out, "");
        db.m_periodStart = Local(2026, 11, 1, 0, 0);
        db.m_periodEnd = Local(2026, 12, 5, 0, 0);
        std::vector<Timestamp> days;
        WalkReportDays(db, [&](const ReportDay& day) { days.push_back(day.start); });
        // The in time's count labels a failing case.
        EXPECT_EQ(days, c.days) << c.in.Count();
    }
}

// A file report longer than the blocks it is written in arrives whole, also
// with a piece longer than a block.
TEST(TextSinkTest, FileGetsEveryBlock)
{
    const std::string path = ::testing::TempDir() + "hourbook-file-sink.txt";
    std::string expected;
    {
        FileSink file(path);
        ReportText out(file, TextMedium::File);
        for (int i = 0; i < 20000; ++i) {
            const std::string line = "line " + std::to_string(i);
            // The form with an empty second part still ends the line with CRLF, as the expected
            // text shows.
            out.Line(line, "");
            expected += line + "\r\n";
        }
        const std::string large(200000, 'x');
        out.Text(large);
        expected += large;
        out.Line("end");
        expected += "end\r\n";
        ASSERT_TRUE(file.Close());
    }
    // The sink has already left its scope when the file is opened for reading.
    std::ifstream in(path, std::ios::binary);
    const std::string written((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    // The file is removed before the comparison, so a failure leaves no file behind.
    std::remove(path.c_str());
    EXPECT_EQ(written, expected);
}

TEST(TextSinkTest, BlockKeepsItsNulWhenTheTextIsTooLong)
{
    // An 8-byte block holds at most seven characters and the NUL. "abc" and its newline fit, the
    // second line is cut to "def", and the eighth byte stays the NUL.
    BlockSink block(8);
    ReportText out(block, TextMedium::Clipboard);
    out.Line("abc");
    out.Line("defgh");
    EXPECT_EQ(block.Text(), "abc\ndef");
    EXPECT_EQ(block.Block(), std::string("abc\ndef\0", 8));
}

} // namespace
} // namespace hb
