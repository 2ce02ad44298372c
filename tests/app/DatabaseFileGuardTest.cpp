/*
 * Tests how the main window guards its database file against other copies of the program and
 * against other programs. StartWatched builds the app with a hook that swaps the guard's file
 * watcher for a fake. A test can then change the file on disk and decide, through ReportChange,
 * when the window is told. The tests check that the lock and the watch follow the open file and
 * that a reload keeps the selection. They also check that saves refuse to overwrite a file changed
 * since it was read, what happens when a reload finds the file unreadable, and the notice about
 * conflict copies left beside the file.
 */
#include "FileCommandsFixture.h"

#include "app/DatabaseFileGuard.h"
#include "core/DatabaseLock.h"
#include "core/FileIdentity.h"
#include "tests/core/OtherUserLock.h"
#include "tests/support/FakeFileWatcher.h"

#include <QCoreApplication>
#include <QPushButton>

#include <filesystem>
#include <fstream>
#include <sys/stat.h>

namespace hb {
namespace {

namespace fs = std::filesystem;
using test::FakeFileWatcher;
using test::TypeThenPress;

// Expected texts name work.tim because StartWatched writes that file.
constexpr char kReloadedNotice[] = "Another program changed the database file; it was read again.";
constexpr char kInUse[] = "work.tim is open in another copy of Hourbook. Close it there to use it here.";
constexpr char kChanged[] =
    "work.tim was changed by another program since Hourbook read it. Hourbook did not save over it and reads it "
    "again.";

// Adds a watched start-up to FileCommandsFixture, whose app, desktop and helpers the tests use.
class DatabaseFileGuardTest : public test::FileCommandsFixture {
protected:
    // Owned by the window's guard after SetWatcher; the raw pointer only triggers and inspects it
    // and is valid while app lives.
    FakeFileWatcher* watcher = nullptr;
    std::string path;

    // Starts on work.tim holding Alpha and Beta with Alpha selected, the
    // watcher replaced by one the test triggers.
    void StartWatched(bool comments = false)
    {
        path = WriteDatabase({"Alpha", "Beta"}, "Alpha");
        WriteDatabaseFileSetting(path);
        WriteCommentBoxSetting(comments);
        // The test at start-up expects the fake to watch work.tim already, so the hook must
        // install it before the file is opened.
        app = std::make_unique<CMainApp>(desktop, [this](CMainWindow& window) {
            auto fake = std::make_unique<FakeFileWatcher>();
            watcher = fake.get();
            window.FileGuard().SetWatcher(std::move(fake));
        });
        app->InitInstance();
    }

    // Another computer's copy of the program saved work.tim (moved in by a
    // file-sync tool): it added Gamma and punched in on Beta.
    void OtherProgramSaves() { WriteDatabase({"Alpha", "Beta", "Gamma"}, "Beta", true); }

    // What the window does at the next turn of its event loop.
    static void LetEventsRun() { QCoreApplication::processEvents(); }

