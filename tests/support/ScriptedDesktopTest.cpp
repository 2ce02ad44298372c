// The scripted desktop itself: what it records and how it answers.

#include "tests/support/ScriptedDesktop.h"

#include <gtest/gtest-spi.h>
#include <gtest/gtest.h>

namespace hb::test {
namespace {

TEST(ScriptedDesktopTest, RecordsMessagesWithTheCaptionShown)
{
    ScriptedDesktop desktop;
    // The empty caption checks the caption actually shown, not the one passed in.
    desktop.ShowMessage({"No caption given", "", MessageButtons::Ok, MessageIcon::None});
    Dialog owner("ALLREPORT");
    desktop.ShowMessageOver(owner, {"Over a dialog", "FYI", MessageButtons::Ok, MessageIcon::Exclamation});
    ASSERT_EQ(desktop.messages.size(), 2u);
    EXPECT_EQ(desktop.messages[0].caption, "HOURBOOK");
    EXPECT_EQ(desktop.messages[0].owner, "");
    EXPECT_EQ(desktop.messages[1].caption, "FYI");
    EXPECT_EQ(desktop.messages[1].icon, MessageIcon::Exclamation);
    EXPECT_EQ(desktop.messages[1].owner, "ALLREPORT");
}

TEST(ScriptedDesktopTest, AnswersFromTheQueueThenWithTheFirstButton)
{
    ScriptedDesktop desktop;
    // One queued No answers the first question; after that the queue is empty, so the same YesNo
    // question gets Yes and the Ok-only note gets Ok.
    desktop.answers = {MessageAnswer::No};
    const Message question{"Sure?", "FYI", MessageButtons::YesNo, MessageIcon::None};
    EXPECT_EQ(desktop.ShowMessage(question), MessageAnswer::No);
    EXPECT_EQ(desktop.ShowMessage(question), MessageAnswer::Yes);
    EXPECT_EQ(desktop.ShowMessage({"Note", "", MessageButtons::Ok, MessageIcon::None}), MessageAnswer::Ok);
}

TEST(ScriptedDesktopTest, ADialogWithoutAScriptIsCancelled)
{
    ScriptedDesktop desktop;
    Dialog dialog("NEWPROJECT");
    // With no script queued, RunDialog falls back to pressing kIdCancel.
    EXPECT_EQ(desktop.RunDialog(dialog), kIdCancel);
}

TEST(ScriptedDesktopTest, AScriptThatLeavesTheDialogOpenFailsTheTest)
{
    ScriptedDesktop desktop;
    // The script types but presses nothing, so the dialog is still open when it returns.
    desktop.dialogScripts.push_back([](Dialog& d) { d.TypeText(kIdNewProjectName, "left open"); });
    Dialog dialog("NEWPROJECT");
    int result = 0;
    // The macro catches the ADD_FAILURE from RunDialog so this test passes; the assignment inside
    // it still keeps the cancelled result.
    EXPECT_NONFATAL_FAILURE(result = desktop.RunDialog(dialog), "left dialog NEWPROJECT open");
    EXPECT_EQ(result, kIdCancel);
}

TEST(ScriptedDesktopTest, FileChoosersAnswerFromQueuesAndCancelWhenEmpty)
{
    ScriptedDesktop desktop;
    // Only one save answer is queued, so the second save chooser and the open chooser both cancel.
    desktop.saveAnswers = {std::string("/tmp/a.tim")};
    FileChooserOptions options;
    options.title = "New database file";
    EXPECT_EQ(desktop.ChooseSaveFile(options), std::optional<std::string>("/tmp/a.tim"));
    EXPECT_EQ(desktop.ChooseSaveFile(options), std::nullopt);
    EXPECT_EQ(desktop.ChooseOpenFile(options), std::nullopt);
    // Both save calls are recorded, the cancelled one too.
    EXPECT_EQ(desktop.saveOptions.size(), 2u);
    EXPECT_EQ(desktop.openOptions.at(0).title, "New database file");
}

TEST(ScriptedDesktopTest, ModelessDialogsSeeTheUsersActionsWhenEventsArePumped)
{
    ScriptedDesktop desktop;
    Dialog progress("PRINTDLGBOX");
    desktop.ShowModeless(progress);
    // The action reaches the dialog through the modeless list, as code under test would find it.
    desktop.pendingEvents.push_back([&] { desktop.modeless.at(0)->Press(kIdCancel); });
    desktop.ProcessPendingEvents();
    EXPECT_TRUE(progress.IsEnded());
    // The second pump finds the queue empty yet still counts.
    desktop.ProcessPendingEvents();
    EXPECT_EQ(desktop.eventPumps, 2);
    desktop.CloseModeless(progress);
    // modeless forgets the closed dialog while modelessShown keeps its name.
    EXPECT_TRUE(desktop.modeless.empty());
    EXPECT_EQ(desktop.modelessShown, (std::vector<std::string>{"PRINTDLGBOX"}));
}

} // namespace
} // namespace hb::test
