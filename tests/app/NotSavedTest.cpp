// What the window says is saved is on disk: a change whose save fails stays
// in the window, marked "not saved", and is saved again at the next command
// or minute; nothing is lost at Quit without asking; a command from the bus
// answers before any box is shown; the database is refused changes its file
// cannot hold.

#include "FileCommandsFixture.h"

#include "app/NotSavedMessages.h"
#include "core/DatabaseCapacity.h"
#include "core/PunchCommands.h"
#include "core/TrackerCommands.h"
#include "tests/support/SmallDisk.h"

namespace hb {
namespace {

// Each test runs on a database whose file sits on a small file system of its own, which the test
// fills and frees so that a save fails or succeeds when the test wants it to.
class NotSavedTest : public test::FileCommandsFixture {
protected:
    // Null until StartOnAFullDisk runs. It is released only after the fixture's own teardown, so
    // the file system is still there while that teardown runs.
    std::unique_ptr<test::SmallDisk> disk;
    // The file on the small disk; it is read back to see what actually reached the disk.
    std::string path;

    // Starts on disk/work.tim, a database of Alpha (selected) and Beta on a
    // small file system of its own, which is then filled.
    void StartOnAFullDisk()
    {
        // If the small file system cannot be mounted, the test is marked skipped with the reason
        // the disk gives.
        disk = std::make_unique<test::SmallDisk>(settings.Root() / "disk");
        if (!disk->Mounted())
            GTEST_SKIP() << disk->WhyNot();
        // The third argument false writes the file with no punch; the file is written and opened
        // while there is still room.
        path = WriteDatabase({"Alpha", "Beta"}, "Alpha", false, "disk/work.tim");
        WriteCommentBoxSetting(false);
        StartWith(path);
        // The disk is filled only after the start, so the first save to fail is the one made by
        // the test's own command.
        disk->Fill();
    }

    // Also called by hand at the end of each round of the read-again test, so the next round's
    // StartOnAFullDisk begins on a fresh disk and window.
    void TearDown() override
    {
        FileCommandsFixture::TearDown();
        disk.reset();
    }