    std::vector<std::string> ProjectNamesOnDisk()
    {
        std::vector<std::string> names;
        // A file that cannot be read back gives an empty list, not a failure.
        if (const auto saved = ReadBack(path))
            for (const auto& project : saved->m_projects)
                names.push_back(project->m_name);
        return names;
    }
};

TEST_F(DatabaseFileGuardTest, ASecondWindowOnTheSameDatabaseIsRefusedAndOpensNothing)
{
    StartWatched();
    test::ScriptedDesktop otherDesktop;
    // A second app on its own desktop, so its messages stay apart from the first window's.
    CMainApp other(otherDesktop);
    other.InitInstance();

    ASSERT_EQ(otherDesktop.messages.size(), 1u);
    EXPECT_EQ(otherDesktop.messages[0].text, kInUse);
    EXPECT_EQ(otherDesktop.messages[0].caption, "File Open Error");
    EXPECT_EQ(otherDesktop.messages[0].icon, MessageIcon::Exclamation);
    // The refused open leaves no database and a title that asks for a file.
    EXPECT_EQ(other.MainWindow()->OpenDatabase(), nullptr);
    EXPECT_EQ(other.MainWindow()->windowTitle().toStdString(), "Specify a database file.");

    // File > Open of the same file, by another name, is refused the same way
    // and with that one message.
    fs::create_symlink(path, DatabasePath("link.tim"));
    // The symlink is another name for the same file; the refusal names link.tim, the name that was
    // asked for.
    otherDesktop.messages.clear();
    otherDesktop.openAnswers.push_back(DatabasePath("link.tim"));
    other.MainWindow()->RunCommand(kCmdOpen);
    ASSERT_EQ(otherDesktop.messages.size(), 1u);
    EXPECT_EQ(otherDesktop.messages[0].text,
              "link.tim is open in another copy of Hourbook. Close it there to use it here.");
    EXPECT_EQ(other.MainWindow()->OpenDatabase(), nullptr);

    // The first window goes on punching; once it is closed the file is free.
    Window().Button(kIdPunchIn)->click();
    ASSERT_TRUE(ReadBack(path)->FindProject("Alpha")->IsPunchedIn());
    app.reset();
    // Deferred deletes run so the first window is really gone and lets go of the file before the
    // second opens it.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    otherDesktop.messages.clear();
    otherDesktop.openAnswers.push_back(path);
    other.MainWindow()->RunCommand(kCmdOpen);
    EXPECT_TRUE(otherDesktop.messages.empty());
    ASSERT_NE(other.MainWindow()->OpenDatabase(), nullptr);
    // The second window reads the punch that the first one saved.
    EXPECT_TRUE(other.MainWindow()->OpenDatabase()->FindProject("Alpha")->IsPunchedIn());
}

TEST_F(DatabaseFileGuardTest, TheLockFollowsTheDatabaseTheWindowHolds)
{
    StartWatched();
    // Tries the lock from the test: HeldByAnother means the window holds it.
    const auto heldByWindow = [](const std::string& file) {
        return DatabaseLock::Acquire(file).Outcome() == LockOutcome::HeldByAnother;
    };
    EXPECT_TRUE(heldByWindow(path));
    EXPECT_EQ(watcher->watched, path);

    // Each of Open, Save As and New moves the lock and the watch to the new file and lets the old
    // one go.
    const std::string opened = WriteDatabase({"Home"}, {}, false, "home.tim");
    desktop.openAnswers.push_back(opened);
    Choose(kCmdOpen);
    EXPECT_FALSE(heldByWindow(path));
    EXPECT_TRUE(heldByWindow(opened));
    EXPECT_EQ(watcher->watched, opened);

    const std::string savedAs = DatabasePath("copy.tim");
    desktop.saveAnswers.push_back(savedAs);
    Choose(kCmdSaveAs);
    EXPECT_FALSE(heldByWindow(opened));
    EXPECT_TRUE(heldByWindow(savedAs));
    EXPECT_EQ(watcher->watched, savedAs);

    const std::string created = DatabasePath("new.tim");
    desktop.dialogScripts.push_back(TypeThenPress(kIdNewDatabaseName, "New", kIdOk));
    desktop.saveAnswers.push_back(created);
    Choose(kCmdNew);
    EXPECT_FALSE(heldByWindow(savedAs));
    EXPECT_TRUE(heldByWindow(created));

    const std::string broken = DatabasePath("broken.tim");
    // A file that cannot be read: the open fails, neither file stays locked and nothing is
    // watched.
    std::ofstream(broken, std::ios::binary) << "not a database";
    desktop.openAnswers.push_back(broken);
    Choose(kCmdOpen);
    EXPECT_EQ(Window().OpenDatabase(), nullptr);
    EXPECT_FALSE(heldByWindow(created));
    EXPECT_FALSE(heldByWindow(broken));
    EXPECT_EQ(watcher->watched, "");
}

// How another program may change the file: by a new file renamed onto it (a
// save, a file-sync tool) or by writing into it.
enum class Change { RenamedOver, WrittenInPlace };

// The same fixture, run once for each way of changing the file.
class DatabaseFileGuardChangeTest : public DatabaseFileGuardTest, public testing::WithParamInterface<Change> {};

TEST_P(DatabaseFileGuardChangeTest, AChangeOnDiskIsReadAgainKeepingTheSelection)
{
    StartWatched();
    if (GetParam() == Change::RenamedOver) {
        OtherProgramSaves();
    } else {
        // Written as a separate file and then copied into work.tim, so the inode stays the same,
        // as asserted; the watcher must notice a change to the same file.
        const std::string bytes = FileBytes(WriteDatabase({"Alpha", "Beta", "Gamma"}, "Beta", true, "new.tim"));
        const std::uint64_t inode = IdentityOf(path)->inode;
        std::ofstream(path, std::ios::binary | std::ios::trunc) << bytes;
        ASSERT_EQ(IdentityOf(path)->inode, inode);
    }
    // There is no polling: the window reads nothing until the watcher reports.
    EXPECT_EQ(ListEntries(), (Texts{"Alpha", "Beta"})) << "nothing is read before the change is seen";

    watcher->ReportChange();

    EXPECT_EQ(ListEntries(), (Texts{"Alpha", "Beta", "Gamma"}));
    // The selection is kept by name across the reload, although the file on disk has Beta
    // selected.
    EXPECT_EQ(SelectedEntry(), "Alpha");
    ASSERT_NE(Window().OpenDatabase(), nullptr);
    EXPECT_EQ(Window().OpenDatabase()->m_pSelected->m_name, "Alpha");
    EXPECT_TRUE(Window().OpenDatabase()->FindProject("Beta")->IsPunchedIn());
    // Beta is punched in, but the icon follows the selected Alpha, which is not.
    EXPECT_EQ(Window().PunchIcon(), kIconPunchedOut);
    EXPECT_EQ(Window().Notice(), kReloadedNotice);
    EXPECT_TRUE(desktop.messages.empty());

    // The next command puts the usual notice back; a report of a change that
    // is the window's own save reads nothing.
    Window().Button(kIdPunchIn)->click();
    EXPECT_NE(Window().Notice(), kReloadedNotice);
    // This report follows the window's own save for the punch, so nothing is read and the notice
    // stays away.
    watcher->ReportChange();
    EXPECT_NE(Window().Notice(), kReloadedNotice);
    EXPECT_TRUE(Window().OpenDatabase()->FindProject("Alpha")->IsPunchedIn());
    EXPECT_TRUE(desktop.messages.empty());
}

// Names each instance after the way the file was changed.
INSTANTIATE_TEST_SUITE_P(Ways, DatabaseFileGuardChangeTest, testing::Values(Change::RenamedOver, Change::WrittenInPlace),
                         [](const testing::TestParamInfo<Change>& param) {
                             return param.param == Change::RenamedOver ? "RenamedOver" : "WrittenInPlace";
                         });

TEST_F(DatabaseFileGuardTest, AReplacedFileIsReadBeforeThePunchAndThePunchLandsInIt)
{
    StartWatched();
    // The punch checks the file before acting, so it first reads Gamma and Beta's punch and then
    // saves its own punch into that content.
    OtherProgramSaves(); // the watcher has not told yet

    Window().Button(kIdPunchIn)->click();

    EXPECT_TRUE(desktop.messages.empty());
    EXPECT_EQ(ListEntries(), (Texts{"Alpha", "Beta", "Gamma"}));
    const auto saved = ReadBack(path);
    ASSERT_TRUE(saved);
    EXPECT_EQ(ProjectNamesOnDisk(), (Texts{"Alpha", "Beta", "Gamma"}));
    EXPECT_TRUE(saved->FindProject("Beta")->IsPunchedIn()) << "the other computer's punch is kept";
    ASSERT_TRUE(saved->FindProject("Alpha")->IsPunchedIn());
    // The punch time is the fixture clock's now.
    EXPECT_EQ(saved->FindProject("Alpha")->m_pOpenSession->m_timeIn, Now());
    EXPECT_EQ(saved->m_pSelected->m_name, "Alpha");
}

TEST_F(DatabaseFileGuardTest, APunchUnderWayWhenTheFileChangesIsMadeAgainOnTheFileRead)
{
    StartWatched(true);
    // The first comment dialog changes the file and reports it while open. The punch is then
    // refused with kChanged, the file is read, and the punch is made again through the second
    // dialog.
    desktop.dialogScripts.push_back([this](Dialog& dialog) {
        OtherProgramSaves();
        watcher->ReportChange(); // seen while the dialog is up: read once the punch has ended
        TypeThenPress(kIdSessionComment, "first try", kIdOk)(dialog);
    });
    desktop.dialogScripts.push_back(TypeThenPress(kIdSessionComment, "design review", kIdOk));

    Window().Button(kIdPunchIn)->click();

    EXPECT_EQ(MessageTexts(), (Texts{kChanged}));
    EXPECT_EQ(desktop.dialogs.size(), 2u);
    const auto saved = ReadBack(path);
    ASSERT_TRUE(saved);
    EXPECT_EQ(ProjectNamesOnDisk(), (Texts{"Alpha", "Beta", "Gamma"}));
    EXPECT_TRUE(saved->FindProject("Beta")->IsPunchedIn());
    ASSERT_TRUE(saved->FindProject("Alpha")->IsPunchedIn());
    // There is only one session: the first try was never saved.
    EXPECT_EQ(saved->FindProject("Alpha")->m_sessions.size(), 1u);
    EXPECT_EQ(saved->FindProject("Alpha")->m_pOpenSession->m_description, "design review");
    EXPECT_TRUE(Window().OpenDatabase()->FindProject("Alpha")->IsPunchedIn());
    EXPECT_EQ(ListEntries(), (Texts{"Alpha", "Beta", "Gamma"}));
}

TEST_F(DatabaseFileGuardTest, ASaveNeverOverwritesAFileChangedBehindTheWindowsBack)
{
    StartWatched();
    // A change that comes while another command's dialog is up: the command's
    // save finds the file changed and leaves it.
    desktop.dialogScripts.push_back([this](Dialog& dialog) {
        OtherProgramSaves();
        TypeThenPress(kIdNewProjectName, "Delta", kIdOk)(dialog);
    });
    // Delta, added in the dialog, never reaches the file.
    Choose(kCmdAddProject);
    const std::string otherVersion = FileBytes(path);
    EXPECT_EQ(ProjectNamesOnDisk(), (Texts{"Alpha", "Beta", "Gamma"}));
    EXPECT_EQ(MessageTexts(), (Texts{kChanged}));
    // The reload waits for the event loop, after the command has ended.
    LetEventsRun();
    EXPECT_EQ(ListEntries(), (Texts{"Alpha", "Beta", "Gamma"})) << "the file is read once the command has ended";

    // A save outside any command, before anything was told about the change.
    desktop.messages.clear();
    // Changes the file with no report from the watcher, so the save must find the change by
    // itself.
    WriteDatabase({"Omega"});
    const std::string newest = FileBytes(path);
    EXPECT_FALSE(Window().SaveDatabase());
    EXPECT_EQ(FileBytes(path), newest);
    EXPECT_EQ(MessageTexts(), (Texts{kChanged}));
    LetEventsRun();
    EXPECT_EQ(ListEntries(), (Texts{"Omega"}));
    // The two versions differ, so the byte check above is not met by chance.
    EXPECT_NE(otherVersion, newest);

    // Once read, the window's saves go ahead again.
    desktop.messages.clear();
    // After the reload the guard knows the file again, and saving succeeds without a message.
    EXPECT_TRUE(Window().SaveDatabase());
    EXPECT_TRUE(desktop.messages.empty());
}

TEST_F(DatabaseFileGuardTest, AnEditInPlaceThatPutsTheTimeBackIsNotSavedOver)
{
    StartWatched();
    // Another program writes a database of the same size into the file and
    // puts its modification time back.
    const std::string edited = FileBytes(WriteDatabase({"Alpha", "Gama"}, "Alpha", false, "edited.tim"));
    // Gama has four letters like Beta, so the edited file has the same size, as asserted here.
    ASSERT_EQ(edited.size(), FileBytes(path).size());
    struct stat before {};
    ASSERT_EQ(::stat(path.c_str(), &before), 0);
    std::ofstream(path, std::ios::binary | std::ios::trunc) << edited;
    // The old access and modification times are put back, so size and modification time both match
    // what the window read, yet the save is expected to be refused.
    const struct timespec times[2] = {before.st_atim, before.st_mtim};
    ASSERT_EQ(::utimensat(AT_FDCWD, path.c_str(), times, 0), 0);

    EXPECT_FALSE(Window().SaveDatabase());
    EXPECT_EQ(FileBytes(path), edited);
    EXPECT_EQ(MessageTexts(), (Texts{kChanged}));
    LetEventsRun();
    EXPECT_EQ(ListEntries(), (Texts{"Alpha", "Gama"}));
}

TEST_F(DatabaseFileGuardTest, ASaveThatFindsTheFileReplacedAtTheLastMomentIsTreatedAsARefusal)
{
    StartWatched();
    // The window's check before the save passed; then another program saved,
    // and the save's last look before replacing the file found it.
    OtherProgramSaves();
    const std::string otherVersion = FileBytes(path);
    // Calls the guard as a save would after its last look found the file replaced.
    Window().FileGuard().AfterSave(path, SaveOutcome::FileChanged);

    EXPECT_EQ(MessageTexts(), (Texts{kChanged}));
    LetEventsRun();
    EXPECT_EQ(ListEntries(), (Texts{"Alpha", "Beta", "Gamma"}));
    EXPECT_EQ(Window().Notice(), kReloadedNotice);
    EXPECT_EQ(FileBytes(path), otherVersion);
    desktop.messages.clear();
    // What was read is now the known version, so the next save goes ahead.
    EXPECT_TRUE(Window().SaveDatabase()) << "what was read is the file the window knows";
    EXPECT_TRUE(desktop.messages.empty());
}

TEST_F(DatabaseFileGuardTest, ADatabaseThatAnotherUserHoldsIsRefusedSayingSo)
{
    // Skipped unless the helper can run a process as another user.
    if (!test::OtherUserLock::CanRun())
        GTEST_SKIP() << "needs root for setpriv";
    path = WriteDatabase({"Alpha"}, "Alpha");
    // The folder is opened to other users so the other user can reach the lock file.
    fs::permissions(fs::path(path).parent_path(), fs::perms(0755));
    // A lock file left by a copy of the program that was killed, which
    // another user who may read the database holds.
    const std::string lockFile = DatabaseLock::LockFileFor(path);
    // An empty lock file, readable by others at 0644, which the other user's process then holds.
    std::ofstream(lockFile) << "";
    ASSERT_EQ(::chmod(lockFile.c_str(), 0644), 0);
    const test::OtherUserLock other("read-lock", lockFile);
    ASSERT_EQ(other.Report(), "held");

    WriteDatabaseFileSetting(path);
    Start();
    ASSERT_EQ(desktop.messages.size(), 1u);
    // A lock held by another user gets its own text, distinct from the other-copy text.
    EXPECT_EQ(desktop.messages[0].text,
              "work.tim is locked by another user of this computer. Hourbook can use it once that user lets it go.");
    EXPECT_EQ(desktop.messages[0].caption, "File Open Error");
    EXPECT_EQ(desktop.messages[0].icon, MessageIcon::Exclamation);
    EXPECT_EQ(Window().OpenDatabase(), nullptr);
}

TEST_F(DatabaseFileGuardTest, AFileGoneForAMomentIsReadWhenItIsBack)
{
    StartWatched();
    const std::string aside = DatabasePath("aside.tim");
    // The file is briefly gone: a report at that point shows nothing and keeps the database shown.
    fs::rename(path, aside);
    watcher->ReportChange();
    EXPECT_TRUE(desktop.messages.empty());
    EXPECT_EQ(ListEntries(), (Texts{"Alpha", "Beta"}));
    ASSERT_NE(Window().OpenDatabase(), nullptr);

    OtherProgramSaves();
    // The file is back with new content, and the next report reads it.
    watcher->ReportChange();
    EXPECT_EQ(ListEntries(), (Texts{"Alpha", "Beta", "Gamma"}));
    EXPECT_TRUE(desktop.messages.empty());
}

constexpr char kUnreadable[] =
    "Another program changed work.tim, and Hourbook could not read it again. Hourbook keeps the database it shows, "
    "reads the file again when it next changes, and does not save over it without asking.";
constexpr char kSaveOverUnreadable[] = "work.tim could not be read when another program last changed it. Save the "
                                       "database Hourbook shows over it? Its present contents go to the .BAK copy.";

// Ways another program leaves the file unreadable in place.
struct Damage {
    // Used as the name of the test instance.
    const char* name;
    // Damages the file in place, keeping its path.
    void (*apply)(const std::string& path);
};

// Each entry leaves work.tim unreadable in its own way.
const Damage kDamages[] = {
    {"Truncated", [](const std::string& p) { std::ofstream(p, std::ios::binary | std::ios::trunc); }},
    {"FirstTwoBytesZeroed",
     [](const std::string& p) {
         // Opened for reading and writing without truncation, so only the first two bytes change
         // and the rest stays.
         std::fstream file(p, std::ios::binary | std::ios::in | std::ios::out);
         file.write("\0\0", 2);
     }},
};

class UnreadableReloadTest : public DatabaseFileGuardTest, public testing::WithParamInterface<Damage> {};

TEST_P(UnreadableReloadTest, TheWindowKeepsItsDatabaseAndReadsTheFileWhenItIsRestored)
{
    StartWatched();
    const std::string original = FileBytes(path);
    GetParam().apply(path);
    watcher->ReportChange();
    // A failed reload keeps the database, list, selection and title; only a File Reading Error
    // message is shown.
    ASSERT_NE(Window().OpenDatabase(), nullptr);
    EXPECT_EQ(ListEntries(), (Texts{"Alpha", "Beta"}));
    EXPECT_EQ(SelectedEntry(), "Alpha");
    EXPECT_EQ(MessageTexts(), (Texts{kUnreadable}));
    EXPECT_EQ(desktop.messages[0].caption, "File Reading Error");
    EXPECT_EQ(Title(), path);

    desktop.messages.clear();
    OtherProgramSaves();
    watcher->ReportChange();
    EXPECT_EQ(ListEntries(), (Texts{"Alpha", "Beta", "Gamma"}));
    EXPECT_EQ(Window().Notice(), kReloadedNotice);
    EXPECT_TRUE(desktop.messages.empty());
    // What was read is the other program's new save, not the original bytes.
    EXPECT_NE(FileBytes(path), original);
}

TEST_P(UnreadableReloadTest, NothingIsSavedOverTheFileWithoutAsking)
{
    StartWatched();
    GetParam().apply(path);
    const std::string damaged = FileBytes(path);
    watcher->ReportChange();
    desktop.messages.clear();

    // No: the punch stays in the window, not saved; the file is as it was.
    desktop.answers = {MessageAnswer::No};
    // With the file unreadable, the save after the punch asks first; No leaves the file damaged
    // and the window marked not saved.
    Window().RunCommand(kIdPunchIn);
    EXPECT_EQ(MessageTexts(), (Texts{kSaveOverUnreadable}));
    EXPECT_EQ(desktop.messages[0].buttons, MessageButtons::YesNo);
    EXPECT_EQ(FileBytes(path), damaged);
    EXPECT_TRUE(Window().OpenDatabase()->FindProject("Alpha")->IsPunchedIn());
    EXPECT_TRUE(Window().IsNotSaved());

    // Yes at the next command: saved over it, the damaged file kept as the backup.
    desktop.messages.clear();
    desktop.answers = {MessageAnswer::Yes};
    // The next command that saves asks again; Yes saves over the file, and the damaged bytes
    // become the backup.
    Window().RunCommand(kIdComments);
    EXPECT_EQ(MessageTexts(), (Texts{kSaveOverUnreadable}));
    EXPECT_FALSE(Window().IsNotSaved());
    EXPECT_EQ(FileBytes(BackupNameFor(path)), damaged);
    const auto saved = ReadBack(path);
    ASSERT_TRUE(saved);
    EXPECT_TRUE(saved->FindProject("Alpha")->IsPunchedIn());
}

INSTANTIATE_TEST_SUITE_P(Damages, UnreadableReloadTest, testing::ValuesIn(kDamages),
                         [](const testing::TestParamInfo<Damage>& damage) { return std::string(damage.param.name); });

TEST_F(DatabaseFileGuardTest, ConflictCopiesThatCannotBeMergedArePointedOutOnce)
{
    // Only copies named after work.tim count; the workshop copy belongs to another database and is
    // not mentioned.
    const char syncthing[] = "work.sync-conflict-20261212-101010-ABCDEFG.tim";
    const char dropbox[] = "work (Jane's conflicted copy 2026-12-12).tim";
    std::ofstream(DatabasePath(syncthing)) << "copy";
    std::ofstream(DatabasePath("workshop.sync-conflict-20261212-101010-ABCDEFG.tim")) << "another database's";
    // The matching copy is pointed out at start-up, under the caption FYI.
    StartWatched();

    const auto pointedOut = [](const std::string& copy) {
        return "A file-sync program left copies of work.tim beside it:\n" + copy +
               "\nThey may hold punches that are not in work.tim. Merge each one into it with File > Merge Copy.";
    };
    EXPECT_EQ(MessageTexts(), (Texts{pointedOut(syncthing)}));
    EXPECT_EQ(desktop.messages[0].caption, "FYI");

    // A copy that appears later is pointed out at the next open, and the first is not repeated.
    std::ofstream(DatabasePath(dropbox)) << "copy";
    watcher->ReportChange();
    desktop.openAnswers.push_back(path);
    Choose(kCmdOpen);
    EXPECT_EQ(MessageTexts(), (Texts{pointedOut(syncthing), pointedOut(dropbox)})) << "each once per run";
    // Pointing out the copies removes neither of them.
    EXPECT_TRUE(fs::exists(DatabasePath(syncthing)));
    EXPECT_TRUE(fs::exists(DatabasePath(dropbox)));
}

} // namespace
} // namespace hb
