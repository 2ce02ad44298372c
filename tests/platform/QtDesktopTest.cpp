// The real desktop, offscreen: dialogs built from their templates, message
// boxes, file dialogs, text shown in widgets, pictures and help pages.

#include "platform/desktop/ClipboardViewer.h"
#include "platform/dialogs/DialogWindow.h"
#include "platform/text/DisplayText.h"
#include "platform/desktop/HelpWindow.h"
#include "platform/desktop/Icons.h"
#include "platform/desktop/QtDesktop.h"
#include "resources/ResourceIds.h"
#include "tests/support/ImageFormatPlugins.h"
#include "tests/support/QtTestApplication.h"

#include <QApplication>
#include <QCheckBox>
#include <QClipboard>
#include <QFileDialog>
#include <QGroupBox>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMessageBox>
#include <QPushButton>
#include <QRadioButton>
#include <QTest>
#include <QTimer>

#include <gtest/gtest.h>

#include <new>

namespace hb {
namespace {

// One QApplication must exist for the whole process before any widget is built.
class QtDesktopTest : public testing::Test {
protected:
    static void SetUpTestSuite() { test::EnsureQtApplication(); }
};

TEST_F(QtDesktopTest, DialogUnitsBecomePixelsByTheFontsCharacterSize)
{
    // Templates measure in dialog units: x units are quarters of the average character width and y
    // units are eighths of the character height. For the 168 by 75 NEWDIALOG, an 8 by 16 pixel
    // font gives 336 by 150 pixels.
    Dialog dialog("NEWDIALOG");
    DialogWindow window(dialog, nullptr);
    const DialogFontMetrics font = window.FontMetrics();
    ASSERT_GT(font.averageCharWidth, 0);
    ASSERT_GT(font.charHeight, 0);
    EXPECT_EQ(window.size(), QSize(168 * font.averageCharWidth / 4, 75 * font.charHeight / 8));
    // Edit field 201 at 75, 15, 89 x 12 dialog units.
    EXPECT_EQ(window.Control(kIdNewDatabaseName)->geometry(),
              QRect(75 * font.averageCharWidth / 4, 15 * font.charHeight / 8,
                    89 * font.averageCharWidth / 4, 12 * font.charHeight / 8));
}

TEST_F(QtDesktopTest, AverageCharacterWidthIsTheRoundedMeanOfTheLetters)
{
    QFont font;
    font.setPixelSize(20);
    const int letters = QFontMetrics(font).horizontalAdvance(
        QStringLiteral("ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz"));
    const DialogFontMetrics measured = MeasureDialogFont(font);
    // The average width is the total advance of the 52 letters divided by 52 and rounded, so times
    // 52 it can be off by at most half of 52, that is 26 pixels.
    EXPECT_LE(std::abs(measured.averageCharWidth * 52 - letters), 26);
    EXPECT_EQ(measured.charHeight, QFontMetrics(font).height());
}

TEST_F(QtDesktopTest, EveryTemplateBuildsWithEveryControl)
{
    // Every template must give a widget for each control id, with the right widget type, enabled
    // state and text; controls without an id cannot be looked up, so they are skipped.
    for (const DialogTemplate& dialogTemplate : DialogTemplates()) {
        Dialog dialog(dialogTemplate.name);
        DialogWindow window(dialog, nullptr);
        EXPECT_EQ(window.windowTitle(), ToDisplayText(dialogTemplate.caption)) << dialogTemplate.name;
        for (const ControlTemplate& control : dialogTemplate.controls) {
            if (control.id == kNoControlId)
                continue;
            QWidget* widget = window.Control(control.id);
            ASSERT_NE(widget, nullptr) << dialogTemplate.name << " id " << control.id;
            EXPECT_EQ(widget->isEnabled(), !control.disabled) << dialogTemplate.name << " id " << control.id;
            // Expected text goes through the same ToDisplayText conversion used for the caption
            // above, so template bytes compare as a QString.
            const QString text = ToDisplayText(control.text);
            switch (control.kind) {
            case ControlKind::Edit:
                ASSERT_NE(qobject_cast<QLineEdit*>(widget), nullptr);
                EXPECT_EQ(qobject_cast<QLineEdit*>(widget)->isReadOnly(), control.readOnly);
                break;
            case ControlKind::PushButton:
            case ControlKind::DefaultButton:
                ASSERT_NE(qobject_cast<QPushButton*>(widget), nullptr);
                EXPECT_EQ(qobject_cast<QPushButton*>(widget)->text(), text);
                // Only a DefaultButton control becomes the default push button; ordinary push
                // buttons must not be.
                EXPECT_EQ(qobject_cast<QPushButton*>(widget)->isDefault(),
                          control.kind == ControlKind::DefaultButton);
                break;
            case ControlKind::RadioButton:
                ASSERT_NE(qobject_cast<QRadioButton*>(widget), nullptr);
                break;
            case ControlKind::CheckBox:
                ASSERT_NE(qobject_cast<QCheckBox*>(widget), nullptr);
                break;
            case ControlKind::GroupBox:
                ASSERT_NE(qobject_cast<QGroupBox*>(widget), nullptr);
                EXPECT_EQ(qobject_cast<QGroupBox*>(widget)->title(), text);
                break;
            case ControlKind::Label:
                ASSERT_NE(qobject_cast<QLabel*>(widget), nullptr);
                EXPECT_EQ(qobject_cast<QLabel*>(widget)->text(), text);
                break;
            // List boxes are checked only for existence and enabled state.
            case ControlKind::ListBox:
                break;
            }
        }
    }
}

// A dialog whose open handler fills a field, as the session description
// dialog does, and that keeps the typed text on OK.
class FillingDialog : public Dialog {
public:
    FillingDialog() : Dialog("SESSIONCOMMENT") {}
    // Runs when the window opens, before any typing; the test below expects the field to show this
    // text.
    void OnInitDialog() override { SetItemText(kIdSessionComment, "handed in"); }
    void OnOK() override
    {
        // Reads the field before the base OnOK ends the dialog.
        kept = ReadItemText(kIdSessionComment);
        Dialog::OnOK();
    }
    // Stays empty unless OK was pressed; the Escape test depends on this.
    std::string kept;
};

TEST_F(QtDesktopTest, WidgetsShowWhatTheDialogSetsAndPassTypingBack)
{
    FillingDialog dialog;
    DialogWindow window(dialog, nullptr);
    // Open runs OnInitDialog, which fills the field.
    window.Open();
    auto* edit = qobject_cast<QLineEdit*>(window.Control(kIdSessionComment));
    EXPECT_EQ(edit->text(), "handed in");
    edit->clear();
    QTest::keyClicks(edit, QStringLiteral("caf"));
    // A key event that carries only text puts the accented character into the field.
    QKeyEvent accented(QEvent::KeyPress, 0, Qt::NoModifier, QStringLiteral("\u00e9"));
    QApplication::sendEvent(edit, &accented);
    QTest::keyClicks(edit, QStringLiteral(" visit"));
    // ItemText reads the widget's current text as UTF-8 bytes right away, without waiting for OK.
    EXPECT_EQ(dialog.ItemText(kIdSessionComment), "caf\xC3\xA9 visit");
    qobject_cast<QPushButton*>(window.Control(kIdOk))->click();
    EXPECT_EQ(dialog.Result(), kIdOk);
    EXPECT_EQ(dialog.kept, "caf\xC3\xA9 visit");
    // The QDialog's own result matches the Dialog's.
    EXPECT_EQ(window.result(), kIdOk);
}

TEST_F(QtDesktopTest, EnterInTheFieldPressesTheDefaultButtonAndEscapeCancels)
{
    FillingDialog entered;
    DialogWindow enterWindow(entered, nullptr);
    // The window is shown before the key is sent, so the key reaches a visible window.
    enterWindow.show();
    enterWindow.Open();
    // Return in the line edit presses the default OK button.
    QTest::keyClick(enterWindow.Control(kIdSessionComment), Qt::Key_Return);
    EXPECT_EQ(entered.Result(), kIdOk);

    FillingDialog escaped;
    DialogWindow escapeWindow(escaped, nullptr);
    escapeWindow.show();
    escapeWindow.Open();
    // Escape ends the dialog with Cancel, so OnOK never runs and kept stays empty.
    QTest::keyClick(escapeWindow.Control(kIdSessionComment), Qt::Key_Escape);
    EXPECT_EQ(escaped.Result(), kIdCancel);
    EXPECT_EQ(escaped.kept, "");
}

TEST_F(QtDesktopTest, RadioAndEnabledStatesFollowTheDialog)
{
    Dialog dialog("PURGEPROJECT");
    DialogWindow window(dialog, nullptr);
    // State set on the Dialog appears in the widgets, and clicks on widgets come back into the
    // Dialog. The two radio buttons exclude each other, so clicking All clears Selected on both
    // sides.
    dialog.SetCheckState(kIdPurgeSelected, 1);
    auto* selected = qobject_cast<QRadioButton*>(window.Control(kIdPurgeSelected));
    auto* all = qobject_cast<QRadioButton*>(window.Control(kIdPurgeAll));
    EXPECT_TRUE(selected->isChecked());
    all->click();
    EXPECT_EQ(dialog.CheckState(kIdPurgeAll), 1);
    EXPECT_EQ(dialog.CheckState(kIdPurgeSelected), 0);
    EXPECT_TRUE(all->isChecked());
    EXPECT_FALSE(selected->isChecked());
    // Disabling through the Dialog disables the widget.
    dialog.EnableItem(kIdPurgeTime, false);
    EXPECT_FALSE(window.Control(kIdPurgeTime)->isEnabled());
}

TEST_F(QtDesktopTest, RunDialogReturnsTheEndingButton)
{
    QtDesktop desktop;
    FillingDialog dialog;
    // RunDialog blocks in a modal loop, so the clicks are queued on a zero timer that fires once
    // that loop is handling events.
    QTimer::singleShot(0, [] {
        auto* window = qobject_cast<QDialog*>(QApplication::activeModalWidget());
        ASSERT_NE(window, nullptr);
        window->findChild<QLineEdit*>()->setText(QStringLiteral("never typed"));
        for (QPushButton* button : window->findChildren<QPushButton*>()) {
            // Buttons are found by their shown text, in which & marks the mnemonic.
            if (button->text() == QStringLiteral("&OK"))
                button->click();
        }
    });
    EXPECT_EQ(desktop.RunDialog(dialog), kIdOk);
    // setText is not typing: the dialog keeps the text its open handler set.
    EXPECT_EQ(dialog.kept, "handed in");
}

TEST_F(QtDesktopTest, HandlerFailureEndsTheDialogAndComesOutOfRunDialog)
{
    class RunningOutDialog : public Dialog {
    public:
        RunningOutDialog() : Dialog("SESSIONCOMMENT") {}
        // The exception is thrown from inside the click handler, which runs in the modal loop.
        void OnOK() override { throw std::bad_alloc(); }
    };
    QtDesktop desktop;
    RunningOutDialog dialog;
    QTimer::singleShot(0, [] {
        auto* window = qobject_cast<QDialog*>(QApplication::activeModalWidget());
        ASSERT_NE(window, nullptr);
        for (QPushButton* button : window->findChildren<QPushButton*>()) {
            if (button->text() == QStringLiteral("&OK"))
                button->click();
        }
    });
    // The exception must leave the modal loop and reach the caller, and no modal window may be
    // left open afterwards.
    EXPECT_THROW(desktop.RunDialog(dialog), std::bad_alloc);
    EXPECT_EQ(QApplication::activeModalWidget(), nullptr);
}

TEST_F(QtDesktopTest, AModelessDialogTakesClicksWhileTheMainWindowIsDisabled)
{
    QWidget mainWindow;
    mainWindow.show();
    QtDesktop desktop;
    desktop.SetMainWindow(&mainWindow);
    Dialog progress("PRINTDLGBOX");
    desktop.ShowModeless(progress);
    // The main window is disabled only after the dialog is shown, and the dialog's Cancel button
    // must stay enabled all the same.
    mainWindow.setEnabled(false);
    QPushButton* cancel = nullptr;
    // The dialog is found among the top-level windows by its title and visibility.
    for (QWidget* widget : QApplication::topLevelWidgets()) {
        if (widget->windowTitle() == QStringLiteral("Hourbook") && widget->isVisible())
            cancel = widget->findChild<QPushButton*>();
    }
    ASSERT_NE(cancel, nullptr);
    EXPECT_TRUE(cancel->isEnabled());
    QTest::mouseClick(cancel, Qt::LeftButton);
    // Clicking Cancel ends the dialog and hides its window; CloseModeless then releases it.
    EXPECT_TRUE(progress.IsEnded());
    EXPECT_FALSE(cancel->window()->isVisible());
    desktop.CloseModeless(progress);
}

struct BoxCase {
    Message message;
    QString title;
    QMessageBox::StandardButtons buttons;
    QMessageBox::Icon icon;
};

TEST_F(QtDesktopTest, MessageBoxesShowCaptionTextButtonsAndIcon)
{
    // An empty caption gives HOURBOOK as the title, Exclamation shows as Warning and Stop as
    // Critical; the buttons follow the MessageButtons value.
    const BoxCase cases[] = {
        {{"Can't add a project without a name", "", MessageButtons::Ok, MessageIcon::None},
         "HOURBOOK", QMessageBox::Ok, QMessageBox::NoIcon},
        {{"Do you really want to delete project: A ", "FYI", MessageButtons::YesNo, MessageIcon::None},
         "FYI", QMessageBox::Yes | QMessageBox::No, QMessageBox::NoIcon},
        {{"Reading x.tim", "File Reading Error", MessageButtons::Ok, MessageIcon::Exclamation},
         "File Reading Error", QMessageBox::Ok, QMessageBox::Warning},
        {{"<b>not markup</b>", "Error", MessageButtons::OkCancel, MessageIcon::Stop},
         "Error", QMessageBox::Ok | QMessageBox::Cancel, QMessageBox::Critical},
    };
    for (const BoxCase& c : cases) {
        const auto box = BuildMessageBox(c.message, nullptr);
        EXPECT_EQ(box->windowTitle(), c.title);
        EXPECT_EQ(box->text(), QString::fromStdString(c.message.text));
        // Plain text format, so a string like <b> is shown literally rather than as markup.
        EXPECT_EQ(box->textFormat(), Qt::PlainText);
        EXPECT_EQ(box->standardButtons(), c.buttons);
        EXPECT_EQ(box->icon(), c.icon);
    }
}

TEST_F(QtDesktopTest, ShowMessageAnswersWithTheButtonPressed)
{
    QtDesktop desktop;
    // The box is modal, so No is clicked from a zero timer once its loop runs; the click must come
    // back as MessageAnswer::No.
    QTimer::singleShot(0, [] {
        auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
        ASSERT_NE(box, nullptr);
        EXPECT_EQ(box->windowTitle(), QStringLiteral("HOURBOOK"));
        box->button(QMessageBox::No)->click();
    });
    EXPECT_EQ(desktop.ShowMessage({"Append?", "", MessageButtons::YesNo, MessageIcon::None}), MessageAnswer::No);
}

TEST_F(QtDesktopTest, FileDialogsCarryTheChoosersSettings)
{
    // A save chooser accepts any name, shows the filter as given, adds tim when no suffix is
    // typed, and asks before overwriting.
    FileChooserOptions options;
    options.title = "New database file";
    options.filterName = "Hourbook Files (*.tim)";
    options.filterPattern = "*.tim";
    options.defaultSuffix = "tim";
    options.confirmOverwrite = true;
    const auto save = BuildFileDialog(options, true, nullptr);
    EXPECT_EQ(save->windowTitle(), "New database file");
    EXPECT_EQ(save->acceptMode(), QFileDialog::AcceptSave);
    EXPECT_EQ(save->fileMode(), QFileDialog::AnyFile);
    EXPECT_EQ(save->nameFilters(), QStringList{"Hourbook Files (*.tim)"});
    EXPECT_EQ(save->defaultSuffix(), "tim");
    EXPECT_FALSE(save->testOption(QFileDialog::DontConfirmOverwrite));

    FileChooserOptions append = options;
    append.title = "File to append";
    append.confirmOverwrite = false;
    append.fileMustExist = true;
    // With fileMustExist only existing files can be chosen; confirmOverwrite false sets
    // DontConfirmOverwrite.
    const auto mustExist = BuildFileDialog(append, false, nullptr);
    EXPECT_EQ(mustExist->windowTitle(), "File to append");
    EXPECT_EQ(mustExist->acceptMode(), QFileDialog::AcceptOpen);
    EXPECT_EQ(mustExist->fileMode(), QFileDialog::ExistingFile);
    EXPECT_TRUE(mustExist->testOption(QFileDialog::DontConfirmOverwrite));

    // Here the name has no pattern of its own, so the pattern is added in parentheses; the first
    // chooser's name already held it and was kept as given.
    FileChooserOptions report;
    report.filterName = "Report Files";
    report.filterPattern = "*.txt";
    const auto open = BuildFileDialog(report, false, nullptr);
    EXPECT_EQ(open->acceptMode(), QFileDialog::AcceptOpen);
    EXPECT_EQ(open->fileMode(), QFileDialog::ExistingFile);
    EXPECT_EQ(open->nameFilters(), QStringList{"Report Files (*.txt)"});
}

TEST_F(QtDesktopTest, BytesThatAreNotUtf8AreShownAsWindows1252)
{
    // Text that is valid UTF-8 is decoded as UTF-8, and text that is not is read one byte per
    // character. FromDisplayText turns a QString back into UTF-8 bytes.
    EXPECT_EQ(ToDisplayText("caf\xC3\xA9"), QStringLiteral("caf\u00e9"));
    EXPECT_EQ(ToDisplayText("caf\xE9 \x80\x93\x81"), QStringLiteral("caf\u00e9 \u20ac\u201c\u0081"));
    EXPECT_EQ(FromDisplayText(QStringLiteral("\u20ac")), "\xE2\x82\xAC");
}

TEST_F(QtDesktopTest, TheClipboardViewerShowsTheClipboardMaximisedAndFollowsIt)
{
    QtDesktop desktop;
    // Clipboard text is given as bytes and converted like display text, so the non-UTF-8 byte
    // shows as é.
    desktop.SetClipboardText("Project\t12.50\ncaf\xE9\n");
    EXPECT_EQ(QGuiApplication::clipboard()->text(), QStringLiteral("Project\t12.50\ncaf\u00e9\n"));
    ASSERT_TRUE(desktop.ShowClipboardViewer());
    ClipboardViewer* viewer = nullptr;
    // The viewer is found as a top-level window of its own class.
    for (QWidget* widget : QApplication::topLevelWidgets()) {
        if (auto* found = qobject_cast<ClipboardViewer*>(widget))
            viewer = found;
    }
    ASSERT_NE(viewer, nullptr);
    EXPECT_TRUE(viewer->isVisible());
    EXPECT_TRUE(viewer->windowState() & Qt::WindowMaximized);
    EXPECT_TRUE(viewer->isReadOnly());
    EXPECT_EQ(viewer->toPlainText(), QStringLiteral("Project\t12.50\ncaf\u00e9\n"));
    // The viewer follows later clipboard changes without being reopened.
    desktop.SetClipboardText("next report");
    EXPECT_EQ(viewer->toPlainText(), QStringLiteral("next report"));
    QTest::keyClick(viewer->windowHandle(), Qt::Key_Escape);
    EXPECT_FALSE(viewer->isVisible()) << "Escape closes the viewer";
}

TEST_F(QtDesktopTest, PicturesAndHelpPagesAreCompiledIn)
{
    // Icons come from the program's resources, and an unknown punch id gives a null icon.
    EXPECT_FALSE(ProgramIcon().isNull());
    EXPECT_FALSE(PunchIcon(kIconPunchedIn).isNull());
    EXPECT_FALSE(PunchIcon(kIconPunchedOut).isNull());
    EXPECT_TRUE(PunchIcon(0).isNull());

    HelpWindow help;
    // Each help context maps to a qrc page, which must load with some text.
    help.ShowContext(kHelpProjectEditor);
    EXPECT_EQ(help.source(), QUrl(QStringLiteral("qrc:/help/project-editor.html")));
    EXPECT_FALSE(help.toPlainText().isEmpty());
    help.ShowContext(kHelpIndex);
    EXPECT_EQ(help.source(), QUrl(QStringLiteral("qrc:/help/index.html")));
    EXPECT_TRUE(help.toPlainText().contains(QStringLiteral("Using Hourbook")));
}

TEST_F(QtDesktopTest, ThePunchIconIsReadWithoutTheImageFormatPlugins)
{
    // The window paints it in its first paint; the plugins come later, with
    // the program's icon and the tray's.
    if (test::ImageFormatPluginsLoaded())
        GTEST_SKIP() << "an earlier test of this process loaded them";
    // Reading the punch icon must not load the plugins. Once loaded they stay for the rest of the
    // process, which is why the check above skips the test.
    const QImage painted = PunchIcon(kIconPunchedIn).toImage();
    EXPECT_FALSE(test::ImageFormatPluginsLoaded());
    // The tray's icon goes through Qt's icon engine, which does load the plugins, so the check
    // before this call must come first.
    EXPECT_EQ(painted, PunchLookIcon(kIconPunchedIn).pixmap(32).toImage()) << "the same picture as the tray's";
    EXPECT_TRUE(test::ImageFormatPluginsLoaded()) << "the icons read by Qt's icon engine load them";
}

TEST_F(QtDesktopTest, PicturesComeAtEverySizeOfTheIconTheme)
{
    // The tray and the task bar pick their own size; none is scaled from another.
    for (const QIcon& icon : {ProgramIcon(), PunchLookIcon(kIconPunchedIn), PunchLookIcon(kIconPunchedOut)})
        for (const int size : {16, 22, 24, 32, 48, 64, 128, 256})
            EXPECT_TRUE(icon.availableSizes().contains(QSize(size, size))) << size;
    EXPECT_EQ(PunchIcon(kIconPunchedIn).size(), QSize(32, 32)) << "the window paints it inside a 35 pixel square";
    // At 22 pixels the two punch states must differ, and an unknown id falls back to the program
    // icon.
    EXPECT_NE(PunchLookIcon(kIconPunchedIn).pixmap(22).toImage(), PunchLookIcon(kIconPunchedOut).pixmap(22).toImage());
    EXPECT_EQ(PunchLookIcon(0).pixmap(22).toImage(), ProgramIcon().pixmap(22).toImage());
}

} // namespace
} // namespace hb
