#include "DatabaseMerge.h"

#include "DatabaseCapacity.h"
#include "MergeResult.h"
#include "MergeSessions.h"

#include <algorithm>
#include <optional>
#include <stdexcept>

namespace hb {

using merge::IndexedProject;
using merge::IndexedSession;
using merge::SameState;
using merge::SessionIndex;
using merge::SessionRange;
using merge::SessionState;

namespace {

const std::vector<IndexedSession> kNoSessions;

const std::vector<IndexedSession>& SessionsOf(const IndexedProject* project)
{
    return project ? project->sessions : kNoSessions;
}

// Whether the base can be the common ancestor of a copy: it shares a session
// with it (when the base holds any), and every session of the base that the
// copy lacks was punched in before the newest one they share. Punches are
// made in time order, so a copy that lacks a session newer than all it
// shares with the base has never seen it: the base is then a later state of
// another copy, not this copy's ancestor.
bool IsAncestorOf(const SessionIndex& base, const SessionIndex& copy)
{
    bool baseHasSessions = false;
    std::optional<Timestamp> newestShared;
    std::optional<Timestamp> newestLacked;
    for (const IndexedProject& project : base.Projects()) {
        merge::ForEachPunch(project.sessions, SessionsOf(copy.Find(project.name)), nullptr,
                            [&](const SessionRange& inBase, const SessionRange& inCopy, const SessionRange&) {
                                if (inBase.empty())
                                    return;
                                baseHasSessions = true;
                                std::optional<Timestamp>& newest = inCopy.empty() ? newestLacked : newestShared;
                                newest = std::max(newest.value_or(inBase.front().timeIn), inBase.front().timeIn);
                            });
    }
    if (!baseHasSessions)
        return true;
    return newestShared && (!newestLacked || *newestLacked < *newestShared);
}

// Whether a copy added or changed a session of the project since the base
// (deleting sessions is no change here), or is punched in on it: a punch
// that runs is never taken away unasked.
bool ChangedSince(const IndexedProject& copy, const IndexedProject& base)
{
    bool changed = false;
    merge::ForEachPunch(copy.sessions, base.sessions, nullptr,
                        [&](const SessionRange& inCopy, const SessionRange& inBase, const SessionRange&) {
                            for (const IndexedSession& session : inCopy)
                                changed = changed || session.open ||
                                          std::none_of(inBase.begin(), inBase.end(),
                                                                  [&](const IndexedSession& old) {
                                                                      return SameState(old.State(), session.State());
                                                                  });
                        });
    return changed;
}

MergeChange Added(std::string_view project, SessionCopy after)
{
    return {MergeChangeKind::SessionAdded, std::string(project), std::nullopt, std::move(after), {}};
}

MergeChange Changed(std::string_view project, SessionCopy before, SessionCopy after)
{
    return {MergeChangeKind::SessionChanged, std::string(project), std::move(before), std::move(after), {}};
}

MergeChange Deleted(std::string_view project, SessionCopy before)
{
    return {MergeChangeKind::SessionDeleted, std::string(project), std::move(before), std::nullopt, {}};
}

MergeChange ProjectDeleted(std::string_view project)
{
    return {MergeChangeKind::ProjectDeleted, std::string(project), std::nullopt, std::nullopt, {}};
}

SessionCopy Ended(SessionCopy session)
{
    session.open = false;
    return session;
}

// A project's sessions as the copy holds them, front to back; several
// projects of one name give their sessions in turn, as appending does.
std::vector<SessionCopy> SessionsInOrder(const CDatabase& database, std::string_view name, bool keepPunchedIn)
{
    std::vector<SessionCopy> sessions;
    for (const auto& project : database.m_projects)
        if (project->m_name == name)
            for (const auto& session : project->m_sessions)
                sessions.push_back(merge::CopyOf(
                    merge::StateOf(*session, keepPunchedIn && session.get() == project->m_pOpenSession)));
    return sessions;
}

MergeChange ProjectAdded(const CDatabase& database, std::string_view project, bool keepPunchedIn)
{
    return {MergeChangeKind::ProjectAdded, std::string(project), std::nullopt, std::nullopt,
            SessionsInOrder(database, project, keepPunchedIn)};
}

// Works out the plan, one project and one punch at a time.
class Planner {
public:
    Planner(const CDatabase& mine, const CDatabase& theirs, const CDatabase* base)
        : m_mine(mine), m_theirs(theirs), m_mineIndex(mine), m_theirsIndex(theirs)
    {
        if (base) {
            m_baseIndex.emplace(*base);
            if (!IsAncestorOf(*m_baseIndex, m_mineIndex) || !IsAncestorOf(*m_baseIndex, m_theirsIndex))
                m_baseIndex.reset();
        }
        m_plan.baseUsed = m_baseIndex.has_value();
    }

