#pragma once
// Time away from the computer as commands: the settings dialog, the question
// when the user comes back while punched in, and the punch out before the
// computer sleeps or shuts down. Each punch runs the Punch In and Punch Out
// commands, so it is saved at once and shown like any other.

#include "app/AwaySettings.h"
#include "core/PunchTarget.h"
#include "core/Absence.h"
#include "platform/presence/PresenceWatch.h"

#include <string>

namespace hb {

class Desktop;

// Shows the settings with what the desktop reports; on OK stores them and
// hands them back. False on Cancel.
bool RunAwayOptions(Desktop& desktop, const PresenceSources& sources, AwayOptions& options);

// "Away from 12:02 PM to 01:45 PM (1:43)", the times in the regional form.
std::string AwaySpanText(AwaySpan span);

// Asks what to do with the time away of the selected project and does it:
// nothing, Punch Out at the time the user left, or that and Punch In now.
void RunReturnQuestion(PunchTarget& target, Desktop& desktop, AwaySpan span);

// Punches the selected project out now, if it is punched in, without the
// description dialog: nobody is there to answer it.
void PunchOutBeforePowerDown(PunchTarget& target);

} // namespace hb
