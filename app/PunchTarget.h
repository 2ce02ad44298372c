#pragma once
// What the punch commands, the selection change and the end-of-session query
// need from the main window. The window implements it; tests use a recording
// fake, so the order of every command's steps runs without a display.

#include "PunchState.h"

#include "core/Database.h"
#include "core/Messages.h"

#include <string>

namespace hb {

class PunchTarget {
public:
    virtual ~PunchTarget() = default;

    virtual CDatabase* OpenDatabase() = 0;
    virtual UserPrompts& Prompts() = 0;
    virtual bool IsCommentsChecked() const = 0;
    // Saves the open database to the window's database path; the save shows
    // its own messages when it fails.
    virtual bool SaveDatabase() = 0;
    // Sets the punch icon and redraws its square at once.
    virtual void SetPunchIcon(int icon) = 0;
    virtual void SetPunchLooks(PunchLooks looks) = 0;
    virtual void UpdateCommandStates() = 0;
};

} // namespace hb
