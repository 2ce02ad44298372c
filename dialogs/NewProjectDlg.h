#pragma once
// Asks for the name of a new project. The field opens empty; OK hands back
// the text as typed, possibly empty: refusing an empty name is the caller's.

#include "platform/dialogs/Dialog.h"

#include <string>

namespace hb {

class CNewProjectDlg : public Dialog {
public:
    CNewProjectDlg();

    void OnOK() override;

    std::string m_name;
};

} // namespace hb
