/*
 * Gives every numeric id the program passes around a single name: dialog ending codes, menu
 * commands, main window controls, icons, help contexts, and the controls of each dialog template
 * grouped under the template's name. Control ids repeat between templates. 202 appears in
 * NEWPROJECT, SESSIONCOMMENT, EDITPROJECT, STATUSBOX and AGGREGATEREPORT, 244 in PURGEPROJECT and
 * REMINDERINTERVAL, and 242 in REPORTPERIODDLG and PURGEPROJECT, so an id names a control only
 * together with its dialog. Within one template every value listed is distinct, so a new control
 * needs a number not yet used in that template, and not 1 or 2.
 */
#pragma once
// Control, command, icon and help context ids used by all parts of the program.

namespace hb {

// Ending ids of the standard buttons of every dialog.
inline constexpr int kIdOk = 1;
// In AWAYRETURN, Cancel is the "Keep the time" answer and leaves the running session open. Cancel
// on a SESSIONCOMMENT asked during an away answer drops that whole answer.
inline constexpr int kIdCancel = 2;

// Menu commands of MainMenu (and the Quit button, which issues kCmdExit).
inline constexpr int kCmdAbout = 100;
inline constexpr int kCmdNew = 101;
inline constexpr int kCmdOpen = 102;
inline constexpr int kCmdSaveAs = 104;
inline constexpr int kCmdExit = 107;
inline constexpr int kCmdAddProject = 108;
inline constexpr int kCmdDeleteProject = 109;
inline constexpr int kCmdEditProject = 110;
inline constexpr int kCmdHelpIndex = 111;
inline constexpr int kCmdAggregateReport = 113;
inline constexpr int kCmdDetailedReport = 114;
inline constexpr int kCmdDumpReport = 115;
inline constexpr int kCmdIconLabelLength = 116;
inline constexpr int kCmdPurge = 117;
inline constexpr int kCmdReportPeriod = 118;
inline constexpr int kCmdReminderInterval = 120;
inline constexpr int kCmdAppend = 121;
inline constexpr int kCmdSortSessions = 122;
inline constexpr int kCmdTodaysReport = 123;
inline constexpr int kCmdDailyReport = 124;
// Opens the AWAYOPTIONS dialog, whether chosen from its menu item or passed to the main window's
// RunCommand.
inline constexpr int kCmdAwayOptions = 125;
inline constexpr int kCmdMergeCopy = 126;
inline constexpr int kCmdExport = 127;
inline constexpr int kCmdImport = 128;

// Main window controls.
inline constexpr int kIdProjectList = 3000;
inline constexpr int kIdPunchIn = 3002;
inline constexpr int kIdPunchOut = 3003;
inline constexpr int kIdStatus = 3004;
inline constexpr int kIdComments = 3005;

// Icons.
inline constexpr int kIconPunchedIn = 3006;
inline constexpr int kIconPunchedOut = 3007;

// Help: the index and the project editor's topic.
inline constexpr int kHelpIndex = 0;
inline constexpr int kHelpProjectEditor = 4000;

// NEWDIALOG
inline constexpr int kIdNewDatabaseName = 201;
// NEWPROJECT
inline constexpr int kIdNewProjectLabel = 202;
inline constexpr int kIdNewProjectName = 203;
// SESSIONCOMMENT
inline constexpr int kIdSessionCommentLabel = 202;
// The description edit. It opens holding the current description of a session being closed, and
// empty for a session being started.
inline constexpr int kIdSessionComment = 204;

// EDITPROJECT
inline constexpr int kIdEditProjectNameLabel = 202;
inline constexpr int kIdEditProjectName = 223;
inline constexpr int kIdEditSessionGroup = 205;
inline constexpr int kIdEditDescriptionLabel = 215;
inline constexpr int kIdEditDescription = 206;
inline constexpr int kIdEditInDateLabel = 216;
inline constexpr int kIdEditInDate = 248;
inline constexpr int kIdEditInTimeLabel = 250;
inline constexpr int kIdEditInTime = 209;
inline constexpr int kIdEditOutDateLabel = 217;
inline constexpr int kIdEditOutDate = 249;
inline constexpr int kIdEditOutTimeLabel = 251;
inline constexpr int kIdEditOutTime = 214;
inline constexpr int kIdEditNext = 218;
inline constexpr int kIdEditBack = 219;
inline constexpr int kIdEditAddNew = 220;
inline constexpr int kIdEditDelete = 221;
inline constexpr int kIdEditHelp = 222;
inline constexpr int kIdEditHintLabel = 253;
inline constexpr int kIdEditDateHint = 254;

// REPORTPERIODDLG
inline constexpr int kIdPeriodStartLabel = 231;
inline constexpr int kIdPeriodStartDate = 261;
inline constexpr int kIdPeriodStartTime = 259;
inline constexpr int kIdPeriodEndLabel = 233;
inline constexpr int kIdPeriodEndDate = 262;
inline constexpr int kIdPeriodEndTime = 260;
inline constexpr int kIdPeriodNote1 = 236;
inline constexpr int kIdPeriodNote2 = 238;
inline constexpr int kIdPeriodDateHint = 263;
inline constexpr int kIdPeriodNote3 = 242;
inline constexpr int kIdPeriodDay = 264;
inline constexpr int kIdPeriodWeek = 265;
inline constexpr int kIdPeriodMonth = 266;
inline constexpr int kIdPeriodYear = 267;
inline constexpr int kIdPeriodNow = 268;

// STATUSBOX
inline constexpr int kIdStatusDateLabel = 202;
inline constexpr int kIdStatusDate = 207;
inline constexpr int kIdStatusTimeLabel = 203;
inline constexpr int kIdStatusTime = 208;
inline constexpr int kIdStatusDatabaseLabel = 204;
inline constexpr int kIdStatusDatabase = 210;
inline constexpr int kIdStatusFileLabel = 205;
inline constexpr int kIdStatusFile = 211;
inline constexpr int kIdStatusPunchedInLabel = 206;
inline constexpr int kIdStatusPunchedIn = 212;
inline constexpr int kIdStatusProjectLabel = 209;
inline constexpr int kIdStatusProject = 213;

// PURGEPROJECT
inline constexpr int kIdPurgeSelected = 242;
inline constexpr int kIdPurgeAll = 243;
inline constexpr int kIdPurgeBeforeLabel = 244;
inline constexpr int kIdPurgeDate = 246;
inline constexpr int kIdPurgeTime = 258;
inline constexpr int kIdPurgeHintLabel = 256;
inline constexpr int kIdPurgeDateHint = 257;

// ICONLABELLENGTH
inline constexpr int kIdIconLengthLabel = 226;
inline constexpr int kIdIconLength = 240;

// REMINDERINTERVAL
inline constexpr int kIdReminderLabel = 247;
inline constexpr int kIdReminderSeconds = 244;

// AGGREGATEREPORT
inline constexpr int kIdAggregatePrint = 202;
inline constexpr int kIdAggregateTabbed = 269;
inline constexpr int kIdAggregateFile = 205;
inline constexpr int kIdAggregateClipboard = 227;
// PROJECTREPORT
inline constexpr int kIdProjectPrint = 217;
inline constexpr int kIdProjectFile = 225;
inline constexpr int kIdProjectTabbed = 270;
inline constexpr int kIdProjectClipboard = 229;
// ALLREPORT (daily and dump reports)
inline constexpr int kIdAllPrint = 215;
inline constexpr int kIdAllFile = 216;
inline constexpr int kIdAllClipboard = 230;

// AWAYOPTIONS
inline constexpr int kIdAwayAsk = 280;
// Accepts whole minutes from 1 to 1440. Anything else, such as 0, abc or 1441, shows a message and
// keeps the dialog open.
inline constexpr int kIdAwayMinutes = 281;
inline constexpr int kIdAwayMinutesLabel = 282;
// A toggle that is enabled only when a lock and sleep source is reported.
inline constexpr int kIdAwayPunchOutOnSleep = 283;
// Read-only lines that name the lock and idle sources, or say that the desktop reports none.
inline constexpr int kIdAwayLockSource = 284;
inline constexpr int kIdAwayIdleSource = 285;
// AWAYRETURN ("Keep the time" is the Cancel button, id 2)
inline constexpr int kIdReturnProject = 290;
// Shows the absence as start, end and hours:minutes between, e.g. "Away from 12:02 PM to 12:17 PM
// (0:15)".
inline constexpr int kIdReturnSpan = 291;
// Ends the running session at the moment the user left.
inline constexpr int kIdReturnPunchOut = 292;
// Ends it as above and starts a new session at the moment of return.
inline constexpr int kIdReturnPunchOutAndIn = 293;
// MERGECONFLICTS (Merge is OK, id 1)
inline constexpr int kIdMergeIntro = 300;
inline constexpr int kIdMergeConflicts = 301;
inline constexpr int kIdMergeKeepMine = 302;
inline constexpr int kIdMergeKeepTheirs = 303;
inline constexpr int kIdMergeKeepBoth = 304;
// EXPORTSESSIONS (Export is OK, id 1)
inline constexpr int kIdExportPeriodOnly = 310;
inline constexpr int kIdExportPeriod = 311;
inline constexpr int kIdExportProjectOnly = 312;
inline constexpr int kIdExportProject = 313;

} // namespace hb
