#pragma once
// The status display: today's date, the time, the open database's name and
// file, the selected project and when it was punched in. Filled once when it
// opens; hands nothing back.

#include "platform/dialogs/Dialog.h"

#include "core/Database.h"

#include <string>

namespace hb {

class CStatusDlg : public Dialog {
public:
    // The database may be nullptr (none open); the path is the main window's.
    CStatusDlg(const CDatabase* database, std::string databasePath);

    void OnInitDialog() override;

private:
    const CDatabase* m_pDatabase;
    std::string m_databasePath;
};

} // namespace hb
