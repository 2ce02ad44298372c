/*
 * Punches one project in and out and moves its sessions around. m_sessions owns the sessions, and
 * m_pOpenSession points at one of them or is null. The functions that remove or give away sessions
 * clear that pointer so it does not point at a session the project no longer holds.
 */
#include "Project.h"

#include <algorithm>

namespace hb {

bool CProject::PunchIn(bool askDescription, UserPrompts& prompts)
{
    return PunchInAt(Now(), askDescription, prompts);
}

bool CProject::PunchInAt(Timestamp in, bool askDescription, UserPrompts& prompts)
{
    // A project has at most one open session, so a second punch-in is refused with a message and
    // nothing changes.
    if (m_pOpenSession) {
        prompts.ShowMessage({"Need to Punch Out First", "Error", MessageButtons::Ok, MessageIcon::Exclamation});
        return false;
    }
    std::string description;
    // Cancelling the description dialog returns before anything is added.
    if (askDescription && !prompts.AskSessionDescription(description))
        return false;
    // The new session goes at the front of the list. Only its punch-in time is set here.
    m_sessions.push_front(std::make_unique<CSession>(description));
    m_pOpenSession = m_sessions.front().get();
    m_pOpenSession->SetTimeIn(in);
    return true;
}

bool CProject::PunchOut(bool askDescription, UserPrompts& prompts)
{
    return PunchOutAt(Now(), askDescription, prompts);
}

bool CProject::PunchOutAt(Timestamp out, bool askDescription, UserPrompts& prompts)
{
    // This needs an open session, because m_pOpenSession is dereferenced without a check. The
    // warning does not stop the punch-out, which still goes ahead.
    if (m_pOpenSession->m_timeIn > out) {
        prompts.ShowMessage({"You are punching out before punch you punched in."
                             "There must have been a system clock error."
                             "Use the Edit Selected Projects item in the Edit Menu"
                             "To correct this session or all reports will be wrong.",
                             "Warning", MessageButtons::Ok, MessageIcon::Exclamation});
    }
    if (askDescription) {
        // The dialog starts from the current description. Cancelling leaves the project punched in
        // with its description unchanged.
        std::string description = m_pOpenSession->m_description;
        if (!prompts.AskSessionDescription(description))
            return false;
        m_pOpenSession->m_description = description;
    }
    m_pOpenSession->m_timeOut = out;
    m_pOpenSession = nullptr;
    return true;
}

bool CProject::GetOpenSessionStart(Timestamp& start) const
{
    if (!m_pOpenSession)
        return false;
    start = m_pOpenSession->m_timeIn;
    return true;
}

void CProject::RefreshOpenSession()
{
    // The open session's punch-out time tracks now, so totals include the time it has run so far.
    if (m_pOpenSession)
        m_pOpenSession->m_timeOut = Now();
}

bool CProject::GetName(std::string& name) const
{
    if (m_name.empty())
        return false;
    name = m_name;
    return true;
}

void CProject::AddSessionAtFront(std::unique_ptr<CSession> session)
{
    m_sessions.push_front(std::move(session));
}

std::unique_ptr<CSession> CProject::RemoveSession(CSession* session)
{
    const auto it = std::find_if(m_sessions.begin(), m_sessions.end(),
                                 [session](const auto& s) { return s.get() == session; });
    // A session not in this project gives null and changes nothing.
    if (it == m_sessions.end())
        return nullptr;
    if (m_pOpenSession == session)
        m_pOpenSession = nullptr;
    // Ownership is moved out before the erase, so the caller receives the session rather than
    // having it destroyed.
    std::unique_ptr<CSession> removed = std::move(*it);
    m_sessions.erase(it);
    return removed;
}

void CProject::DeleteAllSessions()
{
    m_pOpenSession = nullptr;
    m_sessions.clear();
}

void CProject::MoveSessionsTo(CProject& other)
{
    // The splice moves every session to the end of other without copying, and leaves other's own
    // open session as it was. The open pointer here is cleared because the open session now lives
    // in other.
    other.m_sessions.splice(other.m_sessions.end(), m_sessions);
    m_pOpenSession = nullptr;
}

} // namespace hb
