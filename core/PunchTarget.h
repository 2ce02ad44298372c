#pragma once
// What the punch commands, the selection change and the end-of-session query
// need from whoever punches: the window, the tracker on the bus or the
// console program. Tests use a recording fake, so the order of every
// command's steps runs without a display.

#include "Database.h"
#include "Messages.h"

namespace hb {

// The punch state a command has just made true for the selected project.
enum class PunchShown { PunchedIn, PunchedOut };

class PunchTarget {
public:
    virtual ~PunchTarget() = default;

    virtual CDatabase* OpenDatabase() = 0;
    virtual UserPrompts& Prompts() = 0;
    virtual bool IsCommentsChecked() const = 0;
    // Saves the open database to its path; the save shows its own messages
    // when it fails.
    virtual bool SaveDatabase() = 0;
    // Shows the punch icon of the state and redraws it at once.
    virtual void ShowPunchIcon(PunchShown state) = 0;
    // Gives the punch buttons the looks of the state.
    virtual void ShowPunchButtons(PunchShown state) = 0;
    virtual void UpdateCommandStates() = 0;
};

} // namespace hb
