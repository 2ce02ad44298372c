/*
 * Tests the tracker commands TrackerPunchIn, TrackerPunchOut and TrackerSelect, plus
 * ReadTrackerStatus, against the fixture's database with projects Alpha and Beta, a manual clock
 * and a recording target. Each command returns a TrackerOutcome. Done() tells whether it went
 * ahead, refusal holds the text when it did not, and notSaved marks a change whose last save
 * failed. The target records saves and window updates as steps in call order, so tests clear them
 * before the command under check. A refusal must leave sessions, selection and steps as they were.
 */
#include "core/TrackerCommands.h"
#include "core/DatabaseCapacity.h"
#include "core/TrackerStatus.h"

#include "PunchFixture.h"

namespace hb {
namespace {

class TrackerCommandsTest : public test::PunchFixture {
protected:
    void SetUp() override
    {
        PunchFixture::SetUp();
        target.comments = true; // the window's box is never read: the call brings the description
    }
};

TEST_F(TrackerCommandsTest, PunchInAnotherProjectPunchesTheFirstOutWithoutItsDescription)
{
    // An empty project name punches in on the selected project, which the fixture makes Alpha; the
    // punch-in time is 1'700'000'000.
    ASSERT_TRUE(TrackerPunchIn(target, "", "morning").Done());
    EXPECT_EQ(alpha->m_pOpenSession->m_description, "morning");
    // After 600 seconds Alpha's punch-out time must read 1'700'000'600.
    clock.Advance(600);
    target.steps.clear();

    ASSERT_TRUE(TrackerPunchIn(target, "Beta", "afternoon").Done());
    EXPECT_FALSE(alpha->IsPunchedIn());
    EXPECT_EQ(alpha->m_sessions.front()->m_description, "morning");
    EXPECT_EQ(alpha->m_sessions.front()->m_timeOut, Timestamp(1'700'000'600));
    EXPECT_EQ(database.m_pSelected, beta);
    EXPECT_EQ(beta->m_pOpenSession->m_description, "afternoon");
    // Alpha is punched out and saved before Beta is selected, punched in and saved, so two saves
    // appear in this order.
    EXPECT_EQ(target.steps, (Steps{"save", "icon out", "buttons out", "update", "save", "icon in", "buttons in"}));
    EXPECT_TRUE(target.prompts.messages.empty()) << "no box is shown for a command from outside";
    EXPECT_TRUE(target.prompts.descriptionsShown.empty());
}

TEST_F(TrackerCommandsTest, PunchOutKeepsOrReplacesTheDescription)
{
    ASSERT_TRUE(TrackerPunchIn(target, "Alpha", "started").Done());
    // An empty description at punch-out keeps the one given at punch-in, while a non-empty one
    // replaces it; the front of m_sessions is the newest session.
    ASSERT_TRUE(TrackerPunchOut(target, "").Done());
    EXPECT_EQ(alpha->m_sessions.front()->m_description, "started");
    ASSERT_TRUE(TrackerPunchIn(target, "Alpha", "").Done());
    ASSERT_TRUE(TrackerPunchOut(target, "finished").Done());
    EXPECT_EQ(alpha->m_sessions.front()->m_description, "finished");
}

TEST_F(TrackerCommandsTest, SelectingTheSelectedProjectChangesNothing)
{
    ASSERT_TRUE(TrackerPunchIn(target, "Alpha", "").Done());
    target.steps.clear();
    // Selecting the already selected project is Done without any step and leaves it punched in,
    // whereas selecting another project punches the first one out.
    EXPECT_TRUE(TrackerSelect(target, "Alpha").Done());
    EXPECT_TRUE(alpha->IsPunchedIn());
    EXPECT_TRUE(target.steps.empty());
    EXPECT_TRUE(TrackerSelect(target, "Beta").Done());
    EXPECT_FALSE(alpha->IsPunchedIn());
    EXPECT_EQ(database.m_pSelected, beta);
}

TEST_F(TrackerCommandsTest, RefusalsAreTheProgramsTextsAndChangeNothing)
{
    struct Case {
        const char* what;
        std::function<TrackerOutcome()> command;
        const char* refusal;
    };
    // Project names match case-sensitively: "alpha" is unknown even though "Alpha" exists.
    const Case cases[] = {
        {"unknown project", [&] { return TrackerPunchIn(target, "alpha", ""); }, "There is no project named alpha"},
        {"select unknown", [&] { return TrackerSelect(target, "Gamma"); }, "There is no project named Gamma"},
        {"punch out while out", [&] { return TrackerPunchOut(target, ""); },
         "You can't punch out.\nYou haven't punched in yet."},
    };
    for (const Case& c : cases) {
        const TrackerOutcome outcome = c.command();
        ASSERT_FALSE(outcome.Done()) << c.what;
        EXPECT_EQ(*outcome.refusal, c.refusal) << c.what;
    }
    ASSERT_TRUE(TrackerPunchIn(target, "Alpha", "").Done());
    // A second punch-in on the same project is refused and adds no session.
    EXPECT_EQ(*TrackerPunchIn(target, "Alpha", "").refusal,
              "You can't punch in twice.You are already punched on: Alpha");
    EXPECT_EQ(alpha->m_sessions.size(), 1u);
    EXPECT_EQ(database.m_pSelected, alpha);

    // Without a database each command refuses with its own text.
    target.database = nullptr;
    EXPECT_EQ(*TrackerPunchIn(target, "", "").refusal,
              "Can't Punch in. No database has been read in or created. Use \"File\" menu \"Open\" or \"New\" commands");
    EXPECT_EQ(*TrackerSelect(target, "Alpha").refusal,
              "Can't select a project. No database has been read in or created. Use \"File\" menu \"Open\" or \"New\" "
              "commands");
}

TEST_F(TrackerCommandsTest, DescriptionTooLongToStoreIsRefusedBeforeAnythingChanges)
{
    // One byte over the limit; the punch-in is refused before Beta is selected or any step runs.
    const std::string tooLong(kMaxStoredTextBytes + 1, 'x');
    const TrackerOutcome in = TrackerPunchIn(target, "Beta", tooLong);
    ASSERT_FALSE(in.Done());
    EXPECT_EQ(*in.refusal, kDescriptionTooLongText);
    EXPECT_EQ(database.m_pSelected, alpha) << "not even the selection moved";
    EXPECT_TRUE(beta->m_sessions.empty());
    EXPECT_TRUE(target.steps.empty());

    // Exactly kMaxStoredTextBytes is accepted, so the limit is inclusive.
    ASSERT_TRUE(TrackerPunchIn(target, "Alpha", std::string(kMaxStoredTextBytes, 'y')).Done());
    target.steps.clear();
    const TrackerOutcome out = TrackerPunchOut(target, tooLong);
    ASSERT_FALSE(out.Done());
    EXPECT_EQ(*out.refusal, kDescriptionTooLongText);
    EXPECT_TRUE(alpha->IsPunchedIn());
    EXPECT_EQ(alpha->m_pOpenSession->m_description.size(), kMaxStoredTextBytes);
    EXPECT_TRUE(target.steps.empty());
}

TEST_F(TrackerCommandsTest, CommandWhoseLastSaveFailedWentAheadButIsNotSaved)
{
    // A failed save does not undo the change: the outcome is Done with notSaved set.
    target.saveSucceeds = false;
    const TrackerOutcome failed = TrackerPunchIn(target, "Alpha", "");
    EXPECT_TRUE(failed.Done());
    EXPECT_TRUE(failed.notSaved);
    EXPECT_TRUE(alpha->IsPunchedIn()) << "the change stays as the caller sees it";

    // Punching Beta in saves twice (Alpha out, Beta in); the last save
    // writes the whole database.
    target.saveSucceeds = true;
    // Punching Beta in saves twice, and the outcome reflects only the last save.
    const TrackerOutcome saved = TrackerPunchIn(target, "Beta", "");
    EXPECT_TRUE(saved.Done());
    EXPECT_FALSE(saved.notSaved);
    EXPECT_FALSE(TrackerPunchOut(target, "").notSaved);
}

TEST_F(TrackerCommandsTest, StatusOfThePunchedInProject)
{
    // A null database yields a default TrackerStatus.
    EXPECT_EQ(ReadTrackerStatus(nullptr, "x.tim"), TrackerStatus{});
    // With no selection the status still names the database file but reports nothing selected.
    database.m_nSelected = -1;
    database.m_pSelected = nullptr;
    const TrackerStatus none = ReadTrackerStatus(&database, "x.tim");
    EXPECT_EQ(none.database, "x.tim");
    EXPECT_FALSE(none.selected);

    // Half an hour yesterday evening, then punched in since 45 minutes.
    const LocalDay today = LocalDayOf(Now());
    // Covers 23:30 yesterday up to today's start, 1800 s or 0.5 h; this counts toward the period
    // but adds nothing to today.
    auto earlier = std::make_unique<CSession>();
    earlier->m_timeIn = today.start - 1800;
    earlier->m_timeOut = today.start;
    alpha->AddSessionAtFront(std::move(earlier));
    database.SelectProject("Alpha");
    ASSERT_TRUE(TrackerPunchIn(target, "", "").Done());
    // The elapsed time is 2700 s, so today is 0.75 h and the period is 0.75 + 0.5 = 1.25 h.
    clock.Advance(45 * 60);

    const TrackerStatus status = ReadTrackerStatus(&database, "x.tim");
    EXPECT_TRUE(status.selected);
    EXPECT_EQ(status.project, "Alpha");
    EXPECT_TRUE(status.punchedIn);
    EXPECT_EQ(status.punchInTime, 1'700'000'000);
    EXPECT_EQ(status.elapsedSeconds, 45 * 60);
    EXPECT_DOUBLE_EQ(status.todayHours, 0.75);
    EXPECT_DOUBLE_EQ(status.periodHours, 1.25);
}

} // namespace
} // namespace hb
