/*
 * On OK, hands back the name field exactly as typed, even if empty.
 */
#include "dialogs/NewDatabaseDlg.h"

namespace hb {

CNewDatabaseDlg::CNewDatabaseDlg()
    : Dialog("NEWDIALOG")
{
}

void CNewDatabaseDlg::OnOK()
{
    m_name = ReadItemText(kIdNewDatabaseName);
    EndDialog(kIdOk);
}

} // namespace hb
