#pragma once
// What the tray icon shows for the open database and the window: the punch
// look as its picture, the minimised label's text as its tooltip, and a menu
// whose items name what they do. Decided here without a display; the tray
// controller hands it to the desktop and runs the window's commands.

#include "core/Database.h"
#include "platform/tray/Tray.h"

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace hb {

enum class TrayCommand { PunchIn, PunchOut, SelectProject, ShowWindow, HideWindow, Quit, None };

struct TrayEntry {
    TrayMenuItem item;
    TrayCommand command = TrayCommand::None;
    int projectRow = -1; // SelectProject: the row of the window's project list
};

struct TrayView {
    int picture = 0;                    // the punch icon whose look is shown, 0 for the program's icon
    std::optional<std::string> toolTip; // nothing: keep the tooltip shown
    std::vector<TrayEntry> menu;
};

// The tooltip without a selected, named project.
inline constexpr char kTrayIdleToolTip[] = "Hourbook";

// windowShown: the window is on screen and not minimised. windowBusy: a
// command of the window runs or a modal widget is open (see WindowBusy); the
// items that would start a command are grayed then, and only showing or
// hiding the window is offered.
TrayView ViewForTray(const CDatabase* database, Timestamp now, std::int16_t labelLength, bool windowShown,
                     bool windowBusy);

} // namespace hb
