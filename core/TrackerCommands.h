#pragma once
// Punching and selecting by a project's name, for callers that are not the
// window's own controls: the tracker's bus interface and hourbook-cli. They
// run the window's punch commands with the same rules and messages; a
// message that refuses a command comes back as its text instead of a box,
// and the session description comes with the call instead of a dialog.

#include "PunchTarget.h"

#include <optional>
#include <string>

namespace hb {

// What a tracker command did: nothing refused it, or the program's message
// that refused it. A command that went ahead may have failed to save its
// change: the change is then only in the memory of whoever ran it.
struct TrackerOutcome {
    std::optional<std::string> refusal;
    bool notSaved = false;
    bool Done() const { return !refusal; }
};

// A description given with a punch that a database file cannot hold.
inline constexpr char kDescriptionTooLongText[] =
    "The description is longer than 65,535 characters, more than a database file can hold.";

// Selects the project with exactly this name, or else the one whose name's
// UTF-8 text (ToUtf8Text: names as the bus and status lines give them) is
// this name; a punched-in project other than it is punched out first.
// Selecting the selected project changes nothing.
TrackerOutcome TrackerSelect(PunchTarget& target, const std::string& project);

// Punches the named project in (an empty name: the selected one), selecting
// it first as TrackerSelect does. A non-empty description becomes the new
// session's description; one too long to store refuses the command before
// anything changes.
TrackerOutcome TrackerPunchIn(PunchTarget& target, const std::string& project, const std::string& description);

// Punches the selected project out; a non-empty description replaces the
// session's description (one too long to store refuses the command).
TrackerOutcome TrackerPunchOut(PunchTarget& target, const std::string& description);

// The same punches at an earlier moment, a punch the user forgot: refused
// when the moment lies in the future or before the database's last punch
// (PunchTimes.h). A running project punched out by the punch-in ends at the
// same moment.
TrackerOutcome TrackerPunchInAt(PunchTarget& target, const std::string& project, const std::string& description,
                                Timestamp at);
TrackerOutcome TrackerPunchOutAt(PunchTarget& target, const std::string& description, Timestamp at);

// Punches the selected project out when it is punched in, else in: what a
// click on a status bar does.
TrackerOutcome TrackerToggle(PunchTarget& target);

// Saves what a command changed; the outcome of a command that went ahead.
TrackerOutcome SaveChange(PunchTarget& target);

} // namespace hb
