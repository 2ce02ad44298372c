#pragma once
// Punching the selected project in and out, choosing another project while
// punched in, and the question before the desktop session ends.

#include "PunchTarget.h"

#include <string>

namespace hb {

// Punch In at the item limit of the file: refused before anything changes.
inline constexpr char kDatabaseFullText[] =
    "You can't punch in. The database holds 32,765 entries (projects and sessions), the most a file can hold. "
    "Purging old sessions makes room.";

// True when the punch went ahead (and the database was saved, or its save
// showed why not).
bool RunPunchIn(PunchTarget& target);
// Punch In with the session starting at the given moment (a punch the user
// forgot) instead of now.
bool RunPunchInAt(PunchTarget& target, Timestamp in);
bool RunPunchOut(PunchTarget& target);
// Punch Out with the session ending at the given moment (the time the user
// left the computer) instead of now.
bool RunPunchOutAt(PunchTarget& target, Timestamp out);

// The list's selection moved to the entry with this text.
void ChangeSelectedProject(PunchTarget& target, const std::string& entryText);

// The desktop session is about to end: offers to punch out; always true.
bool QueryEndSession(PunchTarget& target);

} // namespace hb
