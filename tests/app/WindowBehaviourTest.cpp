/*
 * Tests how the main window behaves: the minimised title label and its six-tick refresh, the
 * reminder that raises the window, the stored size and control layout, the least size, maximising,
 * and keyboard use. Each test starts the app through ShellFixture and calls the timer handlers
 * directly instead of waiting on real timers. Settings written before Start decide the icon label
 * length, reminder interval and comment box.
 */
#include "ShellFixture.h"

#include "app/CommentsBox.h"
#include "app/Layout.h"
#include "platform/dialogs/DialogWindow.h"
#include "resources/ResourceIds.h"

#include <QKeyEvent>
#include <QListWidget>
#include <QPushButton>
#include <QTest>

namespace hb {
namespace {

class WindowBehaviourTest : public test::ShellFixture {
protected:
    std::string path;

    void StartPunchedIn(const char* iconLength = "100")
    {
        path = WriteDatabase({"Garden"}, "Garden", true);
        WriteDatabaseFileSetting(path);
        // The label length is appended to the settings already written, as its own section, so the
        // minimised title can be cut to it.
        settings.WriteSettings(settings.SettingsText() + "[IconMaxLength]\nMaximun=" + iconLength + "\n");
        Start();
    }

    std::string Title() { return Window().windowTitle().toStdString(); }
};

TEST_F(WindowBehaviourTest, MinimisedLabelShowsElapsedTimeAndRefreshesEverySixthTick)
{
    StartPunchedIn();
    clock.Advance(5 * 60); // 1 hour 5 minutes since the punch-in
    Window().showMinimized();
    EXPECT_TRUE(Window().IsLabelTimerRunning());
    EXPECT_EQ(Title(), "Garden 1:05");

    // Five one-minute ticks leave the title at 1:05. The sixth refreshes it to 1:11, which is 65
    // plus 6 minutes.
    for (int tick = 1; tick <= 5; ++tick) {
        clock.Advance(60);
        Window().OnLabelTimerTick();
        EXPECT_EQ(Title(), "Garden 1:05") << "tick " << tick;
    }
    clock.Advance(60);
    Window().OnLabelTimerTick();
    EXPECT_EQ(Title(), "Garden 1:11");

    Window().showNormal();
    EXPECT_FALSE(Window().IsLabelTimerRunning());
    // Restoring stops the label timer and puts the path back as the title.
    EXPECT_EQ(Title(), path);
}

TEST_F(WindowBehaviourTest, MinimisedLabelIsCutToTheIconLabelLength)
{
    StartPunchedIn("4");
    clock.Advance(5 * 60);
    Window().showMinimized();
    // A label length of 4 keeps the last four characters, which drops "Garden ".
    EXPECT_EQ(Title(), "1:05");
}

TEST_F(WindowBehaviourTest, ReminderBringsTheWindowToTheTopAtItsInterval)
{
    // With an interval of 3, the first two ticks leave the other window active and the third
    // raises the main window.
    settings.WriteSettings("[ReminderInterval]\nValue=3\n");
    Start();
    QWidget other;
    other.show();
    // Activation reaches the application through its event queue.
    const auto activeAfterTick = [this] {
        Window().OnReminderTimerTick();
        QCoreApplication::processEvents();
        return QApplication::activeWindow();
    };
    const auto activateOther = [&other] {
        other.activateWindow();
        QCoreApplication::processEvents();
    };
    activateOther();
    ASSERT_EQ(QApplication::activeWindow(), &other);

    EXPECT_EQ(activeAfterTick(), &other);
    EXPECT_EQ(activeAfterTick(), &other);
    EXPECT_EQ(activeAfterTick(), &Window());

    activateOther();
    // With the interval at 1, every tick raises the window, which is checked twice with the other
    // window reactivated in between.
    Window().SetReminderInterval(1);
    EXPECT_EQ(activeAfterTick(), &Window()) << "an interval of 1 raises on every tick";
    activateOther();
    EXPECT_EQ(activeAfterTick(), &Window());
}

TEST_F(WindowBehaviourTest, ReminderIntervalOfZeroOrLessFiresOnEveryTick)
{
    for (const std::int32_t interval : {0, -20}) {
        SCOPED_TRACE(interval);
        Start();
        Window().SetReminderInterval(interval);
        for (int tick = 0; tick < 3; ++tick) {
            Window().OnReminderTimerTick();
            // After firing, the countdown is restarted at the interval itself, so it reads 0 or
            // -20 on every tick.
            EXPECT_EQ(Window().Reminder().Countdown(), interval) << "fired and restarted";
        }
        // The app is exited so that the next round's Start builds a fresh one.
        app->ExitInstance();
    }
}

TEST_F(WindowBehaviourTest, ResizingWritesTheOuterSizeAndMovesTheControls)
{
    Start();
    Window().resize(500, 360);
    EXPECT_EQ(ReadWindowWidthSetting(), 500);
    EXPECT_EQ(ReadWindowHeightSetting(), 360);
    EXPECT_EQ(Window().StoredWindowSize(), QSize(500, 360));

    const QWidget& client = *Window().centralWidget();
    // The expected geometry comes from LayoutControls applied to the client area's size, not from
    // fixed numbers.
    const ControlLayout layout = LayoutControls(client.width(), client.height());
    EXPECT_EQ(Window().Button(kIdPunchIn)->geometry(),
              QRect(layout.buttonLeft, layout.punchInTop, layout.buttonWidth, layout.buttonHeight));
    EXPECT_EQ(Window().Button(kCmdExit)->geometry(),
              QRect(layout.buttonLeft, layout.quitTop, layout.buttonWidth, layout.buttonHeight));
    EXPECT_EQ(Window().Comments()->geometry(),
              QRect(layout.buttonLeft, layout.commentsTop, layout.buttonWidth, layout.buttonHeight));
    EXPECT_EQ(Window().ProjectList()->geometry(),
              QRect(layout.listLeft, layout.listTop, layout.listWidth, layout.listHeight));

    // A resize of the minimised window must leave the stored 500 by 360 alone.
    Window().showMinimized();
    Window().resize(200, 200);
    EXPECT_EQ(ReadWindowWidthSetting(), 500) << "a minimised window writes nothing";
}

TEST_F(WindowBehaviourTest, CommentsShowsWholeAndTheWindowStopsShrinkingBeforeControlsOverlap)
{
    Start();
    const QWidget& client = *Window().centralWidget();
    const std::vector<QWidget*> controls{Window().Button(kIdPunchIn), Window().Button(kIdPunchOut),
                                         Window().Button(kIdStatus), Window().Button(kCmdExit), Window().Comments(),
                                         Window().ProjectList()};
    // Every control must fit its text, lie inside the client area and overlap no other control.
    const auto expectClearAndWhole = [&] {
        for (std::size_t a = 0; a < controls.size(); ++a) {
            EXPECT_LE(NeededTextWidth(*controls[a]), controls[a]->width()) << a;
            EXPECT_TRUE(client.rect().contains(controls[a]->geometry())) << a;
            for (std::size_t b = a + 1; b < controls.size(); ++b)
                EXPECT_FALSE(controls[a]->geometry().intersects(controls[b]->geometry())) << a << " / " << b;
        }
    };

    EXPECT_EQ(Window().size(), QSize(330, 280)) << "the default size is above the least one";
    expectClearAndWhole();

    // Asking for 40 by 40 stops at the client's minimum size, which is above 40 both ways. The
    // size reached is the one stored.
    Window().resize(40, 40);
    EXPECT_GE(client.width(), client.minimumWidth());
    EXPECT_GE(client.height(), client.minimumHeight());
    EXPECT_GT(client.minimumWidth(), 40);
    EXPECT_GT(client.minimumHeight(), 40);
    expectClearAndWhole();
    EXPECT_EQ(Window().StoredWindowSize(), Window().size()) << "the size the window stopped at is stored";
}

TEST_F(WindowBehaviourTest, MaximiseRequestIsIgnored)
{
    Start();
    Window().showMaximized();
    EXPECT_FALSE(Window().isMaximized());
    // The refused maximise leaves the stored size at the default 330 by 280.
    EXPECT_EQ(ReadWindowWidthSetting(), 330);
    EXPECT_EQ(ReadWindowHeightSetting(), 280);
}

TEST_F(WindowBehaviourTest, KeyboardWorksLikeADialogBox)
{
    path = WriteDatabase({"Garden"}, "Garden");
    WriteDatabaseFileSetting(path);
    WriteCommentBoxSetting(false);
    Start();
    QApplication::setActiveWindow(&Window());

    // Tab order is creation order.
    std::vector<QWidget*> order;
    QWidget* w = Window().Button(kIdPunchIn);
    // Walks the focus chain from Punch In, skipping widgets that take no focus or lie outside the
    // client area, to collect six controls in tab order.
    for (int i = 0; i < 6; ++i) {
        order.push_back(w);
        w = w->nextInFocusChain();
        while (w->focusPolicy() == Qt::NoFocus || !Window().centralWidget()->isAncestorOf(w))
            w = w->nextInFocusChain();
    }
    EXPECT_EQ(order, (std::vector<QWidget*>{Window().Button(kIdPunchIn), Window().Button(kIdPunchOut),
                                             Window().Button(kIdStatus), Window().Button(kCmdExit), Window().Comments(),
                                             Window().ProjectList()}));

    // Enter presses the focused push button.
    Window().Button(kIdPunchIn)->setFocus();
    // Return on the focused Punch In button punches Garden in. Comments are off, so no dialog is
    // asked.
    QTest::keyClick(Window().Button(kIdPunchIn), Qt::Key_Return);
    EXPECT_TRUE(Window().OpenDatabase()->FindProject("Garden")->IsPunchedIn());

    // Enter on the check box does nothing; Space toggles it.
    QTest::keyClick(Window().Comments(), Qt::Key_Return);
    EXPECT_FALSE(Window().IsCommentsChecked());
    QTest::keyClick(Window().Comments(), Qt::Key_Space);
    EXPECT_TRUE(Window().IsCommentsChecked());

    // F1 opens the help at its index.
    QTest::keyClick(Window().Button(kIdStatus), Qt::Key_F1);
    // F1 asks the desktop for help at the index context, recorded in helpContexts.
    EXPECT_EQ(desktop.helpContexts, std::vector<int>{kHelpIndex});
}

} // namespace
} // namespace hb
