#pragma once
// A merge in words: the lines hourbook-cli merge --dry-run prints, the
// conflicts it lists, and the window's notice line. Times are local,
// "2026-12-12 09:00" (with ":SS" when the seconds are not 0); a session reads
//   2026-12-12 09:00 - 2026-12-12 12:00 "Drafting"
// and a punched-in one "2026-12-12 09:00 - punched in "Drafting"".

#include "DatabaseMerge.h"

#include <string>
#include <vector>

namespace hb {

// One session as above.
std::string SessionText(const SessionCopy& session);

// One line for each change, in the plan's order:
//   add project Garden (3 sessions)
//   delete project Old
//   add Work: 2026-12-12 09:00 - 2026-12-12 12:00 "Drafting"
//   change Work: 2026-12-12 09:00 - ... "a" -> 2026-12-12 09:00 - ... "b"
//   delete Work: 2026-12-12 09:00 - 2026-12-12 12:00 ""
std::vector<std::string> MergeChangeLines(const MergePlan& plan);

// One line for each conflict, numbered from 1 in the plan's order:
//   conflict 1: Work, the session of 2026-12-12 09:00 changed in both copies: mine ... | theirs ...
//   conflict 2: Work, the session of 2026-12-12 09:00 changed in mine and deleted in theirs: mine ...
//   conflict 3: project Old deleted in theirs and changed in mine
//   conflict 4: punched in on both copies: mine on Work since ... | theirs on Garden since ...
std::vector<std::string> MergeConflictLines(const MergePlan& plan);

// One line for each overlap:
//   overlap Work: 2026-12-12 09:00 - ... "" and 2026-12-12 11:00 - ... ""
std::vector<std::string> MergeOverlapLines(const MergePlan& plan);

// The notice line after a merge: "Merged 2 sessions from " + source, with
// the changed and deleted sessions and the new and deleted projects named
// after the added sessions ("Merged 1 session, 1 changed session and 1 new
// project from ..."); "Nothing new from " + source when the merge changed
// nothing.
std::string MergeNoticeText(const MergeSummary& summary, const std::string& source);

} // namespace hb
