// The help window beside open dialogs, with the real desktop: dialogs and
// message boxes are modal to the main window only, so the help window takes
// the user's keys while one is open. Keys go in as the window system delivers
// them, which drops them for a window that a modal dialog blocks.

#include "dialogs/EditProjectDlg.h"
#include "platform/dialogs/DialogWindow.h"
#include "platform/desktop/HelpWindow.h"
#include "platform/desktop/QtDesktop.h"
#include "resources/ResourceIds.h"

#include "FakeEditHost.h"
#include "tests/dialogs/RegionalTestEnvironment.h"
#include "tests/support/QtTestApplication.h"

#include <QApplication>
#include <QMessageBox>
#include <QPushButton>
#include <QScrollBar>
#include <QTest>
#include <QTimer>
#include <QUrl>

#include <gtest/gtest.h>

namespace hb {
namespace {

// The page the editor's help button opens; the first test compares against it to see that a link
// led elsewhere.
const QUrl kEditorPage(QStringLiteral("qrc:/help/project-editor.html"));

// Shows a plain main window and gives it to the real desktop. Dialogs and message boxes the
// desktop runs are then modal to that window, leaving the help window free.
class HelpBesideDialogsTest : public test::RegionalTest {
protected:
    // Runs once before any fixture is built, so the application exists before the first widget.
    static void SetUpTestSuite() { test::EnsureQtApplication(); }

    HelpBesideDialogsTest()
    {
        mainWindow.show();
        desktop.SetMainWindow(&mainWindow);
    }

    // Scans the top-level widgets for a visible HelpWindow. Returns nullptr when none is visible,
    // as after Escape hides it.
    static HelpWindow* ShownHelpWindow()
    {
        for (QWidget* widget : QApplication::topLevelWidgets()) {
            if (auto* help = qobject_cast<HelpWindow*>(widget); help && help->isVisible())
                return help;
        }
        return nullptr;
    }

    // Sends the key to the window's QWindow handle rather than to the widget. It takes the window
    // system's path, so a help window blocked by the modal dialog would lose the key.
    static void PressKey(QWidget& window, Qt::Key key) { QTest::keyClick(window.windowHandle(), key); }

    // Declared before desktop, so it is built first and destroyed after the desktop that points to
    // it.
    QWidget mainWindow;
    QtDesktop desktop;
};

TEST_F(HelpBesideDialogsTest, HelpScrollsFollowsLinksAndClosesWhileTheProjectEditorIsOpen)
{
    CDatabase database("Hours");
    database.AddProject("Alpha", desktop);
    database.SelectProject("Alpha");
    test::FakeEditHost host;
    host.database = &database;
    // The editor needs a host whose database has a selected project.
    CEditProjectDlg editor(desktop, host);

    bool helpChecked = false;
    // A zero timer fires only once RunDialog's modal loop is running, so the active modal widget
    // is the editor. An ASSERT leaves only this lambda; helpChecked then stays false, and the
    // check after RunDialog fails.
    QTimer::singleShot(0, [&] {
        auto* window = qobject_cast<DialogWindow*>(QApplication::activeModalWidget());
        ASSERT_NE(window, nullptr);
        qobject_cast<QPushButton*>(window->Control(kIdEditHelp))->click();
        HelpWindow* help = ShownHelpWindow();
        ASSERT_NE(help, nullptr);
        EXPECT_EQ(help->source(), kEditorPage);
        QScrollBar* bar = help->verticalScrollBar();
        // PageDown can only move the bar when the page is longer than the window.
        ASSERT_GT(bar->maximum(), 0) << "the page is longer than the window";

        PressKey(*help, Qt::Key_PageDown);
        EXPECT_GT(bar->value(), 0) << "the page scrolled";
        // Tab moves the focus to the first link, and Return follows it.
        PressKey(*help, Qt::Key_Tab);
        PressKey(*help, Qt::Key_Return);
        EXPECT_NE(help->source(), kEditorPage) << "the first link was followed";
        PressKey(*help, Qt::Key_Escape);
        EXPECT_FALSE(help->isVisible()) << "Escape closed the help window";

        // The keys reach the help window alone: the editor stays visible and unended.
        EXPECT_TRUE(window->isVisible());
        EXPECT_FALSE(editor.IsEnded()) << "the editor stayed open";
        helpChecked = true;
        // Cancel ends the modal loop, so RunDialog returns kIdCancel.
        qobject_cast<QPushButton*>(window->Control(kIdCancel))->click();
    });
    EXPECT_EQ(desktop.RunDialog(editor), kIdCancel);
    EXPECT_TRUE(helpChecked);
}

TEST_F(HelpBesideDialogsTest, HelpTakesKeysWhileAMessageBoxWaitsForAnAnswer)
{
    // The help window is opened before the message box, not from inside it.
    desktop.ShowHelp(kHelpProjectEditor);
    HelpWindow* help = ShownHelpWindow();
    ASSERT_NE(help, nullptr);
    // Starts at the top, so a positive value after PageDown comes from the key.
    help->verticalScrollBar()->setValue(0);

    bool helpChecked = false;
    // Fires once ShowMessage's modal loop is running, with the box as the active modal widget.
    QTimer::singleShot(0, [&] {
        auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
        ASSERT_NE(box, nullptr);
        PressKey(*help, Qt::Key_PageDown);
        EXPECT_GT(help->verticalScrollBar()->value(), 0);
        PressKey(*help, Qt::Key_Escape);
        EXPECT_FALSE(help->isVisible());
        EXPECT_TRUE(box->isVisible());
        helpChecked = true;
        // Answering No ends the box, so ShowMessage returns MessageAnswer::No.
        box->button(QMessageBox::No)->click();
    });
    EXPECT_EQ(desktop.ShowMessage({"Do you wish to append a file to the one that is open?", "FYI",
                                   MessageButtons::YesNo}),
              MessageAnswer::No);
    EXPECT_TRUE(helpChecked);
}

} // namespace
} // namespace hb
