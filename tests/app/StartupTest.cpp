/*
 * These tests cover start-up: the window's default size and first settings write, stored settings
 * shaping the window, and opening, listing and showing the stored database. They also check the
 * icon and firstPaintPassed that follow the first paint, when image plugins load, that unchanged
 * settings are not rewritten, how an unreadable stored database is handled, which commands are
 * enabled with and without a database, and closing.
 */
#include "ShellFixture.h"

#include "app/CommentsBox.h"
#include "resources/ResourceIds.h"
#include "tests/support/ImageFormatPlugins.h"

#include <QAction>
#include <QListWidget>
#include <QPushButton>
#include <QSignalSpy>
#include <QTest>

#include <sys/stat.h>

namespace hb {
namespace {

using Texts = std::vector<std::string>;

// The exact notice expected when the settings hold no database path.
const char kNoDatabaseMessage[] = "There is no database file name saved in your hourbook.ini file. You will need to "
                                  "use \"New\" or \"Open\" from the \"File\" menu";

class StartupTest : public test::ShellFixture {
protected:
    // Collects the list's item texts in row order.
    Texts ListEntries()
    {
        Texts entries;
        for (int i = 0; i < Window().ProjectList()->count(); ++i)
            entries.push_back(Window().ProjectList()->item(i)->text().toStdString());
        return entries;
    }

    std::string Title() { return Window().windowTitle().toStdString(); }
};

TEST_F(StartupTest, CreatingTheWindowWritesNothingUntilItsFirstSizeNotification)
{
    CMainApp prompts(desktop);
    // The window is built directly, without the program's start-up, to see when it first writes
    // settings.
    CMainWindow window(desktop, prompts);
    window.CreateControls();
    EXPECT_FALSE(settings.SettingsFileExists());
    window.show();
    // Showing the window gives its first size notification, which writes the default 330 by 280.
    EXPECT_EQ(ReadWindowWidthSetting(), 330);
    EXPECT_EQ(ReadWindowHeightSetting(), 280);
    EXPECT_NE(settings.SettingsText().find("Width=330"), std::string::npos);
    EXPECT_NE(settings.SettingsText().find("Height=280"), std::string::npos);
}

TEST_F(StartupTest, FirstStartWithoutSettingsFile)
{
    Start();
    ASSERT_EQ(desktop.messages.size(), 1u);
    EXPECT_EQ(desktop.messages[0].text, kNoDatabaseMessage);
    EXPECT_EQ(desktop.messages[0].caption, "FYI");
    EXPECT_EQ(desktop.messages[0].buttons, MessageButtons::Ok);
    EXPECT_EQ(Title(), "Untitled");
    EXPECT_EQ(Window().pos(), QPoint(0, 0));
    EXPECT_EQ(Window().size(), QSize(330, 280));
    EXPECT_TRUE(Window().IsCommentsChecked());
    EXPECT_EQ(Window().IconLabelLength(), 100);
    EXPECT_EQ(Window().Reminder().Interval(), 32000);
    EXPECT_EQ(Window().Reminder().Countdown(), 32000);
    EXPECT_TRUE(Window().IsReminderTimerRunning());
    EXPECT_EQ(Window().PunchIcon(), 0);
    EXPECT_EQ(ListEntries(), Texts{});

    // Only the first size notification wrote: no database path.
    EXPECT_EQ(settings.SettingsText().find("[Files]"), std::string::npos);
    EXPECT_EQ(ReadWindowWidthSetting(), 330);

    // The menu keeps the states of its resource.
    EXPECT_FALSE(Window().MenuAction(kCmdSaveAs)->isEnabled());
    EXPECT_FALSE(Window().MenuAction(kCmdAddProject)->isEnabled());
    EXPECT_TRUE(Window().MenuAction(kCmdExit)->isEnabled());
    EXPECT_TRUE(Window().MenuAction(kCmdIconLabelLength)->isEnabled());
}

TEST_F(StartupTest, StoredSettingsShapeTheWindow)
{
    // The key names are written as the program reads them. Lowercase "checked" leaves the box
    // unchecked, and the non-numeric "often" reads as an interval of 0.
    settings.WriteSettings("[WindowSize]\nWidth=400\nHeight=310\n[CommentBox]\nState=checked\n"
                           "[IconMaxLength]\nMaximun=12\n[ReminderInterval]\nValue=often\n");
    Start();
    EXPECT_EQ(Window().size(), QSize(400, 310));
    EXPECT_FALSE(Window().IsCommentsChecked()) << "only CHECKED in capitals checks the box";
    EXPECT_EQ(Window().IconLabelLength(), 12);
    EXPECT_EQ(Window().Reminder().Interval(), 0);
}

TEST_F(StartupTest, SavedDatabaseIsOpenedListedAndShown)
{
    // The empty project name is not listed. The rest are ordered ignoring case, with Beta ahead of
    // beta, so the selected Beta is row 1.
    const std::string path = WriteDatabase({"gamma", "Beta", "", "alpha", "beta"}, "Beta", true);
    WriteDatabaseFileSetting(path);
    Start();

    EXPECT_TRUE(desktop.messages.empty());
    EXPECT_EQ(Title(), path);
    EXPECT_EQ(Window().DatabasePath(), path);
    EXPECT_EQ(ListEntries(), (Texts{"alpha", "Beta", "beta", "gamma"}));
    EXPECT_EQ(Window().ProjectList()->currentRow(), 1);
    EXPECT_EQ(Window().PunchIcon(), kIconPunchedIn);
    EXPECT_FALSE(Window().HasPushedLook(kIdPunchIn));
    EXPECT_TRUE(Window().HasPushedLook(kIdPunchOut));
    for (const int command : {kCmdSaveAs, kCmdExit, kCmdAddProject, kCmdIconLabelLength, kCmdDumpReport})
        EXPECT_TRUE(Window().MenuAction(command)->isEnabled()) << command;

    // The program's icon, and what else waits for it, follow the window's
    // first paint, which comes when the window is exposed.
    const QSignalSpy passed(&Window(), &CMainWindow::firstPaintPassed);
    EXPECT_TRUE(Window().windowIcon().isNull());
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&Window()));
    QCoreApplication::processEvents();
    EXPECT_FALSE(Window().windowIcon().isNull());
    EXPECT_EQ(passed.count(), 1);
    Window().repaint();
    QCoreApplication::processEvents();
    EXPECT_EQ(passed.count(), 1) << "only the first paint";
}

