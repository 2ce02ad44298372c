/*
 * On OK, hands back the project name field exactly as typed, even if empty.
 */
#include "dialogs/NewProjectDlg.h"

namespace hb {

CNewProjectDlg::CNewProjectDlg()
    : Dialog("NEWPROJECT")
{
}

void CNewProjectDlg::OnOK()
{
    m_name = ReadItemText(kIdNewProjectName);
    EndDialog(kIdOk);
}

} // namespace hb
