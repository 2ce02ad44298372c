/*
 * Builds the tray's whole view from the database and two window flags, without touching any
 * widget. The picture and tooltip come from the punch state. The menu holds two punch items, then
 * a separator and one checkable row per project entry when there are any, then a separator, Show
 * or Hide, and Quit. Each project row carries its index in ProjectListEntries, so choosing it maps
 * onto the window list's row.
 */
#include "TrayMenu.h"

#include "IconLabel.h"
#include "ProjectList.h"
#include "PunchState.h"

namespace hb {
namespace {

TrayEntry Item(std::string text, TrayCommand command, bool enabled = true)
{
    return {{std::move(text), enabled}, command};
}

TrayEntry Separator()
{
    return {{}, TrayCommand::None};
}

std::optional<std::string> ToolTip(const CDatabase* database, Timestamp now, std::int16_t labelLength)
{
    if (!database || !database->m_pSelected || database->m_pSelected->m_name.empty())
        return kTrayIdleToolTip;
    return IconLabelText(database, now, labelLength);
}

} // namespace

TrayView ViewForTray(const CDatabase* database, Timestamp now, std::int16_t labelLength, bool windowShown,
                     bool windowBusy)
{
    TrayView view;
    view.picture = PunchIconFor(database);
    view.toolTip = ToolTip(database, now, labelLength);

    // Each punch item is offered when its button's look says it would go
    // ahead: Punch In while the selected project is punched out, and back.
    const PunchLooks looks = PunchLooksFor(database);
    // For example, a punched-out selection gives kLooksPunchedOut, which enables Punch In and
    // grays Punch Out; with no selection, both are grayed.
    view.menu.push_back(Item("Punch In", TrayCommand::PunchIn, !windowBusy && looks == kLooksPunchedOut));
    view.menu.push_back(Item("Punch Out", TrayCommand::PunchOut, !windowBusy && looks == kLooksPunchedIn));

    if (database) {
        const std::vector<std::string> entries = ProjectListEntries(*database);
        const int selected = ProjectListSelection(entries, *database);
        // The separator is added only when there are project rows to set apart.
        if (!entries.empty())
            view.menu.push_back(Separator());
        for (std::size_t row = 0; row < entries.size(); ++row) {
            TrayEntry entry = Item(entries[row], TrayCommand::SelectProject, !windowBusy);
            entry.item.checkable = true;
            entry.item.checked = static_cast<int>(row) == selected;
            entry.projectRow = static_cast<int>(row);
            view.menu.push_back(std::move(entry));
        }
    }

    view.menu.push_back(Separator());
    // Show and Hide stay enabled while the window is busy, since TrayController::Run lets them
    // through.
    view.menu.push_back(windowShown ? Item("Hide Window", TrayCommand::HideWindow)
                                    : Item("Show Window", TrayCommand::ShowWindow));
    view.menu.push_back(Item("Quit", TrayCommand::Quit, !windowBusy));
    return view;
}

} // namespace hb
