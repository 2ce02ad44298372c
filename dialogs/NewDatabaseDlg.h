#pragma once
// Asks for the name of a new database. The field opens empty; OK hands back
// the text as typed, possibly empty.

#include "platform/dialogs/Dialog.h"

#include <string>

namespace hb {

class CNewDatabaseDlg : public Dialog {
public:
    CNewDatabaseDlg();

    void OnOK() override;

    std::string m_name;
};

} // namespace hb
