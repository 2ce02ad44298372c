#pragma once
// What the steps of a merge share: the sessions of a database found by
// project name and punch-in time, and whether two sessions are the same
// punch in the same state.

#include "Database.h"
#include "DatabaseMerge.h"

#include <cstddef>
#include <string_view>
#include <unordered_map>
#include <vector>

namespace hb::merge {

// A session as the merge compares it, wherever it comes from.
struct SessionState {
    Timestamp timeIn;
    Timestamp timeOut;
    std::string_view description;
    bool open = false;
};

SessionState StateOf(const CSession& session, bool open);
SessionState StateOf(const SessionCopy& copy);
SessionCopy CopyOf(const SessionState& state);

// The same punch in the same state: punch-in time, punched in or not and
// description equal, and the punch-out time too unless punched in (a
// punched-in session's punch-out time is only its last refresh).
bool SameState(const SessionState& a, const SessionState& b);

struct IndexedSession {
    Timestamp timeIn;
    const CSession* session;
    bool open;
    SessionState State() const { return StateOf(*session, open); }
};

// The sessions of every project of one name, by punch-in time (sessions of
// equal punch-in time in the database's order).
struct IndexedProject {
    std::string_view name;
    std::size_t projects = 0; // projects of this name in the database
    std::vector<IndexedSession> sessions;
};

class SessionIndex {
public:
    explicit SessionIndex(const CDatabase& database);

    // In the order of each name's first project.
    const std::vector<IndexedProject>& Projects() const { return m_projects; }
    const IndexedProject* Find(std::string_view name) const;

private:
    std::vector<IndexedProject> m_projects;
    std::unordered_map<std::string_view, std::size_t> m_byName;
};

// The sessions of one punch-in time in one of the lists.
struct SessionRange {
    const IndexedSession* first = nullptr;
    const IndexedSession* last = nullptr;
    std::size_t size() const { return static_cast<std::size_t>(last - first); }
    bool empty() const { return first == last; }
    const IndexedSession& front() const { return *first; }
    const IndexedSession* begin() const { return first; }
    const IndexedSession* end() const { return last; }
};

// Calls visit(mine, theirs, base) for each punch-in time of the three sorted
// lists, earliest first, with each list's sessions of that time (base may be
// null: its ranges are then empty).
template <class Visit>
void ForEachPunch(const std::vector<IndexedSession>& mine, const std::vector<IndexedSession>& theirs,
                  const std::vector<IndexedSession>* base, Visit visit)
{
    static const std::vector<IndexedSession> kNone;
    const std::vector<IndexedSession>& ancestor = base ? *base : kNone;
    std::size_t m = 0, t = 0, b = 0;
    const auto rangeAt = [](const std::vector<IndexedSession>& list, std::size_t& i, Timestamp at) {
        const IndexedSession* first = list.data() + i;
        while (i < list.size() && list[i].timeIn == at)
            ++i;
        return SessionRange{first, list.data() + i};
    };
    const auto earliest = [](const std::vector<IndexedSession>& list, std::size_t i, Timestamp& at, bool& any) {
        if (i < list.size() && (!any || list[i].timeIn < at)) {
            at = list[i].timeIn;
            any = true;
        }
    };
    while (m < mine.size() || t < theirs.size() || b < ancestor.size()) {
        Timestamp at;
        bool any = false;
        earliest(mine, m, at, any);
        earliest(theirs, t, at, any);
        earliest(ancestor, b, at, any);
        const SessionRange mineRange = rangeAt(mine, m, at);
        const SessionRange theirsRange = rangeAt(theirs, t, at);
        const SessionRange baseRange = rangeAt(ancestor, b, at);
        visit(mineRange, theirsRange, baseRange);
    }
}

} // namespace hb::merge
