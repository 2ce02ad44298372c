/*
 * Edits the away settings that are handed in through public fields. On opening it fills the
 * controls and enables only what the named sources can support. On OK it checks the minutes first
 * and writes all three fields back only when they pass. A refused entry leaves the fields
 * unchanged and the dialog open.
 */
#include "dialogs/AwayOptionsDlg.h"

#include "core/Absence.h"
#include "platform/desktop/Desktop.h"
#include "platform/settings/ProfileText.h"

namespace hb {

CAwayOptionsDlg::CAwayOptionsDlg(Desktop& desktop)
    : Dialog("AWAYOPTIONS"), m_desktop(desktop)
{
}

void CAwayOptionsDlg::OnInitDialog()
{
    // An empty source name means this desktop reports nothing of that kind.
    const bool lockAndSleep = !m_lockAndSleepSource.empty();
    const bool idle = !m_idleSource.empty();
    SetCheckState(kIdAwayAsk, m_bAskOnReturn ? 1 : 0);
    SetItemText(kIdAwayMinutes, std::to_string(m_nMinutes));
    SetCheckState(kIdAwayPunchOutOnSleep, m_bPunchOutOnSleep ? 1 : 0);
    SetItemText(kIdAwayLockSource, lockAndSleep ? "Screen lock and sleep: reported by " + m_lockAndSleepSource + "."
                                                : "Screen lock and sleep: not reported by this desktop.");
    SetItemText(kIdAwayIdleSource,
                idle ? "Idle time: reported by " + m_idleSource + "." : "This desktop offers no idle information.");
    // Without any source there is no coming back to notice, and without
    // logind no sleep or shutdown to punch out before.
    EnableItem(kIdAwayAsk, lockAndSleep || idle);
    EnableItem(kIdAwayMinutes, lockAndSleep || idle);
    // Punching out on sleep depends only on the lock-and-sleep source, so an idle source alone
    // leaves this box grayed.
    EnableItem(kIdAwayPunchOutOnSleep, lockAndSleep);
}

void CAwayOptionsDlg::OnOK()
{
    const int minutes = ProfileDecimal(ReadItemText(kIdAwayMinutes));
    // For example, 0 or any count above kMaxAwayMinutes shows the message and returns before any
    // field is changed.
    if (minutes < 1 || minutes > kMaxAwayMinutes) {
        m_desktop.ShowMessageOver(*this, {"The time away needs to be from 1 to " + std::to_string(kMaxAwayMinutes) +
                                              " minutes.",
                                          "FYI", MessageButtons::Ok, MessageIcon::None});
        return;
    }
    // Only check state 1 counts as checked; any other state reads as false.
    m_bAskOnReturn = CheckState(kIdAwayAsk) == 1;
    m_nMinutes = minutes;
    m_bPunchOutOnSleep = CheckState(kIdAwayPunchOutOnSleep) == 1;
    EndDialog(kIdOk);
}

} // namespace hb
