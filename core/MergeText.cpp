/*
 * Turns a merge plan and its summary into the lines that the command line and the window show.
 * Change, conflict and overlap lines all format their sessions through SessionText, which uses
 * TimeText, so a session reads the same wherever it appears. The helpers in the unnamed namespace
 * pick the wording for each kind, and a kind outside the enum gives an empty line.
 */
#include "MergeText.h"

namespace hb {
namespace {

// "2026-12-12 09:00", with the seconds when there are any: two punches a
// few seconds apart are two sessions and read as two.
std::string TimeText(Timestamp t)
{
    // LocalFields decides whether the seconds are printed: a punch at 09:00:05 keeps ":05", while
    // one at 09:00:00 prints only hours and minutes.
    return FormatTime(t, LocalFields(t).tm_sec != 0 ? "%Y-%m-%d %H:%M:%S" : "%Y-%m-%d %H:%M");
}

std::string Quoted(const std::string& text)
{
    return "\"" + text + "\"";
}

std::string Counted(std::size_t count, const std::string& one, const std::string& many)
{
    // Only a count of 1 takes the singular: Counted(1, "session", "sessions") gives "1 session",
    // while 0 and 3 take the plural.
    return std::to_string(count) + " " + (count == 1 ? one : many);
}

std::string ChangeLine(const MergeChange& change)
{
    switch (change.kind) {
    case MergeChangeKind::SessionAdded:
        // Each case dereferences only the sides its kind uses, without a check: after for added,
        // before for deleted, and both for changed. The plan must fill those sides.
        return "add " + change.project + ": " + SessionText(*change.after);
    case MergeChangeKind::SessionChanged:
        return "change " + change.project + ": " + SessionText(*change.before) + " -> " + SessionText(*change.after);
    case MergeChangeKind::SessionDeleted:
        return "delete " + change.project + ": " + SessionText(*change.before);
    case MergeChangeKind::ProjectAdded:
        // The count is the size of the project's session list carried on the change.
        return "add project " + change.project + " (" + Counted(change.sessions.size(), "session", "sessions") + ")";
    case MergeChangeKind::ProjectDeleted:
        return "delete project " + change.project;
    }
    return {};
}

std::string Version(const std::optional<SessionCopy>& session)
{
    return session ? SessionText(*session) : "deleted";
}

std::string ConflictText(const MergeConflict& conflict)
{
    // The time printed comes from mine when it is set, and otherwise from theirs, so at least one
    // side must hold a session.
    const SessionCopy& either = conflict.mine ? *conflict.mine : *conflict.theirs;
    switch (conflict.kind) {
    case MergeConflictKind::EditedOnBoth:
        return conflict.project + ", the session of " + TimeText(either.timeIn) +
               " changed in both copies: mine " + Version(conflict.mine) + " | theirs " + Version(conflict.theirs);
    case MergeConflictKind::EditedAndDeleted:
        // The side that still has the session is the one that changed it, and only that side's
        // version is printed. Version prints "deleted" for an empty side.
        return conflict.project + ", the session of " + TimeText(either.timeIn) + " changed in " +
               (conflict.mine ? "mine and deleted in theirs: mine " : "theirs and deleted in mine: theirs ") +
               Version(conflict.mine ? conflict.mine : conflict.theirs);
    case MergeConflictKind::ProjectDeletedAndChanged:
        return "project " + conflict.project +
               (conflict.deletedInMine ? " deleted in mine and changed in theirs" : " deleted in theirs and changed in mine");
    case MergeConflictKind::PunchedInOnBoth:
        // Both sides must hold a session here, and each side names its own project; theirs comes
        // from theirsProject.
        return "punched in on both copies: mine on " + conflict.project + " since " +
               TimeText(conflict.mine->timeIn) + " | theirs on " + conflict.theirsProject + " since " +
               TimeText(conflict.theirs->timeIn);
    }
    return {};
}

} // namespace

std::string SessionText(const SessionCopy& session)
{
    // A punched-in session prints no punch-out time.
    if (session.open)
        return TimeText(session.timeIn) + " - punched in " + Quoted(session.description);
    return TimeText(session.timeIn) + " - " + TimeText(session.timeOut) + " " + Quoted(session.description);
}

std::vector<std::string> MergeChangeLines(const MergePlan& plan)
{
    std::vector<std::string> lines;
    lines.reserve(plan.changes.size());
    for (const MergeChange& change : plan.changes)
        lines.push_back(ChangeLine(change));
    return lines;
}

std::vector<std::string> MergeConflictLines(const MergePlan& plan)
{
    std::vector<std::string> lines;
    for (std::size_t i = 0; i < plan.conflicts.size(); ++i)
        lines.push_back("conflict " + std::to_string(i + 1) + ": " + ConflictText(plan.conflicts[i]));
    return lines;
}

std::vector<std::string> MergeOverlapLines(const MergePlan& plan)
{
    std::vector<std::string> lines;
    for (const MergeOverlap& overlap : plan.overlaps)
        lines.push_back("overlap " + overlap.project + ": " + SessionText(overlap.earlier) + " and " +
                        SessionText(overlap.later));
    return lines;
}

std::string MergeNoticeText(const MergeSummary& summary, const std::string& source)
{
    std::vector<std::string> parts;
    if (summary.sessionsAdded > 0)
        parts.push_back(Counted(summary.sessionsAdded, "session", "sessions"));
    if (summary.sessionsChanged > 0)
        parts.push_back(Counted(summary.sessionsChanged, "changed session", "changed sessions"));
    if (summary.sessionsDeleted > 0)
        parts.push_back(Counted(summary.sessionsDeleted, "deleted session", "deleted sessions"));
    if (summary.projectsAdded > 0)
        parts.push_back(Counted(summary.projectsAdded, "new project", "new projects"));
    if (summary.projectsDeleted > 0)
        parts.push_back(Counted(summary.projectsDeleted, "deleted project", "deleted projects"));
    // When every count is 0, no part is added and the notice says nothing was merged.
    if (parts.empty())
        return "Nothing new from " + source;
    std::string text = "Merged " + parts.front();
    // Only the last part is joined with " and "; three parts A, B and C read "A, B and C", two
    // read "A and B", and one is printed alone.
    for (std::size_t i = 1; i < parts.size(); ++i)
        text += (i + 1 == parts.size() ? " and " : ", ") + parts[i];
    return text + " from " + source;
}

} // namespace hb
