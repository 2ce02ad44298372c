#pragma once
// Asks for the short description of a work session. The field opens with the
// description handed in; OK hands back the text as typed.

#include "platform/dialogs/Dialog.h"

#include <string>

namespace hb {

class Desktop;

class CSessionCommentDlg : public Dialog {
public:
    CSessionCommentDlg();

    void OnInitDialog() override;
    void OnOK() override;

    std::string m_description;
};

// Runs the session description dialog on the desktop with the given text.
// True, with the text replaced by the typed one, when it ends with OK; false
// and the text untouched otherwise.
bool AskSessionDescription(Desktop& desktop, std::string& description);

} // namespace hb
