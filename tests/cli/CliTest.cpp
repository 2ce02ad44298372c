/*
 * Runs hourbook-cli as a child process through RunCliWith and checks its exit code, standard
 * output and standard error. Report output is compared byte for byte with what the library's
 * report writers put in a file for the same database and period. The projects and status lines,
 * and every refusal of bad arguments, are compared with literal text. The exit codes checked are 0
 * for success, 1 for a database or output file that cannot be used, and 2 for bad arguments.
 * ParseCliOptions and ParseCliDateTime are also called in this process, and the help tests walk
 * CliCommands so that each command's usage and help stay matched to the program.
 */
#include "CliRun.h"
#include "OfficeFolderFixture.h"

#include "cli/CliOptions.h"
#include "cli/QueryCommand.h"

#include "core/Clock.h"
#include "core/DatabaseFile.h"
#include "reports/ClipboardPoster.h"
#include "reports/ReportFile.h"
#include "reports/TextReports.h"
#include "reports/TodaysPeriod.h"
#include "tests/reports/ReportFixture.h"
#include "tests/support/ScriptedDesktop.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <sstream>

namespace hb {
namespace {

using test::Local;

using test::CliRun;
using test::RunCliWith;

// Reference reports are built from the same database file the child reads.
class CliTest : public test::OfficeFolderFixture {
protected:
    // The report file the program writes from the database file, with the
    // office period of 1 to 5 December.
    std::string ProgramFile(const std::function<void(CDatabase&, ReportText&, MessageSink&)>& writer)
    {
        // The database is opened, its period is set in memory to 1 December 00:00 up to 5 December
        // 00:00, and the chosen report is written with WriteReportFile. The file's bytes are
        // returned. The database file itself is not saved.
        test::ScriptedDesktop desktop;
        OpenedDatabase opened = OpenDatabaseFile(dbPath, desktop);
        EXPECT_EQ(opened.outcome, OpenOutcome::Opened);
        // This period matches the --from and --to that ReportArgs passes, so both sides cover the
        // same range.
        opened.database->m_periodStart = Local(2026, 12, 1, 0, 0);
        opened.database->m_periodEnd = Local(2026, 12, 5, 0, 0);
        const std::string path = (folder / "program.txt").string();
        EXPECT_TRUE(WriteReportFile(path, desktop, [&](ReportText& text) { writer(*opened.database, text, desktop); }));
        return test::ReadFileBytes(path);
    }

