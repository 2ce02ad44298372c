/*
 * Tests ViewForTray, which builds the tray's picture, tooltip and menu from a database or null,
 * the current time, the minimised label's length, and whether the window is shown and busy.
 * MenuLine flattens the menu into one comparable string. Database builds the same three projects
 * every time, so the cases differ only in selection, punch age and window state. The last test
 * ties each project item to its row in the window's list.
 */
#include "app/TrayMenu.h"

#include "resources/ResourceIds.h"

#include <gtest/gtest.h>

#include <memory>

namespace hb {
namespace {

constexpr Timestamp kNow(1'800'000'000);

// The menu in one line: "-" after a grayed item, "*" after a checked one,
// "|" for a separator.
std::string MenuLine(const std::vector<TrayEntry>& menu)
{
    std::string line;
    for (const TrayEntry& entry : menu) {
        if (!line.empty())
            line += ", ";
        // An entry with empty text is a separator.
        line += entry.item.text.empty() ? "|" : entry.item.text;
        if (!entry.item.enabled)
            line += "-";
        if (entry.item.checked)
            line += "*";
    }
    return line;
}

// Beta, an unnamed project and alpha, with `selected` selected and, for
// `punchedInFor` not 0, punched in that many seconds before now.
std::unique_ptr<CDatabase> Database(const std::string& selected, TimeSpan punchedInFor = 0)
{
    auto database = std::make_unique<CDatabase>("Work");
    // The unnamed project gets no menu item. The cases expect alpha before Beta, in an order that
    // ignores case.
    for (const char* name : {"Beta", "", "alpha"})
        database->m_projects.push_back(std::make_unique<CProject>(name));
    if (!selected.empty())
        database->SelectProject(selected);
    // A punched-in project both points its open-session pointer at the session and holds it at the
    // front of its sessions.
    if (punchedInFor != 0) {
        auto session = std::make_unique<CSession>("");
        session->m_timeIn = kNow - punchedInFor;
        database->m_pSelected->m_pOpenSession = session.get();
        database->m_pSelected->AddSessionAtFront(std::move(session));
    }
    return database;
}

// One row of the table. `open` false passes a null database, and `toolTip` nullopt means the view
// leaves the tooltip unchanged.
struct ViewCase {
    const char* name;
    bool open;
    std::string selected;
    TimeSpan punchedInFor;
    std::int16_t labelLength;
    bool windowShown;
    bool windowBusy;
    int picture;
    std::optional<std::string> toolTip;
    std::string menu;
};

class TrayViewTest : public testing::TestWithParam<ViewCase> {};

TEST_P(TrayViewTest, PictureToolTipAndMenuFollowTheSelectedProject)
{
    const ViewCase& c = GetParam();
    // Without an open database no project is built, so ViewForTray gets null and offers only the
    // window items, with punching grayed.
    const std::unique_ptr<CDatabase> database = c.open ? Database(c.selected, c.punchedInFor) : nullptr;
    const TrayView view = ViewForTray(database.get(), kNow, c.labelLength, c.windowShown, c.windowBusy);
    EXPECT_EQ(view.picture, c.picture);
    EXPECT_EQ(view.toolTip, c.toolTip);
    EXPECT_EQ(MenuLine(view.menu), c.menu);
}

INSTANTIATE_TEST_SUITE_P(
    States, TrayViewTest,
    testing::Values(
        ViewCase{"NoDatabase", false, "", 0, 100, true, false, 0, "Hourbook",
                 "Punch In-, Punch Out-, |, Hide Window, Quit"},
        ViewCase{"NoSelectedProject", true, "", 0, 100, true, false, 0, "Hourbook",
                 "Punch In-, Punch Out-, |, alpha, Beta, |, Hide Window, Quit"},
        ViewCase{"PunchedOut", true, "Beta", 0, 100, true, false, kIconPunchedOut, "Beta",
                 "Punch In, Punch Out-, |, alpha, Beta*, |, Hide Window, Quit"},
        ViewCase{"PunchedIn", true, "alpha", 3900, 100, true, false, kIconPunchedIn, "alpha 1:05",
                 "Punch In-, Punch Out, |, alpha*, Beta, |, Hide Window, Quit"},
        // The minimised label's length cuts the tooltip from the front too.
        ViewCase{"LabelLengthCutsTheFront", true, "alpha", 3900, 4, true, false, kIconPunchedIn, "1:05",
                 "Punch In-, Punch Out, |, alpha*, Beta, |, Hide Window, Quit"},
        // A punch-in later than now leaves the label, and the tooltip, as they are.
        ViewCase{"PunchedInLaterThanNow", true, "alpha", -60, 100, true, false, kIconPunchedIn, std::nullopt,
                 "Punch In-, Punch Out, |, alpha*, Beta, |, Hide Window, Quit"},
        ViewCase{"WindowHiddenOrMinimised", true, "Beta", 0, 100, false, false, kIconPunchedOut, "Beta",
                 "Punch In, Punch Out-, |, alpha, Beta*, |, Show Window, Quit"},
        // A command of the window runs: only showing or hiding it is offered.
        ViewCase{"WindowBusyPunchedIn", true, "alpha", 3900, 100, true, true, kIconPunchedIn, "alpha 1:05",
                 "Punch In-, Punch Out-, |, alpha-*, Beta-, |, Hide Window, Quit-"},
        ViewCase{"WindowBusyPunchedOutAndHidden", true, "Beta", 0, 100, false, true, kIconPunchedOut, "Beta",
                 "Punch In-, Punch Out-, |, alpha-, Beta-*, |, Show Window, Quit-"}),
    [](const testing::TestParamInfo<ViewCase>& param) { return std::string(param.param.name); });

// projectRow must be the window list's row. The unnamed project has none, so alpha is row 0 and
// Beta row 1.
TEST(TrayMenuTest, ProjectItemsNameTheRowsOfTheWindowsList)
{
    const auto database = Database("Beta");
    const TrayView view = ViewForTray(database.get(), kNow, 100, true, false);
    std::vector<std::pair<std::string, int>> rows;
    for (const TrayEntry& entry : view.menu)
        if (entry.command == TrayCommand::SelectProject)
            rows.emplace_back(entry.item.text, entry.projectRow);
    EXPECT_EQ(rows, (std::vector<std::pair<std::string, int>>{{"alpha", 0}, {"Beta", 1}}));
}

} // namespace
} // namespace hb
