/*
 * These tests drive the main window's punch-in and punch-out buttons, its project list and its
 * comments box against a database file written into the test's temporary folder. They then check
 * the projects in memory, the file read back from disk, its backup, the punch icon and button
 * look, and the dialogs and messages the scripted desktop recorded. Each test writes the database
 * and settings before Start, because the program reads them when it starts. Dialogs take their
 * answers from desktop.dialogScripts in queue order. The test clock only moves when a test
 * advances it, so saved times can be compared exactly.
 */
#include "ShellFixture.h"

#include "app/CommentsBox.h"
#include "core/DatabaseFile.h"
#include "resources/ResourceIds.h"

#include <QListWidget>
#include <QPushButton>

namespace hb {
namespace {

using test::TypeThenPress;

class PunchWindowTest : public test::ShellFixture {
protected:
    // Path of the database file under test: StartWithProjects sets it, or a test sets it directly,
    // and BackupPath is derived from it.
    std::string path;

    // Starts on a database of Alpha, Beta and Gamma with Alpha selected.
    void StartWithProjects(bool comments)
    {
        path = WriteDatabase({"Alpha", "Beta", "Gamma"}, "Alpha");
        WriteDatabaseFileSetting(path);
        WriteCommentBoxSetting(comments);
        // Start comes last so that the program's start-up reads the database and the comment-box
        // setting written just above.
        Start();
    }

