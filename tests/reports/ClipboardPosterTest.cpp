/*
 * Checks how reports are put on the clipboard. The Estimate functions give a report's size ahead
 * of time, and that size is held against kClipboardLimit: dump text must also leave
 * kClipboardMargin free, while daily text may use the whole limit. MakeClipboardBlock builds a
 * block of exactly the limit's size that ends in a NUL, and the Post functions build that block,
 * put its text on the desktop's clipboard and show the clipboard viewer, or else show one message.
 * A ScriptedDesktop records the messages, the clipboard text and how often the viewer was shown.
 */
#include "reports/ClipboardPoster.h"

#include "reports/ClipboardEstimates.h"
#include "reports/TextReports.h"
#include "ReportFixture.h"
#include "tests/support/ScriptedDesktop.h"

#include <gtest/gtest.h>

namespace hb {
namespace {

using test::Local;

class ClipboardPosterTest : public ::testing::Test {
protected:
    // Each test gets a new desktop, so the message count starts at zero.
    test::ScriptedDesktop desktop;
};

// A database without projects: the dump estimate is the heading's length + 2.
CDatabase DatabaseWithDumpEstimate(std::int32_t estimate)
{
    // The dump heading "Hourbook Database: " is 19 characters, and 2 more are added, so a name of
    // estimate - 21 characters gives exactly that estimate; for 31767 the name is 31746 'x's.
    return CDatabase(std::string(static_cast<std::size_t>(estimate) - 21, 'x'));
}

TEST_F(ClipboardPosterTest, DumpAtTheLimitGetsAFullBlockOneByteMoreIsRefused)
{
    // The assert shows that limit minus margin is 31767; with the block size of 32767, the margin
    // is 1000 bytes.
    CDatabase fits = DatabaseWithDumpEstimate(kClipboardLimit - kClipboardMargin);
    ASSERT_EQ(EstimateDumpText(fits), 31767);
    const std::optional<std::string> block = MakeClipboardBlock(ReportKind::Dump, fits, desktop);
    ASSERT_TRUE(block);
    // The block is always the full limit and ends in a NUL; the text is the part before the first
    // NUL.
    EXPECT_EQ(block->size(), 32767u);
    EXPECT_EQ(block->back(), '\0');
    EXPECT_EQ(block->substr(0, block->find('\0')), "Hourbook Database: " + fits.m_name + "\n\n");

    CDatabase over = DatabaseWithDumpEstimate(kClipboardLimit - kClipboardMargin + 1);
    // One byte over is refused: one message is shown, and the clipboard and viewer are left
    // untouched.
    EXPECT_FALSE(PostDumpReport(over, desktop));
    ASSERT_EQ(desktop.messages.size(), 1u);
    EXPECT_EQ(desktop.messages[0].text, "There is  too much data for the clipboard.");
    EXPECT_EQ(desktop.messages[0].caption, "FYI");
    EXPECT_EQ(desktop.clipboardText, "");
    EXPECT_EQ(desktop.clipboardViewerShown, 0);
}

// One project "P" with one hour on 1 December: the daily estimate is the
// name's length + 45 plus 156 for the one day.
CDatabase DatabaseWithDailyEstimate(std::int32_t estimate)
{
    // The name length plus 45 plus 156 equals the estimate, so the name takes estimate - 201
    // characters.
    CDatabase db(std::string(static_cast<std::size_t>(estimate) - 201, 'd'));
    test::AddSession(test::AddProject(db, "P"), Local(2026, 12, 1, 9, 0), Local(2026, 12, 1, 10, 0), "");
    return db;
}

TEST_F(ClipboardPosterTest, DailyAtTheLimitIsAcceptedAndItsWritingIsBoundedByTheBlock)
{
    CDatabase fits = DatabaseWithDailyEstimate(kClipboardLimit);
    // The daily report has no margin: an estimate equal to the limit still gets a block.
    ASSERT_EQ(EstimateDailyText(fits), 32767);
    const std::optional<std::string> block = MakeClipboardBlock(ReportKind::Daily, fits, desktop);
    ASSERT_TRUE(block);
    EXPECT_EQ(block->size(), 32767u);
    EXPECT_EQ(block->back(), '\0');

    CDatabase over = DatabaseWithDailyEstimate(kClipboardLimit + 1);
    // MakeClipboardBlock itself refuses one byte over and shows the message.
    EXPECT_FALSE(MakeClipboardBlock(ReportKind::Daily, over, desktop));
    ASSERT_EQ(desktop.messages.size(), 1u);
    EXPECT_EQ(desktop.messages[0].text, "There is too much data for the clipboard.");
}

TEST_F(ClipboardPosterTest, AggregateCountsIdleProjects)
{
    CDatabase db("Idle");
    for (int i = 0; i < 2000; ++i)
        test::AddProject(db, "Idle" + std::to_string(1000 + i));
    // "Hourbook Database: Idle" + 2, 24 for each name, 118.
    EXPECT_EQ(EstimateAggregateText(db), 25 + 2000 * 24 + 118);
    EXPECT_FALSE(PostAggregateReport(db, desktop));
    ASSERT_EQ(desktop.messages.size(), 1u);
    EXPECT_EQ(desktop.messages[0].text, "There is too much data for the clipboard.");
}

TEST_F(ClipboardPosterTest, EstimatesOfTheOfficeDatabase)
{
    auto db = test::MakeOfficeDatabase();
    // Heading "Hourbook Database: Office from December 01, 2026 to December 04, 2026" (69) + 2.
    const int heading = 71;
    // Every session counts, listed or not: description + 19, then each time
    // as "Month, dd yyyy at hh:mm" (18 + the month's name) + 24 and + 84.
    const int sessions = (10 + 19) + (26 + 24) + (26 + 84)    // Late night: November, December
                         + (6 + 19) + (26 + 24) + (26 + 84)   // Design
                         + (6 + 19) + (26 + 24) + (26 + 84)   // Review
                         + (10 + 19) + (26 + 24) + (26 + 84)  // Clock slip
                         + (10 + 19) + (26 + 24) + (26 + 84)  // Quick\tcall
                         + (9 + 19) + (26 + 24) + (26 + 84);  // Overnight
    const int names = (18 + 5 + 1) + (18 + 11 + 1) + (18 + 5 + 1) + (18 + 4 + 1) + (18 + 8 + 1);
    // Each project name counts as 18, plus its length, plus 1.
    EXPECT_EQ(EstimateDumpText(*db), heading + names + sessions);
    // The five name lengths add up to 33, and each project adds 16.
    EXPECT_EQ(EstimateAggregateText(*db), heading + (5 + 11 + 5 + 4 + 8) + 5 * 16 + 118);
    const int alphaSessions = (10 + 19) + (26 + 24) + (26 + 84) + 2 * ((6 + 19) + (26 + 24) + (26 + 84));
    EXPECT_EQ(EstimateDetailedText(*db), 22 + 5 + 2 + alphaSessions + 58 + 50 + 10 + 8);
    // Three days; "hh:mm on December dd, yyyy" is 26 characters.
    EXPECT_EQ(EstimateDailyText(*db), 6 + 45 + 3 * ((6 + 26 + 15) + (4 + 26 + 62) + (5 + 11 + 5 + 4 + 8 + 5 * 16)));
    db->m_pSelected = nullptr;
    // With no project selected, the detailed estimate is 0.
    EXPECT_EQ(EstimateDetailedText(*db), 0);
}

TEST_F(ClipboardPosterTest, PostedTextIsTheClipboardVariantAndTheViewerIsShown)
{
    auto db = test::MakeOfficeDatabase();
    ASSERT_TRUE(PostAggregateReport(*db, desktop));
    StringSink expected;
    // The expected text is the aggregate report written through the Clipboard medium into a
    // string.
    ReportText out(expected, TextMedium::Clipboard);
    WriteAggregateReport(*db, out, desktop);
    EXPECT_EQ(desktop.clipboardText, expected.Text());
    EXPECT_EQ(desktop.clipboardViewerShown, 1);
    EXPECT_TRUE(desktop.messages.empty());
}

TEST_F(ClipboardPosterTest, ViewerThatCannotStartLeavesTheTextOnTheClipboard)
{
    auto db = test::MakeOfficeDatabase();
    desktop.clipboardViewerStarts = false;
    // Posting still succeeds when the viewer cannot start; the text stays on the clipboard and one
    // message explains.
    EXPECT_TRUE(PostDumpReport(*db, desktop));
    EXPECT_NE(desktop.clipboardText, "");
    ASSERT_EQ(desktop.messages.size(), 1u);
    EXPECT_EQ(desktop.messages[0].text, "Could not display the clipboard.");
}

TEST_F(ClipboardPosterTest, DetailedWithoutSelectionShowsOneMessage)
{
    auto db = test::MakeOfficeDatabase();
    db->m_pSelected = nullptr;
    db->m_nSelected = -1;
    // Without a selection nothing is posted and the viewer is not shown.
    EXPECT_FALSE(PostDetailedReport(*db, desktop));
    ASSERT_EQ(desktop.messages.size(), 1u);
    EXPECT_EQ(desktop.messages[0].text, "Please select a project in the Project List Box");
    EXPECT_EQ(desktop.clipboardViewerShown, 0);
}

TEST_F(ClipboardPosterTest, DailyOfDatabaseWithoutSessions)
{
    CDatabase db("Empty");
    test::AddProject(db, "Idle");
    // A project without sessions leaves the daily report with nothing to list, so it is refused
    // with a message.
    EXPECT_FALSE(PostDailyReport(db, desktop));
    ASSERT_EQ(desktop.messages.size(), 1u);
    EXPECT_EQ(desktop.messages[0].text, "Couldn't find anything in the database?");
}

} // namespace
} // namespace hb
