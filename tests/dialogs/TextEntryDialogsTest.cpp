// The three text entry dialogs, run on the scripted desktop.

#include "dialogs/NewDatabaseDlg.h"
#include "dialogs/NewProjectDlg.h"
#include "dialogs/SessionCommentDlg.h"
#include "tests/support/ScriptedDesktop.h"

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <ostream>
#include <string>

namespace hb {
namespace {

using test::PressButton;
using test::ScriptedDesktop;
using test::TypeThenPress;

// The two name dialogs behave alike: built, run, and read the same way.
struct NameDialogCase {
    // Template name the scripted desktop records when the dialog opens; it also names the test
    // instance.
    const char* templateName;
    int field;
    // Builds a fresh dialog for each test, and name reads its name member back through a downcast
    // from the common Dialog base.
    std::function<std::unique_ptr<Dialog>()> make;
    std::function<std::string(const Dialog&)> name;
};

// Lets gtest print a case by its template name instead of dumping the struct's bytes.
void PrintTo(const NameDialogCase& c, std::ostream* out)
{
    *out << c.templateName;
}

class NameDialogTest : public testing::TestWithParam<NameDialogCase> {
protected:
    ScriptedDesktop desktop;
};

TEST_P(NameDialogTest, OpensEmptyAndHandsBackTheTypedName)
{
    const NameDialogCase& c = GetParam();
    // Queues one script that types into the name field and then presses OK; RunDialog consumes it
    // when the dialog opens.
    desktop.dialogScripts.push_back(TypeThenPress(c.field, "Garden shed", kIdOk));
    const std::unique_ptr<Dialog> dialog = c.make();
    EXPECT_EQ(desktop.RunDialog(*dialog), kIdOk);
    EXPECT_EQ(c.name(*dialog), "Garden shed");
    ASSERT_EQ(desktop.dialogs.size(), 1u);
    EXPECT_EQ(desktop.dialogs[0].templateName, c.templateName);
    // The field starts empty, and the desktop records its text at open under the field id.
    EXPECT_EQ(desktop.dialogs[0].textsAtOpen.at(c.field), "");
}

TEST_P(NameDialogTest, OkWithAnEmptyFieldHandsBackAnEmptyName)
{
    const NameDialogCase& c = GetParam();
    desktop.dialogScripts.push_back(PressButton(kIdOk));
    const std::unique_ptr<Dialog> dialog = c.make();
    EXPECT_EQ(desktop.RunDialog(*dialog), kIdOk);
    EXPECT_EQ(c.name(*dialog), "");
    EXPECT_TRUE(desktop.messages.empty());
}

TEST_P(NameDialogTest, CancelHandsNothingBack)
{
    const NameDialogCase& c = GetParam();
    desktop.dialogScripts.push_back(TypeThenPress(c.field, "Typed then cancelled", kIdCancel));
    const std::unique_ptr<Dialog> dialog = c.make();
    EXPECT_EQ(desktop.RunDialog(*dialog), kIdCancel);
    // Text typed before Cancel never reaches the name member, which stays empty.
    EXPECT_EQ(c.name(*dialog), "");
}

TEST_P(NameDialogTest, ANameLongerThan255CharactersIsCut)
{
    const NameDialogCase& c = GetParam();
    // 260 characters are typed, and only the first 255 are kept.
    desktop.dialogScripts.push_back(TypeThenPress(c.field, std::string(256, 'n') + "tail", kIdOk));
    const std::unique_ptr<Dialog> dialog = c.make();
    desktop.RunDialog(*dialog);
    EXPECT_EQ(c.name(*dialog), std::string(255, 'n'));
}

// The name generator turns each case into its template name, so instances are named NEWDIALOG and
// NEWPROJECT.
INSTANTIATE_TEST_SUITE_P(
    Dialogs, NameDialogTest,
    testing::Values(
        NameDialogCase{"NEWDIALOG", kIdNewDatabaseName, [] { return std::make_unique<CNewDatabaseDlg>(); },
                       [](const Dialog& d) { return dynamic_cast<const CNewDatabaseDlg&>(d).m_name; }},
        NameDialogCase{"NEWPROJECT", kIdNewProjectName, [] { return std::make_unique<CNewProjectDlg>(); },
                       [](const Dialog& d) { return dynamic_cast<const CNewProjectDlg&>(d).m_name; }}),
    [](const testing::TestParamInfo<NameDialogCase>& param) { return std::string(param.param.templateName); });

TEST(SessionCommentDlgTest, OpensWithTheDescriptionHandedIn)
{
    ScriptedDesktop desktop;
    desktop.dialogScripts.push_back(PressButton(kIdOk));
    CSessionCommentDlg dialog;
    // The description set before running fills the field at open, and OK without typing hands it
    // back unchanged.
    dialog.m_description = "Typed at punch-in";
    EXPECT_EQ(desktop.RunDialog(dialog), kIdOk);
    EXPECT_EQ(desktop.dialogs.at(0).textsAtOpen.at(kIdSessionComment), "Typed at punch-in");
    EXPECT_EQ(dialog.m_description, "Typed at punch-in");
}

TEST(SessionCommentDlgTest, AskReplacesTheTextOnOk)
{
    ScriptedDesktop desktop;
    desktop.dialogScripts.push_back(TypeThenPress(kIdSessionComment, "Edited at punch-out", kIdOk));
    std::string description = "Typed at punch-in";
    // Returns true on OK and replaces the caller's string with the edited text.
    EXPECT_TRUE(AskSessionDescription(desktop, description));
    EXPECT_EQ(description, "Edited at punch-out");
    EXPECT_EQ(desktop.dialogs.at(0).templateName, "SESSIONCOMMENT");
}

TEST(SessionCommentDlgTest, AskLeavesTheTextOnCancel)
{
    ScriptedDesktop desktop;
    desktop.dialogScripts.push_back(TypeThenPress(kIdSessionComment, "Never kept", kIdCancel));
    std::string description = "Typed at punch-in";
    // Returns false on Cancel and leaves the caller's string untouched.
    EXPECT_FALSE(AskSessionDescription(desktop, description));
    EXPECT_EQ(description, "Typed at punch-in");
}

TEST(SessionCommentDlgTest, ALongDescriptionIsCutWithoutSplittingACharacter)
{
    ScriptedDesktop desktop;
    // The text is 254 single bytes followed by two two-byte pairs; the expected result keeps the
    // 254 bytes and only the first pair, so the cut falls between whole characters rather than at
    // a fixed byte count.
    std::string typed = std::string(254, 'd') + "\xC3\xA9\xC3\xA9";
    desktop.dialogScripts.push_back(TypeThenPress(kIdSessionComment, typed, kIdOk));
    std::string description;
    EXPECT_TRUE(AskSessionDescription(desktop, description));
    EXPECT_EQ(description, std::string(254, 'd') + "\xC3\xA9");
}

} // namespace
} // namespace hb
