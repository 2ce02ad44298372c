// The conflicts dialog of a merge, run on the scripted desktop.

#include "dialogs/MergeConflictsDlg.h"
#include "tests/support/ScriptedDesktop.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace hb {
namespace {

using Texts = std::vector<std::string>;

// The source text is built into the intro sentence; the three conflicts are listed in this order.
void GiveThreeConflicts(CMergeConflictsDlg& dialog)
{
    dialog.m_source = "a copy made by the sync tool";
    dialog.m_conflicts = {"conflict 1: A", "conflict 2: B", "conflict 3: C"};
}

TEST(MergeConflictsDlgTest, EachConflictGetsItsChoiceAndMergeWaitsForAll)
{
    test::ScriptedDesktop desktop;
    CMergeConflictsDlg dialog;
    GiveThreeConflicts(dialog);
    Texts listed;
    // Each conflict reads "[?]" until it has a choice. A choice moves the selection to an unchosen
    // conflict: after the first it goes to 1, and after the third it goes back to 1. OK stays
    // disabled, and pressing it does nothing, until all three have a choice.
    desktop.dialogScripts.push_back([&listed](Dialog& d) {
        EXPECT_EQ(d.ItemText(kIdMergeIntro), "The copies changed the same punches differently in a copy made by the "
                                             "sync tool. Choose what to keep for each:");
        EXPECT_EQ(d.ListItems(kIdMergeConflicts), (Texts{"[?] conflict 1: A", "[?] conflict 2: B", "[?] conflict 3: C"}));
        EXPECT_EQ(d.ListSelection(kIdMergeConflicts), 0);
        d.Press(kIdMergeKeepTheirs);
        EXPECT_EQ(d.ListSelection(kIdMergeConflicts), 1) << "the next one to choose";
        d.SetListSelection(kIdMergeConflicts, 2);
        d.Press(kIdMergeKeepBoth);
        EXPECT_EQ(d.ListSelection(kIdMergeConflicts), 1);
        EXPECT_FALSE(d.IsItemEnabled(kIdOk));
        d.Press(kIdOk);
        EXPECT_FALSE(d.IsEnded()) << "one conflict has no choice yet";
        d.Press(kIdMergeKeepMine);
        EXPECT_TRUE(d.IsItemEnabled(kIdOk));
        // A choice can still be changed.
        d.SetListSelection(kIdMergeConflicts, 0);
        d.Press(kIdMergeKeepMine);
        // Read while the dialog still runs, to check the labels after the last change.
        listed = d.ListItems(kIdMergeConflicts);
        d.Press(kIdOk);
    });
    ASSERT_EQ(desktop.RunDialog(dialog), kIdOk);
    // Conflict 1 was first kept as theirs and then changed to mine; conflict 2 got mine and
    // conflict 3 got both.
    EXPECT_EQ(dialog.m_choices, (MergeChoices{MergeChoice::Mine, MergeChoice::Mine, MergeChoice::Both}));
    // The label shows each choice: mine as "[this computer's]" and both as "[both]".
    EXPECT_EQ(listed, (Texts{"[this computer's] conflict 1: A", "[this computer's] conflict 2: B", "[both] conflict 3: C"}));
}

TEST(MergeConflictsDlgTest, CancelChoosesNothing)
{
    test::ScriptedDesktop desktop;
    CMergeConflictsDlg dialog;
    GiveThreeConflicts(dialog);
    desktop.dialogScripts.push_back([](Dialog& d) {
        d.Press(kIdMergeKeepTheirs);
        d.Press(kIdCancel);
    });
    EXPECT_EQ(desktop.RunDialog(dialog), kIdCancel);
    // A choice made before Cancel never reaches m_choices.
    EXPECT_TRUE(dialog.m_choices.empty());
}

} // namespace
} // namespace hb
