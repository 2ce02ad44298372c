/*
 * Edits the selected project's sessions one at a time through the host's database. OnInitDialog
 * binds m_pProject and calls Load, which shows the first session and sets the cursor. Next, Back,
 * AddNew and EnterChange commit the shown fields through Commit before they move or change
 * anything, and a failed commit stops them where they are. Delete discards the shown session
 * without committing. Each change that alters the project is saved through SaveIfPossible.
 */
#include "dialogs/EditProjectDlg.h"

#include "dialogs/ParseDateTime.h"
#include "dialogs/RegionalFormats.h"
#include "platform/desktop/Desktop.h"

#include <iterator>
#include <memory>

namespace hb {

CEditProjectDlg::CEditProjectDlg(Desktop& desktop, EditProjectHost& host)
    : Dialog("EDITPROJECT"), m_desktop(desktop), m_host(host)
{
}

// m_cursor is meaningful only once a project is bound; before that, this gives nullptr.
const CSession* CEditProjectDlg::CursorSession() const
{
    if (!m_pProject || m_cursor == m_pProject->m_sessions.end())
        return nullptr;
    return m_cursor->get();
}

void CEditProjectDlg::Tell(const char* text, const char* caption)
{
    m_desktop.ShowMessageOver(*this, {text, caption, MessageButtons::Ok, MessageIcon::None});
}

void CEditProjectDlg::OnInitDialog()
{
    // The editor opens only on a selected project that is not punched in; in every other case it
    // ends at once with Cancel.
    CDatabase* database = m_host.OpenDatabase();
    std::string name;
    if (!database || !database->GetSelectedProjectName(name)) {
        Tell("There is no project selected", "FYI");
        EndDialog(kIdCancel);
        return;
    }
    m_pProject = database->m_pSelected;
    if (m_pProject->IsPunchedIn()) {
        const std::string text = "You are punched in on project \"" + m_pProject->m_name + "\". Editing it is disabled.";
        Tell(text.c_str(), "FYI");
        EndDialog(kIdCancel);
        return;
    }
    SetItemText(kIdEditProjectName, m_pProject->m_name);
    Load();
}

void CEditProjectDlg::OnOK()
{
    EnterChange();
}

void CEditProjectDlg::OnCommand(int id)
{
    switch (id) {
    case kIdEditNext:
        Next();
        break;
    case kIdEditBack:
        Back();
        break;
    case kIdEditAddNew:
        AddNew();
        break;
    case kIdEditDelete:
        Delete();
        break;
    case kIdEditHelp:
        m_desktop.ShowHelp(kHelpProjectEditor);
        break;
    default:
        Dialog::OnCommand(id);
        break;
    }
}

// With no session shown, all five fields are cleared so that no stale values remain.
void CEditProjectDlg::Show()
{
    if (!m_pShown) {
        for (const int id : {kIdEditInDate, kIdEditOutDate, kIdEditInTime, kIdEditOutTime, kIdEditDescription})
            SetItemText(id, "");
        return;
    }
    SetItemText(kIdEditInDate, FormatShortDate(m_pShown->m_timeIn));
    SetItemText(kIdEditOutDate, FormatShortDate(m_pShown->m_timeOut));
    SetItemText(kIdEditInTime, FormatTimeOfDay(m_pShown->m_timeIn));
    SetItemText(kIdEditOutTime, FormatTimeOfDay(m_pShown->m_timeOut));
    SetItemText(kIdEditDescription, m_pShown->m_description);
}

// Shows the front session and leaves the cursor one past it. For sessions A, B, C this shows A
// with the cursor on B. An empty project leaves the cursor at the end and nothing shown.
void CEditProjectDlg::Load()
{
    CProject::Sessions& sessions = m_pProject->m_sessions;
    m_cursor = sessions.begin();
    if (m_cursor != sessions.end()) {
        m_pShown = m_cursor->get();
        ++m_cursor;
        Show();
    } else {
        m_pShown = nullptr;
    }
    SetItemText(kIdEditDateHint, DateFormatHint());
}

// Both times are parsed and ordered before any field of the session is touched, so a refusal
// leaves the session unchanged. An equal punch-in and punch-out pass the check.
bool CEditProjectDlg::Commit()
{
    const std::string description = ReadItemText(kIdEditDescription);
    const std::string timeIn = ReadItemText(kIdEditInTime);
    const std::string timeOut = ReadItemText(kIdEditOutTime);
    const std::string dateIn = ReadItemText(kIdEditInDate);
    const std::string dateOut = ReadItemText(kIdEditOutDate);

    const std::optional<Timestamp> punchIn = ParseDateTime(dateIn, timeIn, m_desktop);
    if (!punchIn) {
        Tell("The program can't parse your edited punch in date/time.", "FYI");
        return false;
    }
    const std::optional<Timestamp> punchOut = ParseDateTime(dateOut, timeOut, m_desktop);
    if (!punchOut) {
        Tell("The program can't parse your edited punch out time.", "FYI");
        return false;
    }
    if (*punchIn > *punchOut) {
        Tell("Punch in time is later that punch out date/time.", "Error");
        return false;
    }
    m_pShown->SetTimeIn(*punchIn);
    m_pShown->SetTimeOut(*punchOut);
    m_pShown->SetDescription(description);
    return true;
}

// Shows the cursor's session and advances the cursor, wrapping to the front. For A, B, C with the
// cursor at the end, Next shows A and moves the cursor to B.
void CEditProjectDlg::Next()
{
    if (m_pShown && !Commit())
        return;
    CProject::Sessions& sessions = m_pProject->m_sessions;
    if (m_cursor == sessions.end())
        m_cursor = sessions.begin();
    if (m_cursor != sessions.end()) {
        m_pShown = m_cursor->get();
        ++m_cursor;
    } else {
        m_pShown = nullptr;
    }
    Show();
}

// Shows the cursor's session and moves the cursor one toward the front. Past the first session the
// cursor goes to the end, so the next Back starts again at the last session. For A, B, C with the
// cursor on B, Back shows B and moves the cursor to A.
void CEditProjectDlg::Back()
{
    if (m_pShown && !Commit())
        return;
    CProject::Sessions& sessions = m_pProject->m_sessions;
    if (m_cursor == sessions.end() && !sessions.empty())
        m_cursor = std::prev(sessions.end());
    if (m_cursor != sessions.end()) {
        m_pShown = m_cursor->get();
        m_cursor = m_cursor == sessions.begin() ? sessions.end() : std::prev(m_cursor);
    } else {
        m_pShown = nullptr;
    }
    Show();
}

// The new session goes to the front, so Load shows it first and puts the cursor on the next
// session.
void CEditProjectDlg::AddNew()
{
    if (m_pShown && !Commit())
        return;
    m_pProject->AddSessionAtFront(std::make_unique<CSession>("Edit this description as desired."));
    Load();
    SaveIfPossible();
}

// Removes the shown session and shows the one after it, or the front session when it was last.
// Removing the only session leaves nothing shown.
void CEditProjectDlg::Delete()
{
    CProject::Sessions& sessions = m_pProject->m_sessions;
    if (m_pShown) {
        Position removed = sessions.begin();
        while (removed != sessions.end() && removed->get() != m_pShown)
            ++removed;
        // The following position is taken while the removed session is still in the list.
        const Position after = std::next(removed);
        // The cursor must not outlive the session it designates: when that
        // session goes, the cursor designates none and the next step starts
        // again from the first (Next) or the last (Back) session.
        if (m_cursor == removed)
            m_cursor = sessions.end();
        m_pProject->RemoveSession(m_pShown);
        if (after != sessions.end())
            m_pShown = after->get();
        else
            m_pShown = sessions.empty() ? nullptr : sessions.front().get();
    }
    SaveIfPossible();
    Show();
}

// With nothing shown, a fresh front session is created to receive the fields, so that Commit
// always has a target.
void CEditProjectDlg::EnterChange()
{
    if (!m_pShown) {
        m_pProject->AddSessionAtFront(std::make_unique<CSession>("Edit this text as desired."));
        m_pShown = m_pProject->m_sessions.front().get();
    }
    if (!Commit())
        return;
    // The name is read only after a successful commit; the host then rebuilds its list so that the
    // new name appears there.
    m_pProject->m_name = ReadItemText(kIdEditProjectName);
    m_host.FillProjectList();
    SaveIfPossible();
    Show();
}

// Any non-empty path counts, and the result of SaveDatabase is not used here.
void CEditProjectDlg::SaveIfPossible()
{
    if (m_host.OpenDatabase() && !m_host.DatabasePath().empty())
        m_host.SaveDatabase();
}

} // namespace hb
