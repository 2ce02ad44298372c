#pragma once
// Keeping the projects of a database by name, for hourbook-cli and the
// tracker's bus interface: adding, renaming and deleting a project, and
// purging old sessions, with the rules of the window's own commands. Each
// saves the database as the window does; a refusal is the program's message.

#include "TrackerCommands.h"

#include <optional>
#include <string>

namespace hb {

TrackerOutcome TrackerAddProject(PunchTarget& target, const std::string& name);
// Refused while the project is punched in, as the project editor is, and
// for a name that is empty or taken.
TrackerOutcome TrackerRenameProject(PunchTarget& target, const std::string& name, const std::string& newName);
// Deletes the project with its sessions; the selection stays on its project,
// or there is none when the deleted project was selected.
TrackerOutcome TrackerDeleteProject(PunchTarget& target, const std::string& name);
// Purges the sessions before the cutoff of one project or, without a name,
// of every project. Refused while punched in, and for a cutoff in the
// future, as Edit > Purge is.
TrackerOutcome TrackerPurge(PunchTarget& target, Timestamp cutoff, const std::string& project);

} // namespace hb
