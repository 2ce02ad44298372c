/*
 * Drives the New, Open, Save As and Append menu items against real files in the fixture's folder,
 * with scripted dialogs, chooser answers and message answers. Each test checks the database left
 * open and what the window shows: title, list, selection, icon and which items are enabled. It
 * also checks the settings entry and the exact bytes, backups and messages each command leaves
 * behind. The last part checks the options each command passes to its file chooser, and the
 * helpers that name a file in messages.
 */
#include "FileCommandsFixture.h"

#include "app/commands/FileChoosers.h"
#include "app/commands/FileMessages.h"
#include "app/ProjectList.h"
#include "core/DatabaseFile.h"

#include <QPushButton>

#include <filesystem>

namespace hb {
namespace {

using test::PressButton;
using test::TypeThenPress;

// A new database file is this many bytes plus its name's length: 26 bytes for "Home", 22 for an
// empty name.
constexpr std::size_t kEmptyArchiveBytes = 22;

class FileCommandsTest : public test::FileCommandsFixture {
protected:
    // Starts on work.tim with Alpha, Beta and Gamma, Alpha selected.
    std::string StartOnWork()
    {
        // The third project name is written as the selected one.
        const std::string path = WriteDatabase({"Alpha", "Beta", "Gamma"}, "Alpha");
        StartWith(path);
        return path;
    }

