/*
 * Asks for the sessions to purge. The radio buttons set m_scope as they are clicked. OK turns the
 * typed date and time into m_cutoff, and only a readable moment that is not in the future closes
 * the dialog.
 */
#include "dialogs/PurgeDlg.h"

#include "dialogs/ParseDateTime.h"
#include "dialogs/RegionalFormats.h"
#include "platform/desktop/Desktop.h"

namespace hb {

CPurgeDlg::CPurgeDlg(Desktop& desktop)
    : Dialog("PURGEPROJECT"), m_desktop(desktop)
{
}

void CPurgeDlg::OnInitDialog()
{
    SetCheckState(kIdPurgeSelected, 1);
    SetCheckState(kIdPurgeAll, 0);
    // The fields open showing local midnight of 1 January 1980, written in the same regional forms
    // that OK reads back.
    const Timestamp suggestion = MakeLocalTime(1980, 1, 1, 0, 0, 0);
    SetItemText(kIdPurgeDate, FormatShortDate(suggestion));
    SetItemText(kIdPurgeTime, FormatTimeOfDay(suggestion));
    SetItemText(kIdPurgeDateHint, DateFormatHint());
}

void CPurgeDlg::OnCommand(int id)
{
    // m_scope follows the last radio button clicked; other commands go to the base dialog.
    if (id == kIdPurgeSelected)
        m_scope = 1;
    else if (id == kIdPurgeAll)
        m_scope = 0;
    else
        Dialog::OnCommand(id);
}

void CPurgeDlg::OnOK()
{
    const std::optional<Timestamp> cutoff =
        ParseDateTime(ReadItemText(kIdPurgeDate), ReadItemText(kIdPurgeTime), m_desktop);
    // ParseDateTime may already have shown its own message; this one is added to it and keeps the
    // dialog open.
    if (!cutoff) {
        m_desktop.ShowMessageOver(*this, {"The program can't parse the date/time that you entered.", "FYI",
                                          MessageButtons::Ok, MessageIcon::None});
        return;
    }
    // A cut-off equal to the present is accepted; only a later one is refused.
    if (*cutoff > Now()) {
        m_desktop.ShowMessageOver(*this, {"The date/time you entered is in the future."
                                          "This program has no physical mechanism to affect future events.",
                                          "FYI", MessageButtons::Ok, MessageIcon::None});
        return;
    }
    m_cutoff = *cutoff;
    EndDialog(kIdOk);
}

} // namespace hb
