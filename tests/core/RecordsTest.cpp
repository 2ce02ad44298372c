/*
 * Tests the record classes on a manual clock that starts at 1,000,000 seconds, with prompts that
 * script the description dialogs and record the messages shown. It covers the defaults of each
 * constructor, punching a project in and out, the refusals and warnings that come with it, how the
 * database compares names when adding or selecting projects, deleting the selected project, and
 * refreshing the open session.
 */
#include "core/Clock.h"
#include "core/Database.h"
#include "tests/core/ScriptedPrompts.h"

#include <gtest/gtest.h>

namespace hb {
namespace {

class RecordsTest : public ::testing::Test {
protected:
    ScopedManualClock clock{Timestamp(1'000'000)};
    test::ScriptedPrompts prompts;
};

// A new session takes the clock time for both its time in and its time out. A new database has no
// selection and a default period from 1970 up to the start of 2038.
TEST_F(RecordsTest, DefaultsOfConstructors)
{
    const CSession session;
    EXPECT_EQ(session.m_timeIn.Count(), 1'000'000);
    EXPECT_EQ(session.m_timeOut.Count(), 1'000'000);
    EXPECT_EQ(session.m_description, "");

    const CDatabase db("Home");
    EXPECT_EQ(db.m_name, "Home");
    EXPECT_EQ(db.m_nSelected, -1);
    EXPECT_EQ(db.m_pSelected, nullptr);
    EXPECT_EQ(db.m_periodStart, MakeLocalTime(1970, 1, 1, 0, 0, 0));
    EXPECT_EQ(db.m_periodEnd, MakeLocalTime(2038, 1, 1, 0, 0, 0));
}

// The second punch-in is refused with an exclamation message, no second session is added, and the
// open session is still the front one.
TEST_F(RecordsTest, PunchInTwiceRefusesSecondAndKeepsOneOpenSession)
{
    CProject project("Alpha");
    ASSERT_TRUE(project.PunchIn(false, prompts));
    EXPECT_FALSE(project.PunchIn(false, prompts));
    ASSERT_EQ(prompts.messages.size(), 1u);
    EXPECT_EQ(prompts.messages[0].text, "Need to Punch Out First");
    EXPECT_EQ(prompts.messages[0].caption, "Error");
    EXPECT_EQ(prompts.messages[0].icon, MessageIcon::Exclamation);
    EXPECT_EQ(project.m_sessions.size(), 1u);
    EXPECT_EQ(project.m_pOpenSession, project.m_sessions.front().get());
}

// The new session goes in front of the older "old" one. The clock moves 100 s before the punch-in
// and 3,600 s before the punch-out, giving times of 1,000,100 and 1,003,700. The punch-out dialog
// opens with the text given at punch-in.
TEST_F(RecordsTest, PunchInAndOutAddsSessionAtFront)
{
    CProject project("Alpha");
    project.AddSessionAtFront(std::make_unique<CSession>("old"));
    prompts.descriptions = {std::string("Docs"), std::string("Docs, done")};
    clock.Advance(100);
    ASSERT_TRUE(project.PunchIn(true, prompts));
    clock.Advance(3600);
    ASSERT_TRUE(project.PunchOut(true, prompts));
    ASSERT_EQ(project.m_sessions.size(), 2u);
    const CSession& s = *project.m_sessions.front();
    EXPECT_EQ(s.m_timeIn.Count(), 1'000'100);
    EXPECT_EQ(s.m_timeOut.Count(), 1'003'700);
    EXPECT_EQ(s.m_description, "Docs, done");
    EXPECT_EQ(prompts.descriptionsShown, (std::vector<std::string>{"", "Docs"}));
    EXPECT_FALSE(project.IsPunchedIn());
}

// A cancelled punch-in adds no session. A cancelled punch-out keeps the project punched in, and
// its time out stays at 1,000,000 even though the clock has moved 60 s on.
TEST_F(RecordsTest, CancelledDescriptionChangesNothing)
{
    CProject project("Alpha");
    prompts.descriptions = {std::nullopt};
    EXPECT_FALSE(project.PunchIn(true, prompts));
    EXPECT_TRUE(project.m_sessions.empty());

    ASSERT_TRUE(project.PunchIn(false, prompts));
    clock.Advance(60);
    prompts.descriptions = {std::nullopt};
    EXPECT_FALSE(project.PunchOut(true, prompts));
    EXPECT_TRUE(project.IsPunchedIn());
    EXPECT_EQ(project.m_sessions.front()->m_timeOut.Count(), 1'000'000);
}

// The clock is moved back 1,800 s. The punch-out shows the warning but still goes through, and it
// stores a duration of -1,800 s.
TEST_F(RecordsTest, PunchOutBeforePunchInWarnsAndStillPunchesOut)
{
    CProject project("Alpha");
    ASSERT_TRUE(project.PunchIn(false, prompts));
    clock.Advance(-1800);
    ASSERT_TRUE(project.PunchOut(false, prompts));
    ASSERT_EQ(prompts.messages.size(), 1u);
    EXPECT_EQ(prompts.messages[0].caption, "Warning");
    EXPECT_EQ(prompts.messages[0].text,
              "You are punching out before punch you punched in.There must have been a system clock error."
              "Use the Edit Selected Projects item in the Edit MenuTo correct this session or all reports will be wrong.");
    EXPECT_EQ(project.m_sessions.front()->m_timeOut - project.m_sessions.front()->m_timeIn, -1800);
}

// Names are compared with case: "alpha" is added next to "Alpha", while a second "Alpha" is
// refused. Adding a project never selects it.
TEST_F(RecordsTest, AddProjectComparesNamesExactly)
{
    CDatabase db;
    EXPECT_TRUE(db.AddProject("Alpha", prompts));
    EXPECT_TRUE(db.AddProject("alpha", prompts));
    EXPECT_FALSE(db.AddProject("Alpha", prompts));
    ASSERT_EQ(prompts.messages.size(), 1u);
    EXPECT_EQ(prompts.messages[0].text, "There is already a project named Alpha");
    EXPECT_EQ(prompts.messages[0].caption, "FYI");
    EXPECT_EQ(db.m_projects.size(), 2u);
    EXPECT_EQ(db.m_nSelected, -1);
}

// With two projects named "B", selection and lookup both take the one at the lower index, 1. A
// failed selection keeps the previous one.
TEST_F(RecordsTest, SelectionByNameTakesLowerIndex)
{
    CDatabase db;
    db.m_projects.push_back(std::make_unique<CProject>("A"));
    db.m_projects.push_back(std::make_unique<CProject>("B"));
    db.m_projects.push_back(std::make_unique<CProject>("B"));
    EXPECT_TRUE(db.SelectProject("B"));
    EXPECT_EQ(db.m_nSelected, 1);
    EXPECT_EQ(db.m_pSelected, db.m_projects[1].get());
    EXPECT_FALSE(db.SelectProject("C"));
    EXPECT_EQ(db.m_nSelected, 1);
    EXPECT_EQ(db.FindProject("B"), db.m_projects[1].get());
}

// The call returns false both when nothing is selected and when the selected project's name is
// empty.
TEST_F(RecordsTest, SelectedNameFalseWithoutSelectionOrName)
{
    CDatabase db;
    std::string name = "unchanged";
    EXPECT_FALSE(db.GetSelectedProjectName(name));
    db.m_projects.push_back(std::make_unique<CProject>(""));
    db.m_nSelected = 0;
    db.m_pSelected = db.m_projects[0].get();
    EXPECT_FALSE(db.GetSelectedProjectName(name));
    db.m_projects[0]->m_name = "X";
    EXPECT_TRUE(db.GetSelectedProjectName(name));
    EXPECT_EQ(name, "X");
}

// The later projects move down one place. The selection is cleared rather than moved on to the
// next project.
TEST_F(RecordsTest, DeleteFirstOfThreeShiftsOthersAndClearsSelection)
{
    CDatabase db;
    for (const char* n : {"A", "B", "C"})
        ASSERT_TRUE(db.AddProject(n, prompts));
    ASSERT_TRUE(db.SelectProject("A"));
    db.DeleteSelectedProject();
    ASSERT_EQ(db.m_projects.size(), 2u);
    EXPECT_EQ(db.m_projects[0]->m_name, "B");
    EXPECT_EQ(db.m_projects[1]->m_name, "C");
    EXPECT_EQ(db.m_nSelected, -1);
    EXPECT_EQ(db.m_pSelected, nullptr);
}

// Both projects are punched in, but the refresh moves only the selected B's time out to 1,000,600.
// A's stays at 1,000,000.
TEST_F(RecordsTest, RefreshMovesOnlySelectedOpenSession)
{
    CDatabase db;
    ASSERT_TRUE(db.AddProject("A", prompts));
    ASSERT_TRUE(db.AddProject("B", prompts));
    ASSERT_TRUE(db.m_projects[0]->PunchIn(false, prompts));
    ASSERT_TRUE(db.m_projects[1]->PunchIn(false, prompts));
    db.SelectProject("B");
    clock.Advance(600);
    db.RefreshOpenSession();
    EXPECT_EQ(db.m_projects[1]->m_pOpenSession->m_timeOut.Count(), 1'000'600);
    EXPECT_EQ(db.m_projects[0]->m_pOpenSession->m_timeOut.Count(), 1'000'000);
}

} // namespace
} // namespace hb
