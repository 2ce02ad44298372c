/*
 * Tests hourbook-cli export against the office database that OfficeFolderFixture provides. It
 * covers a CSV export narrowed to one project and period, every format in ExportFormats() compared
 * byte for byte with the core's own WriteExport on standard output and through -o, and a table of
 * refused invocations. Each run goes through RunCliWith, which gives the exit status and both
 * output streams. The fault cases name the database and folder by placeholders, and each case
 * checks that the database file's bytes are unchanged afterwards.
 */
#include "CliRun.h"
#include "OfficeFolderFixture.h"

#include "core/Clock.h"
#include "core/ExportFormat.h"

#include <gtest/gtest.h>

namespace hb {
namespace {

using test::CliRun;
using test::RunCliWith;

class CliExportTest : public test::OfficeFolderFixture {};

TEST_F(CliExportTest, CsvOfOneProjectInThePeriod)
{
    // "--from" takes its date and time as two arguments while "--to" takes them as one, so both
    // spellings are exercised. The expected output keeps the Late night session (22:00 to 00:00,
    // 2.00 hours) even though it ends exactly at the period's start. The Design session gives
    // 09:00 to 12:30, which is 3.50 hours.
    const CliRun run = RunCliWith({"export", "--format", "csv", "--project", "Alpha", "--from", "2026-12-01", "00:00",
                                   "--to", "2026-12-02 00:00", "--db", dbPath});
    EXPECT_EQ(run.exitCode, 0) << run.err;
    EXPECT_EQ(run.out, "project,start,end,hours,description\n"
                       "Alpha,2026-11-30T22:00:00-05:00,2026-12-01T00:00:00-05:00,2.00,Late night\n"
                       "Alpha,2026-12-01T09:00:00-05:00,2026-12-01T12:30:00-05:00,3.50,Design\n");
    EXPECT_EQ(run.err, "");
}

class CliExportFormatTest : public test::OfficeFolderFixture,
                            public testing::WithParamInterface<ExportFormatInfo> {};

// Every session of every project, as the core writes them, on standard
// output and into -o's file alike.
TEST_P(CliExportFormatTest, WritesEverySessionOnOutputAndToAFile)
{
    // The expected text is built with this fixed clock's reading, and the CLI's output must equal
    // it byte for byte.
    const ScopedManualClock clock(Timestamp(1'800'000'000));
    test::ScriptedDesktop desktop;
    const OpenedDatabase opened = OpenDatabaseFile(dbPath, desktop);
    ASSERT_EQ(opened.outcome, OpenOutcome::Opened);
    // An empty selection names no project or period, so every session of every project is taken.
    const std::string expected =
        WriteExport(GetParam().format, SelectExportedSessions(*opened.database, {}), clock.Read());
    // Makes sure the expected export really holds the fixture's sessions, so that two empty
    // outputs cannot pass as equal.
    EXPECT_NE(expected.find("Marathon"), std::string::npos);

    const std::string name(GetParam().name);
    const CliRun printed = RunCliWith({"export", "--format", name, "--db", dbPath});
    EXPECT_EQ(printed.exitCode, 0) << printed.err;
    EXPECT_EQ(printed.out, expected);

    const std::string file = (folder / ("out." + name)).string();
    // The options come in a different order from the first run, and with -o nothing may reach
    // standard output.
    const CliRun written = RunCliWith({"export", "--db", dbPath, "-o", file, "--format", name});
    EXPECT_EQ(written.exitCode, 0) << written.err;
    EXPECT_EQ(written.out, "");
    EXPECT_EQ(test::ReadFileBytes(file), expected);
}

// One instance per entry of ExportFormats(), each named by the format's name, so every name must
// be a valid test-name suffix.
INSTANTIATE_TEST_SUITE_P(Formats, CliExportFormatTest, testing::ValuesIn(ExportFormats().begin(), ExportFormats().end()),
                         [](const auto& param) { return std::string(param.param.name); });

struct FaultCase {
    const char* name;
    std::vector<std::string> args; // after "export"; "DB" is the database, "FOLDER" the test's folder
    // The cases use 2 for refused arguments and 1 for a database that cannot be read or an output
    // that cannot be written.
    int exitCode;
    // This text is searched for in standard error. The empty text of UnreadableDatabase is found
    // at position 0, so that case checks only the exit status.
    const char* message;
};

void PrintTo(const FaultCase& c, std::ostream* os) { *os << c.name; }

class CliExportFaultTest : public test::OfficeFolderFixture, public testing::WithParamInterface<FaultCase> {};

TEST_P(CliExportFaultTest, SaysWhyAndWritesNothing)
{
    std::vector<std::string> args{"export"};
    for (const std::string& arg : GetParam().args)
        args.push_back(arg == "DB" ? dbPath : arg == "FOLDER" ? folder.string() : arg);
    const std::string before = test::ReadFileBytes(dbPath);
    const CliRun run = RunCliWith(args);
    EXPECT_EQ(run.exitCode, GetParam().exitCode) << run.err;
    EXPECT_EQ(run.out, "");
    EXPECT_NE(run.err.find(GetParam().message), std::string::npos) << run.err;
    // Even refusals such as OutputIsTheDatabase must leave the database's bytes exactly as they
    // were before the run.
    EXPECT_EQ(test::ReadFileBytes(dbPath), before);
}

INSTANTIATE_TEST_SUITE_P(Cases, CliExportFaultTest, testing::Values(
    FaultCase{"NoFormat", {"--db", "DB"}, 2, "name a format"},
    FaultCase{"UnknownFormat", {"--format", "xml", "--db", "DB"}, 2, "unknown format \"xml\""},
    FaultCase{"ReportOption", {"--format", "csv", "--tab", "--db", "DB"}, 2, "unknown option --tab"},
    FaultCase{"Positional", {"--format", "csv", "dump", "--db", "DB"}, 2, "export takes no \"dump\""},
    FaultCase{"NoSuchProject", {"--format", "csv", "--project", "Nobody", "--db", "DB"}, 2, "no project named Nobody"},
    FaultCase{"PeriodBackwards", {"--format", "json", "--from", "2026-12-05 00:00", "--to", "2026-12-01 00:00", "--db", "DB"},
              2, "later than the end"},
    FaultCase{"OutputIsTheDatabase", {"--format", "csv", "--db", "DB", "-o", "DB"}, 2, "is the database itself"},
    FaultCase{"UnreadableDatabase", {"--format", "csv", "--db", "FOLDER"}, 1, ""},
    FaultCase{"OutputNotWritten", {"--format", "csv", "--db", "DB", "-o", "FOLDER"}, 1, "Could not write the export file"}),
    [](const auto& param) { return std::string(param.param.name); });

} // namespace
} // namespace hb
