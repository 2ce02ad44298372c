#pragma once
// The question when the user comes back after time away while punched in:
// keep the time, punch out at the time they left, or punch out then and in
// again now. The dialog ends with the id of the answer; "Keep the time", the
// close box and Escape end it with Cancel.

#include "platform/dialogs/Dialog.h"

#include <string>

namespace hb {

class CAwayReturnDlg : public Dialog {
public:
    CAwayReturnDlg();

    void OnInitDialog() override;
    void OnCommand(int id) override;

    // Handed in: the line naming the project and the one with the away span.
    std::string m_projectLine;
    std::string m_spanLine;
};

} // namespace hb
