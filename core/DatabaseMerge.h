#pragma once
// Merging another copy of a database into the open one without counting an
// hour twice. A session is the same punch in both copies when its project's
// name and its punch-in time are equal; projects are matched by name.
//
// A merge runs in steps that the window and hourbook-cli take alike:
//   1. PlanMerge reads the two copies (and their common ancestor, the base,
//      when it is known) and says what would change, what conflicts and
//      whether the result fits in a file. It changes nothing.
//   2. When there are conflicts, ResolveMerge takes one choice for each (or
//      AllConflicts for one choice for every conflict) and gives the plan
//      without conflicts. Nothing is ever resolved silently.
//   3. ApplyMerge makes the changes of a plan without conflicts, or refuses
//      before anything changes.
//
// The rules, for each punch:
//   - equal in both copies: kept once;
//   - in one copy only: added, unless the base shows that the other copy
//     deleted it (then it stays deleted);
//   - closed in one copy and still punched in in the other: the closed one;
//     punched in in both: one punched-in session (the later refresh);
//   - different times or description in the two copies: with a base, the
//     copy that changed it since the base wins; changed in both, or without
//     a base, a conflict (EditedOnBoth). Changed in one copy and deleted in
//     the other: a conflict (EditedAndDeleted); a punched-in session counts
//     as changed, so a running punch is never deleted unasked.
// For each project: new in the other copy, added at the end with its
// sessions; deleted in one copy since the base, deleted when the other copy
// did not change its sessions since the base (nor is punched in on it), a
// conflict otherwise (ProjectDeletedAndChanged).
// The result has at most one punched-in session from the two copies: each
// copy punched in on a different punch is a conflict (PunchedInOnBoth).
//
// The base is used only when it is an ancestor of both copies: it shares a
// session with each (when it holds any), and every session of the base that
// a copy lacks is older than the newest session that copy shares with the
// base (a copy that never saw a punch has not deleted it). Otherwise the
// merge is the union (baseUsed false): no punch is lost, a deletion may
// come back and every difference is a conflict.
//
// The plan is plain data: it names sessions by their project, times and
// description, never by pointer, so it stays valid while mine does not
// change and the other copy and the base may go. ApplyMerge finds mine's
// sessions again and refuses a plan that mine no longer matches.

#include "Database.h"

#include <array>
#include <cstddef>
#include <optional>
#include <string>
#include <vector>

namespace hb {

// A session's content as the merge compares and copies it.
struct SessionCopy {
    Timestamp timeIn;
    Timestamp timeOut;     // of a punched-in session: its last refresh
    std::string description;
    bool open = false;     // the project's punched-in session