TEST_F(StartupTest, MakingTheWindowLoadsNoImageFormatPlugin)
{
    // Plugins cannot be unloaded once loaded in a process, so an earlier test would spoil this
    // check.
    if (test::ImageFormatPluginsLoaded())
        GTEST_SKIP() << "an earlier test of this process loaded them";
    WriteDatabaseFileSetting(WriteDatabase({"alpha"}, "alpha", true));
    Start();
    EXPECT_FALSE(test::ImageFormatPluginsLoaded()) << "the window and its menu bar are made";
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&Window()));
    QCoreApplication::processEvents();
    EXPECT_FALSE(Window().windowIcon().isNull());
    EXPECT_TRUE(test::ImageFormatPluginsLoaded()) << "the program's icon loads them";
}

TEST_F(StartupTest, SettingsThatAlreadySaySoAreNotWrittenAgain)
{
    const std::string path = WriteDatabase({"alpha", "beta"}, "beta");
    settings.WriteSettings("[WindowSize]\nWidth=330\nHeight=280\n[Files]\nDatabaseFile=" + path + "\n");
    // The inode and modification time taken before start show afterwards whether the file was
    // touched.
    struct stat before {};
    ASSERT_EQ(::stat(settings.SettingsFile().c_str(), &before), 0);

    Start();
    // Resizing to the same size sends the same size notification again.
    Window().resize(Window().size()); // the same size notified again
    app->ExitInstance();

    struct stat after {};
    ASSERT_EQ(::stat(settings.SettingsFile().c_str(), &after), 0);
    EXPECT_EQ(after.st_ino, before.st_ino) << "a rewrite puts a new file in place";
    EXPECT_EQ(after.st_mtim.tv_sec, before.st_mtim.tv_sec);
    EXPECT_EQ(after.st_mtim.tv_nsec, before.st_mtim.tv_nsec);
}

