#pragma once
// The help body of each subcommand, which "hourbook-cli COMMAND --help" prints
// after its usage line and summary: what it prints, each of its options and
// its exit statuses.

#include <string_view>

namespace hb::cli {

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
    "  --project NAME    the project of the detailed report (detailed only);\n"
    "                    without it, the project selected in the database\n"
    "  --db FILE         the database to read; without it, the one the program\n"
    "                    last opened. It is read and never changed.\n"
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

inline constexpr std::string_view kProjectsHelp =
    "Each line is the hours of a project in the period, a tab and its name, in\n"
    "the database's order.\n"
    "\n"
    "options:\n"
    "  --db FILE         the database to read; without it, the one the program\n"
    "                    last opened. It is read and never changed.\n"
    "  --from DATE TIME  the start of the period, local time as \"2026-12-01 09:00\"\n"
    "                    (one argument or two), years 1970 to 2037\n"
    "  --to DATE TIME    the end of the period, in the same form; without them\n"
    "                    the period is the database's\n"
    "\n"
    "exit status:\n"
    "  0  the list was written\n"
    "  1  the database could not be read or the list could not be written\n"
    "  2  bad arguments: an unknown option, a name, a date and time or period\n"
    "     that cannot be taken, no database named\n";

inline constexpr std::string_view kStatusHelp =
    "options:\n"
    "  --db FILE  the database to read; without it, the one the program last\n"
    "             opened. It is read and never changed.\n"
    "\n"
    "exit status:\n"
    "  0  the status was written\n"
    "  1  the database could not be read or the status could not be written\n"
    "  2  bad arguments: an unknown option, a name, no database named\n";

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

} // namespace hb::cli
