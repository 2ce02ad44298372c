#include "DatabaseMerge.h"

#include "DatabaseCapacity.h"
#include "MergeSessions.h"

#include <algorithm>
#include <unordered_map>

namespace hb {

using merge::SameState;
using merge::StateOf;

namespace {

using SessionAt = CProject::Sessions::iterator;

// One of mine's sessions, where it stands.
struct Located {
    CProject* project;
    SessionAt at;
    bool taken = false; // a change of the plan has found it already
};

// Mine's projects and sessions by name and punch-in time, as the plan
// names them.
class MineIndex {
public:
    explicit MineIndex(CDatabase& mine)
    {
        for (auto& project : mine.m_projects) {
            m_projects[project->m_name].push_back(project.get());
            std::vector<Located>& sessions = m_sessions[project->m_name];
            for (auto at = project->m_sessions.begin(); at != project->m_sessions.end(); ++at)
                sessions.push_back({project.get(), at});
        }
        for (auto& [name, sessions] : m_sessions)
            std::stable_sort(sessions.begin(), sessions.end(), [](const Located& a, const Located& b) {
                return (*a.at)->m_timeIn < (*b.at)->m_timeIn;
            });
    }

    // The first of mine's sessions of the project in this state that no
    // other change has taken; null when there is none.
    Located* Take(const std::string& project, const SessionCopy& state)
    {
        const auto found = m_sessions.find(project);
        if (found == m_sessions.end())
            return nullptr;
        std::vector<Located>& sessions = found->second;
        auto at = std::lower_bound(sessions.begin(), sessions.end(), state.timeIn,
                                   [](const Located& s, Timestamp t) { return (*s.at)->m_timeIn < t; });
        for (; at != sessions.end() && (*at->at)->m_timeIn == state.timeIn; ++at) {
            const bool open = at->project->m_pOpenSession == at->at->get();
            if (!at->taken && SameState(StateOf(**at->at, open), StateOf(state))) {
                at->taken = true;
                return &*at;
            }
        }
        return nullptr;
    }

    const std::vector<CProject*>* Projects(const std::string& name) const
    {
        const auto found = m_projects.find(name);
        return found == m_projects.end() ? nullptr : &found->second;
    }

private:
    std::unordered_map<std::string_view, std::vector<CProject*>> m_projects;
    std::unordered_map<std::string_view, std::vector<Located>> m_sessions;
};

struct Edit {
    Located* session;
    Timestamp timeOut;
    PooledText description;
    bool open;
};

// New sessions for one project, sorted in its order, to be put in place.
struct Arrivals {
    CProject::Sessions sessions;
    CSession* punchedIn = nullptr;
};

// Everything the changes need, made before mine changes: every allocation
// happens here, so that running out of memory leaves mine as it was.
struct Prepared {
    std::vector<Edit> edits;
    std::vector<Located*> deletions;
    std::vector<CProject*> deletedProjects;
    std::vector<std::unique_ptr<CProject>> addedProjects;
    std::unordered_map<CProject*, Arrivals> arrivals;
    std::vector<CProject*> arrivalOrder;
};

std::unique_ptr<CSession> NewSession(const SessionCopy& copy)
{
    auto session = std::make_unique<CSession>(copy.description);
    session->m_timeIn = copy.timeIn;
    session->m_timeOut = copy.timeOut;
    return session;
}

// Whether the project's sessions run from the newest at the front (as
// punching leaves them) rather than the oldest.
bool NewestFirst(const CProject& project)
{
    return project.m_sessions.empty() || project.m_sessions.front()->m_timeIn >= project.m_sessions.back()->m_timeIn;
}

class Preparer {
public:
    Preparer(CDatabase& mine, Prepared& prepared) : m_mine(mine), m_index(mine), m_prepared(prepared) {}

    // False when mine does not hold what a change names.
    bool Prepare(const std::vector<MergeChange>& changes)
    {
        for (const MergeChange& change : changes)
            if (!PrepareChange(change))
                return false;
        for (auto& [project, arrivals] : m_prepared.arrivals) {
            const bool newestFirst = NewestFirst(*project);
            arrivals.sessions.sort([newestFirst](const auto& a, const auto& b) {
                return newestFirst ? a->m_timeIn > b->m_timeIn : a->m_timeIn < b->m_timeIn;
            });
        }
        m_mine.m_projects.reserve(m_mine.m_projects.size() + m_prepared.addedProjects.size());
        return true;
    }

private:
    bool PrepareChange(const MergeChange& change)
    {
        switch (change.kind) {
        case MergeChangeKind::SessionAdded:
            return PrepareArrival(change.project, *change.after);
        case MergeChangeKind::SessionChanged:
            if (Located* session = m_index.Take(change.project, *change.before)) {
                m_prepared.edits.push_back(
                    {session, change.after->timeOut, PooledText(change.after->description), change.after->open});
                return true;
            }
            return false;
        case MergeChangeKind::SessionDeleted:
            if (Located* session = m_index.Take(change.project, *change.before)) {
                m_prepared.deletions.push_back(session);
                return true;
            }
            return false;
        case MergeChangeKind::ProjectAdded:
            return PrepareProject(change);
        case MergeChangeKind::ProjectDeleted:
            if (const std::vector<CProject*>* projects = m_index.Projects(change.project)) {
                m_prepared.deletedProjects.insert(m_prepared.deletedProjects.end(), projects->begin(),
                                                  projects->end());
                return true;
            }
            return false;
        }
        return false;
    }

