/*
 * Drives the window through the file-commands fixture. The help-index command and the F1 key each
 * add one index context to the desktop's help requests. About opens the ABOUTBOX dialog, which the
 * queued OK closes with kIdOk, and whose second label carries the version.
 */
#include "FileCommandsFixture.h"

#include "platform/dialogs/Dialog.h"

#include <QTest>

namespace hb {
namespace {

using HelpCommandsTest = test::FileCommandsFixture;

TEST_F(HelpCommandsTest, UsingHourbookAndF1OpenTheHelpAtItsIndex)
{
    Start();
    ASSERT_TRUE(IsEnabled(kCmdHelpIndex));
    Choose(kCmdHelpIndex);
    EXPECT_EQ(desktop.helpContexts, std::vector<int>{kHelpIndex});

    Window().setFocus();
    QTest::keyClick(&Window(), Qt::Key_F1);
    EXPECT_EQ(desktop.helpContexts, (std::vector<int>{kHelpIndex, kHelpIndex}));
}

TEST_F(HelpCommandsTest, AboutShowsTheAboutBoxUntilOk)
{
    Start();
    // Queued before Choose, so the dialog is answered as soon as it opens.
    desktop.dialogScripts.push_back(test::PressButton(kIdOk));
    Choose(kCmdAbout);
    ASSERT_EQ(desktop.dialogs.size(), 1u);
    EXPECT_EQ(desktop.dialogs[0].templateName, "ABOUTBOX");
    EXPECT_EQ(desktop.dialogs[0].result, kIdOk);

    std::vector<std::string> lines;
    for (const ControlTemplate& control : Dialog("ABOUTBOX").Template().controls)
        if (control.kind == ControlKind::Label)
            lines.push_back(control.text);
    ASSERT_EQ(lines.size(), 3u);
    EXPECT_EQ(lines[1], "Hourbook Version 2.0");
}

} // namespace
} // namespace hb