    MergePlan Plan()
    {
        for (const IndexedProject& mine : m_mineIndex.Projects())
            PlanMineProject(mine);
        for (const IndexedProject& theirs : m_theirsIndex.Projects())
            if (!m_mineIndex.Find(theirs.name))
                PlanTheirsProject(theirs);
        PlanPunchedIn();
        merge::MeasureResult(m_mine, m_mineIndex, m_plan);
        return std::move(m_plan);
    }

private:
    // A punched-in session of theirs that a change adds: the change, and the
    // session's place in a ProjectAdded change's sessions.
    struct Incoming {
        std::size_t change;
        std::optional<std::size_t> session;
    };

    const IndexedProject* BaseOf(std::string_view name) const
    {
        return m_baseIndex ? m_baseIndex->Find(name) : nullptr;
    }

    void PlanMineProject(const IndexedProject& mine)
    {
        const IndexedProject* base = BaseOf(mine.name);
        if (const IndexedProject* theirs = m_theirsIndex.Find(mine.name)) {
            merge::ForEachPunch(mine.sessions, theirs->sessions, base ? &base->sessions : nullptr,
                                [&](const SessionRange& m, const SessionRange& t, const SessionRange& b) {
                                    PlanPunch(mine.name, m, t, b);
                                });
        } else if (base) {
            // Theirs deleted the project.
            if (!ChangedSince(mine, *base)) {
                EndMinePunches(mine.sessions);
                m_plan.changes.push_back(ProjectDeleted(mine.name));
            } else {
                AddConflict({MergeConflictKind::ProjectDeletedAndChanged, std::string(mine.name),
                             std::string(mine.name), std::nullopt, std::nullopt, false,
                             {{{}, {ProjectDeleted(mine.name)}, {}}}});
            }
        }
    }

    void PlanTheirsProject(const IndexedProject& theirs)
    {
        const IndexedProject* base = BaseOf(theirs.name);
        if (!base) {
            m_plan.changes.push_back(ProjectAdded(m_theirs, theirs.name, true));
            const std::vector<SessionCopy>& sessions = m_plan.changes.back().sessions;
            for (std::size_t i = 0; i < sessions.size(); ++i)
                if (sessions[i].open)
                    m_incoming.push_back({m_plan.changes.size() - 1, i});
        } else if (ChangedSince(theirs, *base)) {
            // Mine deleted the project that theirs changed.
            MergeChange back = ProjectAdded(m_theirs, theirs.name, false);
            AddConflict({MergeConflictKind::ProjectDeletedAndChanged, std::string(theirs.name),
                         std::string(theirs.name), std::nullopt, std::nullopt, true, {{{}, {back}, {back}}}});
        }
    }

    void PlanPunch(std::string_view project, const SessionRange& m, const SessionRange& t, const SessionRange& b)
    {
        if (m.size() > 1 || t.size() > 1 || b.size() > 1) {
            PlanRepeatedPunch(project, m, t, b);
            return;
        }
        const auto stateOf = [](const SessionRange& r) {
            return r.empty() ? std::optional<SessionState>() : r.front().State();
        };
        const std::optional<SessionState> mine = stateOf(m), theirs = stateOf(t), base = stateOf(b);
        if (mine && theirs)
            PlanPunchInBoth(project, m.front(), *mine, *theirs, base);
        else if (mine && base)
            PlanPunchDeletedByTheirs(project, *mine, *base);
        else if (theirs && base && (theirs->open || !SameState(*theirs, *base)))
            AddConflict({MergeConflictKind::EditedAndDeleted, std::string(project), std::string(project),
                         std::nullopt, merge::CopyOf(*theirs), true,
                         {{{}, {Added(project, Ended(merge::CopyOf(*theirs)))},
                           {Added(project, Ended(merge::CopyOf(*theirs)))}}}});
        else if (theirs && !base)
            AddIncoming(Added(project, merge::CopyOf(*theirs)));
    }

