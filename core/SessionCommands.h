#pragma once
// Corrections of the log by a project's name, for hourbook-cli and the
// tracker's bus interface: dropping the running session, and adding,
// changing and deleting a past session with the project editor's rules. Each
// saves the database as the window does; a refusal is the program's message.

#include "TrackerCommands.h"

#include <optional>
#include <string>

namespace hb {

// A session of a project: its latest, or the one that starts within the
// minute of start.
struct SessionChoice {
    std::string project;
    bool last = false;
    Timestamp start{};
};

// What an edit changes; what it leaves empty stays as it is.
struct SessionChanges {
    std::optional<Timestamp> timeIn;
    std::optional<Timestamp> timeOut;
    std::optional<std::string> description;
};

// Drops the selected project's running session: the project is punched out
// and keeps no trace of it.
TrackerOutcome TrackerCancel(PunchTarget& target);

// Adds an ended session to the project, in the order of the punch-in times.
TrackerOutcome TrackerAddSession(PunchTarget& target, const std::string& project, Timestamp timeIn, Timestamp timeOut,
                                 const std::string& description);
TrackerOutcome TrackerEditSession(PunchTarget& target, const SessionChoice& choice, const SessionChanges& changes);
TrackerOutcome TrackerDeleteSession(PunchTarget& target, const SessionChoice& choice);

} // namespace hb
