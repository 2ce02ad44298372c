/*
 * Holds the help body of each subcommand as a compile-time string. CliCommands.cpp puts each body
 * in its table entry, and PrintUsage writes it unchanged, so every body ends with its own newline.
 * The exit status numbers follow the kExit constants of CliCommand.h: 0 done, 1 unreadable, 2 bad
 * arguments, 4 refused, 5 not saved. The commands that change the database share their options and
 * status paragraphs through two macros. These are joined to each body by literal concatenation and
 * undefined at the end, so no includer sees them.
 */
#pragma once
// The help body of each subcommand, which "hourbook-cli COMMAND --help" prints
// after its usage line and summary: what it prints, each of its options and
// its exit statuses.

#include <string_view>

namespace hb::cli {

// Names the five report kinds and lists only statuses 0, 1 and 2, since the text says the database
// is only read. A worked case of the clipboard rule: a daily report estimated at 32,000 bytes
// passes. An aggregate report with the same estimate is refused, because 32,000 plus the
// 1,000-byte margin exceeds 32,767.
inline constexpr std::string_view kReportHelp =
    "reports:\n"
    "  aggregate         the hours of each project in the period\n"
    "  today             the aggregate report of the current day, 00:00 to 23:59\n"
    "  detailed          the sessions of one project in the period\n"
    "  daily             the hours of every project, day by day through the period\n"
    "  dump              every project with every session in the period\n"
    "\n"
    "options:\n"
    "  --tab             the tab-separated columns of the program's simple .txt\n"
    "                    file; aggregate, today and detailed reports only\n"
    "  --clipboard-text  the text the program would post to the clipboard, which\n"
    "                    takes 32767 bytes at most: a report is refused (status 1)\n"
    "                    when its estimated length is more, with a margin of 1000\n"
    "                    bytes added for all but the daily report\n"
    "  --from DATE TIME  the start of the period, local time as \"2026-12-01 09:00\"\n"
    "                    (one argument or two), years 1970 to 2037\n"
    "  --to DATE TIME    the end of the period, in the same form; without them\n"
    "                    the period is the database's. The today report takes\n"
    "                    neither.\n"
    "  --today, --yesterday, --week, --month\n"
    "                    the period of the current day, yesterday, the week from\n"
    "                    Monday or the month; a DATE without a TIME is its\n"
    "                    midnight (for --to, the end of the day), a TIME alone\n"
    "                    today's\n"
    "  --project NAME    the project of the detailed report (detailed only);\n"
    "                    without it, the project selected in the database\n"
    "  --db FILE         the database to read; without it, $HOURBOOK_DB, else the\n"
    "                    one the program last opened. It is read and never\n"
    "                    changed.\n"
    "  -o FILE           writes the report to FILE instead of standard output;\n"
    "                    never over the database itself\n"
    "  --                ends the options: what follows is the report's name\n"
    "\n"
    "exit status:\n"
    "  0  the report was written\n"
    "  1  the database could not be read, the report could not be made (the\n"
    "     message says why) or the report could not be written\n"
    "  2  bad arguments: an unknown option or report, an option the report does\n"
    "     not take, a date and time or period that cannot be taken, no database\n"
    "     named, a project that does not exist, -o naming the database\n";

// Each output line is the hours, a tab, then the name, so a script can split at the first tab;
// --names drops the hours for shell completion. The body lists the same period options as report
// but no -o or --project, and its statuses stop at 2.
inline constexpr std::string_view kProjectsHelp =
    "Each line is the hours of a project in the period, a tab and its name, in\n"
    "the database's order. Names are UTF-8, a control character in one shown as\n"
    "a space.\n"
    "\n"
    "options:\n"
    "  --names           the names alone, one a line (what shell completion\n"
    "                    offers)\n"
    "  --db FILE         the database to read; without it, $HOURBOOK_DB, else the\n"
    "                    one the program last opened. It is read and never\n"
    "                    changed.\n"
    "  --from DATE TIME  the start of the period, local time as \"2026-12-01 09:00\"\n"
    "                    (one argument or two), years 1970 to 2037\n"
    "  --to DATE TIME    the end of the period, in the same form; without them\n"
    "                    the period is the database's\n"
    "  --today, --yesterday, --week, --month\n"
    "                    the period of the current day, yesterday, the week from\n"
    "                    Monday or the month; a DATE without a TIME is its\n"
    "                    midnight (for --to, the end of the day), a TIME alone\n"
    "                    today's\n"
    "\n"
    "exit status:\n"
    "  0  the list was written\n"
    "  1  the database could not be read or the list could not be written\n"
    "  2  bad arguments: an unknown option, a name, a date and time or period\n"
    "     that cannot be taken, no database named\n";

// The placeholders are the only words a --format string may hold; the text lists any other as bad
// arguments (status 2). Example: --format "{state} {elapsed} {{x}}" would print a line such as "in
// 1:05 {x}", the doubled braces giving single ones. Without --format or --json, --follow prints
// "{state} {project} {elapsed}". A missing file gets its own JSON shape, with a "missing" field in
// place of the status fields.
inline constexpr std::string_view kStatusHelp =
    "Without --format, --json or --follow: the selected project, whether it is\n"
    "punched in, since when and for how long, read from the file.\n"
    "\n"
    "options:\n"
    "  --format FORMAT  one line for a status bar, with the placeholders\n"
    "                   {project}, {state} (in, out or none), {elapsed} (h:mm\n"
    "                   since the punch-in), {since} (HH:MM), {today} and\n"
    "                   {period} (the project's hours, h:mm); {{ and }} give\n"
    "                   braces. The line is the window's when it runs on the\n"
    "                   database. Names are UTF-8, a control character in one\n"
    "                   shown as a space.\n"
    "  --json           the same fields as the tracker's Status on the bus, as\n"
    "                   one JSON object in UTF-8, numbers with a dot\n"
    "  --follow         goes on printing: a line at once, one at each change the\n"
    "                   window announces; while no window runs on the database\n"
    "                   (or the session bus is gone), one at each save of the\n"
    "                   file and one each minute. While the file is missing the\n"
    "                   line is \"database missing: FILE\" (with --json\n"
    "                   {\"database\":FILE,\"missing\":true}). The line is\n"
    "                   \"{state} {project} {elapsed}\" unless --format or --json\n"
    "                   is given\n"
    "  --db FILE        the database to read; without it, $HOURBOOK_DB, else the\n"
    "                   one the program last opened. It is read and never\n"
    "                   changed.\n"
    "  --               ends the options\n"
    "\n"
    "exit status:\n"
    "  0  the status was written\n"
    "  1  the database could not be read or the status could not be written\n"
    "  2  bad arguments: an unknown option or placeholder, a name, no database\n"
    "     named\n";

// Describes two paths for a punch: through the running window, or by locking and saving the file
// itself. The refusals that give status 4 are listed one by one. Status 5 belongs only to the
// window's path, where the window holds a punch it could not write. Example of --at: at 10:00,
// "--at 09:30" punches at half past nine today, while "--at 10:30" or a time before the last punch
// is refused with 4.
inline constexpr std::string_view kPunchHelp =
    "punch in PROJECT punches the project in, punching the running project out\n"
    "first; punch in without a name punches the selected project in again (an\n"
    "empty name is refused); punch out punches the selected project out. When\n"
    "the window runs on the database, the window punches; otherwise the database\n"
    "is locked, changed and saved with its .BAK, as the window saves it.\n"
    "\n"
    "options:\n"
    "  -m TEXT    the session's description: the new session's when punching in;\n"
    "             it replaces the description when punching out\n"    "  --at TIME  punches at an earlier time instead of now: HH:MM today, or\n"
    "             \"2026-12-01 09:00\" (one argument or two); never in the future\n"
    "             nor before the database's last punch\n"
    "  --db FILE  the database to change; without it, $HOURBOOK_DB, else the one\n"
    "             the program last opened\n"
    "  --         ends the options: what follows is the project's name\n"
    "\n"
    "exit status:\n"
    "  0  punched\n"
    "  1  the database could not be read, locked or saved\n"
    "  2  bad arguments, an empty project name\n"
    "  4  refused: already punched in, not punched in, no such project, a time\n"
    "     of --at in the future or before the last punch, a description too\n"
    "     long to store, the database full, the window shows a dialog, the\n"
    "     program that answers on the session bus does not hold the\n"
    "     database's lock, or the database is locked by a program that does not\n"
    "     answer (after waiting two seconds for it)\n"
    "  5  the running window punched but could not save the database; it keeps\n"
    "     the punch, shows \"not saved\" and saves it as soon as it can\n";

// Shares punch's two paths and its statuses 4 and 5, but takes no time or description. Because the
// text says selecting punches the running project out first, its refusals come down to a missing
// project, a dialog in the window or a lock held elsewhere.
inline constexpr std::string_view kSelectHelp =
    "Selects the project, punching the running project out first. When the\n"
    "window runs on the database, its selection changes; otherwise the database\n"
    "is locked, changed and saved with its .BAK.\n"
    "\n"
    "options:\n"
    "  --db FILE  the database to change; without it, $HOURBOOK_DB, else the one\n"
    "             the program last opened\n"
    "  --         ends the options: what follows is the project's name\n"
    "\n"
    "exit status:\n"
    "  0  selected\n"
    "  1  the database could not be read, locked or saved\n"
    "  2  bad arguments\n"
    "  4  refused: no such project, the window shows a dialog, the program that\n"
    "     answers on the session bus does not hold the database's lock, or the\n"
    "     database is locked by a program that does not answer\n"
    "  5  the running window selected the project but could not save the\n"
    "     database; it keeps the change and saves it as soon as it can\n";

// States the rule that makes a session the same in both copies: equal project and punch-in time.
// It also explains how the ancestor copy kept by the window lets a one-sided change win. Example:
// ancestor, database and FILE each hold a session at 09:00, and only FILE ends it at 12:00 instead
// of 11:00, so FILE's end is taken. If both copies changed it differently, it is a conflict and
// status 4 follows unless --keep is given. Merge is refused while the window runs, so it lists no
// status 5.
inline constexpr std::string_view kMergeHelp =
    "Merges FILE, another copy of the database (a sync tool's conflict copy, a\n"
    "copy from another computer), into the database: a session is the same in\n"
    "both when its project and punch-in time are equal, and is then kept once;\n"
    "the sessions and projects only one copy holds are added. When the copy of\n"
    "the database that the window kept at its last read is an ancestor of both,\n"
    "a session changed or deleted in one copy since then takes that change.\n"
    "Sessions changed differently in the two copies, or each copy punched in on\n"
    "another punch, are conflicts: each is listed, and nothing is merged until\n"
    "--keep chooses. Without --dry-run, the database is locked, merged and saved\n"
    "with its .BAK, as the window saves it; FILE is left as it is. While the\n"
    "window runs on the database, merge in the window (File > Merge Copy...).\n"
    "\n"
    "options:\n"
    "  --db FILE    the database to merge into; without it, $HOURBOOK_DB, else\n"
    "               the one the program last opened\n"
    "  --dry-run    prints what the merge would add, change and delete, its\n"
    "               conflicts and the sessions of one project it leaves\n"
    "               overlapping, and changes nothing\n"
    "  --keep mine|theirs|both\n"
    "               resolves every conflict: the database's version, FILE's\n"
    "               version, or both versions as two sessions (of two punched-in\n"
    "               sessions, the database's stays punched in)\n"
    "  --           ends the options: what follows is FILE\n"
    "\n"
    "exit status:\n"
    "  0  merged and saved, or nothing to merge (with --dry-run: the merge would\n"
    "     go ahead)\n"
    "  1  FILE or the database could not be read, locked or saved\n"
    "  2  bad arguments: an unknown option, no FILE or more than one, --keep\n"
    "     without mine, theirs or both, FILE naming the database itself\n"
    "  4  refused, nothing changed: conflicts without --keep (they are listed),\n"
    "     a result of more than 32,765 entries (projects and sessions), the\n"
    "     window running on the database, or the database locked by another\n"
    "     user\n";

// Treats FILE as another copy for the merge, so the same identity rule makes a second import of
// one file add nothing. Each format paragraph says where that format's project and description
// come from. A record is left out for a name or description over 65,535 bytes, or a time outside
// 1970 to January 2038. A FILE over 32 MB gives status 1, while one not in the format gives 2.
// Example: with --map-tag work=Acme, an interval tagged "home work" goes to Acme, since work is
// its first mapped tag.
inline constexpr std::string_view kImportHelp =
    "Imports the sessions of FILE into the database, as the window's File >\n"
    "Import... does: they are merged in as another copy of the database, so a\n"
    "session already there (the same project and punch-in time) is kept once and\n"
    "importing a file twice adds nothing. A session still running in FILE\n"
    "becomes the punched-in session only while the database is punched in on\n"
    "nothing. It prints the sessions each project gains, every record left out\n"
    "and why (no project, a name or description longer than 65,535 bytes, a time\n"
    "before 1970 or after January 2038, an end before the start), and the\n"
    "sessions it leaves overlapping. Without --dry-run, the database is locked,\n"
    "changed and saved with its .BAK, as the window saves it; FILE is left as it\n"
    "is.\n"
    "\n"
    "formats:\n"
    "  timew          what timew export prints; the first tag is the project,\n"
    "                 the annotation the description\n"
    "  hourbook-json  an array of {\"project\", \"start\", \"end\", \"description\"}\n"
    "                 with UTC times such as 2026-12-12T09:00:00Z\n"
    "  csv            a header row and RFC 4180 records: project, start, end,\n"
    "                 hours, description with ISO 8601 times and their UTC\n"
    "                 offset, or the columns online trackers write (start date\n"
    "                 and start time, end date and end time or a duration,\n"
    "                 project, description) with ISO or the locale's dates\n"
    "  watson         a frames file: [start, stop, project, id, [tags], updated];\n"
    "                 the tags become the description\n"
    "  hamster        a Hamster database (~/.local/share/hamster/hamster.db),\n"
    "                 read without changing it; a fact's project is\n"
    "                 activity@category, or the activity without a category\n"
    "  ical           iCalendar (.ics): each event a session, its SUMMARY the\n"
    "                 project; times in UTC, local, or in a TZID zone that is\n"
    "                 yours or that the file's VTIMEZONE describes; an event\n"
    "                 without an end is running; all-day and repeating events\n"
    "                 are left out\n"
    "  ktimetracker   KTimeTracker's storage file (.ics): each recorded event a\n"
    "                 session of its task's path, such as Clients/Acme/Design\n"
    "\n"
    "options:\n"
    "  --format NAME  the format of FILE; auto (the default) tells it from the\n"
    "                 content (an SQLite database is a Hamster database)\n"
    "  --db FILE      the database to import into; without it, $HOURBOOK_DB,\n"
    "                 else the one the program last opened\n"
    "  --dry-run      prints what the import would add and leave out, and\n"
    "                 changes nothing\n"
    "  --map-tag TAG=PROJECT\n"
    "                 a timew interval with the tag goes to PROJECT (the first\n"
    "                 mapped tag of its list); unmapped intervals keep their\n"
    "                 first tag; may be given again for more tags\n"
    "  --             ends the options: what follows is FILE\n"
    "\n"
    "exit status:\n"
    "  0  imported and saved, or nothing new (with --dry-run: the import would\n"
    "     go ahead)\n"
    "  1  FILE (missing, more than 32 MB, a Hamster database kept locked) or\n"
    "     the database could not be read, locked or saved\n"
    "  2  bad arguments, or FILE is not of the format (the message names the\n"
    "     line or record): malformed, other columns, not UTF-8, not text, an\n"
    "     SQLite database without Hamster's tables or a damaged one\n"
    "  4  refused, nothing changed: a session of FILE differs from the\n"
    "     database's of the same project and start, more than 32,765 entries\n"
    "     (projects and sessions; make room with Purge), the window running on\n"
    "     the database, or the database locked by another user\n";
// Lists --format as required, so export without it gives status 2. The csv and json formats write
// the same instant differently: a 09:00 start in a zone one hour ahead of UTC appears with +01:00
// in csv and as 08:00 with Z in json. Without --from and --to, the text says every session is
// written, not the database's period as in report.
inline constexpr std::string_view kExportHelp =
    "Writes the sessions that overlap the period, whole and in the order they\n"
    "began, for a spreadsheet, an invoice tool or a calendar. Names and\n"
    "descriptions are UTF-8; text from files written on older systems is read\n"
    "as Windows-1252, as the window shows it. A punched-in session has no end.\n"
    "\n"
    "formats:\n"
    "  csv    a header row, then project, start, end (local time with its offset\n"
    "         from UTC, as 2026-12-01T09:00:00+01:00), hours with a dot and two\n"
    "         decimals, description; RFC 4180 quoting, LF line ends\n"
    "  json   an array of {\"project\", \"start\", \"end\", \"description\"}, times\n"
    "         in UTC (2026-12-01T08:00:00Z); a punched-in session's end is null\n"
    "  ical   an iCalendar file (RFC 5545) a calendar can subscribe to: one event\n"
    "         a session, with the same UID in every export\n"
    "  timew  the JSON of Timewarrior's export: the project as the tag, the\n"
    "         description as the annotation\n"
    "\n"
    "options:\n"
    "  --format FORMAT   csv, json, ical or timew (required)\n"
    "  --from DATE TIME  the start of the period, local time as \"2026-12-01 09:00\"\n"
    "                    (one argument or two), years 1970 to 2037\n"
    "  --to DATE TIME    the end of the period, in the same form; without them\n"
    "                    every session\n"
    "  --today, --yesterday, --week, --month\n"
    "                    the period of the current day, yesterday, the week from\n"
    "                    Monday or the month; a DATE without a TIME is its\n"
    "                    midnight (for --to, the end of the day), a TIME alone\n"
    "                    today's\n"
    "  --project NAME    the sessions of this project only\n"
    "  --db FILE         the database to read; without it, $HOURBOOK_DB, else the\n"
    "                    one the program last opened. It is read and never\n"
    "                    changed.\n"
    "  -o FILE           writes to FILE instead of standard output; never over\n"
    "                    the database itself\n"
    "\n"
    "exit status:\n"
    "  0  the sessions were written\n"
    "  1  the database could not be read or FILE could not be written\n"
    "  2  bad arguments: an unknown option or format, no --format, a date and\n"
    "     time or period that cannot be taken, no database named, a project\n"
    "     that does not exist, -o naming the database\n";

// The only body with status 3, meaning no answer from the running program over the bus. Because
// RunCliCommand stops looking for help options at "--", "query -- -h" hands -h to the handler as a
// project name instead of printing this help.
inline constexpr std::string_view kQueryHelp =
    "Asks the running Hourbook over the session bus for the hours of PROJECT in\n"
    "its reporting period and prints its answer, such as \"    0.75\".\n"
    "\n"
    "arguments:\n"
    "  PROJECT       the project's name\n"
    "  --topic PATH  the topic the running program serves: the path of the\n"
    "                database it was started with. Without it, the database the\n"
    "                program last opened, or \"Untitled\" when there is none.\n"
    "  --            ends the options: what follows is the project's name, even\n"
    "                when it begins with \"-\"\n"
    "\n"
    "exit status:\n"
    "  0  the hours were printed\n"
    "  1  the hours could not be written\n"
    "  2  bad arguments: an unknown option, no project name or more than one\n"
    "  3  no answer: Hourbook is not running, the session bus cannot be\n"
    "     reached, the program does not serve the topic or has no such project\n";

// The exit statuses every command that changes the database shares; each
// help names its own refusals before it.
#define HOURBOOK_CHANGE_OPTIONS                                                                                        \
    "  --db FILE  the database to change; without it, $HOURBOOK_DB, else the one\n"                                \
    "             the program last opened\n"                                                                       \
    "  --         ends the options: what follows is a name, even one that\n"                                       \
    "             begins with \"-\"\n"
// Starts with an empty line to set it apart from the options paragraph, and each body below places
// it after HOURBOOK_CHANGE_OPTIONS. Its status 4 points to standard error for the reason rather
// than listing refusals; each body names those in its first paragraph.
#define HOURBOOK_CHANGE_STATUS                                                                                         \
    "\n"                                                                                                               \
    "When the window runs on the database, the window makes the change;\n"                                           \
    "otherwise the database is locked, changed and saved with its .BAK and the\n"                                    \
    "day's dated copy, as the window saves it.\n"                                                                      \
    "\n"                                                                                                               \
    "exit status:\n"                                                                                                   \
    "  0  done\n"                                                                                                      \
    "  1  the database could not be read, locked or saved\n"                                                          \
    "  2  bad arguments\n"                                                                                             \
    "  4  refused, nothing changed: the reason is on standard error (the\n"                                           \
    "     program's rule, the window shows a dialog, or the database is locked\n"                                     \
    "     by a program that does not answer)\n"                                                                        \
    "  5  the running window made the change but could not save the database;\n"                                     \
    "     it keeps it and saves it as soon as it can\n"

// Lists status 4 for one reason only, an existing FILE. It lists no --db because FILE names the
// database being created, and leaves using it afterwards to --db or HOURBOOK_DB.
inline constexpr std::string_view kNewHelp =
    "Creates an empty database in FILE, as File > New does, and saves it with\n"
    "its dated copy. FILE must not exist. Name it in --db or $HOURBOOK_DB to\n"
    "use it.\n"
    "\n"
    "options:\n"
    "  --name NAME  the database's name; without it, the file's name up to its\n"
    "               extension\n"
    "\n"
    "exit status:\n"
    "  0  created\n"
    "  1  the file could not be written\n"
    "  2  bad arguments\n"
    "  4  refused: FILE exists\n";

// Covers three subcommands in one body. Renaming is refused while the project is punched in, and
// deleting takes the project's sessions with it without a question.
inline constexpr std::string_view kProjectHelp =
    "project add NAME adds a project; project rename OLD NEW renames one, as\n"
    "the project editor does; project delete NAME deletes a project with all\n"
    "its sessions, as Edit > Delete Selected Project does (without asking).\n"
    "Refused: an empty or taken name, no such project, renaming a project that\n"
    "is punched in, a database that holds all it can.\n"
    "\n"
    "options:\n" HOURBOOK_CHANGE_OPTIONS HOURBOOK_CHANGE_STATUS;

// Example with a cutoff of 09:00: a session from 07:00 to 08:30 that day is deleted, and one from
// 08:00 to 10:00 is kept as 09:00 to 10:00. One starting at 09:30 is untouched. A date alone means
// its midnight.
inline constexpr std::string_view kPurgeHelp =
    "Deletes the sessions that ended before the cutoff and moves the start of\n"
    "those that began before it up to it, as Edit > Purge does, in every\n"
    "project or one. Refused while punched in (punch out first), for a cutoff\n"
    "in the future and for no such project.\n"
    "\n"
    "options:\n"
    "  --before DATE   the cutoff: \"2026-12-01\" (its midnight) or a date and\n"
    "                  time \"2026-12-01 09:00\" (required)\n"
    "  --project NAME  that project's sessions only\n" HOURBOOK_CHANGE_OPTIONS HOURBOOK_CHANGE_STATUS;

// Takes no name and acts on the selected project alone, so the same command line punches in on one
// click and out on the next.
inline constexpr std::string_view kToggleHelp =
    "Punches the selected project out when it is punched in, else in: one\n"
    "command for a click on a status bar.\n"
    "\n"
    "options:\n" HOURBOOK_CHANGE_OPTIONS HOURBOOK_CHANGE_STATUS;

// Differs from punch out in leaving no session behind, and is refused with status 4 when nothing
// is punched in.
inline constexpr std::string_view kCancelHelp =
    "Drops the running session: the selected project is punched out and keeps\n"
    "no trace of it. Refused when not punched in.\n"
    "\n"
    "options:\n" HOURBOOK_CHANGE_OPTIONS HOURBOOK_CHANGE_STATUS;

// Example at 15:00: "add Acme 09:00 11:30" adds a session today. A TO of 16:00 is in the future
// and is refused, as is any range that overlaps another Acme session. FROM and TO may each be one
// argument or two.
inline constexpr std::string_view kAddHelp =
    "Adds a past session of PROJECT from FROM to TO, each HH:MM today or\n"
    "\"2026-12-01 09:00\" (one argument or two), with the rules of the project\n"
    "editor. Refused: no such project, the project punched in, FROM later than\n"
    "TO, TO in the future, a session of the project in the same time, a\n"
    "database that holds all it can.\n"
    "\n"
    "options:\n"
    "  -m TEXT    the session's description\n" HOURBOOK_CHANGE_OPTIONS HOURBOOK_CHANGE_STATUS;

// Finds the session by its start within the minute. So "edit Acme 09:00 --to 12:00" would find a
// session that began at 09:00:40 and change only its end. "last" names the latest session instead
// of a time.
inline constexpr std::string_view kEditHelp =
    "Changes a session of PROJECT: \"last\", its latest, or the one that starts\n"
    "at START (HH:MM today or \"2026-12-01 09:00\", within the minute), with the\n"
    "rules of the project editor and of add. Refused as add is, and when no\n"
    "session starts then.\n"
    "\n"
    "options:\n"
    "  --from TIME  the session's new start\n"
    "  --to TIME    its new end\n"
    "  -m TEXT      its new description\n" HOURBOOK_CHANGE_OPTIONS HOURBOOK_CHANGE_STATUS;

// Describes the same session lookup as edit, but is refused for a punched-in project and points to
// cancel for the running session.
inline constexpr std::string_view kDeleteHelp =
    "Deletes a session of PROJECT: \"last\", its latest, or the one that starts\n"
    "at START (HH:MM today or \"2026-12-01 09:00\", within the minute), as the\n"
    "project editor does. Refused: no such project or session, the project\n"
    "punched in (use cancel for the running session).\n"
    "\n"
    "options:\n" HOURBOOK_CHANGE_OPTIONS HOURBOOK_CHANGE_STATUS;

#undef HOURBOOK_CHANGE_OPTIONS
#undef HOURBOOK_CHANGE_STATUS

// The two statuses match RunHelpCommand: 0 for the overview or one known name, and 2 for an
// unknown name or more than one argument, which also prints the overview to standard error.
inline constexpr std::string_view kHelpHelp =
    "Without COMMAND, the list of commands; with it, that command's help, as\n"
    "COMMAND --help (or -h) prints it.\n"
    "\n"
    "exit status:\n"
    "  0  the help was written\n"
    "  2  no such command\n";

} // namespace hb::cli