    friend bool operator==(const SessionCopy&, const SessionCopy&) = default;
};

enum class MergeChangeKind {
    SessionAdded,   // after: the session put into project
    SessionChanged, // before: mine's session; after: its new times, description, punched-in state
    SessionDeleted, // before: mine's session taken out of project
    ProjectAdded,   // the project appended to mine with sessions (front to back)
    ProjectDeleted, // mine's project taken out with all its sessions
};

struct MergeChange {
    MergeChangeKind kind = MergeChangeKind::SessionAdded;
    std::string project;
    std::optional<SessionCopy> before;
    std::optional<SessionCopy> after;
    std::vector<SessionCopy> sessions; // ProjectAdded only
};

// Index of a choice in MergeConflict::outcomes.
enum class MergeChoice { Mine = 0, Theirs = 1, Both = 2 };

enum class MergeConflictKind {
    EditedOnBoth,             // the same punch with other times or description in each copy
    EditedAndDeleted,         // the punch changed in one copy and deleted in the other
    ProjectDeletedAndChanged, // a project deleted in one copy whose sessions the other changed
    PunchedInOnBoth,          // each copy punched in, on different punches
};

struct MergeConflict {
    MergeConflictKind kind = MergeConflictKind::EditedOnBoth;
    // The project of mine's version; for PunchedInOnBoth the project mine is
    // punched in on, with theirsProject the one the other copy is punched in on.
    std::string project;
    std::string theirsProject;
    // The two versions of the punch; none where a copy deleted it or (for
    // ProjectDeletedAndChanged) the punch is not one punch but the project.
    std::optional<SessionCopy> mine;
    std::optional<SessionCopy> theirs;
    // EditedAndDeleted, ProjectDeletedAndChanged: whether mine deleted (theirs otherwise).
    bool deletedInMine = false;
    // What each choice changes in mine, indexed by MergeChoice:
    //   Mine:   mine's version stays (mine's punch stays punched in);
    //   Theirs: the other copy's version replaces it (its punch is the one
    //           punched in, mine's punch goes);
    //   Both:   both versions stay as two sessions (a deletion loses to the
    //           changed version; mine's punch stays punched in and the other
    //           copy's ends at its last refresh).
    std::array<std::vector<MergeChange>, 3> outcomes;
};

// Two sessions of one project that overlap after the merge, at least one of
// them added or changed by it; a punched-in session lasts until now.
struct MergeOverlap {
    std::string project;
    SessionCopy earlier;
    SessionCopy later;
};

struct MergePlan {
    bool baseUsed = false;                 // three-way: a base was given and is an ancestor of both
    std::vector<MergeChange> changes;      // what applying changes in mine (conflicts not included)
    std::vector<MergeConflict> conflicts;  // each needs a choice before the plan can be applied
    std::vector<MergeOverlap> overlaps;    // informational
    std::size_t itemsAfter = 0;            // ArchiveItemCount of the result (conflicts kept as mine)
    std::size_t itemsBefore = 0;           // ArchiveItemCount of mine when planned

    // Whether the result can be saved: at most kMaxArchiveItems items.
    bool Fits() const;
    bool HasConflicts() const { return !conflicts.empty(); }
    bool ChangesNothing() const { return changes.empty() && conflicts.empty(); }
};

// What the merge of theirs into mine would do, with base the common
// ancestor of the two copies when known (may be null). Changes nothing.
MergePlan PlanMerge(const CDatabase& mine, const CDatabase& theirs, const CDatabase* base);

using MergeChoices = std::vector<MergeChoice>; // one for each conflict of a plan, in its order

// The same choice for every conflict of the plan.
MergeChoices AllConflicts(const MergePlan& plan, MergeChoice choice);

// The plan with each conflict replaced by the changes of its choice, and
// its overlaps and item count made anew for mine. choices must hold one
// choice for each conflict (std::invalid_argument otherwise).
MergePlan ResolveMerge(const CDatabase& mine, const MergePlan& plan, const MergeChoices& choices);

enum class MergeOutcome {
    Merged,        // mine holds the result
    Unresolved,    // the plan has conflicts: nothing changed
    TooManyItems,  // the result would hold more than kMaxArchiveItems items: nothing changed
    MineChanged,   // mine no longer holds what the plan was made from: nothing changed
};

// Makes the plan's changes in mine. The result obeys the database's rules:
// mine's selection stays (its index follows the projects taken out before
// it; a deleted selected project leaves none selected), except that when the
// one punched-in session of the result is in another project, that project
// becomes the selected one, since only the selected project is punched in.
// Memory running out (std::bad_alloc) leaves mine as it was.
MergeOutcome ApplyMerge(CDatabase& mine, const MergePlan& plan);

// Counts for the notice line and the command's last line.
struct MergeSummary {
    std::size_t sessionsAdded = 0; // sessions of added projects included
    std::size_t sessionsChanged = 0;
    std::size_t sessionsDeleted = 0; // sessions of deleted projects not included
    std::size_t projectsAdded = 0;
    std::size_t projectsDeleted = 0;
};
MergeSummary SummarizeMerge(const MergePlan& plan);

} // namespace hb
