/*
 * Defines the main menu once as data: five popups, each with its items in display order, and each
 * item a caption, a command id and a flag.
 */
#include "resources/MainMenu.h"

#include "resources/ResourceIds.h"

namespace hb {

const std::vector<MenuPopup>& MainMenu()
{
    // Built on the first call and never changed, so callers may keep the reference. An & marks the
    // next letter as the mnemonic, and the text after the tab in the help item is the shortcut
    // shown at the right of the menu.
    static const std::vector<MenuPopup> menu = {
        {"&File", {
            {"&New", kCmdNew, false},
            {"&Open...", kCmdOpen, false},
            {"Save &As...", kCmdSaveAs, true},
            {"A&ppend...", kCmdAppend, true},
            {"&Merge Copy...", kCmdMergeCopy, true},
            {"&Export...", kCmdExport, true},
            {"&Import...", kCmdImport, true},
            {"E&xit", kCmdExit, false},
        }},
        {"&Edit", {
            {"&Add Project...", kCmdAddProject, true},
            {"&Delete Selected Project...", kCmdDeleteProject, true},
            {"&Edit Selected Project...", kCmdEditProject, true},
            {"&Sort Selected Project's Sessions...", kCmdSortSessions, true},
            {"&Purge Data Earlier Than Time...", kCmdPurge, true},
        }},
        {"&Reports", {
            {"&Today's Activity Report...", kCmdTodaysReport, true},
            {"&Daily Activity Report...", kCmdDailyReport, true},
            {"&Aggregate Report...", kCmdAggregateReport, true},
            {"D&etailed Project Report...", kCmdDetailedReport, true},
            {"D&ump Entire Database...", kCmdDumpReport, true},
        }},
        {"&Options", {
            {"&Set Icon Label Max Length...", kCmdIconLabelLength, false},
            {"S&et Reporting Period...", kCmdReportPeriod, false},
            {"Se&t Reminder Interval...", kCmdReminderInterval, false},
            {"Time &Away While Punched In...", kCmdAwayOptions, false},
        }},
        {"&Help", {
            {"&Using Hourbook\tF1", kCmdHelpIndex, false},
            {"&About Hourbook...", kCmdAbout, false},
        }},
    };
    return menu;
}

} // namespace hb
