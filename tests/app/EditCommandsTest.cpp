/*
 * Drives the project editor, reporting-period, sort and purge commands through the main window's
 * menu and checks four things: the dialogs run, the messages shown, the sessions held in memory
 * and the bytes on disk. Each test builds its database with StartOn or StartOnThree. It queues
 * dialog scripts or message answers on desktop before choosing a command, and the desktop hands
 * them out in queue order as the command asks. Comparing FileBytes before and after tells a change
 * held only in memory from one a save wrote. The backup file shows what the latest save replaced.
 */
#include "EditCommandsFixture.h"

#include "app/CommentsBox.h"

namespace hb {
namespace {

using test::PressButton;
using Texts = std::vector<std::string>;

class EditCommandsTest : public test::EditCommandsFixture {
protected:
    // Alpha gets three closed sessions, appended so they read A, B, C front to back. A runs from 9
    // to 10, which is what the editor opens on.
    void StartOnThree()
    {
        StartOn([](CProject& alpha, CProject&) {
            AddSession(alpha, "A", 9, 10);
            AddSession(alpha, "B", 11, 12);
            AddSession(alpha, "C", 13, 15);
        });
    }
};

TEST_F(EditCommandsTest, EditorStepsWithoutSavingAndDoneKeepsTheChangesInMemory)
{
    StartOnThree();
    const std::string before = FileBytes(path);
    // Typing and then Next commits the edit of A to memory. Cancel then closes the editor without
    // a save, so the file must match its bytes from before the command.
    desktop.dialogScripts.push_back([](Dialog& dialog) {
        dialog.TypeText(kIdEditDescription, "A corrected");
        dialog.Press(kIdEditNext);
        dialog.Press(kIdCancel);
    });
    Choose(kCmdEditProject);

    ASSERT_EQ(DialogsRun(), Texts{"EDITPROJECT"});
    // The editor opens on the front session, showing its description and its 9 o'clock punch-in.
    EXPECT_EQ(desktop.dialogs[0].textsAtOpen.at(kIdEditDescription), "A");
    EXPECT_EQ(desktop.dialogs[0].textsAtOpen.at(kIdEditInTime), "09:00 AM");
    EXPECT_EQ(Descriptions(Project("Alpha")), (Texts{"A corrected", "B", "C"}));
    EXPECT_EQ(FileBytes(path), before) << "Next waits for the next save";
}

TEST_F(EditCommandsTest, EditorSavesAfterAddNewAndRenamesInTheList)
{
    StartOnThree();
    const std::string before = FileBytes(path);
    desktop.dialogScripts.push_back([](Dialog& dialog) {
        // Add New puts a session with a placeholder description at Alpha's front. The project is
        // then renamed in the same dialog, and OK saves.
        dialog.Press(kIdEditAddNew);
        dialog.TypeText(kIdEditProjectName, "Aardvark");
        dialog.Press(kIdOk);
        dialog.Press(kIdCancel);
    });
    Choose(kCmdEditProject);

    EXPECT_TRUE(desktop.messages.empty());
    // Alpha's entry is replaced by its new name rather than added, so the list still holds two
    // entries.
    EXPECT_EQ(ListEntries(), (Texts{"Aardvark", "Beta"}));
    EXPECT_EQ(SelectedEntry(), "Aardvark");
    // The saved file starts with the new placeholder session, followed by the three from setup in
    // their old order.
    EXPECT_EQ(SavedDescriptions("Aardvark"), (Texts{"Edit this description as desired.", "A", "B", "C"}));
    EXPECT_NE(FileBytes(BackupNameFor(path)), before) << "two saves: the backup holds the first";
}

TEST_F(EditCommandsTest, EditorRefusesAPunchedInProject)
{
    StartOn([](CProject& alpha, CProject&) {
        // A session with equal in and out hours counts as open only because m_pOpenSession points
        // at it.
        AddSession(alpha, "open", 9, 9);
        alpha.m_pOpenSession = alpha.m_sessions.front().get();
    });
    Choose(kCmdEditProject);
    EXPECT_EQ(MessagesWithCaptions(), Texts{"FYI: You are punched in on project \"Alpha\". Editing it is disabled."});
    // The editor still opens once, only to close at once with a Cancel result.
    ASSERT_EQ(desktop.dialogs.size(), 1u);
    EXPECT_EQ(desktop.dialogs[0].result, kIdCancel);
}

TEST_F(EditCommandsTest, ReportingPeriodIsStoredOnOkOnly)
{
    StartOnThree();
    desktop.dialogScripts.push_back([](Dialog& dialog) {
        // Now sets the period to the fixture's clock, and Week then moves the start seven days
        // before the end. The two checks below trace this: the end equals the clock reading and
        // the start is a week earlier.
        dialog.Press(kIdPeriodNow);
        dialog.Press(kIdPeriodWeek);
        dialog.Press(kIdOk);
    });
    Choose(kCmdReportPeriod);
    const CDatabase& database = *Window().OpenDatabase();
    // On the first run the start field shows the default period start, because nothing has been
    // stored yet.
    EXPECT_EQ(desktop.dialogs.at(0).textsAtOpen.at(kIdPeriodStartDate), "01/01/1970");
    EXPECT_EQ(database.m_periodStart, MakeLocalTime(2026, 12, 5, 15, 37, 0));
    EXPECT_EQ(database.m_periodEnd, MakeLocalTime(2026, 12, 12, 15, 37, 0));

    // The second run opens on the stored start. Year followed by Cancel must leave both stored
    // values as they were.
    desktop.dialogScripts.push_back([](Dialog& dialog) {
        dialog.Press(kIdPeriodNow);
        dialog.Press(kIdPeriodYear);
        dialog.Press(kIdCancel);
    });
    Choose(kCmdReportPeriod);
    EXPECT_EQ(desktop.dialogs.at(1).textsAtOpen.at(kIdPeriodStartDate), "12/05/2026");
    EXPECT_EQ(database.m_periodStart, MakeLocalTime(2026, 12, 5, 15, 37, 0));
    EXPECT_TRUE(desktop.messages.empty());
}

TEST_F(EditCommandsTest, ReportingPeriodLastsUntilAnotherDatabaseIsOpened)
{
    StartOnThree();
    desktop.dialogScripts.push_back([](Dialog& dialog) {
        dialog.Press(kIdPeriodNow);
        // Day after Now is checked only through the end, which still equals the clock reading.
        dialog.Press(kIdPeriodDay);
        dialog.Press(kIdOk);
    });
    Choose(kCmdReportPeriod);
    ASSERT_EQ(Window().OpenDatabase()->m_periodEnd, MakeLocalTime(2026, 12, 12, 15, 37, 0));

    // The same file is reopened, so the period reset comes from opening a database, not from
    // different file contents.
    desktop.openAnswers.push_back(path);
    Choose(kCmdOpen);
    ASSERT_NE(Window().OpenDatabase(), nullptr);
    EXPECT_EQ(Window().OpenDatabase()->m_periodStart, DefaultPeriodStart());
    EXPECT_EQ(Window().OpenDatabase()->m_periodEnd, DefaultPeriodEnd());
}

TEST_F(EditCommandsTest, CommandsThatNeedADatabaseRefuseWithoutOne)
{
    StartWithoutDatabase();
    struct Case {
        int command;
        std::string message;
    };
    // The editor's refusal speaks of a missing selection rather than a missing database, unlike
    // the other three commands.
    const Case cases[] = {
        {kCmdReportPeriod, "FYI: A database must be open to generate reports"},
        {kCmdSortSessions, "FYI: There is no open database."},
        {kCmdPurge, "FYI: A database must be open to purge logged time."},
        {kCmdEditProject, "FYI: There is no project selected"},
    };
    for (const Case& c : cases) {
        // Cleared on each pass so every command is judged on its own message alone.
        desktop.messages.clear();
        Window().RunCommand(c.command);
        EXPECT_EQ(MessagesWithCaptions(), Texts{c.message}) << c.command;
    }
    // The other three commands refuse before any dialog opens. The editor opens and then refuses.
    EXPECT_EQ(DialogsRun(), Texts{"EDITPROJECT"}) << "only the editor opens to refuse";
}

struct SortCase {
    const char* what;
    std::vector<int> hours; // punch-in hours of A, B, C, ... front to back
    MessageAnswer answer;
    Texts saved;            // front to back in the file
};

TEST_F(EditCommandsTest, SortThenSaveWritesTheSortedOrder)
{
    // With hours 3, 1, 2, 1, Yes stores A(3), C(2), D(1), B(1) front to back, and No stores the
    // exact reverse. The equal-hour cases give A, C, B for three sessions and A, D, C, B for four
    // whatever the answer. So the order of ties follows neither the input order nor the answer.
    const SortCase cases[] = {
        {"four, earliest first", {3, 1, 2, 1}, MessageAnswer::Yes, {"A", "C", "D", "B"}},
        {"four, latest first", {3, 1, 2, 1}, MessageAnswer::No, {"B", "D", "C", "A"}},
        {"three equal, earliest first", {5, 5, 5}, MessageAnswer::Yes, {"A", "C", "B"}},
        {"three equal, latest first", {5, 5, 5}, MessageAnswer::No, {"A", "C", "B"}},
        {"four equal, earliest first", {5, 5, 5, 5}, MessageAnswer::Yes, {"A", "D", "C", "B"}},
    };
    for (const SortCase& c : cases) {
        SCOPED_TRACE(c.what);
        // One fixture serves every case, so the previous case's program is torn down before a
        // fresh one starts.
        TearDown();
        StartOn([&c](CProject& alpha, CProject& beta) {
            char name = 'A';
            for (const int hour : c.hours)
                AddSession(alpha, std::string(1, name++), hour, hour + 1);
            // Beta's lone session checks that the sort leaves other projects alone.
            AddSession(beta, "untouched", 1, 2);
        });
        const std::string before = FileBytes(path);
        desktop.answers.push_back(c.answer);
        Choose(kCmdSortSessions);

        ASSERT_EQ(desktop.messages.size(), 1u);
        EXPECT_EQ(desktop.messages[0].text, "Earliest session first?");
        EXPECT_EQ(desktop.messages[0].caption, "Specify Sort Order");
        EXPECT_EQ(desktop.messages[0].buttons, MessageButtons::YesNo);
        EXPECT_EQ(SavedDescriptions("Alpha"), c.saved);
        EXPECT_EQ(SavedDescriptions("Beta"), Texts{"untouched"});
        // The sort saves exactly once, so the backup holds the file as it was before the command.
        EXPECT_EQ(FileBytes(BackupNameFor(path)), before);
        // Cleared so the next case's check for a single message counts only its own question.
        desktop.messages.clear();
    }
}

TEST_F(EditCommandsTest, SortNeedsASelectedProject)
{
    StartOnThree();
    // Index and pointer are cleared together so that neither still names a project.
    Window().OpenDatabase()->m_nSelected = -1;
    Window().OpenDatabase()->m_pSelected = nullptr;
    const std::string before = FileBytes(path);
    Choose(kCmdSortSessions);
    EXPECT_EQ(MessagesWithCaptions(), Texts{"FYI: There is no project selected?"});
    EXPECT_EQ(FileBytes(path), before);
}

// A purge script: the cut-off typed, the scope chosen, then OK.
test::DialogScript PurgeBefore(const char* date, const char* time, int scope = kIdPurgeSelected)
{
    // Capturing by copy keeps date, time and scope alive inside the script, which runs only later,
    // when the purge dialog opens.
    return [=](Dialog& dialog) {
        // The scope button is pressed before the cut-off is typed.
        dialog.Press(scope);
        dialog.TypeText(kIdPurgeDate, date);
        dialog.TypeText(kIdPurgeTime, time);
        dialog.Press(kIdOk);
    };
}

TEST_F(EditCommandsTest, PurgeReachesTheFileOnlyWithTheNextSave)
{
    // With a 10:00 AM cut-off, early (7 to 8) is removed, across (9 to 12) is trimmed, and late
    // (13 to 15) is kept. Beta's early session must survive because only the selected project is
    // purged.
    StartOn([](CProject& alpha, CProject& beta) {
        AddSession(alpha, "late", 13, 15);
        AddSession(alpha, "across", 9, 12);
        AddSession(alpha, "early", 7, 8);
        AddSession(beta, "beta early", 7, 8);
    });
    const std::string before = FileBytes(path);
    desktop.dialogScripts.push_back(PurgeBefore("12/1/2026", "10:00 AM"));
    Choose(kCmdPurge);

    EXPECT_TRUE(desktop.messages.empty());
    EXPECT_EQ(desktop.dialogs.at(0).textsAtOpen.at(kIdPurgeDate), "01/01/1980");
    EXPECT_EQ(Descriptions(Project("Alpha")), (Texts{"late", "across"}));
    // across is now the back session, and its punch-in has been moved up to the cut-off itself.
    EXPECT_EQ(Project("Alpha").m_sessions.back()->m_timeIn, MakeLocalTime(2026, 12, 1, 10, 0, 0));
    EXPECT_EQ(Descriptions(Project("Beta")), Texts{"beta early"}) << "only the selected project";
    EXPECT_EQ(FileBytes(path), before) << "a purge does not save";

    // With comments unchecked, punching in asks for no comment and goes straight to a save. That
    // save puts a session with an empty description at the front.
    Window().Comments()->setChecked(false);
    Window().RunCommand(kIdPunchIn);
    EXPECT_EQ(SavedDescriptions("Alpha"), (Texts{"", "late", "across"})) << "the next save writes the purge";
}

TEST_F(EditCommandsTest, PurgeOfAllProjects)
{
    StartOn([](CProject& alpha, CProject& beta) {
        AddSession(alpha, "early", 7, 8);
        AddSession(beta, "beta early", 7, 8);
        AddSession(beta, "beta late", 11, 12);
    });
    // With the all-projects scope, sessions on both sides of the cut-off are tested in Beta, while
    // Alpha's only one is removed.
    desktop.dialogScripts.push_back(PurgeBefore("12/1/2026", "10:00 AM", kIdPurgeAll));
    Choose(kCmdPurge);
    EXPECT_TRUE(Project("Alpha").m_sessions.empty());
    EXPECT_EQ(Descriptions(Project("Beta")), Texts{"beta late"});
}

TEST_F(EditCommandsTest, PurgeRefusesAFutureCutOffAndCancelChangesNothing)
{
    StartOnThree();
    desktop.dialogScripts.push_back([](Dialog& dialog) {
        // This is one minute past the clock reading that the reporting-period tests show, so the
        // cut-off lies in the future.
        dialog.TypeText(kIdPurgeDate, "12/12/2026");
        dialog.TypeText(kIdPurgeTime, "3:38 PM");
        dialog.Press(kIdOk);
        // After the refusal the dialog is still open, and Cancel closes it with nothing purged.
        dialog.Press(kIdCancel);
    });
    Choose(kCmdPurge);
    EXPECT_EQ(MessagesWithCaptions(), Texts{"FYI: The date/time you entered is in the future.This program has no "
                                            "physical mechanism to affect future events."});
    EXPECT_EQ(Descriptions(Project("Alpha")), (Texts{"A", "B", "C"}));
}

class PurgeWhilePunchedIn : public EditCommandsTest {
protected:
    void SetUp() override
    {
        StartOn(
            [](CProject& alpha, CProject&) {
                // working is open and at the front. old (7 to 8) sits behind it, before any
                // cut-off used below.
                AddSession(alpha, "working", 9, 9);
                alpha.m_pOpenSession = alpha.m_sessions.front().get();
                AddSession(alpha, "old", 7, 8);
            },
            true);
        // Taken after setup, so the checks compare against the file as started.
        before = FileBytes(path);
    }