    std::vector<std::string> ReportArgs(const char* kind)
    {
        // --from gets the date and the time as two arguments and --to gets them as one. Every
        // report test therefore uses both accepted forms.
        return {"report", kind, "--from", "2026-12-01", "00:00", "--to", "2026-12-05 00:00", "--db", dbPath};
    }
};

TEST_F(CliTest, ReportsAreTheBytesOfTheProgramsReportFiles)
{
    struct Case {
        const char* kind;
        bool (*writer)(CDatabase&, ReportText&, MessageSink&);
    };
    // Each report name is paired with the library function that writes the same report. The
    // function pointer is wrapped into ProgramFile's std::function.
    const Case cases[] = {{"aggregate", WriteAggregateReport},
                          {"detailed", WriteDetailedReport},
                          {"daily", WriteDailyReport},
                          {"dump", WriteDumpReport}};
    for (const Case& c : cases) {
        const CliRun run = RunCliWith(ReportArgs(c.kind));
        EXPECT_EQ(run.exitCode, 0) << c.kind << run.err;
        // Standard output must hold exactly the bytes the report file holds, line endings
        // included.
        EXPECT_EQ(run.out, ProgramFile(c.writer)) << c.kind;
        // This stops the test from passing when both sides are empty.
        EXPECT_FALSE(run.out.empty()) << c.kind;
    }
}

TEST_F(CliTest, TabSeparatedAndClipboardVariants)
{
    std::vector<std::string> args = ReportArgs("aggregate");
    args.push_back("--tab");
    // --tab gives the name, a tab, then hours with two decimals right-aligned in ten characters,
    // and CRLF line endings. For example, 4.75 becomes '      4.75'.
    EXPECT_EQ(RunCliWith(args).out, "Alpha\t      4.75\r\nMarathon\t     34.00\r\n");

    args = ReportArgs("detailed");
    args.insert(args.end(), {"--tab", "--project", "Gamma"});
    // With --project Gamma, the detailed report gives one dated line of hours for that project.
    EXPECT_EQ(RunCliWith(args).out, "12/02/2026\t      0.01\r\n");

    args = ReportArgs("aggregate");
    args.push_back("--clipboard-text");
    const CliRun clip = RunCliWith(args);
    EXPECT_EQ(clip.exitCode, 0);
    // The clipboard text starts with the database title line and then a line holding one space.
    EXPECT_EQ(clip.out.rfind("                       Hourbook Database: Office\n \n", 0), 0u);
    // The total line is 45 characters long with its newline: 14 for the number, 1 tab, 29 for the
    // words and 1 newline. Taking the last 45 characters ties that line to the very end. Clipboard
    // text ends its lines with LF only.
    EXPECT_EQ(clip.out.substr(clip.out.size() - 45), "         38.76\tTotal hours for all projects.\n");
}

TEST_F(CliTest, OutputFileHasTheSameBytesAsStandardOutput)
{
    const std::string path = (folder / "dump.txt").string();
    std::vector<std::string> args = ReportArgs("dump");
    const std::string printed = RunCliWith(args).out;
    // The same arguments with -o must print nothing and write the bytes that were printed before.
    args.insert(args.end(), {"-o", path});
    const CliRun run = RunCliWith(args);
    EXPECT_EQ(run.exitCode, 0);
    EXPECT_EQ(run.out, "");
    EXPECT_EQ(test::ReadFileBytes(path), printed);

    // args.back() is the -o path. It is replaced with one inside a folder that does not exist, so
    // the open fails with ENOENT and the message carries its system text.
    args.back() = (folder / "missing" / "dump.txt").string();
    const CliRun failed = RunCliWith(args);
    EXPECT_EQ(failed.exitCode, 1);
    EXPECT_EQ(failed.err, "Could not write the report file " + args.back() + ": No such file or directory\n");
}

TEST_F(CliTest, TodayIsTheCurrentDay)
{
    // The manual clock puts now at 17:00 on 2 December, so the current day is 2 December.
    ScopedManualClock clock(Local(2026, 12, 2, 17, 0));
    const CliRun run = RunCliWith({"report", "today", "--db", dbPath});
    EXPECT_EQ(run.exitCode, 0) << run.err;
    // The reference is the aggregate report written while a TodaysPeriod for the database exists.
    // The program's today report must match it byte for byte.
    const std::string expected = ProgramFile([](CDatabase& db, ReportText& text, MessageSink& messages) {
        const TodaysPeriod today(db);
        WriteAggregateReport(db, text, messages);
    });
    EXPECT_EQ(run.out, expected);
    // The report's range line must end at 23:59 on 2 December, the last minute of the current day.
    EXPECT_NE(run.out.find("\tto\t23:59 on December 02, 2026\r\n"), std::string::npos);
}

TEST_F(CliTest, ProjectsListsHoursInThePeriod)
{
    // The period runs from 2 December 00:00 to 3 December 00:00. Hours can be negative, as Beta's
    // -0.50 shows.
    const CliRun run = RunCliWith({"projects", "--db", dbPath, "--from", "2026-12-02 00:00", "--to", "2026-12-03 00:00"});
    EXPECT_EQ(run.exitCode, 0) << run.err;
    // The tab in "Beta\tTabbed" would make a third column: it shows as a space.
    EXPECT_EQ(run.out, "      1.25\tAlpha\n     -0.50\tBeta Tabbed\n      0.01\tGamma\n      0.00\tIdle\n      4.00\tMarathon\n");
}

TEST_F(CliTest, StatusOfThePunchedInProject)
{
    {
        auto db = test::MakeOfficeDatabase();
        // The session starts and ends at 9:00. Setting it as the project's open session makes the
        // saved file show Alpha punched in since 9:00.
        CSession& open = test::AddSession(*db->m_projects[0], Local(2026, 12, 3, 9, 0), Local(2026, 12, 3, 9, 0), "");
        db->m_projects[0]->m_pOpenSession = &open;
        test::ScriptedDesktop desktop;
        ASSERT_TRUE(SaveDatabaseFile(dbPath, *db, desktop, SaveOptions{false}));
    }
    // At 12:05 the time elapsed since 9:00 is 3:05.
    ScopedManualClock clock(Local(2026, 12, 3, 12, 5));
    const CliRun run = RunCliWith({"status", "--db", dbPath});
    EXPECT_EQ(run.exitCode, 0) << run.err;
    EXPECT_EQ(run.out, "Project: Alpha\nPunched in: yes\nSince: 09:00 on December 03, 2026\nElapsed: 3:05\n");
}

TEST_F(CliTest, BadArgumentsExitWithTwoAndSayWhy)
{
    // Every case must exit with 2, print nothing on standard output, and have err appear somewhere
    // in standard error.
    struct Case {
        std::vector<std::string> args;
        std::string err; // a part of standard error
    };
    // from builds a projects run whose only checked argument is the text given to --from.
    const auto from = [this](const std::string& text) {
        return std::vector<std::string>{"projects", "--db", dbPath, "--from", text};
    };
    const auto skipped = [](const char* text) {
        return "hourbook-cli: " + std::string(text) + " does not exist in local time (the clocks were put forward)\n";
    };
    const std::string range = " is out of range (1970 to 2037)\n";
    // With --to -- 2026-12-01 00:00, the -- ends the options, so --to has no value. 2027-02-29 is
    // refused because 2027 is not a leap year. The three 2026-03-08 cases cover the skipped hour,
    // from its first minute to its last, in both separator forms.
    const Case cases[] = {
        {{}, "usage: hourbook-cli COMMAND"},
        {{"frobnicate"}, "hourbook-cli: unknown command \"frobnicate\"\n"},
        {{"report"}, "hourbook-cli: name one report"},
        {{"report", "weekly", "--db", dbPath}, "hourbook-cli: unknown report \"weekly\"\n"},
        {{"report", "dump", "--tab", "--db", dbPath}, "hourbook-cli: --tab is for the aggregate"},
        {{"report", "aggregate", "--tab", "--clipboard-text", "--db", dbPath}, "exclude each other"},
        {{"report", "today", "--from", "2026-12-01 00:00", "--db", dbPath}, "the today report covers the current day"},
        {{"report", "aggregate", "--from", "2026-12-05 00:00", "--to", "2026-12-01 00:00", "--db", dbPath},
         "The begining of the time interval specified is later than the end.\n"},
        {{"report", "detailed", "--project", "Nobody", "--db", dbPath},
         "hourbook-cli: There is no project named Nobody (hourbook-cli projects lists them)\n"},
        {{"projects", "--frobnicate"}, "hourbook-cli: unknown option --frobnicate\n"},
        {{"status", "--db"}, "hourbook-cli: --db needs a value\n"},
        {{"projects", "--db", dbPath, "--from"}, "hourbook-cli: --from needs a value\n"},
        {{"projects", "--db", dbPath, "--to", "--", "2026-12-01 00:00"}, "hourbook-cli: --to needs a value\n"},
        {from("12/01/2026 09:00"),
         "hourbook-cli: \"12/01/2026 09:00\" is not a date and time like \"2026-12-01 09:00\"\n"
         "hourbook-cli: --from takes local time as YYYY-MM-DD HH:MM, in one argument or two\n"},
        {{"projects", "--db", dbPath, "--to", "2026-12"}, "hourbook-cli: --to takes local time as YYYY-MM-DD"},
        {{"projects", "--db", dbPath, "--from", "9:00"}, "\"9:00\" is not a date and time"},
        {from("2026-12-01 24:00"), "\"2026-12-01 24:00\" is not a date and time"},
        {from("2026-12-01 9:00"), "\"2026-12-01 9:00\" is not a date and time"},
        {from("2026-02-31 00:00"), "hourbook-cli: the date 2026-02-31 does not exist\n"},
        {from("2027-02-29 00:00"), "hourbook-cli: the date 2027-02-29 does not exist\n"},
        {from("2026-13-01 00:00"), "hourbook-cli: the date 2026-13-01 does not exist\n"},
        {from("2026-12-00 00:00"), "hourbook-cli: the date 2026-12-00 does not exist\n"},
        {from("1969-12-31 23:59"), "hourbook-cli: the year 1969" + range},
        {from("2038-01-01 00:00"), "hourbook-cli: the year 2038" + range},
        {from("2040-06-01 12:00"), "hourbook-cli: the year 2040" + range},
        {from("2026-03-08 02:00"), skipped("2026-03-08 02:00")},
        {from("2026-03-08T02:30"), skipped("2026-03-08T02:30")},
        {from("2026-03-08 02:59"), skipped("2026-03-08 02:59")},
    };
    for (const Case& c : cases) {
        const CliRun run = RunCliWith(c.args);
        // The printed argument vector labels each failure.
        const std::string where = testing::PrintToString(c.args);
        EXPECT_EQ(run.exitCode, 2) << where;
        EXPECT_NE(run.err.find(c.err), std::string::npos) << where << "\n" << run.err;
        EXPECT_EQ(run.out, "") << where;
    }
}

TEST_F(CliTest, DatesAndTimesAtTheEdgesAreTaken)
{
    struct Case {
        const char* option;
        const char* text;
    };
    // These are the edges that are taken. The first and last minutes of the allowed years, a leap
    // day, and the minutes just before and just after the skipped hour of 2026-03-08 are included,
    // plus the T separator.
    const Case cases[] = {
        {"--from", "1970-01-01 00:00"}, {"--to", "2037-12-31 23:59"},   {"--from", "2028-02-29 12:00"},
        {"--from", "2026-03-08 01:59"}, {"--from", "2026-03-08 03:00"}, {"--from", "2026-11-01 01:30"},
        {"--from", "2026-12-01T09:00"},
    };
    for (const Case& c : cases) {
        const CliRun run = RunCliWith({"projects", "--db", dbPath, c.option, c.text});
        EXPECT_EQ(run.exitCode, 0) << c.text << run.err;
        EXPECT_EQ(run.err, "") << c.text;
        // The same text is also parsed in this process, so the value can be checked as well as the
        // exit code.
        const cli::CliDateTime parsed = cli::ParseCliDateTime(c.text);
        EXPECT_EQ(parsed.fault, cli::DateTimeFault::None) << c.text;
        std::string text = c.text;
        // Index 10 is the separator between date and time. A T form therefore reads back with a
        // space: 2026-12-01T09:00 becomes 2026-12-01 09:00.
        text[10] = ' ';
        // The parsed moment, formatted back, must give the same minute. No edge value may be
        // shifted by the conversion to time.
        EXPECT_EQ(FormatTime(parsed.time, "%Y-%m-%d %H:%M"), text) << "the moment named, read back";
    }
}

TEST_F(CliTest, UnreadableDatabaseExitsWithOne)
{
    const std::string missing = (folder / "missing.tim").string();
    const CliRun run = RunCliWith({"status", "--db", missing});
    EXPECT_EQ(run.exitCode, 1);
    // A file that cannot be opened exits with 1, and standard error names the path.
    EXPECT_EQ(run.err, "File " + missing + " failed to open.\n");

    const std::string junk = (folder / "junk.tim").string();
    // A file that exists but is not a database also exits with 1.
    std::ofstream(junk) << "not a database at all";
    EXPECT_EQ(RunCliWith({"report", "dump", "--db", junk}).exitCode, 1);
}

TEST_F(CliTest, DatabaseIsNeverChanged)
{
    const std::string before = test::ReadFileBytes(dbPath);
    const auto time = std::filesystem::last_write_time(dbPath);
    // folder/./office.tim spells the database path another way. The program must still see that it
    // is the database and refuse with 2 before writing anything.
    const CliRun overwrite = RunCliWith({"report", "dump", "--db", dbPath, "-o", (folder / "." / "office.tim").string()});
    EXPECT_EQ(overwrite.exitCode, 2);
    EXPECT_NE(overwrite.err.find("is the database itself"), std::string::npos);
    // These runs only read the file. Their results are not checked here, only that the file stays
    // the same.
    RunCliWith({"report", "dump", "--db", dbPath});
    RunCliWith({"status", "--db", dbPath});
    EXPECT_EQ(test::ReadFileBytes(dbPath), before);
    // Equal bytes, an equal modification time and no backup file together show that nothing was
    // written or rewritten.
    EXPECT_EQ(std::filesystem::last_write_time(dbPath), time);
    EXPECT_FALSE(std::filesystem::exists(folder / "office.BAK"));
}

TEST(CliOptionsTest, ArgumentsAfterTheEndOfOptionsArePositional)
{
    std::ostringstream err;
    // Before --, the values of --db and --project are taken even when they start with a dash.
    // After it, every argument is positional, including a second --.
    const std::vector<std::string> args{"--db", "-x.tim", "--project", "-x", "--", "-o", "--tab", "--"};
    // With the report options allowed, only their place after -- stops --tab and -o from being
    // read as options.
    const std::optional<cli::CliOptions> options = cli::ParseCliOptions(args, {.report = true}, err);
    ASSERT_TRUE(options) << err.str();
    EXPECT_EQ(options->db, "-x.tim");
    EXPECT_EQ(options->project, "-x");
    EXPECT_EQ(options->positional, (std::vector<std::string>{"-o", "--tab", "--"}));
    EXPECT_FALSE(options->tab);
    EXPECT_FALSE(options->output);
}

TEST_F(CliTest, HelpIsAskedForOnlyBeforeTheEndOfOptions)
{
    struct Case {
        std::vector<std::string> args;
        int exitCode;
        bool help;
        const char* err; // a part of standard error
    };
    // --help before -- prints the command's usage and exits with 0, even where a value for
    // --project was expected. After --, --help is an ordinary name, and each command refuses it
    // with 2 for its own reason.
    const Case cases[] = {
        {{"report", "dump", "--db", dbPath, "--help"}, 0, true, ""},
        {{"report", "dump", "--project", "--help"}, 0, true, ""},
        {{"report", "dump", "--db", dbPath, "--", "--help"}, 2, false, "name one report"},
        {{"report", "--db", dbPath, "--", "--help"}, 2, false, "unknown report \"--help\""},
        {{"report", "detailed", "--db", dbPath, "--project", "--", "--help"}, 2, false, "--project needs a value"},
        {{"projects", "--db", dbPath, "--", "--help"}, 2, false, "projects takes no names"},
    };
    for (const Case& c : cases) {
        const CliRun run = RunCliWith(c.args);
        const std::string where = testing::PrintToString(c.args);
        EXPECT_EQ(run.exitCode, c.exitCode) << where;
        // Help counts as shown only when standard output starts with the usage line for the
        // command that was given.
        EXPECT_EQ(run.out.starts_with("usage: hourbook-cli " + c.args[0]), c.help) << where;
        EXPECT_NE(run.err.find(c.err), std::string::npos) << where << run.err;
    }
    // -- may also come before the report name itself. The run must then equal an ordinary dump of
    // the same period.
    const CliRun dump = RunCliWith({"report", "--from", "2026-12-01 00:00", "--to", "2026-12-05 00:00", "--db", dbPath,
                                    "--", "dump"});
    EXPECT_EQ(dump.exitCode, 0) << dump.err;
    EXPECT_EQ(dump.out, RunCliWith(ReportArgs("dump")).out);
}

TEST(CliHelpTest, EachCommandExplainsItsOwnOptionsAndNoOthers)
{
    // The allowed years come from the program's own constants, for example "1970 to 2037".
    const std::string years = std::to_string(cli::kFirstYear) + " to " + std::to_string(cli::kLastYear);
    struct Case {
        const char* command;
        std::vector<std::string> names;   // in its help
        std::vector<std::string> foreign; // not in its help
    };
    // names must appear in the help and foreign must not. The padded digits pick out rows of an
    // exit-status table, so "  3  " among foreign says that code is not listed for that command.
    const Case cases[] = {
        {"report",
         {"aggregate", "today", "detailed", "daily", "dump", "--tab", "--clipboard-text",
          std::to_string(kClipboardLimit), std::to_string(kClipboardMargin), "--from DATE TIME", "--to DATE TIME",
          years, "--project NAME", "--db FILE", "-o FILE", "  0  ", "  1  ", "  2  "},
         {"--topic", "PROJECT", "  3  "}},
        {"projects",
         {"--from DATE TIME", "--to DATE TIME", years, "--db FILE", "  0  ", "  1  ", "  2  "},
         {"--tab", "--clipboard-text", "--project", "-o FILE", "--topic", "  3  "}},
        {"status",
         {"--db FILE", "  0  ", "  1  ", "  2  "},
         {"--from ", "--to ", "DATE TIME", "--tab", "--clipboard-text", "--project", "-o FILE", "--topic", "  3  "}},
        {"query",
         {"PROJECT", "--topic PATH", "  0  ", "  1  ", "  2  ", "  " + std::to_string(cli::kExitNoAnswer) + "  no answer"},
         {"--db", "--from ", "--to ", "DATE TIME", "--tab", "--clipboard-text", "--project", "-o FILE"}},
    };
    for (const Case& c : cases) {
        const CliRun run = RunCliWith({c.command, "--help"});
        EXPECT_EQ(run.exitCode, 0) << c.command;
        EXPECT_EQ(run.err, "") << c.command;
        // The expected usage line comes from the command table, not from text in the test.
        const std::string usage = "usage: hourbook-cli " + std::string(cli::FindCliCommand(c.command).usage) + "\n";
        ASSERT_TRUE(run.out.starts_with(usage)) << run.out;
        // Only the part after the usage line is searched, so names in the usage line itself do not
        // count.
        const std::string body = run.out.substr(usage.size());
        for (const std::string& name : c.names)
            EXPECT_NE(body.find(name), std::string::npos) << c.command << " help lacks " << name;
        for (const std::string& name : c.foreign)
            EXPECT_EQ(body.find(name), std::string::npos) << c.command << " help names " << name;
    }
}

TEST(CliHelpTest, EveryCommandHasHelpAndIsInTheOverview)
{
    const CliRun overview = RunCliWith({"--help"});
    EXPECT_EQ(overview.exitCode, 0);
    // Every entry in the command table is checked, so a new command without help or without an
    // overview row fails here.
    for (const cli::CliCommand& command : cli::CliCommands()) {
        const std::string name(command.name);
        // The newline, two-space indent and trailing space match a command name at the start of an
        // overview row, not the same word inside another description.
        EXPECT_NE(overview.out.find("\n  " + name + " "), std::string::npos) << name;
        const CliRun run = RunCliWith({name, "--help"});
        EXPECT_EQ(run.exitCode, 0) << name;
        EXPECT_TRUE(run.out.starts_with("usage: hourbook-cli " + std::string(command.usage) + "\n")) << name;
        EXPECT_FALSE(command.help.empty()) << name;
        EXPECT_NE(run.out.find(command.help), std::string::npos) << name;
    }
}

} // namespace
} // namespace hb
