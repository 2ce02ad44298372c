#pragma once
// The tracker interface on the session bus, beside the data exchange service
// on the same bus name and object: what status bars, key bindings and
// hourbook-cli use to read the status and to punch.

namespace hb {

inline constexpr char kTrackerInterface[] = "org.hourbook.Tracker";
// A command the program's rules refuse; the message is the program's text.
inline constexpr char kTrackerRefused[] = "org.hourbook.Tracker.Error.Refused";
// A command that came while the window shows a dialog, which must be
// answered first.
inline constexpr char kTrackerBusy[] = "org.hourbook.Tracker.Error.Busy";
// A command that the window made but could not save: it keeps the change,
// shows "not saved" and saves it as soon as it can.
inline constexpr char kTrackerNotSaved[] = "org.hourbook.Tracker.Error.NotSaved";
inline constexpr char kTrackerBusyText[] =
    "Hourbook is showing a dialog. Answer it in the window, then try again.";

} // namespace hb
