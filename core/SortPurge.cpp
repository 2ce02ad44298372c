#include "SortPurge.h"

#include <cstdint>
#include <new>
#include <utility>
#include <vector>

namespace hb {
namespace {

using SessionRef = CProject::Sessions::iterator;

// A session's place in the sort: its punch-in time as the sort key (negated
// for latest first, so one comparison serves both directions) next to its
// position in the list, so that sifting never reads the sessions themselves.
struct SortEntry {
    std::int64_t key;
    SessionRef ref;
};

// Heap order over a[1..n]: the right child is preferred when its key is
// greater, and the held entry settles above the first preferred child whose
// key is not greater than its own. Both are strict comparisons, which fixes
// where equal times end.
//
// The sift walks the path of preferred children to its end first and then
// climbs back to where the held entry settles. Keys never increase down that
// path, so this is the place the top-down sift would stop at, found with
// about half the comparisons: an entry taken from the bottom of the heap
// settles near the bottom again.
void SiftDown(std::vector<SortEntry>& a, std::size_t k, std::size_t m)
{
    SortEntry* const at = a.data() - 1; // at[1] is a[0]
    std::size_t j = k;
    while (2 * j <= m) {
        std::size_t c = 2 * j;
        if (c < m && at[c].key < at[c + 1].key)
            ++c;
        j = c;
    }
    const SortEntry x = at[k];
    while (j > k && !(x.key < at[j].key))
        j /= 2;
    SortEntry carried = at[j];
    at[j] = x;
    while (j > k) {
        j /= 2;
        std::swap(carried, at[j]);
    }
}

void HeapSort(std::vector<SortEntry>& a)
{
    const std::size_t n = a.size();
    for (std::size_t k = n / 2; k >= 1; --k)
        SiftDown(a, k, n);
    for (std::size_t m = n; m >= 2; --m) {
        std::swap(a[0], a[m - 1]);
        SiftDown(a, 1, m - 1);
    }
}

} // namespace

void SortSessions(CProject& project, bool earliestFirst, MessageSink& messages)
{
    CProject::Sessions& sessions = project.m_sessions;
    if (sessions.size() < 2)
        return;

    std::vector<SortEntry> work;
    try {
        work.reserve(sessions.size());
    } catch (const std::bad_alloc&) {
        messages.ShowMessage({"Can not allocate space for sort?", "FYI", MessageButtons::Ok, MessageIcon::None});
        return;
    }
    for (auto it = sessions.begin(); it != sessions.end(); ++it) {
        const std::int64_t in = (*it)->m_timeIn.Count();
        work.push_back({earliestFirst ? in : -in, it});
    }

    HeapSort(work);

    // Relinking the nodes allocates nothing, so the sessions (and the open
    // session reference) stay where they are in memory.
    CProject::Sessions sorted;
    for (const SortEntry& entry : work)
        sorted.splice(sorted.begin(), sessions, entry.ref);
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