    CProject* Target(const std::string& name)
    {
        if (const std::vector<CProject*>* projects = m_index.Projects(name))
            return projects->front();
        for (const auto& project : m_prepared.addedProjects)
            if (project->m_name == name)
                return project.get();
        return nullptr;
    }

    bool PrepareArrival(const std::string& project, const SessionCopy& copy)
    {
        CProject* target = Target(project);
        if (!target)
            return false;
        auto [at, added] = m_prepared.arrivals.try_emplace(target);
        if (added)
            m_prepared.arrivalOrder.push_back(target);
        at->second.sessions.push_back(NewSession(copy));
        if (copy.open) {
            if (target->m_pOpenSession || at->second.punchedIn)
                return false;
            at->second.punchedIn = at->second.sessions.back().get();
        }
        return true;
    }

    bool PrepareProject(const MergeChange& change)
    {
        if (Target(change.project))
            return false;
        auto project = std::make_unique<CProject>(change.project);
        for (const SessionCopy& copy : change.sessions) {
            project->m_sessions.push_back(NewSession(copy));
            if (copy.open)
                project->m_pOpenSession = project->m_sessions.back().get();
        }
        m_prepared.addedProjects.push_back(std::move(project));
        return true;
    }

    CDatabase& m_mine;
    MineIndex m_index;
    Prepared& m_prepared;
};

// Puts new sessions, sorted in the project's order, each before the first
// of the project's sessions that belongs after it.
void PutInPlace(CProject& project, Arrivals& arrivals) noexcept
{
    const bool newestFirst = NewestFirst(project);
    auto place = project.m_sessions.begin();
    while (!arrivals.sessions.empty()) {
        const Timestamp timeIn = arrivals.sessions.front()->m_timeIn;
        while (place != project.m_sessions.end() &&
               (newestFirst ? (*place)->m_timeIn >= timeIn : (*place)->m_timeIn <= timeIn))
            ++place;
        project.m_sessions.splice(place, arrivals.sessions, arrivals.sessions.begin());
    }
    if (arrivals.punchedIn)
        project.m_pOpenSession = arrivals.punchedIn;
}

// The selection stays on mine's project, at its new place, or on none when
// it went; when the merge brought the one punched-in session into another
// project while the selected one is not punched in, that project is
// selected, since only the selected project is punched in.
void KeepSelection(CDatabase& mine, CProject* punchedIn) noexcept
{
    CProject* selected = mine.m_pSelected;
    if (punchedIn && (!selected || !selected->IsPunchedIn()))
        selected = punchedIn;
    mine.m_nSelected = -1;
    mine.m_pSelected = nullptr;
    for (std::size_t i = 0; i < mine.m_projects.size(); ++i)
        if (mine.m_projects[i].get() == selected) {
            mine.m_nSelected = static_cast<int>(i);
            mine.m_pSelected = selected;
        }
}

// Makes the prepared changes; nothing here allocates or fails.
void Commit(CDatabase& mine, Prepared& prepared) noexcept
{
    CProject* punchedIn = nullptr;
    for (Edit& edit : prepared.edits) {
        CProject& project = *edit.session->project;
        CSession* session = edit.session->at->get();
        session->m_timeOut = edit.timeOut;
        session->m_description = std::move(edit.description);
        if (edit.open && project.m_pOpenSession != session)
            punchedIn = &project;
        if (edit.open)
            project.m_pOpenSession = session;
        else if (project.m_pOpenSession == session)
            project.m_pOpenSession = nullptr;
    }
    for (Located* deletion : prepared.deletions) {
        if (deletion->project->m_pOpenSession == deletion->at->get())
            deletion->project->m_pOpenSession = nullptr;
        deletion->project->m_sessions.erase(deletion->at);
    }
    for (CProject* project : prepared.arrivalOrder) {
        Arrivals& arrivals = prepared.arrivals.find(project)->second;
        if (arrivals.punchedIn)
            punchedIn = project;
        PutInPlace(*project, arrivals);
    }
    for (auto& project : prepared.addedProjects) {
        if (project->m_pOpenSession)
            punchedIn = project.get();
        mine.m_projects.push_back(std::move(project));
    }
    std::erase_if(mine.m_projects, [&](const std::unique_ptr<CProject>& project) {
        return std::find(prepared.deletedProjects.begin(), prepared.deletedProjects.end(), project.get()) !=
               prepared.deletedProjects.end();
    });
    if (punchedIn && std::find(prepared.deletedProjects.begin(), prepared.deletedProjects.end(), punchedIn) !=
                         prepared.deletedProjects.end())
        punchedIn = nullptr;
    KeepSelection(mine, punchedIn);
}

} // namespace

MergeOutcome ApplyMerge(CDatabase& mine, const MergePlan& plan)
{
    if (plan.HasConflicts())
        return MergeOutcome::Unresolved;
    if (!plan.Fits())
        return MergeOutcome::TooManyItems;
    if (ArchiveItemCount(mine) != plan.itemsBefore)
        return MergeOutcome::MineChanged;
    // The preparer's index holds the sessions that the prepared changes name.
    Prepared prepared;
    Preparer preparer(mine, prepared);
    if (!preparer.Prepare(plan.changes))
        return MergeOutcome::MineChanged;
    Commit(mine, prepared);
    return MergeOutcome::Merged;
}

} // namespace hb
