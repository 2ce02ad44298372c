/*
 * Fills the status display once when it opens, showing the database, the present date and time,
 * and the selected project with its open session's start. Dates and times here use fixed English
 * patterns, not the regional forms.
 */
#include "dialogs/StatusDlg.h"

namespace hb {

namespace {

// Fixed English forms, whatever the regional settings say.
constexpr char kDatePattern[] = "%A, %B %d, %Y";
// Unlike the regional time of day, this pattern shows seconds and always uses a 12-hour clock.
constexpr char kTimePattern[] = "%I:%M:%S %p";

} // namespace

CStatusDlg::CStatusDlg(const CDatabase* database, std::string databasePath)
    : Dialog("STATUSBOX"), m_pDatabase(database), m_databasePath(std::move(databasePath))
{
}

void CStatusDlg::OnInitDialog()
{
    // An empty path and a null database each show placeholder text instead of a value.
    SetItemText(kIdStatusFile, m_databasePath.empty() ? "No File Name Set" : m_databasePath);
    SetItemText(kIdStatusDatabase, m_pDatabase ? m_pDatabase->m_name : "No Database Present");

    const Timestamp now = Now();
    SetItemText(kIdStatusDate, FormatTime(now, kDatePattern));
    SetItemText(kIdStatusTime, FormatTime(now, kTimePattern));

    std::string project;
    // The project fields are filled only when a database is open and it reports a selected project
    // name; otherwise both fields get placeholders.
    if (m_pDatabase && m_pDatabase->GetSelectedProjectName(project)) {
        SetItemText(kIdStatusProject, project);
        Timestamp start;
        // The punched-in time is shown only when the selected project reports an open session
        // start.
        if (m_pDatabase->m_pSelected->GetOpenSessionStart(start))
            SetItemText(kIdStatusPunchedIn, FormatTime(start, kTimePattern));
        else
            SetItemText(kIdStatusPunchedIn, "Not punched in.");
    } else {
        SetItemText(kIdStatusProject, "No Selected Project");
        SetItemText(kIdStatusPunchedIn, "Not punched in.");
    }
}

} // namespace hb