TEST_F(StartupTest, SavedDatabaseNotPunchedInShowsTheOtherIcon)
{
    WriteDatabaseFileSetting(WriteDatabase({"alpha", "beta"}, "beta"));
    Start();
    EXPECT_EQ(Window().PunchIcon(), kIconPunchedOut);
    EXPECT_TRUE(Window().HasPushedLook(kIdPunchIn));
    EXPECT_FALSE(Window().HasPushedLook(kIdPunchOut));
}

TEST_F(StartupTest, UnreadableSavedDatabaseLeavesNoneOpenAndTheKeyAlone)
{
    struct Case {
        const char* what;
        bool exists;
        const char* message;
    };
    // A missing file and a file holding garbage each give their own message, with %s replaced by
    // the path.
    for (const Case& c : {Case{"missing", false, "File %s failed to open."},
                          Case{"not a database", true, "File %s could not be read?"}}) {
        SCOPED_TRACE(c.what);
        // The desktop is shared by both cases, so each case clears the messages recorded by the
        // one before.
        desktop.messages.clear();
        const std::string path = DatabasePath(std::string(c.what) + ".tim");
        if (c.exists)
            std::ofstream(path, std::ios::binary) << "this is not an archive";
        WriteDatabaseFileSetting(path);
        Start();

        std::string expected = c.message;
        expected.replace(expected.find("%s"), 2, path);
        ASSERT_FALSE(desktop.messages.empty());
        EXPECT_EQ(desktop.messages[0].text, expected);
        EXPECT_EQ(desktop.messages.size(), 1u);
        EXPECT_EQ(Title(), "Specify a database file.");
        EXPECT_EQ(Window().DatabasePath(), "");
        EXPECT_EQ(Window().OpenDatabase(), nullptr);
        EXPECT_EQ(Window().PunchIcon(), 0);
        // The stored path is kept even though the file could not be read.
        EXPECT_EQ(ReadDatabaseFileSetting(), path);
        // Exiting before the next case lets that case's Start begin with a fresh program.
        app->ExitInstance();
    }
}

TEST_F(StartupTest, CommandStatesFollowWhetherADatabaseIsOpen)
{
    WriteDatabaseFileSetting(WriteDatabase({"alpha"}, "alpha"));
    Start();
    const auto enabled = [this](int command) { return Window().MenuAction(command)->isEnabled(); };
    EXPECT_TRUE(enabled(kCmdExit));
    EXPECT_TRUE(enabled(kCmdSortSessions));

    // The database is dropped directly, so the command states are refreshed by hand.
    Window().ReplaceDatabase(nullptr);
    Window().UpdateCommandStates();
    for (const int command : {kCmdSaveAs, kCmdAddProject, kCmdDeleteProject, kCmdEditProject, kCmdPurge,
                              kCmdTodaysReport, kCmdDailyReport, kCmdAggregateReport, kCmdDetailedReport,
                              kCmdDumpReport, kCmdIconLabelLength, kCmdAppend, kCmdSortSessions})
        EXPECT_FALSE(enabled(command)) << command;
    for (const int command :
         {kCmdNew, kCmdOpen, kCmdExit, kCmdReportPeriod, kCmdReminderInterval, kCmdHelpIndex, kCmdAbout})
        EXPECT_TRUE(enabled(command)) << command;
    EXPECT_FALSE(Window().HasPushedLook(kIdPunchIn));
    EXPECT_FALSE(Window().HasPushedLook(kIdPunchOut));
    // The Quit button shares the kCmdExit id but is a push button, so the menu states leave it
    // enabled.
    EXPECT_TRUE(Window().Button(kCmdExit)->isEnabled()) << "the Quit button is not a menu item";
}

TEST_F(StartupTest, CloseRequestTakesTheWindowDown)
{
    Start();
    Window().Button(kCmdExit)->click();
    EXPECT_EQ(app->MainWindow(), nullptr);
    // ExitInstance after the window is already gone still leaves MainWindow null.
    app->ExitInstance();
    EXPECT_EQ(app->MainWindow(), nullptr);
}

} // namespace
} // namespace hb
