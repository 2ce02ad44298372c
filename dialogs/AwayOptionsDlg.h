#pragma once
// The settings of time away from the computer: whether to ask on coming back
// and after how many minutes, whether to punch out when the computer sleeps
// or shuts down, and what this desktop reports to watch for either.

#include "platform/dialogs/Dialog.h"

#include <string>

namespace hb {

class Desktop;

class CAwayOptionsDlg : public Dialog {
public:
    explicit CAwayOptionsDlg(Desktop& desktop);

    void OnInitDialog() override;
    void OnOK() override;

    // Handed in and, after OK, back.
    bool m_bAskOnReturn = false;
    int m_nMinutes = 0;
    bool m_bPunchOutOnSleep = false;

    // Handed in: the names of the sources this desktop offers, empty when
    // there is none of that kind.
    std::string m_lockAndSleepSource;
    std::string m_idleSource;

private:
    Desktop& m_desktop;
};

} // namespace hb
