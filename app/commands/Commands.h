/*
 * Declares the command handlers, each run with the main window it acts on; the window is only
 * forward-declared, so including this needs no window header.
 */
#pragma once
// The handlers of the command table, one file each in this folder.

namespace hb {

class CMainWindow;

void PunchInCommand(CMainWindow& window);
void PunchOutCommand(CMainWindow& window);
// Flips the window's "Comments?" box.
void CommentsCommand(CMainWindow& window);
// Sends the window its close request, the same path as the Quit button.
void ExitCommand(CMainWindow& window);
void HelpCommand(CMainWindow& window);
void NewCommand(CMainWindow& window);
void OpenCommand(CMainWindow& window);
void SaveAsCommand(CMainWindow& window);
// Merges another database file into the open one and saves.
void AppendCommand(CMainWindow& window);
void MergeCopyCommand(CMainWindow& window);
void ImportCommand(CMainWindow& window);
void ExportCommand(CMainWindow& window);
// Refuses when no database is open or its file holds all it can.
void AddProjectCommand(CMainWindow& window);
void DeleteProjectCommand(CMainWindow& window);
void AboutCommand(CMainWindow& window);
void EditProjectCommand(CMainWindow& window);
void ReportPeriodCommand(CMainWindow& window);
void SortSessionsCommand(CMainWindow& window);
void PurgeCommand(CMainWindow& window);
void StatusCommand(CMainWindow& window);
void IconLabelLengthCommand(CMainWindow& window);
void ReminderIntervalCommand(CMainWindow& window);
void TodaysReportCommand(CMainWindow& window);
void DailyReportCommand(CMainWindow& window);
void AggregateReportCommand(CMainWindow& window);
void DetailedReportCommand(CMainWindow& window);
void DumpReportCommand(CMainWindow& window);
void AwayOptionsCommand(CMainWindow& window);

} // namespace hb
