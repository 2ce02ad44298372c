/*
 * Each Run function works through an EditCommandTarget rather than the window itself, shows its
 * dialog on the target's desktop and returns at once unless the dialog ends with OK. The icon
 * label length is written to the settings file here; the reminder interval's text is handled by
 * the dialog through a ReminderIntervalSettingFile.
 */
#include "app/commands/OptionCommands.h"

#include "platform/settings/Settings.h"
#include "app/commands/EditCommandTarget.h"
#include "app/commands/ReminderIntervalSettingFile.h"
#include "dialogs/IconLabelLengthDlg.h"
#include "dialogs/StatusDlg.h"
#include "platform/desktop/Desktop.h"

#include <string>

namespace hb {

void RunStatus(EditCommandTarget& target)
{
    CStatusDlg dialog(target.OpenDatabase(), target.DatabasePath());
    target.GetDesktop().RunDialog(dialog);
}

void RunSetIconLabelLength(EditCommandTarget& target)
{
    Desktop& desktop = target.GetDesktop();
    CIconLabelLengthDlg dialog;
    // The dialog opens with the current length, so pressing OK without a change keeps it.
    dialog.m_length = target.IconLabelLength();
    if (desktop.RunDialog(dialog) != kIdOk)
        return;
    const std::int16_t length = dialog.m_length;
    // For example, 3 (or any negative value) asks first and 4 does not; answering anything but Yes
    // leaves both the window and the file unchanged.
    if (length < 4) {
        const std::string value = std::to_string(length);
        const Message question{"You have entered " + value +
                                   ". If you set the icon label length less than 4, you will not be able to see the "
                                   "session elapsed time, Do you want to proceed and use " + value + "?",
                               "FYI", MessageButtons::YesNo, MessageIcon::None};
        if (desktop.ShowMessage(question) != MessageAnswer::Yes)
            return;
    }
    // The window takes the length first, then the settings file.
    target.SetIconLabelLength(length);
    WriteIconMaxLengthSetting(length);
}

void RunSetReminderInterval(EditCommandTarget& target)
{
    // The dialog reads and writes the stored text through this object, which lives until the
    // function returns.
    ReminderIntervalSettingFile setting;
    CReminderIntervalDlg dialog(target.GetDesktop(), setting);
    if (target.GetDesktop().RunDialog(dialog) != kIdOk)
        return;
    // Only the dialog's m_interval reaches the window; the text was already written by the dialog.
    target.SetReminderInterval(dialog.m_interval);
}

} // namespace hb
