#pragma once
// The Status button and the Options menu's settings for the main window: the
// icon label length and the reminder interval.

namespace hb {

class EditCommandTarget;

// Shows the status dialog.
void RunStatus(EditCommandTarget& target);

// Asks for the icon label length, confirms one below 4, then stores it in
// the window and the settings file.
void RunSetIconLabelLength(EditCommandTarget& target);

// Asks for the reminder interval (the dialog stores it in the settings file)
// and restarts the window's reminder count with it.
void RunSetReminderInterval(EditCommandTarget& target);

} // namespace hb