    std::string before;
    const std::string question = "FYI: You are punched in. Do you want to be punched out to prevent corrupting the "
                                 "database during the purge. If you do not chose \"Yes\" the purge will not be done.";
};

TEST_F(PurgeWhilePunchedIn, NoLeavesEverything)
{
    desktop.answers.push_back(MessageAnswer::No);
    Choose(kCmdPurge);
    EXPECT_EQ(MessagesWithCaptions(), Texts{question});
    // No stops the command before the purge dialog is shown.
    EXPECT_TRUE(desktop.dialogs.empty());
    EXPECT_TRUE(Project("Alpha").IsPunchedIn());
    EXPECT_EQ(FileBytes(path), before);
}

TEST_F(PurgeWhilePunchedIn, YesThenCancelledDescriptionOpensNoPurgeDialog)
{
    desktop.answers.push_back(MessageAnswer::Yes);
    // Cancelling the punch-out comment dialog abandons the punch out, and with it the purge.
    desktop.dialogScripts.push_back(PressButton(kIdCancel));
    Choose(kCmdPurge);
    EXPECT_EQ(MessagesWithCaptions(), Texts{question});
    // Only the comment dialog ran, which proves that no purge dialog followed.
    EXPECT_EQ(DialogsRun(), Texts{"SESSIONCOMMENT"});
    EXPECT_TRUE(Project("Alpha").IsPunchedIn());
    EXPECT_EQ(Descriptions(Project("Alpha")), (Texts{"working", "old"}));
    EXPECT_EQ(FileBytes(path), before);
}

TEST_F(PurgeWhilePunchedIn, YesPunchesOutAndSavesBeforeThePurge)
{
    desktop.answers.push_back(MessageAnswer::Yes);
    desktop.dialogScripts.push_back(test::TypeThenPress(kIdSessionComment, "done working", kIdOk));
    // With an 8:30 AM cut-off, old (ended at 8) is purged and the freshly closed session stays.
    desktop.dialogScripts.push_back(PurgeBefore("12/1/2026", "8:30 AM"));
    Choose(kCmdPurge);
    EXPECT_EQ(DialogsRun(), (Texts{"SESSIONCOMMENT", "PURGEPROJECT"}));
    EXPECT_FALSE(Project("Alpha").IsPunchedIn());
    // Memory shows the purge, but the file still holds old, because the only save came from the
    // punch out.
    EXPECT_EQ(Descriptions(Project("Alpha")), Texts{"done working"});
    EXPECT_EQ(SavedDescriptions("Alpha"), (Texts{"done working", "old"})) << "saved by the punch out, before the purge";
}

} // namespace
} // namespace hb
