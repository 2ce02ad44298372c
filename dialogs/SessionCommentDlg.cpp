/*
 * Edits a work session's description. AskSessionDescription copies the text into the dialog, runs
 * it, and copies the field's text back only when the dialog ends with OK.
 */
#include "dialogs/SessionCommentDlg.h"

#include "platform/desktop/Desktop.h"

namespace hb {

CSessionCommentDlg::CSessionCommentDlg()
    : Dialog("SESSIONCOMMENT")
{
}

void CSessionCommentDlg::OnInitDialog()
{
    SetItemText(kIdSessionComment, m_description);
}

void CSessionCommentDlg::OnOK()
{
    m_description = ReadItemText(kIdSessionComment);
    EndDialog(kIdOk);
}

bool AskSessionDescription(Desktop& desktop, std::string& description)
{
    CSessionCommentDlg dialog;
    // m_description must be set before the dialog runs, because OnInitDialog puts it into the
    // field.
    dialog.m_description = description;
    // Any result other than kIdOk, such as Cancel, leaves the caller's text untouched.
    if (desktop.RunDialog(dialog) != kIdOk)
        return false;
    description = dialog.m_description;
    return true;
}

} // namespace hb
