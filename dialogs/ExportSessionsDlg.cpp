/*
 * Turns the two check boxes into an ExportScope. The handed-in period and project are shown on
 * opening, and on OK only the boxes that are checked narrow the scope.
 */
#include "dialogs/ExportSessionsDlg.h"

#include "dialogs/RegionalFormats.h"

namespace hb {
namespace {

std::string ShownTime(Timestamp t)
{
    return FormatShortDate(t) + " " + FormatTimeOfDay(t);
}

} // namespace

CExportSessionsDlg::CExportSessionsDlg()
    : Dialog("EXPORTSESSIONS")
{
}

void CExportSessionsDlg::OnInitDialog()
{
    SetItemText(kIdExportPeriod, "from " + ShownTime(m_periodStart) + " to " + ShownTime(m_periodEnd));
    SetItemText(kIdExportProject, m_selectedProject ? *m_selectedProject : "(no project is selected)");
    EnableItem(kIdExportProjectOnly, m_selectedProject.has_value());
}

void CExportSessionsDlg::OnOK()
{
    // Starts from an empty scope, so that each unchecked box leaves its part of the scope unset.
    m_scope = {};
    if (CheckState(kIdExportPeriodOnly) == 1) {
        m_scope.from = m_periodStart;
        m_scope.to = m_periodEnd;
    }
    // The project is set only when one was handed in, even if the project box reads as checked.
    if (m_selectedProject && CheckState(kIdExportProjectOnly) == 1)
        m_scope.project = m_selectedProject;
    EndDialog(kIdOk);
}

} // namespace hb