    bool PunchedInOnDisk(const char* project)
    {
        // A file that cannot be read back counts as not punched in. FindProject is dereferenced as
        // is, so the project must exist in the file.
        const auto saved = ReadBack(path);
        return saved && saved->FindProject(project)->IsPunchedIn();
    }
    bool PunchedInWindow(const char* project) { return Window().OpenDatabase()->FindProject(project)->IsPunchedIn(); }
    // The exact text of the box a failed save shows, built around the full path, e.g. "File <path>
    // was not saved: the disk is full."
    std::string FailedSaveText() const
    {
        return "File " + path + " was not saved: the disk is full.";
    }
};

TEST_F(NotSavedTest, APunchThatCannotBeSavedIsKeptMarkedAndSavedOnceThereIsRoom)
{
    StartOnAFullDisk();
    // The punch's save fails on the full disk: one box, the mark in the title and notice, and the
    // minute's retry started.
    Window().RunCommand(kIdPunchIn);
    EXPECT_TRUE(PunchedInWindow("Alpha")) << "the window keeps the punch as the user sees it";
    EXPECT_FALSE(PunchedInOnDisk("Alpha"));
    EXPECT_EQ(MessageTexts(), (Texts{FailedSaveText()}));
    EXPECT_TRUE(Window().IsNotSaved());
    EXPECT_EQ(Title(), path + " (not saved)");
    EXPECT_EQ(Window().Notice(), kNotSavedNotice);
    EXPECT_TRUE(Window().IsSaveRetryRunning());

    // Every later command tries again, without another box while it fails.
    desktop.messages.clear();
    Window().RunCommand(kIdComments);
    EXPECT_TRUE(Window().IsNotSaved());
    EXPECT_TRUE(desktop.messages.empty());
    EXPECT_EQ(Window().Notice(), kNotSavedNotice) << "a command's notice does not hide the mark";

    disk->Free();
    // With room again, this command's retry writes the punch and clears the mark, the title suffix
    // and the retry timer, with no box.
    Window().RunCommand(kIdComments);
    EXPECT_TRUE(PunchedInOnDisk("Alpha"));
    EXPECT_FALSE(Window().IsNotSaved());
    EXPECT_EQ(Title(), path);
    EXPECT_NE(Window().Notice(), kNotSavedNotice);
    EXPECT_FALSE(Window().IsSaveRetryRunning());
    EXPECT_TRUE(desktop.messages.empty());
}

TEST_F(NotSavedTest, TheMinutesRetrySavesWithoutACommand)
{
    StartOnAFullDisk();
    Window().RunCommand(kIdPunchIn);
    ASSERT_TRUE(Window().IsNotSaved());
    // RetrySave reports whether the save went through: false while the disk is still full.
    EXPECT_FALSE(Window().RetrySave());
    disk->Free();
    EXPECT_TRUE(Window().RetrySave()) << "what the minute's timer runs";
    EXPECT_TRUE(PunchedInOnDisk("Alpha"));
    EXPECT_EQ(Title(), path);
}

TEST_F(NotSavedTest, QuitAsksBeforeChangesThatAreNotSavedAreLost)
{
    StartOnAFullDisk();
    Window().RunCommand(kIdPunchIn);
    desktop.messages.clear();

    // Cancel: the window stays with its punch.
    desktop.answers = {MessageAnswer::Cancel};
    // Cancel at the not-saved question keeps the program running; the question is built from the
    // path and the failed save's text.
    Choose(kCmdExit);
    ASSERT_NE(app->MainWindow(), nullptr);
    ASSERT_EQ(desktop.messages.size(), 1u);
    EXPECT_EQ(desktop.messages[0].text, NotSavedQuestion(path, FailedSaveText()).text);
    EXPECT_EQ(desktop.messages[0].caption, "Warning");
    EXPECT_EQ(desktop.messages[0].buttons, MessageButtons::YesNoCancel);
    EXPECT_TRUE(PunchedInWindow("Alpha"));

    // Yes: saved in another file, where the punch is, then the program ends.
    const std::string elsewhere = DatabasePath("rescued.tim");
    desktop.messages.clear();
    desktop.answers = {MessageAnswer::Yes};
    desktop.saveAnswers = {elsewhere};
    Choose(kCmdExit);
    EXPECT_EQ(app->MainWindow(), nullptr);
    // The rescued file is read with a desktop of its own, so nothing from the read lands in the
    // test's desktop.
    test::ScriptedDesktop quiet;
    const auto rescued = OpenDatabaseFile(elsewhere, quiet).database;
    ASSERT_TRUE(rescued);
    EXPECT_TRUE(rescued->FindProject("Alpha")->IsPunchedIn());
}

TEST_F(NotSavedTest, QuitAnywayAndARescueThatFailsToo)
{
    StartOnAFullDisk();
    Window().RunCommand(kIdPunchIn);

    // Yes, but the other file is on the full disk as well: the program stays.
    desktop.answers = {MessageAnswer::Yes};
    desktop.saveAnswers = {(disk->Folder() / "other.tim").string()};
    Choose(kCmdExit);
    ASSERT_NE(app->MainWindow(), nullptr);
    EXPECT_TRUE(Window().IsNotSaved());

    // No: the program ends without the punch.
    desktop.answers = {MessageAnswer::No};
    // No ends the program, and the punch that never reached the file is gone.
    Choose(kCmdExit);
    EXPECT_EQ(app->MainWindow(), nullptr);
    EXPECT_FALSE(PunchedInOnDisk("Alpha"));
}

TEST_F(NotSavedTest, TheEndOfTheDesktopSessionAsksToo)
{
    StartOnAFullDisk();
    Window().RunCommand(kIdPunchIn);
    desktop.messages.clear();
    // Punch out first (Yes): that save fails as well; then keep the session.
    desktop.answers = {MessageAnswer::Yes, MessageAnswer::Cancel};
    // False means the end of the desktop session is refused; the punch-out still took effect in
    // the window.
    EXPECT_FALSE(app->QueryEndSession());
    EXPECT_FALSE(PunchedInWindow("Alpha"));
    EXPECT_EQ(desktop.messages.back().text, NotSavedQuestion(path, FailedSaveText()).text);

    disk->Free();
    desktop.messages.clear();
    EXPECT_TRUE(app->QueryEndSession()) << "saved now: nothing to ask";
    EXPECT_TRUE(desktop.messages.empty());
    // The file was written with no session, so the punch in and out made exactly one.
    EXPECT_TRUE(ReadBack(path)->FindProject("Alpha")->m_sessions.size() == 1);
}

TEST_F(NotSavedTest, OpeningAnotherDatabaseAsksFirst)
{
    StartOnAFullDisk();
    Window().RunCommand(kIdPunchIn);
    const std::string other = WriteDatabase({"Garden"}, "Garden", false, "home.tim");
    desktop.messages.clear();

    desktop.answers = {MessageAnswer::Cancel};
    Choose(kCmdOpen);
    EXPECT_EQ(desktop.messages.back().text, NotSavedQuestion(path, FailedSaveText()).text);
    // After Cancel the open-file dialog is never shown, so no open options were recorded.
    EXPECT_TRUE(desktop.openOptions.empty()) << "no file is chosen";
    EXPECT_TRUE(PunchedInWindow("Alpha"));

    // No drops the unsaved punch and opens the other file, whose title carries no mark.
    desktop.answers = {MessageAnswer::No};
    desktop.openAnswers = {other};
    Choose(kCmdOpen);
    EXPECT_EQ(ListEntries(), (Texts{"Garden"}));
    EXPECT_FALSE(Window().IsNotSaved());
    EXPECT_EQ(Title(), other);
}

TEST_F(NotSavedTest, AFileChangedWhileChangesAreNotSavedIsReadAgainOnlyWhenTheUserSaysSo)
{
    for (const MessageAnswer answer : {MessageAnswer::No, MessageAnswer::Yes}) {
        StartOnAFullDisk();
        Window().RunCommand(kIdPunchIn);
        disk->Free();
        // The third argument true writes the Gamma database with Beta punched in, standing for
        // another program's save.
        WriteDatabase({"Alpha", "Beta", "Gamma"}, "Beta", true, "disk/work.tim"); // another program's save
        const std::string others = FileBytes(path);
        desktop.messages.clear();

        desktop.answers = {answer};
        Window().RunCommand(kIdComments);
        // The question about the changed file is shown only once queued events run.
        QCoreApplication::processEvents();
        EXPECT_EQ(MessageTexts(), (Texts{ChangedWhileNotSavedQuestion(path).text})) << "asked once";
        EXPECT_FALSE(Window().IsNotSaved());
        // No writes the window's database over the file and keeps the other program's version as
        // the backup; Yes reads the other version into the window instead.
        if (answer == MessageAnswer::No) {
            EXPECT_TRUE(PunchedInOnDisk("Alpha")) << "the window's database went over the file";
            EXPECT_EQ(FileBytes(BackupNameFor(path)), others);
        } else {
            EXPECT_EQ(FileBytes(path), others);
            EXPECT_EQ(ListEntries(), (Texts{"Alpha", "Beta", "Gamma"}));
            EXPECT_TRUE(PunchedInWindow("Beta"));
        }
        TearDown();
    }
}

TEST_F(NotSavedTest, ABusCommandAnswersBeforeAnyBoxAndSaysItIsNotSaved)
{
    StartOnAFullDisk();
    const TrackerOutcome outcome =
        Window().RunOutsideCommand([](PunchTarget& target) { return TrackerPunchIn(target, "Beta", "remote"); }, true);
    EXPECT_TRUE(outcome.Done());
    EXPECT_TRUE(outcome.notSaved);
    EXPECT_TRUE(PunchedInWindow("Beta"));
    EXPECT_EQ(Title(), path + " (not saved)");
    EXPECT_TRUE(desktop.messages.empty()) << "no box before the caller has its answer";
    QCoreApplication::processEvents();
    EXPECT_EQ(MessageTexts(), (Texts{FailedSaveText()})) << "the box comes once the answer has gone";
}

TEST_F(NotSavedTest, ADatabaseNearlyFullIsPointedOutOncePerRun)
{
    CDatabase database("Work");
    database.m_projects.push_back(std::make_unique<CProject>("Alpha"));
    database.SelectProject("Alpha");
    // The file holds 31127 - 5 = 31122 sessions, and the message at the start is built with 31127.
    for (int i = 0; i < 31127 - 5; ++i)
        database.m_projects.front()->AddSessionAtFront(std::make_unique<CSession>());
    test::ScriptedDesktop quiet;
    path = DatabasePath();
    ASSERT_TRUE(SaveDatabaseFile(path, database, quiet, SaveOptions{false}));
    WriteDatabaseFileSetting(path);
    WriteCommentBoxSetting(false);
    Start();
    EXPECT_EQ(MessageTexts(), (Texts{NearlyFullMessage(31127).text}));

    desktop.messages.clear();
    // A punch in and out adds session 31123, and no second message comes in this run.
    Window().RunCommand(kIdPunchIn);
    Window().RunCommand(kIdPunchOut);
    QCoreApplication::processEvents();
    EXPECT_EQ(MessageTexts(), Texts{});
    EXPECT_EQ(ReadBack(path)->FindProject("Alpha")->m_sessions.size(), 31127u - 5 + 1);
}

} // namespace
} // namespace hb
