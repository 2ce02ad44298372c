/*
 * Shows the two handed-in lines and ends with the id of whichever punch-out button was pressed;
 * any other command goes to the base Dialog.
 */
#include "dialogs/AwayReturnDlg.h"

namespace hb {

CAwayReturnDlg::CAwayReturnDlg()
    : Dialog("AWAYRETURN")
{
}

void CAwayReturnDlg::OnInitDialog()
{
    SetItemText(kIdReturnProject, m_projectLine);
    SetItemText(kIdReturnSpan, m_spanLine);
}

void CAwayReturnDlg::OnCommand(int id)
{
    if (id == kIdReturnPunchOut || id == kIdReturnPunchOutAndIn)
        EndDialog(id);
    else
        Dialog::OnCommand(id);
}

} // namespace hb
