/*
 * Edits the reminder interval. The field opens with the stored text, and OK checks the typed text
 * as a decimal number of seconds. Only an interval of at least one second is stored and closes the
 * dialog.
 */
#include "dialogs/ReminderIntervalDlg.h"

#include "platform/desktop/Desktop.h"
#include "platform/settings/ProfileText.h"

namespace hb {

namespace {

// The field is read back with room for 30 characters.
constexpr std::size_t kIntervalRoom = 31;

} // namespace

CReminderIntervalDlg::CReminderIntervalDlg(Desktop& desktop, ReminderIntervalSetting& setting)
    : Dialog("REMINDERINTERVAL"), m_desktop(desktop), m_setting(setting)
{
}

void CReminderIntervalDlg::OnInitDialog()
{
    SetItemText(kIdReminderSeconds, m_setting.ReadText());
}

void CReminderIntervalDlg::OnOK()
{
    // The typed text is read with room for 30 characters, the same limit the setting's text has.
    const std::string typed = ReadItemText(kIdReminderSeconds, kIntervalRoom);
    const std::int32_t interval = ProfileDecimal(typed);
    if (interval < 1) {
        m_desktop.ShowMessageOver(*this, {"The reminder interval needs to be at least one second.", "FYI",
                                          MessageButtons::Ok, MessageIcon::None});
        return;
    }
    // The text is stored as typed and not the parsed number, so a later ReadText gives back
    // exactly what the user entered.
    m_setting.WriteText(typed);
    m_interval = interval;
    EndDialog(kIdOk);
}

} // namespace hb
