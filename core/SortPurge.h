#pragma once
// Bulk maintenance of a project's sessions: ordering by punch-in time and
// dropping what lies before a cutoff. Neither saves the database.

#include "Database.h"

namespace hb {

// Heap-sorts the sessions by punch-in time. With earliestFirst the earliest
// session ends at the back and the latest at the front; otherwise the reverse.
// Sessions with equal punch-in times end in the heap sort's own fixed order.
// When the work array cannot be allocated, says so and leaves the order as is.
void SortSessions(CProject& project, bool earliestFirst, MessageSink& messages);

// Destroys the sessions that ended before the cutoff and moves the punch-in
// time of those that began before it up to the cutoff. The open session is
// never destroyed: one that ended before the cutoff is trimmed to a session of
// no length at the cutoff and stays open, so the project stays punched in.
void PurgeBefore(CProject& project, Timestamp cutoff);

// PurgeBefore of the selected project; nothing without a selection.
void PurgeSelectedProject(CDatabase& database, Timestamp cutoff);

// PurgeBefore of every project in array order.
void PurgeAllProjects(CDatabase& database, Timestamp cutoff);

} // namespace hb
