#pragma once
// A named project and its sessions, newest at the front.

#include "Messages.h"
#include "PoolAllocator.h"
#include "Session.h"

#include <list>
#include <memory>
#include <string>

namespace hb {

class CProject {
public:
    using Sessions = std::list<std::unique_ptr<CSession>, PoolAllocator<std::unique_ptr<CSession>>>;

    CProject() = default;
    explicit CProject(std::string name) : m_name(std::move(name)) {}

    Sessions m_sessions;               // front: newest, back: oldest
    CSession* m_pOpenSession = nullptr; // one of m_sessions, or none
    std::string m_name;

    // Starts a session now; with askDescription the description dialog comes
    // first. False when already punched in or the dialog is cancelled.
    bool PunchIn(bool askDescription, UserPrompts& prompts);
    // The same, the session starting at the given moment instead.
    bool PunchInAt(Timestamp in, bool askDescription, UserPrompts& prompts);
    // Ends the open session at the moment of the call. False when the
    // description dialog is cancelled. Requires an open session.
    bool PunchOut(bool askDescription, UserPrompts& prompts);
    // The same, ending the open session at the given moment instead.
    bool PunchOutAt(Timestamp out, bool askDescription, UserPrompts& prompts);

    bool IsPunchedIn() const { return m_pOpenSession != nullptr; }
    bool GetOpenSessionStart(Timestamp& start) const;
    void RefreshOpenSession();

    bool GetName(std::string& name) const;
    bool HasName(const std::string& name) const { return m_name == name; }

    void AddSessionAtFront(std::unique_ptr<CSession> session);
    // Takes the session out of the sequence and hands it to the caller.
    std::unique_ptr<CSession> RemoveSession(CSession* session);
    void DeleteAllSessions();
    // Moves every session, front to back, to the back of the other project;
    // this project ends empty and punched out.
    void MoveSessionsTo(CProject& other);
};

} // namespace hb