    void PlanPunchInBoth(std::string_view project, const IndexedSession& mineSession, const SessionState& mine,
                         const SessionState& theirs, const std::optional<SessionState>& base)
    {
        if (SameState(mine, theirs))
            return;
        // The same punch ended in one copy and still punched in in the other
        // has ended; whichever copy changed it since the base wins.
        const bool theirsWins = (mine.open && !theirs.open) || (mine.open == theirs.open && base && SameState(mine, *base));
        const bool mineWins = (theirs.open && !mine.open) || (mine.open == theirs.open && base && SameState(theirs, *base));
        if (theirsWins) {
            if (mine.open && !theirs.open)
                m_mineEnded.push_back(mineSession.session);
            m_plan.changes.push_back(Changed(project, merge::CopyOf(mine), merge::CopyOf(theirs)));
        } else if (!mineWins) {
            AddConflict({MergeConflictKind::EditedOnBoth, std::string(project), std::string(project),
                         merge::CopyOf(mine), merge::CopyOf(theirs), false,
                         {{{},
                           {Changed(project, merge::CopyOf(mine), merge::CopyOf(theirs))},
                           {Added(project, Ended(merge::CopyOf(theirs)))}}}});
        }
    }

    void PlanPunchDeletedByTheirs(std::string_view project, const SessionState& mine, const SessionState& base)
    {
        // A punch that runs counts as changed: it is never taken away unasked.
        if (!mine.open && SameState(mine, base)) {
            m_plan.changes.push_back(Deleted(project, merge::CopyOf(mine)));
        } else {
            AddConflict({MergeConflictKind::EditedAndDeleted, std::string(project), std::string(project),
                         merge::CopyOf(mine), std::nullopt, false,
                         {{{}, {Deleted(project, merge::CopyOf(mine))}, {}}}});
        }
    }

    // One punch-in time held by several sessions of a project in one copy
    // (from appending a copy before there was a merge): each distinct
    // session is counted in each copy, and the result holds it as often as
    // the copy that changed its count since the base, or as the copy that
    // holds it more often.
    void PlanRepeatedPunch(std::string_view project, const SessionRange& m, const SessionRange& t,
                           const SessionRange& b)
    {
        std::vector<SessionState> distinct;
        for (const SessionRange* range : {&m, &t})
            for (const IndexedSession& session : *range)
                if (std::none_of(distinct.begin(), distinct.end(),
                                 [&](const SessionState& s) { return SameState(s, session.State()); }))
                    distinct.push_back(session.State());
        const auto count = [](const SessionRange& range, const SessionState& state) {
            return static_cast<std::size_t>(std::count_if(range.begin(), range.end(), [&](const IndexedSession& s) {
                return SameState(s.State(), state);
            }));
        };
        for (const SessionState& state : distinct) {
            const std::size_t inMine = count(m, state), inTheirs = count(t, state), inBase = count(b, state);
            std::size_t wanted = std::max(inMine, inTheirs);
            if (m_baseIndex && inMine == inBase)
                wanted = inTheirs;
            else if (m_baseIndex && inTheirs == inBase)
                wanted = inMine;
            for (std::size_t i = inMine; i < wanted; ++i)
                AddIncoming(Added(project, i == inMine ? merge::CopyOf(state) : Ended(merge::CopyOf(state))));
            std::size_t surplus = inMine > wanted ? inMine - wanted : 0;
            for (const IndexedSession& session : m)
                if (surplus > 0 && SameState(session.State(), state)) {
                    --surplus;
                    if (session.open)
                        m_mineEnded.push_back(session.session);
                    m_plan.changes.push_back(Deleted(project, merge::CopyOf(state)));
                }
        }
    }

    void AddIncoming(MergeChange change)
    {
        m_plan.changes.push_back(std::move(change));
        if (m_plan.changes.back().after->open)
            m_incoming.push_back({m_plan.changes.size() - 1, std::nullopt});
    }

    void AddConflict(MergeConflict conflict) { m_plan.conflicts.push_back(std::move(conflict)); }

    void EndMinePunches(const std::vector<IndexedSession>& sessions)
    {
        for (const IndexedSession& session : sessions)
            if (session.open)
                m_mineEnded.push_back(session.session);
    }

    SessionCopy& IncomingSession(const Incoming& incoming)
    {
        MergeChange& change = m_plan.changes[incoming.change];
        return incoming.session ? change.sessions[*incoming.session] : *change.after;
    }

