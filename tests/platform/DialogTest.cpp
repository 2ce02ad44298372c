// The dialog base: control state by id, the user's presses and typing, and
// how a dialog ends.

#include "platform/dialogs/Dialog.h"

#include <gtest/gtest.h>

#include <stdexcept>
#include <string>
#include <vector>

namespace hb {
namespace {

// A dialog that records which handlers ran, on the purge template: it has
// radio buttons, edit fields and a disabled field.
class RecordingDialog : public Dialog {
public:
    // Built on the purge template, whose ids below say which control is which.
    RecordingDialog() : Dialog("PURGEPROJECT") {}

    void OnOK() override
    {
        calls.push_back("ok");
        // Forwarding to the base keeps its handling, so pressing OK still ends the dialog as the
        // tests expect.
        Dialog::OnOK();
    }
    void OnCancel() override
    {
        calls.push_back("cancel");
        Dialog::OnCancel();
    }
    void OnCommand(int id) override
    {
        calls.push_back("command " + std::to_string(id));
        Dialog::OnCommand(id);
    }

    std::vector<std::string> calls;
};

// A dialog made from a name that no template has throws at once rather than running with no
// controls.
TEST(DialogTest, UnknownTemplateIsRefused)
{
    EXPECT_THROW(Dialog("NOSUCHDIALOG"), std::logic_error);
}

TEST(DialogTest, ControlsStartAsTheTemplateSays)
{
    RecordingDialog dialog;
    EXPECT_EQ(dialog.ItemText(kIdPurgeSelected), "Purge only the selected project.");
    EXPECT_EQ(dialog.ItemText(kIdPurgeDate), "");
    EXPECT_TRUE(dialog.IsItemEnabled(kIdPurgeDate));
    EXPECT_FALSE(dialog.IsItemEnabled(kIdPurgeDateHint));
    EXPECT_EQ(dialog.CheckState(kIdPurgeSelected), 0);
    EXPECT_FALSE(dialog.IsEnded());
}

// Reading or writing an id the template lacks throws, while HasItem only answers false.
TEST(DialogTest, AnIdTheTemplateLacksIsAFault)
{
    RecordingDialog dialog;
    EXPECT_FALSE(dialog.HasItem(999));
    EXPECT_THROW(dialog.ItemText(999), std::out_of_range);
    EXPECT_THROW(dialog.SetItemText(999, "x"), std::out_of_range);
}

TEST(DialogTest, OkAndCancelButtonsEndWithTheirIds)
{
    RecordingDialog ok;
    ok.Press(kIdOk);
    // OK's id is 1, and its command handler runs before OnOK; Cancel's id is 2.
    EXPECT_EQ(ok.calls, (std::vector<std::string>{"command 1", "ok"}));
    EXPECT_TRUE(ok.IsEnded());
    EXPECT_EQ(ok.Result(), kIdOk);

    RecordingDialog cancel;
    cancel.Press(kIdCancel);
    EXPECT_EQ(cancel.calls, (std::vector<std::string>{"command 2", "cancel"}));
    EXPECT_EQ(cancel.Result(), kIdCancel);
}

// After Cancel ends the dialog, the OK press reaches no handler (calls stay at two) and
// EndDialog(7) does not replace the first result.
TEST(DialogTest, AnEndedDialogTakesNoMorePressesAndKeepsItsResult)
{
    RecordingDialog dialog;
    dialog.Press(kIdCancel);
    dialog.Press(kIdOk);
    dialog.EndDialog(7);
    EXPECT_EQ(dialog.Result(), kIdCancel);
    EXPECT_EQ(dialog.calls.size(), 2u);
}

// A disabled button runs no handler at all, not even OnCommand, and typing into the disabled hint
// field leaves it empty.
TEST(DialogTest, DisabledControlsIgnorePressesAndTyping)
{
    RecordingDialog dialog;
    dialog.EnableItem(kIdOk, false);
    dialog.Press(kIdOk);
    EXPECT_FALSE(dialog.IsEnded());
    EXPECT_TRUE(dialog.calls.empty());

    dialog.TypeText(kIdPurgeDateHint, "typed");
    EXPECT_EQ(dialog.ItemText(kIdPurgeDateHint), "");
}

// Neither an edit field nor a label can be pressed, and only writable fields take typing: the
// status date set by code keeps its text.
TEST(DialogTest, OnlyButtonsCanBePressedAndOnlyWritableFieldsTyped)
{
    RecordingDialog purge;
    purge.Press(kIdPurgeDate);
    purge.Press(kIdPurgeBeforeLabel);
    EXPECT_TRUE(purge.calls.empty());
    purge.TypeText(kIdPurgeBeforeLabel, "typed");
    EXPECT_EQ(purge.ItemText(kIdPurgeBeforeLabel), "Purge all time logged before");

    Dialog status("STATUSBOX");
    status.SetItemText(kIdStatusDate, "Saturday, December 12, 2026");
    status.TypeText(kIdStatusDate, "typed");
    EXPECT_EQ(status.ItemText(kIdStatusDate), "Saturday, December 12, 2026");
}

// Pressing a radio button checks it and clears the one checked before; its command (243) runs, yet
// the dialog stays open.
TEST(DialogTest, ARadioButtonChecksItselfAndClearsTheOthers)
{
    RecordingDialog dialog;
    dialog.SetCheckState(kIdPurgeSelected, 1);
    dialog.Press(kIdPurgeAll);
    EXPECT_EQ(dialog.CheckState(kIdPurgeAll), 1);
    EXPECT_EQ(dialog.CheckState(kIdPurgeSelected), 0);
    EXPECT_EQ(dialog.calls, (std::vector<std::string>{"command 243"}));
    EXPECT_FALSE(dialog.IsEnded());
}

// The handler reads the state after the flip: the first press gives 1, the second 0.
TEST(DialogTest, ACheckBoxFlipsItsMarkBeforeItsHandlerRuns)
{
    DialogTemplate withCheckBox;
    withCheckBox.name = "CHECKTEST";
    withCheckBox.controls = {{20, ControlKind::CheckBox, "Comments?", 0, 0, 50, 10}};
    class CheckDialog : public Dialog {
    public:
        explicit CheckDialog(const DialogTemplate& t) : Dialog(t) {}
        void OnCommand(int id) override { seen.push_back(CheckState(id)); }
        std::vector<int> seen;
    } dialog(withCheckBox);
    dialog.Press(20);
    dialog.Press(20);
    EXPECT_EQ(dialog.seen, (std::vector<int>{1, 0}));
}

// The about box has no Cancel control, yet pressing Cancel's id, as Escape would, still ends it
// with that result.
TEST(DialogTest, EscapeCancelsADialogWithoutACancelButton)
{
    Dialog about("ABOUTBOX");
    ASSERT_FALSE(about.HasItem(kIdCancel));
    about.Press(kIdCancel);
    EXPECT_TRUE(about.IsEnded());
    EXPECT_EQ(about.Result(), kIdCancel);
}

TEST(DialogTest, ListItemsAndSelection)
{
    DialogTemplate withList;
    withList.name = "LISTTEST";
    withList.controls = {{10, ControlKind::ListBox, {}, 0, 0, 50, 50}};
    Dialog dialog(withList);
    dialog.AddListItem(10, "one");
    dialog.AddListItem(10, "two");
    EXPECT_EQ(dialog.ListItems(10), (std::vector<std::string>{"one", "two"}));
    // No item is selected at first, and selecting past the end (2 of two items) clears the
    // selection to -1; ResetList clears the items and the selection too.
    EXPECT_EQ(dialog.ListSelection(10), -1);
    dialog.SetListSelection(10, 1);
    EXPECT_EQ(dialog.ListSelection(10), 1);
    dialog.SetListSelection(10, 2);
    EXPECT_EQ(dialog.ListSelection(10), -1);
    dialog.SetListSelection(10, 0);
    dialog.ResetList(10);
    EXPECT_TRUE(dialog.ListItems(10).empty());
    EXPECT_EQ(dialog.ListSelection(10), -1);

    RecordingDialog noList;
    // Only a list control takes list items; on an edit field it throws.
    EXPECT_THROW(noList.AddListItem(kIdPurgeDate, "x"), std::invalid_argument);
}

class ViewRecorder : public DialogView {
public:
    void ControlChanged(int id) override { changed.push_back(id); }
    void DialogEnded(int result) override { ended.push_back(result); }
    std::vector<int> changed;
    std::vector<int> ended;
};

// Changes made by code (setting text, enabling) reach the view, so it gets Date and then Time from
// the disable; typing reaches none, though the typed text is kept.
TEST(DialogTest, TheViewHearsOfChangesMadeByCodeButNotOfTyping)
{
    RecordingDialog dialog;
    ViewRecorder view;
    dialog.AttachView(&view);
    dialog.SetItemText(kIdPurgeDate, "1/1/80");
    dialog.TypeText(kIdPurgeTime, "12:00");
    dialog.EnableItem(kIdPurgeTime, false);
    dialog.Press(kIdOk);
    EXPECT_EQ(view.changed, (std::vector<int>{kIdPurgeDate, kIdPurgeTime}));
    EXPECT_EQ(view.ended, (std::vector<int>{kIdOk}));
    EXPECT_EQ(dialog.ItemText(kIdPurgeTime), "12:00");
}

TEST(DialogTest, ReadItemTextCutsToTheRoomGiven)
{
    RecordingDialog dialog;
    dialog.TypeText(kIdPurgeDate, std::string(300, 'a'));
    // The default room of 256 gives 255 characters and a room of 31 gives 30, one place being left
    // in each; the stored text stays whole at 300.
    EXPECT_EQ(dialog.ReadItemText(kIdPurgeDate), std::string(255, 'a'));
    EXPECT_EQ(dialog.ReadItemText(kIdPurgeDate, 31), std::string(30, 'a'));
    EXPECT_EQ(dialog.ItemText(kIdPurgeDate).size(), 300u);
}

} // namespace
} // namespace hb
