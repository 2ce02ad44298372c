/*
 * Maps command ids to handler functions through one constant array searched in order; FindCommand
 * walks the span that CommandTable returns, so both see the same entries.
 */
#include "CommandTable.h"

#include "commands/Commands.h"

#include "resources/ResourceIds.h"

#include <algorithm>

namespace hb {
namespace {

// Order does not affect lookup except with a duplicate id, where the first entry wins because
// find_if stops at the first match.
constexpr CommandEntry kCommands[] = {
    {kIdPunchIn, PunchInCommand},
    {kIdPunchOut, PunchOutCommand},
    {kIdComments, CommentsCommand},
    {kCmdExit, ExitCommand},
    {kCmdHelpIndex, HelpCommand},
    {kCmdNew, NewCommand},
    {kCmdOpen, OpenCommand},
    {kCmdSaveAs, SaveAsCommand},
    {kCmdAppend, AppendCommand},
    {kCmdMergeCopy, MergeCopyCommand},
    {kCmdImport, ImportCommand},
    {kCmdExport, ExportCommand},
    {kCmdAddProject, AddProjectCommand},
    {kCmdDeleteProject, DeleteProjectCommand},
    {kCmdAbout, AboutCommand},
    {kCmdEditProject, EditProjectCommand},
    {kCmdReportPeriod, ReportPeriodCommand},
    {kCmdSortSessions, SortSessionsCommand},
    {kCmdPurge, PurgeCommand},
    {kIdStatus, StatusCommand},
    {kCmdIconLabelLength, IconLabelLengthCommand},
    {kCmdReminderInterval, ReminderIntervalCommand},
    {kCmdTodaysReport, TodaysReportCommand},
    {kCmdDailyReport, DailyReportCommand},
    {kCmdAggregateReport, AggregateReportCommand},
    {kCmdDetailedReport, DetailedReportCommand},
    {kCmdDumpReport, DumpReportCommand},
    {kCmdAwayOptions, AwayOptionsCommand},
};

} // namespace

std::span<const CommandEntry> CommandTable()
{
    return kCommands;
}

CommandHandler FindCommand(int id)
{
    const auto table = CommandTable();
    const auto it = std::find_if(table.begin(), table.end(), [id](const CommandEntry& e) { return e.id == id; });
    // An unknown id gives nullptr, so callers must check before calling.
    return it == table.end() ? nullptr : it->handler;
}

} // namespace hb