    // Mine's punched-in session that the merge leaves: the selected
    // project's, or else the first; none when the changes end them all.
    std::optional<std::pair<std::string, SessionCopy>> MinePunch() const
    {
        std::vector<const CProject*> projects;
        if (m_mine.m_pSelected)
            projects.push_back(m_mine.m_pSelected);
        for (const auto& project : m_mine.m_projects)
            projects.push_back(project.get());
        for (const CProject* project : projects) {
            const CSession* open = project->m_pOpenSession;
            if (open && std::find(m_mineEnded.begin(), m_mineEnded.end(), open) == m_mineEnded.end())
                return std::pair{project->m_name, merge::CopyOf(merge::StateOf(*open, true))};
        }
        return std::nullopt;
    }

    // The result is punched in on one punch at most. The newest of theirs'
    // punched-in sessions that the merge brings stays punched in (a copy
    // holds one; more come only from appended copies: the others end at
    // their last refresh); while mine stays punched in on another punch,
    // the two are a conflict.
    void PlanPunchedIn()
    {
        if (m_incoming.empty())
            return;
        std::stable_sort(m_incoming.begin(), m_incoming.end(), [&](const Incoming& a, const Incoming& b) {
            return IncomingSession(a).timeIn > IncomingSession(b).timeIn;
        });
        for (std::size_t i = 1; i < m_incoming.size(); ++i)
            IncomingSession(m_incoming[i]).open = false;
        const auto minePunch = MinePunch();
        if (!minePunch)
            return;
        const Incoming& newest = m_incoming.front();
        const std::string theirsProject = m_plan.changes[newest.change].project;
        const SessionCopy theirs = IncomingSession(newest);
        const auto& [mineProject, mine] = *minePunch;
        AddConflict({MergeConflictKind::PunchedInOnBoth, mineProject, theirsProject, mine, theirs, false,
                     {{{},
                       {Deleted(mineProject, mine), Added(theirsProject, theirs)},
                       {Added(theirsProject, Ended(theirs))}}}});
        if (newest.session) {
            std::vector<SessionCopy>& sessions = m_plan.changes[newest.change].sessions;
            sessions.erase(sessions.begin() + static_cast<std::ptrdiff_t>(*newest.session));
        } else {
            m_plan.changes.erase(m_plan.changes.begin() + static_cast<std::ptrdiff_t>(newest.change));
        }
    }

    const CDatabase& m_mine;
    const CDatabase& m_theirs;
    SessionIndex m_mineIndex;
    SessionIndex m_theirsIndex;
    std::optional<SessionIndex> m_baseIndex;
    MergePlan m_plan;
    std::vector<const CSession*> m_mineEnded; // mine's punched-in sessions the changes end or delete
    std::vector<Incoming> m_incoming;
};

} // namespace

bool MergePlan::Fits() const
{
    return itemsAfter <= kMaxArchiveItems;
}

MergePlan PlanMerge(const CDatabase& mine, const CDatabase& theirs, const CDatabase* base)
{
    return Planner(mine, theirs, base).Plan();
}

MergeChoices AllConflicts(const MergePlan& plan, MergeChoice choice)
{
    return MergeChoices(plan.conflicts.size(), choice);
}

MergePlan ResolveMerge(const CDatabase& mine, const MergePlan& plan, const MergeChoices& choices)
{
    if (choices.size() != plan.conflicts.size())
        throw std::invalid_argument("one choice for each conflict of the merge");
    MergePlan resolved = plan;
    resolved.conflicts.clear();
    for (std::size_t i = 0; i < choices.size(); ++i) {
        const std::vector<MergeChange>& outcome = plan.conflicts[i].outcomes[static_cast<std::size_t>(choices[i])];
        resolved.changes.insert(resolved.changes.end(), outcome.begin(), outcome.end());
    }
    merge::MeasureResult(mine, SessionIndex(mine), resolved);
    return resolved;
}

MergeSummary SummarizeMerge(const MergePlan& plan)
{
    MergeSummary summary;
    for (const MergeChange& change : plan.changes) {
        switch (change.kind) {
        case MergeChangeKind::SessionAdded:
            ++summary.sessionsAdded;
            break;
        case MergeChangeKind::SessionChanged:
            ++summary.sessionsChanged;
            break;
        case MergeChangeKind::SessionDeleted:
            ++summary.sessionsDeleted;
            break;
        case MergeChangeKind::ProjectAdded:
            ++summary.projectsAdded;
            summary.sessionsAdded += change.sessions.size();
            break;
        case MergeChangeKind::ProjectDeleted:
            ++summary.projectsDeleted;
            break;
        }
    }
    return summary;
}

} // namespace hb
