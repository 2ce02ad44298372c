/*
 * Builds the by-name index of a database's sessions that the merge steps walk, and converts
 * sessions between database objects, the comparison view and owned copies. The index keeps names
 * and session pointers taken from the database, so the database must outlive it and stay unchanged
 * while it is used.
 */
#include "MergeSessions.h"

#include <algorithm>

namespace hb::merge {

SessionState StateOf(const CSession& session, bool open)
{
    return {session.m_timeIn, session.m_timeOut, session.m_description, open};
}

SessionState StateOf(const SessionCopy& copy)
{
    return {copy.timeIn, copy.timeOut, copy.description, copy.open};
}

SessionCopy CopyOf(const SessionState& state)
{
    return {state.timeIn, state.timeOut, std::string(state.description), state.open};
}

bool SameState(const SessionState& a, const SessionState& b)
{
    return a.timeIn == b.timeIn && a.open == b.open && a.description == b.description &&
           (a.open || a.timeOut == b.timeOut);
}

SessionIndex::SessionIndex(const CDatabase& database)
{
    m_projects.reserve(database.m_projects.size());
    for (const auto& project : database.m_projects) {
        // Projects sharing a name share one entry: with two projects named Work, the second finds
        // the first's slot, so projects becomes 2 and both projects' sessions go into one list.
        const auto [at, added] = m_byName.try_emplace(project->m_name, m_projects.size());
        if (added)
            m_projects.push_back({project->m_name, 0, {}});
        IndexedProject& indexed = m_projects[at->second];
        ++indexed.projects;
        indexed.sessions.reserve(indexed.sessions.size() + project->m_sessions.size());
        for (const auto& session : project->m_sessions)
            indexed.sessions.push_back({session->m_timeIn, session.get(), session.get() == project->m_pOpenSession});
    }
    // Sorting waits until every project is added, so sessions of same-name projects end up
    // interleaved by punch-in time in a single list.
    for (IndexedProject& project : m_projects)
        std::stable_sort(project.sessions.begin(), project.sessions.end(),
                         [](const IndexedSession& a, const IndexedSession& b) { return a.timeIn < b.timeIn; });
}

const IndexedProject* SessionIndex::Find(std::string_view name) const
{
    const auto at = m_byName.find(name);
    return at == m_byName.end() ? nullptr : &m_projects[at->second];
}

} // namespace hb::merge
