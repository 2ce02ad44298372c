/*
 * Drives the real window through a TrayController attached to a FakeTray. The tests choose menu
 * items by text and click the icon, then check both the window and the picture, tooltip and item
 * states the fake tray holds. Punching through the tray goes through the window's own commands, so
 * dialogs, saving and icons behave as from the window's buttons. The last test only runs where no
 * system tray exists.
 */
#include "FakeTray.h"
#include "ShellFixture.h"

#include "app/TrayController.h"
#include "platform/tray/QtTray.h"
#include "resources/ResourceIds.h"

#include <QListWidget>
#include <QPushButton>

namespace hb {
namespace {

using test::TypeThenPress;

class TrayTest : public test::ShellFixture {
protected:
    std::string path;
    test::FakeTray* tray = nullptr;
    TrayController* controller = nullptr;

    // Starts on Alpha, Beta and Gamma with Alpha selected, and gives the
    // window a tray icon.
    void StartWithTray(bool punchedIn, bool comments = false)
    {
        // Alpha, Beta and Gamma, with Alpha selected and punched in when asked. Comments on means
        // punching asks for a description.
        path = WriteDatabase({"Alpha", "Beta", "Gamma"}, "Alpha", punchedIn);
        WriteDatabaseFileSetting(path);
        WriteCommentBoxSetting(comments);
        Start();
        auto fake = std::make_unique<test::FakeTray>();
        tray = fake.get();
        // The fake tray is moved into the controller, and `tray` keeps a plain pointer to it so
        // the test can drive and inspect it.
        controller = new TrayController(Window(), std::move(fake));
    }

    CProject& Project(const char* name) { return *Window().OpenDatabase()->FindProject(name); }
};

TEST_F(TrayTest, PictureAndToolTipFollowThePunchesAndTheMinutes)
{
    StartWithTray(false);
    EXPECT_EQ(tray->picture, kIconPunchedOut);
    EXPECT_EQ(tray->toolTip, "Alpha");

    Window().Button(kIdPunchIn)->click();
    EXPECT_EQ(tray->picture, kIconPunchedIn);
    EXPECT_EQ(tray->toolTip, "Alpha 0:00");

    // With 65 minutes punched in, the tooltip should read 1:05 once refreshed. The timer is
    // checked for a one-minute interval rather than waited on.
    clock.Advance(65 * 60);
    EXPECT_TRUE(controller->MinuteTimer().isActive());
    EXPECT_EQ(controller->MinuteTimer().interval(), 60000);
    controller->Refresh(); // what the minute timer runs
    EXPECT_EQ(tray->toolTip, "Alpha 1:05");

    Window().Button(kIdPunchOut)->click();
    EXPECT_EQ(tray->picture, kIconPunchedOut);
    EXPECT_EQ(tray->toolTip, "Alpha");
}

TEST_F(TrayTest, PunchItemsRunTheWindowsCommands)
{
    StartWithTray(false, true);
    // The script is queued before the choice that opens the description dialog, which consumes it.
    desktop.dialogScripts.push_back(TypeThenPress(kIdSessionComment, "planting", kIdOk));
    tray->Choose("Punch In");
    ASSERT_EQ(desktop.dialogs.size(), 1u) << "the description is asked as from the window";
    EXPECT_TRUE(Project("Alpha").IsPunchedIn());
    EXPECT_EQ(Window().PunchIcon(), kIconPunchedIn);
    EXPECT_TRUE(Window().HasPushedLook(kIdPunchOut));
    EXPECT_TRUE(ReadBack(path)->FindProject("Alpha")->IsPunchedIn()) << "saved at once";
    // Once punched in, Punch In is grayed in the tray menu, as in the window.
    EXPECT_FALSE(tray->Item("Punch In")->enabled);

    clock.Advance(600);
    desktop.dialogScripts.push_back(TypeThenPress(kIdSessionComment, "planting roses", kIdOk));
    tray->Choose("Punch Out");
    const auto saved = ReadBack(path);
    ASSERT_TRUE(saved);
    EXPECT_FALSE(saved->FindProject("Alpha")->IsPunchedIn());
    EXPECT_EQ(saved->FindProject("Alpha")->m_sessions.front()->m_description, "planting roses");
    EXPECT_EQ(Window().PunchIcon(), kIconPunchedOut);
    EXPECT_EQ(tray->picture, kIconPunchedOut);
    EXPECT_TRUE(desktop.messages.empty());
}

TEST_F(TrayTest, ChoosingAProjectSelectsItInTheListPunchingOutFirst)
{
    // Alpha starts punched in, so choosing Beta must punch out and save before selecting, which
    // leaves the picture at punched out.
    StartWithTray(true);
    tray->Choose("Beta");
    EXPECT_FALSE(Project("Alpha").IsPunchedIn());
    EXPECT_FALSE(ReadBack(path)->FindProject("Alpha")->IsPunchedIn()) << "the punch-out is saved";
    EXPECT_EQ(Window().OpenDatabase()->m_pSelected, &Project("Beta"));
    EXPECT_EQ(Window().ProjectList()->currentItem()->text(), "Beta");
    EXPECT_TRUE(tray->Item("Beta")->checked);
    EXPECT_FALSE(tray->Item("Alpha")->checked);
    EXPECT_EQ(tray->toolTip, "Beta");
    EXPECT_EQ(tray->picture, kIconPunchedOut);
}

TEST_F(TrayTest, ShowsHidesAndQuits)
{
    StartWithTray(false);
    ASSERT_TRUE(Window().isVisible());
    tray->Choose("Hide Window");
    EXPECT_FALSE(Window().isVisible());
    tray->Choose("Show Window");
    EXPECT_TRUE(Window().isVisible());

    // A minimised window is still visible, and Show Window must restore it, with the title going
    // back from the label to the path.
    Window().showMinimized();
    tray->Choose("Show Window"); // a minimised window is offered to be shown again
    EXPECT_FALSE(Window().isMinimized());
    EXPECT_EQ(Window().windowTitle().toStdString(), path) << "restored as from the task bar";

    // A click toggles: it hides the shown window, and a second click shows it again.
    tray->onClicked();
    EXPECT_FALSE(Window().isVisible()) << "a click on the icon hides the shown window";
    tray->onClicked();
    EXPECT_TRUE(Window().isVisible());

    tray->Choose("Quit");
    EXPECT_EQ(app->MainWindow(), nullptr) << "the exit step ran";
}

TEST_F(TrayTest, WithoutATrayTheWindowGetsNoTrayIcon)
{
    // Where a tray exists this case cannot be tested, so it is skipped. Otherwise AddTrayIcon must
    // attach no TrayController child.
    if (QtTray::IsAvailable())
        GTEST_SKIP() << "this desktop has a tray";
    path = WriteDatabase({"Alpha"}, "Alpha");
    WriteDatabaseFileSetting(path);
    Start();
    AddTrayIcon(Window());
    for (QObject* child : Window().children())
        EXPECT_EQ(dynamic_cast<TrayController*>(child), nullptr);
}

} // namespace
} // namespace hb
