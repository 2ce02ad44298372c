#include "SortPurge.h"

#include <new>
#include <utility>
#include <vector>

namespace hb {
namespace {

using SessionRef = CProject::Sessions::iterator;

// Heap order over a[1..n]: "preferred" decides which child rises, "mayStay"
// whether the held entry may stay above a child. Both use strict comparisons
// of the punch-in times, which fixes where equal times end.
class SessionHeap {
public:
    SessionHeap(std::vector<SessionRef>& entries, bool earliestFirst)
        : m_a(entries), m_earliestFirst(earliestFirst)
    {
    }

    void Sort()
    {
        const std::size_t n = m_a.size();
        for (std::size_t k = n / 2; k >= 1; --k)
            SiftDown(k, n);
        for (std::size_t m = n; m >= 2; --m) {
            std::swap(At(1), At(m));
            SiftDown(1, m - 1);
        }
    }

private:
    SessionRef& At(std::size_t position) { return m_a[position - 1]; }
    static Timestamp In(SessionRef ref) { return (*ref)->m_timeIn; }

    bool RightPreferred(SessionRef left, SessionRef right) const
    {
        return m_earliestFirst ? In(left) < In(right) : In(left) > In(right);
    }

    bool MayStayAbove(SessionRef x, SessionRef child) const
    {
        return m_earliestFirst ? !(In(x) < In(child)) : !(In(x) > In(child));
    }

    void SiftDown(std::size_t k, std::size_t m)
    {
        const SessionRef x = At(k);
        for (;;) {
            std::size_t c = 2 * k;
            if (c > m)
                break;
            if (c < m && RightPreferred(At(c), At(c + 1)))
                ++c;
            if (MayStayAbove(x, At(c)))
                break;
            At(k) = At(c);
            k = c;
        }
        At(k) = x;
    }

    std::vector<SessionRef>& m_a;
    bool m_earliestFirst;
};

} // namespace

void SortSessions(CProject& project, bool earliestFirst, MessageSink& messages)
{
    CProject::Sessions& sessions = project.m_sessions;
    if (sessions.size() < 2)
        return;

    std::vector<SessionRef> work;
    try {
        work.reserve(sessions.size());
    } catch (const std::bad_alloc&) {
        messages.ShowMessage({"Can not allocate space for sort?", "FYI", MessageButtons::Ok, MessageIcon::None});
        return;
    }
    for (auto it = sessions.begin(); it != sessions.end(); ++it)
        work.push_back(it);

    SessionHeap(work, earliestFirst).Sort();

    // Relinking the nodes allocates nothing, so the sessions (and the open
    // session reference) stay where they are in memory.
    CProject::Sessions sorted;
    for (const SessionRef ref : work)
        sorted.splice(sorted.begin(), sessions, ref);
    sessions.swap(sorted);
}

void PurgeBefore(CProject& project, Timestamp cutoff)
{
    for (auto it = project.m_sessions.begin(); it != project.m_sessions.end();) {
        CSession& session = **it;
        const bool open = &session == project.m_pOpenSession;
        if (session.m_timeOut < cutoff && !open) {
            it = project.m_sessions.erase(it);
            continue;
        }
        if (session.m_timeIn < cutoff)
            session.m_timeIn = cutoff;
        if (session.m_timeOut < cutoff)
            session.m_timeOut = cutoff;
        ++it;
    }
}

void PurgeSelectedProject(CDatabase& database, Timestamp cutoff)
{
    if (database.m_pSelected)
        PurgeBefore(*database.m_pSelected, cutoff);
}

void PurgeAllProjects(CDatabase& database, Timestamp cutoff)
{
    for (const auto& project : database.m_projects)
        PurgeBefore(*project, cutoff);
}

} // namespace hb
