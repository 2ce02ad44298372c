/*
 * Checks the printed reports by running PrintReportKind against a RecordingPrintDevice, which
 * keeps every call made on it, and a ScriptedPrompts, which keeps every message shown. Render
 * turns the recorded calls into one string each, and RowsAt picks out the page and y of every text
 * drawn at one x. Together they let a test check where the page model places each line, where it
 * breaks pages and which footers it writes. Most tests follow the same order: print, then compare
 * the rendered calls or rows with expected values. The last tests cover reports that start no
 * document at all.
 */
#include "reports/PrintReports.h"

#include "RecordingPrintDevice.h"
#include "ReportFixture.h"
#include "tests/core/ScriptedPrompts.h"

#include <gtest/gtest.h>

namespace hb {
namespace {

using test::Local;
using test::PrintCall;
using test::RecordingPrintDevice;

// cx is 10 and cy is 20, as the expected calls show: 3 * cx is the 30 of "TextOut 30 120 P0", and
// 120 is LineY(7).
constexpr int cx = RecordingPrintDevice::kCx;
constexpr int cy = RecordingPrintDevice::kCy;

// Line n of a page is drawn at y = (n - 1) * cy.
constexpr int LineY(int n) { return (n - 1) * cy; }

// Drawing calls keep their coordinates; other calls keep only their op and any text, as in "Align
// L", "StartDoc Aggregate Report" or "EndPage".
std::vector<std::string> Render(const std::vector<PrintCall>& calls)
{
    std::vector<std::string> lines;
    for (const PrintCall& c : calls) {
        if (c.op == "TextOut" || c.op == "MoveTo" || c.op == "LineTo")
            lines.push_back(c.op + " " + std::to_string(c.x) + " " + std::to_string(c.y) +
                            (c.text.empty() ? "" : " " + c.text));
        else
            lines.push_back(c.op + (c.text.empty() ? "" : " " + c.text));
    }
    // One string per call, in call order, so a vector comparison checks both content and sequence.
    return lines;
}

// The y of every text drawn at x, with the page it is on.
std::vector<std::pair<int, int>> RowsAt(const std::vector<PrintCall>& calls, int x)
{
    std::vector<std::pair<int, int>> rows;
    // Pages are counted from each StartPage, so the first page is 1, and text drawn before any
    // StartPage would show page 0.
    int page = 0;
    for (const PrintCall& c : calls) {
        if (c.op == "StartPage")
            ++page;
        if (c.op == "TextOut" && c.x == x)
            rows.emplace_back(page, c.y);
    }
    return rows;
}

// Hours as the printed reports right-align them: 20 characters.
std::string Hours20(const char* digits) { return std::string(20 - std::string(digits).size(), ' ') + digits; }

// "Total Project Hours", 26 spaces, then the hours in 10 characters.
std::string ProjectTotal(const char* digits)
{
    // 19 + 26 + 10 = 55 characters; "31.50" gets 5 spaces in front of it.
    return "Total Project Hours" + std::string(26, ' ') + std::string(10 - std::string(digits).size(), ' ') + digits;
}

class PrintReportsTest : public ::testing::Test {
protected:
    // A new device and new prompts for each test, so recorded calls and messages start empty.
    RecordingPrintDevice device;
    test::ScriptedPrompts prompts;
};

TEST_F(PrintReportsTest, AggregateRowsFillLinesSevenToSixtyTwoThenTwoOnward)
{
    CDatabase db("Many");
    for (int i = 0; i < 60; ++i)
        test::AddSession(test::AddProject(db, "P" + std::to_string(i)), Local(2026, 12, 1, 9, 0),
                         Local(2026, 12, 1, 10, 0), "");
    // Idle has no hours, so it gets no row: 60 rows are expected, not 61.
    test::AddProject(db, "Idle");
    ASSERT_TRUE(PrintReportKind(ReportKind::Aggregate, db, device, prompts));

    const auto rows = RowsAt(device.calls, 3 * cx);
    ASSERT_EQ(rows.size(), 60u);
    for (int i = 0; i < 56; ++i)
        EXPECT_EQ(rows[i], std::make_pair(1, LineY(7 + i))) << i;
    for (int i = 56; i < 60; ++i)
        EXPECT_EQ(rows[i], std::make_pair(2, LineY(2 + i - 56))) << i;

    const std::vector<std::string> all = Render(device.calls);
    const std::vector<std::string> head(all.begin(), all.begin() + 9);
    EXPECT_EQ(head, (std::vector<std::string>{
                        "StartDoc Aggregate Report", "StartPage", "Align L",
                        "TextOut 285 0 Hourbook Database: Many", "MoveTo 285 20", "LineTo 515 20",
                        "TextOut 0 60 Time logged from 09:00 on December 01, 2026",
                        "TextOut 0 80               to 10:00 on December 01, 2026",
                        "TextOut 30 120 P0"}));
    const std::vector<std::string> end(all.end() - 11, all.end());
    EXPECT_EQ(end, (std::vector<std::string>{"TextOut 30 80 P59", "Align R", "TextOut 600 80 " + Hours20("1.00"),
                                             "Align L", "TextOut 0 100 Total accumulated hours for all projects: ",
                                             "Align R", "TextOut 600 100 " + Hours20("60.00"), "MoveTo 0 100",
                                             "LineTo 600 100", "EndPage", "EndDoc"}));
}

TEST_F(PrintReportsTest, DetailedBlocksBreakAfterTwentyWithNumberedFooters)
{
    CDatabase db("Office");
    CProject& work = test::AddProject(db, "Work");
    // 21 sessions of 1.5 hours each, one per day, so the project total is 31.50.
    for (int i = 0; i < 21; ++i)
        test::AddSession(work, Local(2026, 12, 1 + i, 9, 0), Local(2026, 12, 1 + i, 10, 30), "S" + std::to_string(i));
    test::Select(db, 0);
    ASSERT_TRUE(PrintReportKind(ReportKind::Detailed, db, device, prompts));

    // Each session block starts with its "Session:" line at x = 6 * cx = 60.
    const auto blocks = RowsAt(device.calls, 6 * cx);
    ASSERT_EQ(blocks.size(), 21u);
    for (int i = 0; i < 20; ++i)
        EXPECT_EQ(blocks[i], std::make_pair(1, LineY(3 + 3 * i))) << i;
    EXPECT_EQ(blocks[20], std::make_pair(2, LineY(2)));

    const std::vector<std::string> all = Render(device.calls);
    const auto footer = std::find(all.begin(), all.end(), "TextOut 370 1300 Page 1");
    ASSERT_NE(footer, all.end());
    EXPECT_EQ(*(footer + 1), "EndPage");
    EXPECT_EQ(*(footer + 2), "StartPage");
    // The block keeps its three lines on the new page: In and Out at x 90, and the hours on the
    // Out line at x 420.
    EXPECT_EQ(*(footer + 3), "TextOut 60 20 Session: S20");
    EXPECT_EQ(*(footer + 4), "TextOut 90 40 In  : 09:00 on December 21, 2026");
    EXPECT_EQ(*(footer + 5), "TextOut 90 60 Out : 10:30 on December 21, 2026");
    EXPECT_EQ(*(footer + 6), "TextOut 420 60  =       1.50 Hours");
    const std::vector<std::string> end(footer + 7, all.end());
    EXPECT_EQ(end, (std::vector<std::string>{"MoveTo 0 100", "LineTo 800 100",
                                             "TextOut 0 120 " + ProjectTotal("31.50"),
                                             "TextOut 370 1300 Page 2", "EndPage", "EndDoc"}));
}

TEST_F(PrintReportsTest, DetailedWithoutListedSessions)
{
    auto db = test::MakeOfficeDatabase();
    // Index 3 is Idle, a project with no sessions.
    test::Select(*db, 3);
    ASSERT_TRUE(PrintReportKind(ReportKind::Detailed, *db, device, prompts));
    EXPECT_EQ(Render(device.calls),
              (std::vector<std::string>{"StartDoc Detailed Report", "StartPage", "Align L",
                                        "TextOut 0 0 Sessions for Project: Idle", "MoveTo 0 60", "LineTo 800 60",
                                        "TextOut 0 80 " + ProjectTotal("0.00"),
                                        "TextOut 370 1300 Page 1", "EndPage", "EndDoc"}));
}

TEST_F(PrintReportsTest, DetailedPreconditionsStartNoDocument)
{
    auto db = test::MakeOfficeDatabase();
    db->m_pSelected = nullptr;
    db->m_nSelected = -1;
    EXPECT_FALSE(PrintReportKind(ReportKind::Detailed, *db, device, prompts));
    ASSERT_EQ(prompts.messages.size(), 1u);
    EXPECT_EQ(prompts.messages[0].text, "Please select a project in the Project List Box");
    // A project with an empty name at index 5 is refused as well, but without a second message.
    test::AddProject(*db, "");
    test::Select(*db, 5);
    EXPECT_FALSE(PrintReportKind(ReportKind::Detailed, *db, device, prompts));
    EXPECT_EQ(prompts.messages.size(), 1u);
    // Neither refusal touched the device.
    EXPECT_TRUE(device.calls.empty());
}

TEST_F(PrintReportsTest, DumpListsEveryProjectWithItsBlocks)
{
    auto db = test::MakeOfficeDatabase();
    ASSERT_TRUE(PrintReportKind(ReportKind::Dump, *db, device, prompts));
    const std::vector<std::string> all = Render(device.calls);
    const std::vector<std::string> head(all.begin(), all.begin() + 8);
    // The dump heading is not centered: it starts at x 0, and its rule is as wide as its 25
    // characters.
    EXPECT_EQ(head, (std::vector<std::string>{"StartDoc Hourbook Print", "StartPage", "Align L",
                                              "TextOut 0 0 Hourbook Database: Office", "MoveTo 0 20",
                                              "LineTo 250 20", "TextOut 30 40 Project Name: Alpha",
                                              "TextOut 60 60 Session: Late night"}));
    const auto names = RowsAt(device.calls, 3 * cx);
    EXPECT_EQ(names, (std::vector<std::pair<int, int>>{
                         {1, LineY(3)}, {1, LineY(13)}, {1, LineY(17)}, {1, LineY(21)}, {1, LineY(22)}}));
    const std::vector<std::string> end(all.end() - 3, all.end());
    // The dump ends with the footer for page 1.
    EXPECT_EQ(end, (std::vector<std::string>{"TextOut 370 1300 Page 1", "EndPage", "EndDoc"}));
}

TEST_F(PrintReportsTest, DumpBreaksBeforeAProjectNameThatWouldPassTheFoot)
{
    CDatabase db("Names");
    for (int i = 0; i < 70; ++i)
        test::AddProject(db, "P" + std::to_string(i));
    ASSERT_TRUE(PrintReportKind(ReportKind::Dump, db, device, prompts));
    const auto names = RowsAt(device.calls, 3 * cx);
    ASSERT_EQ(names.size(), 70u);
    EXPECT_EQ(names[62], std::make_pair(1, LineY(65)));
    EXPECT_EQ(names[63], std::make_pair(2, LineY(2)));
    // The last text drawn is the page 2 footer.
    EXPECT_EQ(Render(device.Calls("TextOut")).back(), "TextOut 370 1300 Page 2");
}

TEST_F(PrintReportsTest, DailyDaysWithNarrowedHeadingsAndAlignedNumbers)
{
    auto db = test::MakeOfficeDatabase();
    const Timestamp start = db->m_periodStart;
    ASSERT_TRUE(PrintReportKind(ReportKind::Daily, *db, device, prompts));
    // Printing the daily report must leave the database's period start as it was.
    EXPECT_EQ(db->m_periodStart, start);
    const std::vector<std::string> all = Render(device.calls);
    EXPECT_EQ(all, (std::vector<std::string>{
                       "StartDoc Daily Report", "StartPage", "Align L",
                       "TextOut 275 0 Hourbook Database: Office", "MoveTo 275 20", "LineTo 525 20",
                       // 1 December
                       "Align L", "TextOut 0 40 Time logged from 00:00 on December 01, 2026",
                       "TextOut 0 60               to 00:00 on December 02, 2026",
                       "TextOut 0 100 Alpha", "Align R", "TextOut 600 100 " + Hours20("3.50"), "Align L",
                       "TextOut 0 120 Total hours for all projects: ", "Align R",
                       "TextOut 600 120 " + Hours20("3.50"), "MoveTo 0 120", "LineTo 600 120",
                       // 2 December: 18 seconds of Gamma are below 0.01 and not printed
                       "Align L", "TextOut 0 160 Time logged from 00:00 on December 02, 2026",
                       "TextOut 0 180               to 00:00 on December 03, 2026",
                       "TextOut 0 220 Alpha", "Align R", "TextOut 600 220 " + Hours20("1.25"), "Align L",
                       "TextOut 0 240 Marathon", "Align R", "TextOut 600 240 " + Hours20("4.00"), "Align L",
                       "TextOut 0 260 Total hours for all projects: ", "Align R",
                       "TextOut 600 260 " + Hours20("5.25"), "MoveTo 0 260", "LineTo 600 260",
                       // 4 December, narrowed to the last punch-out of the database
                       "Align L", "TextOut 0 300 Time logged from 00:00 on December 04, 2026",
                       "TextOut 0 320               to 06:00 on December 04, 2026",
                       "TextOut 0 360 Marathon", "Align R", "TextOut 600 360 " + Hours20("6.00"), "Align L",
                       "TextOut 0 380 Total hours for all projects: ", "Align R",
                       "TextOut 600 380 " + Hours20("6.00"), "MoveTo 0 380", "LineTo 600 380",
                       "EndPage", "EndDoc"}));
}

TEST_F(PrintReportsTest, DailyBlockNeedsSixFreeLines)
{
    CDatabase db("Days");
    CProject& work = test::AddProject(db, "Work");
    for (int day = 1; day <= 12; ++day)
        test::AddSession(work, Local(2026, 12, day, 9, 0), Local(2026, 12, day, 10, 0), "");
    ASSERT_TRUE(PrintReportKind(ReportKind::Daily, db, device, prompts));
    // Each day takes six lines from line 3: 3, 9, ..., 57; line 63 + 6 > 65.
    std::vector<std::pair<int, int>> headings;
    int page = 0;
    for (const PrintCall& c : device.calls) {
        // A bool adds as 0 or 1, counting pages the same way RowsAt does.
        page += c.op == "StartPage";
        if (c.op == "TextOut" && c.text.rfind("Time logged from ", 0) == 0)
            headings.emplace_back(page, c.y);
    }
    ASSERT_EQ(headings.size(), 12u);
    for (int i = 0; i < 10; ++i)
        EXPECT_EQ(headings[i], std::make_pair(1, LineY(3 + 6 * i))) << i;
    EXPECT_EQ(headings[10], std::make_pair(2, LineY(2)));
}

TEST_F(PrintReportsTest, DailyProjectWithoutNameEndsTheDaysRows)
{
    auto db = test::MakeOfficeDatabase();
    // Clears the name of the first project, Alpha.
    db->m_projects[0]->m_name.clear();
    ASSERT_TRUE(PrintReportKind(ReportKind::Daily, *db, device, prompts));
    // Only the first of the two messages is checked.
    ASSERT_EQ(prompts.messages.size(), 2u);
    EXPECT_EQ(prompts.messages[0].text, "Could not retrieve a project name?");
    EXPECT_EQ(prompts.messages[0].caption, "Program Error");
    // Alpha's hours are in each day's total; the rows after it are left out,
    // so Marathon has a row on 4 December only, where Alpha has no hours.
    const std::vector<std::string> all = Render(device.calls);
    // The day 1 total takes y 100, the line Alpha's row would have used.
    EXPECT_NE(std::find(all.begin(), all.end(), "TextOut 600 100 " + Hours20("3.50")), all.end());
    // Tracing the layout, y 200 is the line of the day 2 total: heading on 8, "to" on 9, blank on
    // 10, total on 11.
    EXPECT_NE(std::find(all.begin(), all.end(), "TextOut 600 200 " + Hours20("1.25")), all.end());
    const auto texts = device.Calls("TextOut");
    EXPECT_EQ(std::count_if(texts.begin(), texts.end(), [](const PrintCall& c) { return c.text == "Marathon"; }), 1);
}

TEST_F(PrintReportsTest, DocumentThatCannotStartShowsTheError)
{
    auto db = test::MakeOfficeDatabase();
    // The device fails StartDoc with -3, and that number appears in the message.
    device.startDocResult = -3;
    EXPECT_FALSE(PrintReportKind(ReportKind::Aggregate, *db, device, prompts));
    ASSERT_EQ(prompts.messages.size(), 1u);
    EXPECT_EQ(prompts.messages[0].text, "Unable to Begin printing - Error[-3]");
    EXPECT_EQ(prompts.messages[0].caption, "FYI");
    // After the failed StartDoc no page is started and EndDoc is never called.
    EXPECT_EQ(Render(device.calls), (std::vector<std::string>{"StartDoc Aggregate Report"}));
}

TEST_F(PrintReportsTest, DailyOfDatabaseWithoutSessionsStartsNoDocument)
{
    CDatabase db("Empty");
    test::AddProject(db, "Idle");
    EXPECT_FALSE(PrintReportKind(ReportKind::Daily, db, device, prompts));
    ASSERT_EQ(prompts.messages.size(), 1u);
    EXPECT_EQ(prompts.messages[0].text, "Couldn't find anything in the database?");
    // The missing sessions are found before StartDoc, so the device records nothing.
    EXPECT_TRUE(device.calls.empty());
}

} // namespace
} // namespace hb