    QPushButton& PunchIn() { return *Window().Button(kIdPunchIn); }
    QPushButton& PunchOut() { return *Window().Button(kIdPunchOut); }
    // The name must belong to a project of the open database, because the found project is
    // dereferenced without a check.
    CProject& Project(const char* name) { return *Window().OpenDatabase()->FindProject(name); }
    std::string BackupPath() const { return BackupNameFor(path); }
    // Takes the first list item whose text matches the name, so the name must be listed.
    int RowOf(const char* name) { return Window().ProjectList()->row(Window().ProjectList()->findItems(name, Qt::MatchExactly)[0]); }
};

TEST_F(PunchWindowTest, PunchInAndOutWithoutCommentsSaveEachTime)
{
    StartWithProjects(false);
    // The bytes are taken before any punch so they can be compared with the backup that the first
    // save writes.
    const std::string original = FileBytes(path);

    PunchIn().click();
    EXPECT_TRUE(desktop.dialogs.empty());
    EXPECT_TRUE(Project("Alpha").IsPunchedIn());
    // Each save first copies the file as it was to the backup, so after punching in the backup
    // equals the untouched file.
    EXPECT_EQ(FileBytes(BackupPath()), original) << "the backup holds the version before the punch";
    auto saved = ReadBack(path);
    ASSERT_TRUE(saved);
    ASSERT_TRUE(saved->FindProject("Alpha")->IsPunchedIn());
    // The clock has not moved since start, so the punch-in time equals Now() exactly.
    EXPECT_EQ(saved->FindProject("Alpha")->m_pOpenSession->m_timeIn, Now());
    EXPECT_EQ(Window().PunchIcon(), kIconPunchedIn);
    EXPECT_FALSE(Window().HasPushedLook(kIdPunchIn));
    EXPECT_TRUE(Window().HasPushedLook(kIdPunchOut));

    const std::string punchedIn = FileBytes(path);
    // 90 minutes is 5400 seconds, which is the session length checked below as time out minus time
    // in.
    clock.Advance(90 * 60);
    PunchOut().click();
    EXPECT_FALSE(Project("Alpha").IsPunchedIn());
    EXPECT_EQ(FileBytes(BackupPath()), punchedIn);
    saved = ReadBack(path);
    ASSERT_TRUE(saved);
    EXPECT_FALSE(saved->FindProject("Alpha")->IsPunchedIn());
    // Alpha had no sessions before this test, so front() is the session just closed.
    const CSession& session = *saved->FindProject("Alpha")->m_sessions.front();
    EXPECT_EQ(session.m_timeOut - session.m_timeIn, 90 * 60);
    EXPECT_EQ(Window().PunchIcon(), kIconPunchedOut);
    EXPECT_TRUE(Window().HasPushedLook(kIdPunchIn));
    EXPECT_FALSE(Window().HasPushedLook(kIdPunchOut));
    EXPECT_TRUE(desktop.messages.empty());
}

TEST_F(PunchWindowTest, PushedLookStaysWhenTheFocusMovesOrTheButtonIsPressedAgain)
{
    StartWithProjects(false);
    // Focus only moves inside the active window, so the window is made active before the focus
    // changes below.
    QApplication::setActiveWindow(&Window());
    PunchIn().click();
    PunchOut().setFocus();
    Window().ProjectList()->setFocus();
    EXPECT_TRUE(Window().HasPushedLook(kIdPunchOut));
    PunchIn().click(); // refused: already punched in
    EXPECT_FALSE(Window().HasPushedLook(kIdPunchIn));
    EXPECT_TRUE(Window().HasPushedLook(kIdPunchOut));
}

TEST_F(PunchWindowTest, CommentsAskForTheDescriptionAtBothPunches)
{
    StartWithProjects(true);
    // The script is queued before the click because the dialog takes the next script as soon as it
    // opens.
    desktop.dialogScripts.push_back(TypeThenPress(kIdSessionComment, "planting", kIdOk));
    PunchIn().click();
    ASSERT_EQ(desktop.dialogs.size(), 1u);
    EXPECT_EQ(desktop.dialogs[0].templateName, "SESSIONCOMMENT");
    // The punch-in dialog opens with an empty description, while the punch-out dialog (checked
    // below) opens with the text typed at punch-in.
    EXPECT_EQ(desktop.dialogs[0].textsAtOpen.at(kIdSessionComment), "");
    EXPECT_EQ(ReadBack(path)->FindProject("Alpha")->m_pOpenSession->m_description, "planting");

    desktop.dialogScripts.push_back(TypeThenPress(kIdSessionComment, "planting roses", kIdOk));
    PunchOut().click();
    ASSERT_EQ(desktop.dialogs.size(), 2u);
    EXPECT_EQ(desktop.dialogs[1].textsAtOpen.at(kIdSessionComment), "planting");
    EXPECT_EQ(ReadBack(path)->FindProject("Alpha")->m_sessions.front()->m_description, "planting roses");
}

TEST_F(PunchWindowTest, CancelInTheDescriptionDialogChangesAndSavesNothing)
{
    StartWithProjects(true);
    const std::string original = FileBytes(path);
    PunchIn().click(); // no script: the dialog is cancelled
    EXPECT_FALSE(Project("Alpha").IsPunchedIn());
    EXPECT_EQ(FileBytes(path), original);
    // Nothing was saved, so no backup file was made either.
    EXPECT_FALSE(std::filesystem::exists(BackupPath()));
    EXPECT_EQ(Window().PunchIcon(), kIconPunchedOut);
}

TEST_F(PunchWindowTest, DoubleClickOnAProjectPunchesItIn)
{
    StartWithProjects(false);
    QListWidget& list = *Window().ProjectList();
    list.setCurrentRow(RowOf("Gamma"));
    // Emitting the signal stands in for a real double click on the current item.
    emit list.itemDoubleClicked(list.currentItem());
    EXPECT_TRUE(Project("Gamma").IsPunchedIn());
    EXPECT_FALSE(Project("Alpha").IsPunchedIn());
    EXPECT_TRUE(ReadBack(path)->FindProject("Gamma")->IsPunchedIn());
}

TEST_F(PunchWindowTest, RefusalsFromTheWindow)
{
    // No database setting is written, so the first message is the start-up notice, and the two
    // refusals are messages 1 and 2.
    Start();
    PunchIn().click();
    PunchOut().click();
    ASSERT_EQ(desktop.messages.size(), 3u);
    EXPECT_EQ(desktop.messages[1].text, "Can't Punch in. No database has been read in or created. Use \"File\" "
                                        "menu \"Open\" or \"New\" commands");
    EXPECT_EQ(desktop.messages[2].text, "You can't punch out. No database has been read in or created. Use \"File\" "
                                        "menu \"Open\" or \"New\" commands");
    EXPECT_EQ(desktop.messages[2].caption, "FYI");
}

TEST_F(PunchWindowTest, PunchingInTwiceIsRefused)
{
    StartWithProjects(false);
    PunchIn().click();
    const std::string once = FileBytes(path);
    PunchIn().click();
    ASSERT_EQ(desktop.messages.size(), 1u);
    // The expected text must match the message exactly, including the missing space after
    // "twice.".
    EXPECT_EQ(desktop.messages[0].text, "You can't punch in twice.You are already punched on: Alpha");
    EXPECT_EQ(FileBytes(path), once);
}

TEST_F(PunchWindowTest, SelectingAnotherProjectPunchesOutFirst)
{
    StartWithProjects(false);
    PunchIn().click();
    // Only the selection changes here. With comments off, Alpha is punched out and saved without
    // any dialog.
    Window().ProjectList()->setCurrentRow(RowOf("Beta"));
    EXPECT_FALSE(Project("Alpha").IsPunchedIn());
    EXPECT_EQ(Window().OpenDatabase()->m_pSelected, &Project("Beta"));
    EXPECT_FALSE(ReadBack(path)->FindProject("Alpha")->IsPunchedIn());
    EXPECT_TRUE(Window().HasPushedLook(kIdPunchIn)) << "Beta is not punched in";
}

TEST_F(PunchWindowTest, CancelledPunchOutOnSelectionLeavesTheOldProjectPunchedIn)
{
    StartWithProjects(true);
    // OK with an empty description still punches in.
    desktop.dialogScripts.push_back(TypeThenPress(kIdSessionComment, "", kIdOk));
    PunchIn().click();
    Window().ProjectList()->setCurrentRow(RowOf("Beta")); // its dialog is cancelled
    EXPECT_TRUE(Project("Alpha").IsPunchedIn());
    // The selection moves to Beta even though Alpha stays punched in.
    EXPECT_EQ(Window().OpenDatabase()->m_pSelected, &Project("Beta"));

    desktop.dialogScripts.push_back(TypeThenPress(kIdSessionComment, "", kIdOk));
    PunchIn().click();
    EXPECT_TRUE(Project("Beta").IsPunchedIn()) << "the new project can be punched in too";
    EXPECT_TRUE(Project("Alpha").IsPunchedIn());
}

TEST_F(PunchWindowTest, NamesDifferingOnlyInCaseSelectTheirOwnProject)
{
    // No project is selected and the two names differ only in letter case.
    WriteDatabaseFileSetting(WriteDatabase({"beta", "Beta"}));
    Start();
    QListWidget& list = *Window().ProjectList();
    ASSERT_EQ(list.count(), 2);
    // For each row in turn, the selected project must be the one whose name is exactly that row's
    // text.
    for (const int row : {1, 0}) {
        list.setCurrentRow(row);
        const std::string entry = list.item(row)->text().toStdString();
        ASSERT_NE(Window().OpenDatabase()->m_pSelected, nullptr);
        EXPECT_EQ(Window().OpenDatabase()->m_pSelected->m_name, entry);
    }
    EXPECT_TRUE(desktop.messages.empty());
}

TEST_F(PunchWindowTest, FailedSaveKeepsThePunchInMemoryAndOnScreen)
{
    const std::filesystem::path folder = settings.Root() / "gone";
    std::filesystem::create_directories(folder);
    path = WriteDatabase({"Alpha"}, "Alpha", false, "gone/work.tim");
    WriteDatabaseFileSetting(path);
    WriteCommentBoxSetting(false);
    Start();
    // The folder is removed after Start, so the database has already been opened but the next save
    // has nowhere to write.
    std::filesystem::remove_all(folder);

    PunchIn().click();
    ASSERT_EQ(desktop.messages.size(), 1u) << "the save's own message";
    EXPECT_EQ(desktop.messages[0].caption, "FYI");
    // The save's message includes the database path.
    EXPECT_NE(desktop.messages[0].text.find(path), std::string::npos);
    EXPECT_TRUE(Project("Alpha").IsPunchedIn());
    EXPECT_EQ(Window().PunchIcon(), kIconPunchedIn);
    EXPECT_TRUE(Window().HasPushedLook(kIdPunchOut));
}

TEST_F(PunchWindowTest, EndOfSessionWhilePunchedIn)
{
    StartWithProjects(true);
    desktop.dialogScripts.push_back(TypeThenPress(kIdSessionComment, "x", kIdOk));
    PunchIn().click();

    // Yes starts the punch-out, but no dialog script is queued, so the description dialog is
    // cancelled and Alpha stays punched in.
    desktop.answers.push_back(MessageAnswer::Yes); // then the dialog is cancelled
    EXPECT_TRUE(app->QueryEndSession());
    ASSERT_EQ(desktop.messages.size(), 1u);
    EXPECT_EQ(desktop.messages[0].text, "You are punched on a Hourbook project named: Alpha. Do you want to punch out "
                                        "before your windows session is ended?");
    EXPECT_EQ(desktop.messages[0].buttons, MessageButtons::YesNo);
    // The two dialogs are the punch-in description and the cancelled punch-out description.
    EXPECT_EQ(desktop.dialogs.size(), 2u);
    EXPECT_TRUE(Project("Alpha").IsPunchedIn());

    desktop.answers.push_back(MessageAnswer::Yes);
    desktop.dialogScripts.push_back(TypeThenPress(kIdSessionComment, "x", kIdOk));
    EXPECT_TRUE(app->QueryEndSession());
    EXPECT_FALSE(ReadBack(path)->FindProject("Alpha")->IsPunchedIn());
}

TEST_F(PunchWindowTest, ClosingWhilePunchedInWritesAndAsksNothing)
{
    StartWithProjects(false);
    PunchIn().click();
    const std::string punchedIn = FileBytes(path);
    // Closing deletes the main window. The file was already saved as punched in, so it stays
    // byte-for-byte the same.
    Window().close();
    EXPECT_EQ(app->MainWindow(), nullptr);
    EXPECT_TRUE(desktop.messages.empty());
    EXPECT_EQ(FileBytes(path), punchedIn);
}

TEST_F(PunchWindowTest, CommentsBoxClickTogglesAndWritesTheSetting)
{
    StartWithProjects(true);
    Window().Comments()->click();
    EXPECT_FALSE(Window().IsCommentsChecked());
    EXPECT_FALSE(ReadCommentBoxSetting());
    // The setting is stored as the text CHECKED or UNCHECKED under State.
    EXPECT_NE(settings.SettingsText().find("State=UNCHECKED"), std::string::npos);
    Window().Comments()->click();
    EXPECT_TRUE(Window().IsCommentsChecked());
    EXPECT_NE(settings.SettingsText().find("State=CHECKED"), std::string::npos);
}

} // namespace
} // namespace hb