    // Answers the New command's two questions: the name, then the file.
    void AnswerNew(const std::string& name, const std::optional<std::string>& file)
    {
        // New shows the name dialog first and then the chooser, so the script and the chooser
        // answer are queued in that order.
        desktop.dialogScripts.push_back(TypeThenPress(kIdNewDatabaseName, name, kIdOk));
        desktop.saveAnswers.push_back(file);
    }
};

// ---- New ------------------------------------------------------------------

TEST_F(FileCommandsTest, NewSavesTheOpenDatabaseFirstThenCreatesTheNamedEmptyOne)
{
    const std::string oldPath = StartOnWork();
    // The selection change lives only in memory until the next save, and that save proves New
    // saved the old database.
    SelectEntry("Beta"); // a change that waits for the next save
    const std::string newPath = DatabasePath("home.tim");
    AnswerNew("Home", newPath);

    Choose(kCmdNew);

    ASSERT_EQ(desktop.dialogs.size(), 1u);
    EXPECT_EQ(desktop.dialogs[0].templateName, "NEWDIALOG");
    EXPECT_EQ(desktop.dialogs[0].textsAtOpen.at(kIdNewDatabaseName), "");
    const auto old = ReadBack(oldPath);
    ASSERT_TRUE(old);
    ASSERT_NE(old->m_pSelected, nullptr);
    EXPECT_EQ(old->m_pSelected->m_name, "Beta") << "the old database was saved before it was closed";

    // 22 + 4 for "Home" gives 26 bytes.
    EXPECT_EQ(std::filesystem::file_size(newPath), kEmptyArchiveBytes + std::string("Home").size());
    const auto created = ReadBack(newPath);
    ASSERT_TRUE(created);
    EXPECT_EQ(created->m_name, "Home");
    EXPECT_TRUE(created->m_projects.empty());
    // The file did not exist before, so this first save leaves no backup.
    EXPECT_FALSE(std::filesystem::exists(BackupNameFor(newPath)));

    ASSERT_NE(Window().OpenDatabase(), nullptr);
    EXPECT_EQ(Window().OpenDatabase()->m_name, "Home");
    EXPECT_EQ(Window().DatabasePath(), newPath);
    EXPECT_EQ(Title(), newPath);
    EXPECT_EQ(ReadDatabaseFileSetting(), newPath);
    EXPECT_EQ(ListEntries(), Texts{});
    // A new database has no project, so the icon is 0 rather than the punched-out icon.
    EXPECT_EQ(Window().PunchIcon(), 0);
    EXPECT_TRUE(IsEnabled(kCmdAddProject));
    EXPECT_TRUE(desktop.messages.empty());
}

TEST_F(FileCommandsTest, NewWithoutAnOpenDatabaseEnablesTheDatabaseCommands)
{
    Start();
    desktop.messages.clear();
    EXPECT_FALSE(IsEnabled(kCmdAddProject));
    const std::string newPath = DatabasePath("first.tim");
    AnswerNew("", newPath);

    Choose(kCmdNew);

    EXPECT_EQ(std::filesystem::file_size(newPath), kEmptyArchiveBytes);
    EXPECT_EQ(Title(), newPath);
    EXPECT_EQ(ReadDatabaseFileSetting(), newPath);
    for (const int command : {kCmdSaveAs, kCmdAppend, kCmdExit, kCmdAddProject, kCmdDeleteProject}) {
        EXPECT_TRUE(IsEnabled(command)) << command;
    }
    EXPECT_TRUE(desktop.messages.empty());
}

TEST_F(FileCommandsTest, CancelInEitherQuestionOfNewLeavesTheOpenDatabaseAsItWas)
{
    const std::string path = StartOnWork();
    const std::string bytes = FileBytes(path);
    const CDatabase* open = Window().OpenDatabase();

    // Cancelling the name dialog stops New before any chooser opens.
    desktop.dialogScripts.push_back(PressButton(kIdCancel));
    Choose(kCmdNew);
    EXPECT_TRUE(desktop.saveOptions.empty()) << "no file is asked for after Cancel";

    // This time a name is given but the chooser is cancelled.
    AnswerNew("Home", std::nullopt);
    Choose(kCmdNew);
    EXPECT_EQ(desktop.saveOptions.size(), 1u);

    // The same pointer shows that the database object was never replaced.
    EXPECT_EQ(Window().OpenDatabase(), open);
    EXPECT_EQ(Window().DatabasePath(), path);
    EXPECT_EQ(Title(), path);
    EXPECT_EQ(ReadDatabaseFileSetting(), path);
    EXPECT_EQ(ListEntries(), (Texts{"Alpha", "Beta", "Gamma"}));
    EXPECT_EQ(FileBytes(path), bytes);
    EXPECT_FALSE(std::filesystem::exists(BackupNameFor(path))) << "nothing was saved";
    EXPECT_TRUE(desktop.messages.empty());
}

TEST_F(FileCommandsTest, NewGoesOnWhenTheOldDatabaseCannotBeSaved)
{
    // The folder exists at start and is removed afterwards, so saving the old database fails only
    // once New runs.
    std::filesystem::create_directories(settings.Root() / "gone");
    const std::string oldPath = WriteDatabase({"Alpha"}, "Alpha", false, "gone/old.tim");
    StartWith(oldPath);
    std::filesystem::remove_all(settings.Root() / "gone");
    const std::string newPath = DatabasePath("home.tim");
    AnswerNew("Home", newPath);

    Choose(kCmdNew);

    // The first message comes from the failed save. New then warns and goes on to create the new
    // database anyway.
    ASSERT_EQ(desktop.messages.size(), 2u) << "the save's own message, then the command's";
    EXPECT_EQ(desktop.messages[1].text, "Couldn't save the old database??");
    EXPECT_EQ(desktop.messages[1].caption, "Warning");
    ASSERT_NE(Window().OpenDatabase(), nullptr);
    EXPECT_EQ(Window().OpenDatabase()->m_name, "Home");
    EXPECT_TRUE(ReadBack(newPath));
}

TEST_F(FileCommandsTest, NewDatabaseThatCannotBeSavedEndsTheProgram)
{
    Start();
    desktop.messages.clear();
    // The folder is missing, so the new database's first save fails, and the program closes.
    AnswerNew("Home", DatabasePath("missing-folder/home.tim"));

    Choose(kCmdNew);

    ASSERT_EQ(desktop.messages.size(), 2u);
    EXPECT_EQ(desktop.messages[1].text, "Couldn't save the new database??");
    EXPECT_EQ(desktop.messages[1].caption, "FYI");
    EXPECT_EQ(app->MainWindow(), nullptr) << "the close request ran the exit step";
}

// ---- Open -----------------------------------------------------------------

TEST_F(FileCommandsTest, OpenReplacesTheDatabaseWithoutSavingIt)
{
    const std::string workPath = StartOnWork();
    const std::string homePath = WriteDatabase({"garden", "Attic"}, "garden", false, "home.tim");
    // Moved off the default so that opening can be seen to reset it.
    Window().OpenDatabase()->m_periodStart = Now() - 3600; // the period lasts only until another database opens
    // A change that only a save would write, so an unchanged work file proves Open did not save.
    SelectEntry("Gamma");
    const std::string workBytes = FileBytes(workPath);
    desktop.openAnswers.push_back(homePath);

    Choose(kCmdOpen);

    EXPECT_EQ(FileBytes(workPath), workBytes) << "the old database is not saved by Open";
    ASSERT_NE(Window().OpenDatabase(), nullptr);
    EXPECT_EQ(Window().OpenDatabase()->m_periodStart, DefaultPeriodStart());
    // The entries do not appear in the order the projects were written.
    EXPECT_EQ(ListEntries(), (Texts{"Attic", "garden"}));
    EXPECT_EQ(SelectedEntry(), "garden");
    EXPECT_EQ(Title(), homePath);
    EXPECT_EQ(ReadDatabaseFileSetting(), homePath);
    EXPECT_EQ(Window().PunchIcon(), kIconPunchedOut);
    EXPECT_TRUE(desktop.messages.empty());
}

TEST_F(FileCommandsTest, CancelInOpenChangesNothing)
{
    const std::string path = StartOnWork();
    const CDatabase* open = Window().OpenDatabase();
    Choose(kCmdOpen);
    EXPECT_EQ(desktop.openOptions.size(), 1u);
    EXPECT_EQ(Window().OpenDatabase(), open);
    EXPECT_EQ(Title(), path);
    EXPECT_TRUE(desktop.messages.empty());
}

TEST_F(FileCommandsTest, OpenOfAFileThatIsNotADatabase)
{
    StartOnWork();
    const std::string notes = DatabasePath("notes.tim");
    // Plain text under a .tim name. It opens but does not read as a database.
    std::ofstream(notes, std::ios::binary) << "shopping list: eggs, flour";
    desktop.openAnswers.push_back(notes);

    Choose(kCmdOpen);

    // The reader's message comes first, followed by the command's File Reading Error naming only
    // the file.
    ASSERT_EQ(desktop.messages.size(), 2u);
    EXPECT_EQ(desktop.messages[0].text, "File " + notes + " could not be read?");
    EXPECT_EQ(desktop.messages[0].caption, "FYI");
    EXPECT_EQ(desktop.messages[1].text, "Reading notes.tim");
    EXPECT_EQ(desktop.messages[1].caption, "File Reading Error");
    EXPECT_EQ(desktop.messages[1].icon, MessageIcon::Exclamation);
    EXPECT_EQ(Window().OpenDatabase(), nullptr);
    EXPECT_EQ(Title(), "Specify a database file.");
    EXPECT_EQ(ListEntries(), Texts{});
    EXPECT_EQ(Window().PunchIcon(), 0);
    // The failed file stays in the settings even though nothing is open.
    EXPECT_EQ(ReadDatabaseFileSetting(), notes) << "the next start tries the same file again";
    for (const int command : DatabaseCommandIds()) {
        EXPECT_FALSE(IsEnabled(command)) << command;
    }
    EXPECT_TRUE(IsEnabled(kCmdExit)) << "Exit works where Quit does";
    EXPECT_TRUE(IsEnabled(kCmdNew));
    EXPECT_TRUE(IsEnabled(kCmdOpen));

    // The Quit button stays enabled along with Exit, and clicking it must still end the program.
    QPushButton* quit = Window().Button(kCmdExit);
    ASSERT_NE(quit, nullptr);
    EXPECT_TRUE(quit->isEnabled());
    quit->click();
    EXPECT_EQ(app->MainWindow(), nullptr) << "the Quit button still closes the program";
}

TEST_F(FileCommandsTest, OpenOfAMissingFileShowsTheReadersMessageFirst)
{
    Start();
    desktop.messages.clear();
    const std::string missing = DatabasePath("missing.tim");
    desktop.openAnswers.push_back(missing);

    Choose(kCmdOpen);

    ASSERT_EQ(desktop.messages.size(), 2u);
    // A file that cannot be opened gets "failed to open." where a file that opens but is not a
    // database gets "could not be read?".
    EXPECT_EQ(desktop.messages[0].text, "File " + missing + " failed to open.");
    EXPECT_EQ(desktop.messages[1].text, "Reading missing.tim");
    EXPECT_EQ(Title(), "Specify a database file.");
}

// A file that opens but fails while being read: /proc/self/mem reads at its
// start fail with EIO (5), as a failing disk does.
constexpr char kUnreadableFile[] = "/proc/self/mem";

TEST_F(FileCommandsTest, OpenOfAFileThatFailsWhileBeingReadShowsTheSystemsErrorCode)
{
    StartOnWork();
    desktop.openAnswers.push_back(kUnreadableFile);

    Choose(kCmdOpen);

    ASSERT_EQ(desktop.messages.size(), 1u);
    // The error code is shown in hex, so EIO 5 reads 0x5. Only this message appears, with no
    // reading-error follow-up.
    EXPECT_EQ(desktop.messages[0].text, "Opening mem returned 0x5.");
    EXPECT_EQ(desktop.messages[0].caption, "File Open Error");
    EXPECT_EQ(desktop.messages[0].icon, MessageIcon::Exclamation);
    EXPECT_EQ(Window().OpenDatabase(), nullptr);
    EXPECT_EQ(Title(), "Specify a database file.");
    EXPECT_EQ(ListEntries(), Texts{});
    EXPECT_FALSE(IsEnabled(kCmdAddProject));
}

// ---- Save As --------------------------------------------------------------

TEST_F(FileCommandsTest, SaveAsGoesOnUnderTheChosenFile)
{
    const std::string workPath = StartOnWork();
    const std::string workBytes = FileBytes(workPath);
    SelectEntry("Beta");
    const std::string copyPath = DatabasePath("copy.tim");
    desktop.saveAnswers.push_back(copyPath);

    Choose(kCmdSaveAs);

    // Save As writes the copy and leaves the old file untouched.
    EXPECT_EQ(FileBytes(workPath), workBytes);
    const auto copy = ReadBack(copyPath);
    ASSERT_TRUE(copy);
    EXPECT_EQ(copy->m_pSelected->m_name, "Beta");
    EXPECT_EQ(Window().DatabasePath(), copyPath);
    EXPECT_EQ(Title(), copyPath);
    EXPECT_EQ(ReadDatabaseFileSetting(), copyPath);
    // Save As stays available under the new path.
    EXPECT_TRUE(IsEnabled(kCmdSaveAs));
    EXPECT_TRUE(desktop.messages.empty());
}

// Saving onto the open file keeps a backup, as an ordinary save does.
TEST_F(FileCommandsTest, SaveAsOntoTheOpenFileKeepsABackup)
{
    const std::string path = StartOnWork();
    const std::string before = FileBytes(path);
    SelectEntry("Gamma");
    desktop.saveAnswers.push_back(path);

    Choose(kCmdSaveAs);

    EXPECT_EQ(FileBytes(BackupNameFor(path)), before);
    EXPECT_EQ(ReadBack(path)->m_pSelected->m_name, "Gamma");
}

TEST_F(FileCommandsTest, SaveAsAndAppendNeedAnOpenDatabase)
{
    Start();
    desktop.messages.clear();
    // Both commands refuse with the same save-oriented text before any chooser opens.
    for (const int command : {kCmdSaveAs, kCmdAppend}) {
        SCOPED_TRACE(command);
        desktop.messages.clear();
        Window().RunCommand(command);
        ASSERT_EQ(desktop.messages.size(), 1u);
        EXPECT_EQ(desktop.messages[0].text, "There is no open database to save.");
        EXPECT_EQ(desktop.messages[0].caption, "FYI");
    }
    EXPECT_TRUE(desktop.saveOptions.empty());
}

// ---- Append ---------------------------------------------------------------

TEST_F(FileCommandsTest, AppendAsksOnlyUntilTheQuestionIsFirstAnsweredYes)
{
    StartOnWork();
    const char question[] = "Do you wish to append a file to the one that is open?";

    // No ends the command before any chooser is offered.
    desktop.answers.push_back(MessageAnswer::No);
    Choose(kCmdAppend);
    ASSERT_EQ(desktop.messages.size(), 1u);
    EXPECT_EQ(desktop.messages[0].text, question);
    EXPECT_EQ(desktop.messages[0].caption, "FYI");
    EXPECT_EQ(desktop.messages[0].buttons, MessageButtons::YesNo);
    EXPECT_TRUE(desktop.openOptions.empty()) << "No stops before the file is asked for";

    // Yes with no chooser answer queued, so the chooser returns nothing. The Yes is still
    // remembered.
    desktop.answers.push_back(MessageAnswer::Yes);
    Choose(kCmdAppend); // file chooser cancelled
    ASSERT_EQ(desktop.messages.size(), 2u);
    EXPECT_EQ(desktop.messages[1].text, question);
    EXPECT_EQ(desktop.openOptions.size(), 1u);

    // Both later runs skip the question: no message is added, while each run opens one more
    // chooser.
    Choose(kCmdAppend);
    Choose(kCmdAppend);
    EXPECT_EQ(desktop.messages.size(), 2u) << "not asked again in this run";
    EXPECT_EQ(desktop.openOptions.size(), 3u);
}

TEST_F(FileCommandsTest, AppendMergesProjectsOfTheSameNameAndSaves)
{
    // The open database: Alpha with one session, Beta selected.
    CDatabase work("Work");
    work.AddProject("Alpha", desktop);
    work.AddProject("Beta", desktop);
    // Sessions are added at the front, so "theirs 2" ends up ahead of "theirs 1".
    work.FindProject("Alpha")->AddSessionAtFront(std::make_unique<CSession>("own"));
    work.SelectProject("Beta");
    const std::string workPath = DatabasePath("work.tim");
    // Both files are written directly, so their bytes are known before the program starts.
    ASSERT_TRUE(SaveDatabaseFile(workPath, work, desktop, SaveOptions{false}));
    // The appended one: Alpha with two sessions, and Delta.
    CDatabase other("Other");
    other.AddProject("Alpha", desktop);
    other.AddProject("Delta", desktop);
    other.FindProject("Alpha")->AddSessionAtFront(std::make_unique<CSession>("theirs 1"));
    other.FindProject("Alpha")->AddSessionAtFront(std::make_unique<CSession>("theirs 2"));
    const std::string otherPath = DatabasePath("other.tim");
    ASSERT_TRUE(SaveDatabaseFile(otherPath, other, desktop, SaveOptions{false}));
    const std::string workBytes = FileBytes(workPath);
    const std::string otherBytes = FileBytes(otherPath);
    StartWith(workPath);
    desktop.openAnswers.push_back(otherPath);

    Choose(kCmdAppend);

    // The single message is the append question, so the merge and its save raise nothing.
    ASSERT_EQ(desktop.messages.size(), 1u) << "only the question";
    EXPECT_EQ(ListEntries(), (Texts{"Alpha", "Beta", "Delta"}));
    EXPECT_EQ(SelectedEntry(), "Beta");
    const CDatabase& merged = *Window().OpenDatabase();
    // Alpha's 1 session plus the other file's 2 gives 3, with the open database's own session kept
    // at the front.
    EXPECT_EQ(SessionCount(merged, "Alpha"), 3u);
    EXPECT_EQ(merged.FindProject("Alpha")->m_sessions.front()->m_description, "own");
    EXPECT_EQ(merged.m_pSelected, merged.FindProject("Beta"));

    const auto saved = ReadBack(workPath);
    ASSERT_TRUE(saved);
    ASSERT_EQ(saved->m_projects.size(), 3u);
    EXPECT_EQ(SessionCount(*saved, "Alpha"), 3u);
    // Delta, new to the open database, is added after the existing projects at index 2.
    EXPECT_EQ(saved->m_projects[2]->m_name, "Delta");
    // The merge was saved to the open file, and its backup holds the file as it was before the
    // append.
    EXPECT_EQ(FileBytes(BackupNameFor(workPath)), workBytes);
    EXPECT_EQ(FileBytes(otherPath), otherBytes) << "the appended file is only read";
    EXPECT_EQ(Window().DatabasePath(), workPath);
    EXPECT_EQ(ReadDatabaseFileSetting(), workPath);
}

TEST_F(FileCommandsTest, AppendOfAnUnreadableFileMergesNothing)
{
    const std::string path = StartOnWork();
    const std::string bytes = FileBytes(path);
    const std::string empty = DatabasePath("empty.tim");
    // An empty file opens but cannot be read as a database.
    std::ofstream(empty, std::ios::binary).flush();
    desktop.openAnswers.push_back(empty);

    Choose(kCmdAppend);

    // Three messages appear: the question, the reader's message, and the command's own. The list
    // and the file stay unchanged.
    ASSERT_EQ(desktop.messages.size(), 3u);
    EXPECT_EQ(desktop.messages[1].text, "File " + empty + " could not be read?");
    EXPECT_EQ(desktop.messages[2].text, " Could not read the specified file?");
    EXPECT_EQ(desktop.messages[2].caption, "FYI");
    EXPECT_EQ(ListEntries(), (Texts{"Alpha", "Beta", "Gamma"}));
    EXPECT_EQ(FileBytes(path), bytes);
}

TEST_F(FileCommandsTest, AppendOfAFileThatFailsWhileBeingReadShowsTheSystemsErrorCode)
{
    StartOnWork();
    desktop.openAnswers.push_back(kUnreadableFile);

    Choose(kCmdAppend);

    // A read failure shows only the error-code message, with no "Could not read" follow-up.
    ASSERT_EQ(desktop.messages.size(), 2u) << "the question, then the file error only";
    EXPECT_EQ(desktop.messages[1].text, "Opening mem returned 0x5.");
    EXPECT_EQ(desktop.messages[1].caption, "File Open Error");
    EXPECT_EQ(ListEntries(), (Texts{"Alpha", "Beta", "Gamma"}));
}

// ---- The four file choosers ----------------------------------------------

struct ChooserCase {
    int command;
    bool save;
    const char* title;
    bool confirmOverwrite;
    bool pathMustExist;
    bool fileMustExist;
};

class FileChooserTest : public FileCommandsTest, public testing::WithParamInterface<ChooserCase> {};

TEST_P(FileChooserTest, OffersTimFilesAndAddsTheExtension)
{
    const ChooserCase& c = GetParam();
    StartOnWork();
    // Only New shows a name dialog, so this script lets it reach its chooser.
    desktop.dialogScripts.push_back(TypeThenPress(kIdNewDatabaseName, "Home", kIdOk));

    Window().RunCommand(c.command);

    const std::vector<FileChooserOptions>& choosers = c.save ? desktop.saveOptions : desktop.openOptions;
    ASSERT_EQ(choosers.size(), 1u);
    // Each command opens one kind of chooser and never the other.
    EXPECT_EQ((c.save ? desktop.openOptions : desktop.saveOptions).size(), 0u);
    const FileChooserOptions& options = choosers[0];
    EXPECT_EQ(options.title, c.title);
    EXPECT_EQ(options.filterName, "Hourbook Files (*.tim)");
    EXPECT_EQ(options.filterPattern, "*.tim");
    EXPECT_EQ(options.defaultSuffix, "tim");
    EXPECT_EQ(options.initialDirectory, ".");
    EXPECT_EQ(options.initialName, "");
    EXPECT_EQ(options.confirmOverwrite, c.confirmOverwrite);
    EXPECT_EQ(options.pathMustExist, c.pathMustExist);
    EXPECT_EQ(options.fileMustExist, c.fileMustExist);
}

// Only New and Save As confirm overwriting. Only New requires the path to exist, and only Append
// requires the file to exist.
INSTANTIATE_TEST_SUITE_P(FileMenu, FileChooserTest,
                         testing::Values(ChooserCase{kCmdNew, true, "New database file", true, true, false},
                                         ChooserCase{kCmdOpen, false, "", false, false, false},
                                         ChooserCase{kCmdSaveAs, true, "", true, false, false},
                                         ChooserCase{kCmdAppend, false, "File to append", false, false, true}));

// ---- Messages naming the file ---------------------------------------------

TEST(FileMessagesTest, NameTheFileWithoutItsDirectory)
{
    EXPECT_EQ(FileTitleOf("/home/ann/work.tim"), "work.tim");
    EXPECT_EQ(FileTitleOf("work.tim"), "work.tim");
    // Dots in the directory name do not change the file title.
    EXPECT_EQ(FileReadingErrorMessage("/data/v1.2/old.tim").text, "Reading old.tim");

    struct Case {
        int error;
        const char* text;
    };
    // The code is printed in lowercase hex without padding: 28 becomes 0x1c and 0 becomes 0x0.
    for (const Case& c : {Case{5, "Opening work.tim returned 0x5."}, Case{28, "Opening work.tim returned 0x1c."},
                          Case{0, "Opening work.tim returned 0x0."}}) {
        const Message message = FileOpenErrorMessage("/home/ann/work.tim", c.error);
        EXPECT_EQ(message.text, c.text);
        EXPECT_EQ(message.caption, "File Open Error");
        EXPECT_EQ(message.icon, MessageIcon::Exclamation);
    }
}

} // namespace
} // namespace hb
