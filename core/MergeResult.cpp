/*
 * Measures what a merge plan would leave behind. MeasureResult stores mine's archive item count
 * before and after the plan's changes, and the session overlaps the plan would create. ItemsAfter
 * adjusts mine's project and session counts change by change. OverlapsAfter groups the changes by
 * project, ResultOf rebuilds each touched project's sessions in punch-in order, and AddOverlaps
 * sweeps that list once.
 */
#include "MergeResult.h"

#include "DatabaseCapacity.h"

#include <algorithm>
#include <cstdint>
#include <limits>
#include <unordered_map>

namespace hb::merge {
namespace {

// A session of the result: one of mine's that the merge leaves, or one
// it adds or changes (fresh).
struct ResultSession {
    SessionState state;
    // True for a session the plan brings in, false for one of mine left in place.
    bool fresh = false;
};

std::size_t SessionCount(const CDatabase& database)
{
    std::size_t sessions = 0;
    for (const auto& project : database.m_projects)
        sessions += project->m_sessions.size();
    return sessions;
}

// Counts are adjusted per change. For example, 2 projects and 10 sessions, with one session added
// and one project added holding 3 sessions, give 3 projects and 14 sessions.
std::size_t ItemsAfter(const CDatabase& mine, const SessionIndex& index, const MergePlan& plan)
{
    std::size_t projects = mine.m_projects.size();
    std::size_t sessions = SessionCount(mine);
    for (const MergeChange& change : plan.changes) {
        switch (change.kind) {
        case MergeChangeKind::SessionAdded:
            ++sessions;
            break;
        case MergeChangeKind::SessionDeleted:
            --sessions;
            break;
        case MergeChangeKind::SessionChanged:
            break;
        case MergeChangeKind::ProjectAdded:
            ++projects;
            sessions += change.sessions.size();
            break;
        case MergeChangeKind::ProjectDeleted:
            // Deleting a name removes all of mine's projects with that name and their sessions, as
            // the index counts them; a name missing from the index changes nothing.
            if (const IndexedProject* project = index.Find(change.project)) {
                projects -= project->projects;
                sessions -= project->sessions.size();
            }
            break;
        }
    }
    return ArchiveItemCount(projects, sessions);
}

// Takes one of mine's sessions in this state out of the result.
void Remove(std::vector<ResultSession>& kept, std::vector<bool>& removed, const SessionState& state)
{
    // Binary search requires kept to be sorted by punch-in time, which ResultOf takes from the
    // index's session order.
    auto at = std::lower_bound(kept.begin(), kept.end(), state.timeIn,
                               [](const ResultSession& s, Timestamp t) { return s.state.timeIn < t; });
    for (; at != kept.end() && at->state.timeIn == state.timeIn; ++at) {
        const std::size_t i = static_cast<std::size_t>(at - kept.begin());
        // With duplicate sessions each call consumes a different one; a state with no match
        // removes nothing.
        if (!removed[i] && SameState(at->state, state)) {
            removed[i] = true;
            return;
        }
    }
}

// The result's sessions of one project that the changes touch, by punch-in time.
std::vector<ResultSession> ResultOf(const IndexedProject* mine, const std::vector<const MergeChange*>& changes)
{
    std::vector<ResultSession> kept;
    if (mine)
        for (const IndexedSession& session : mine->sessions)
            kept.push_back({session.State(), false});
    std::vector<bool> removed(kept.size(), false);
    std::vector<ResultSession> fresh;
    for (const MergeChange* change : changes) {
        if (change->before)
            Remove(kept, removed, StateOf(*change->before));
        if (change->after)
            fresh.push_back({StateOf(*change->after), true});
        for (const SessionCopy& session : change->sessions)
            fresh.push_back({StateOf(session), true});
    }
    std::vector<ResultSession> result;
    result.reserve(kept.size() + fresh.size());
    for (std::size_t i = 0; i < kept.size(); ++i)
        if (!removed[i])
            result.push_back(kept[i]);
    const auto earlier = [](const ResultSession& a, const ResultSession& b) { return a.state.timeIn < b.state.timeIn; };
    // fresh is sorted on its own and then merged after the kept sessions. inplace_merge is stable,
    // so at an equal punch-in time mine's session comes before a fresh one.
    std::stable_sort(fresh.begin(), fresh.end(), earlier);
    const std::size_t middle = result.size();
    result.insert(result.end(), fresh.begin(), fresh.end());
    std::inplace_merge(result.begin(), result.begin() + static_cast<std::ptrdiff_t>(middle), result.end(), earlier);
    return result;
}

std::int64_t EndOf(const SessionState& state)
{
    // An open session counts as ending at the largest value, so it overlaps every later session in
    // the project.
    return state.open ? std::numeric_limits<std::int64_t>::max() : state.timeOut.Count();
}

// Each session that begins before the latest end of those before it
// overlaps the session with that end; listed when either is fresh.
void AddOverlaps(std::string_view project, const std::vector<ResultSession>& sessions,
                 std::vector<MergeOverlap>& overlaps)
{
    // The holder is the session with the latest end so far. With A 8-12, B 9-10 and C 11-13, B and
    // C each pair with A, and C then becomes the holder. Each session pairs only with the holder,
    // so it yields at most one overlap.
    const ResultSession* holder = nullptr;
    std::int64_t holderEnd = 0;
    for (const ResultSession& session : sessions) {
        // Strict less-than, so a session starting exactly when the holder ends is no overlap.
        if (holder && session.state.timeIn.Count() < holderEnd && (holder->fresh || session.fresh))
            overlaps.push_back({std::string(project), CopyOf(holder->state), CopyOf(session.state)});
        if (!holder || EndOf(session.state) > holderEnd) {
            holder = &session;
            holderEnd = EndOf(session.state);
        }
    }
}

// Only projects that gain or change sessions can gain an overlap.
std::vector<MergeOverlap> OverlapsAfter(const SessionIndex& index, const MergePlan& plan)
{
    struct Touched {
        std::vector<const MergeChange*> changes;
        bool gains = false;
    };
    std::vector<std::string_view> order;
    // Keys view the changes' own project strings, so plan.changes must stay unchanged while the
    // map is in use.
    std::unordered_map<std::string_view, Touched> byProject;
    for (const MergeChange& change : plan.changes) {
        if (change.kind == MergeChangeKind::ProjectDeleted)
            continue;
        auto [at, added] = byProject.try_emplace(change.project);
        if (added)
            order.push_back(change.project);
        at->second.changes.push_back(&change);
        // A project whose changes only delete sessions cannot gain an overlap, so it is skipped.
        at->second.gains = at->second.gains || change.kind != MergeChangeKind::SessionDeleted;
    }
    std::vector<MergeOverlap> overlaps;
    for (std::string_view project : order) {
        const Touched& touched = byProject[project];
        if (touched.gains)
            AddOverlaps(project, ResultOf(index.Find(project), touched.changes), overlaps);
    }
    return overlaps;
}

} // namespace

void MeasureResult(const CDatabase& mine, const SessionIndex& index, MergePlan& plan)
{
    plan.itemsBefore = ArchiveItemCount(mine);
    plan.itemsAfter = ItemsAfter(mine, index, plan);
    plan.overlaps = OverlapsAfter(index, plan);
}

} // namespace hb::merge
