#pragma once
// The Edit menu's project maintenance and the Options menu's reporting
// period: each checks its preconditions, runs its dialog, changes the open
// database and saves where the command calls for it.

namespace hb {

class EditCommandTarget;

// Opens the project editor, which checks, saves and refills the list itself.
void RunEditSelectedProject(EditCommandTarget& target);

// Shows the reporting period and stores the period entered on OK.
void RunSetReportingPeriod(EditCommandTarget& target);

// Asks for the order, sorts the selected project's sessions and saves.
void RunSortSessions(EditCommandTarget& target);

// Offers to punch out first, asks for the cut-off and purges; the purge
// reaches the file with the next save of any command.
void RunPurge(EditCommandTarget& target);

} // namespace hb
