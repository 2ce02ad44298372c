// hourbook-cli import on files of each format into the office database
// (local time EST5EDT): the summary before anything changes, a second
// import that adds nothing, the exit statuses of bad files and arguments,
// and the refusals that leave the database as it was.

#include "CliRun.h"
#include "OfficeFolderFixture.h"

#include "core/DatabaseLock.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

namespace hb {
namespace {

using test::ReadFileBytes;
using test::RunCliWith;

// Alpha's design session of 1 December (09:00-12:30 EST) as the database
// holds it, a new session of Alpha and a new project, as timew exports them.
const std::string kTimew =
    "[\n"
    "{\"id\":4,\"start\":\"20261201T140000Z\",\"end\":\"20261201T173000Z\",\"tags\":[\"Alpha\"],\"annotation\":\"Design\"},\n"
    "{\"id\":3,\"start\":\"20261203T140000Z\",\"end\":\"20261203T150000Z\",\"tags\":[\"Alpha\"],\"annotation\":\"Laptop\"},\n"
    "{\"id\":2,\"start\":\"20261203T160000Z\",\"end\":\"20261203T170000Z\",\"tags\":[\"Garden\",\"outside\"]},\n"
    "{\"id\":1,\"start\":\"20261203T180000Z\",\"end\":\"20261203T183000Z\"}\n"
    "]\n";

// Import tests on the office database, with a helper that writes input files into the fixture's
// folder.
class CliImportTest : public test::OfficeFolderFixture {
protected:
    // Writes in binary mode so the calendar's CRLF line ends and the NUL bytes of the binary case
    // reach the file unchanged. The temporary stream is closed at the end of its statement, before
    // the path is returned.
    std::string Write(const std::string& name, const std::string& bytes) const
    {
        const std::string path = (folder / name).string();
        std::ofstream(path, std::ios::binary) << bytes;
        return path;
    }
};

TEST_F(CliImportTest, DryRunSaysWhatWouldChangeAndChangesNothing)
{
    const std::string file = Write("timew.json", kTimew);
    const std::string before = ReadFileBytes(dbPath);
    const auto run = RunCliWith({"import", file, "--db", dbPath, "--dry-run"});
    EXPECT_EQ(run.exitCode, 0) << run.err;
    EXPECT_EQ(run.out, "Alpha: 1 session\n"
                       "Garden: 1 session\n"
                       "skipped record 4 (line 5): left out, no tag to name its project\n"
                       "dry run, nothing saved; 2 sessions to add, 1 left out\n");
    EXPECT_EQ(ReadFileBytes(dbPath), before);
}

TEST_F(CliImportTest, ImportingTwiceAddsNothingTheSecondTime)
{
    const std::string file = Write("timew.json", kTimew);
    const auto first = RunCliWith({"import", file, "--db", dbPath});
    ASSERT_EQ(first.exitCode, 0) << first.err;
    EXPECT_NE(first.out.find("Merged 2 sessions and 1 new project from " + file), std::string::npos) << first.out;
    const std::string saved = ReadFileBytes(dbPath);
    // The save leaves a backup whose name replaces the last four characters of the database path
    // with ".BAK".
    EXPECT_TRUE(std::filesystem::exists(dbPath.substr(0, dbPath.size() - 4) + ".BAK"));

    const auto again = RunCliWith({"import", file, "--db", dbPath});
    EXPECT_EQ(again.exitCode, 0) << again.err;
    EXPECT_NE(again.out.find("Nothing new from " + file), std::string::npos) << again.out;
    // Adding nothing must not rewrite the file at all, not even with equal content.
    EXPECT_EQ(ReadFileBytes(dbPath), saved);

    const auto projects = RunCliWith({"projects", "--db", dbPath, "--from", "2026-12-03 00:00", "--to",
                                      "2026-12-04 00:00"});
    // Garden's new session, 16:00Z to 17:00Z, counts one hour on 3 December.
    EXPECT_NE(projects.out.find("    1.00\tGarden"), std::string::npos) << projects.out;
}

// A calendar's events: Alpha's design session of 1 December in local time
// (already in the database), a new project's session in UTC and a running
// event without an end.
const std::string kCalendar =
    "BEGIN:VCALENDAR\r\nVERSION:2.0\r\nPRODID:-//Example//Calendar//EN\r\n"
    "BEGIN:VEVENT\r\nUID:1\r\nDTSTART:20261201T090000\r\nDTEND:20261201T123000\r\nSUMMARY:Alpha\r\n"
    "DESCRIPTION:Design\r\nEND:VEVENT\r\n"
    "BEGIN:VEVENT\r\nUID:2\r\nDTSTART:20261203T180000Z\r\nDTEND:20261203T190000Z\r\nSUMMARY:Garden\r\n"
    "DESCRIPTION:Weeding\\, then tea\r\nEND:VEVENT\r\n"
    "BEGIN:VEVENT\r\nUID:3\r\nDTSTART:20261204T150000Z\r\nSUMMARY:Reading\r\nEND:VEVENT\r\n"
    "END:VCALENDAR\r\n";

TEST_F(CliImportTest, KTimeTrackerFileAndCalendarImportedOnce)
{
    const std::string tasks = HOURBOOK_TEST_DATA_DIR "/ktimetracker-tasks.ics";
    const std::string calendar = Write("calendar.ics", kCalendar);
    const auto first = RunCliWith({"import", tasks, "--db", dbPath});
    ASSERT_EQ(first.exitCode, 0) << first.err;
    EXPECT_EQ(first.out, "Clients/Acme/Design: 3 sessions\n"
                         "Clients/Acme: 1 session\n"
                         "Internal: 1 session\n"
                         "skipped line 129: left out, its task \"a3c1e0f2-0099\" (RELATED-TO, line 137) is not in "
                         "the file\n"
                         "Merged 5 sessions and 3 new projects from " + tasks + "\n");
    const auto second = RunCliWith({"import", calendar, "--db", dbPath});
    ASSERT_EQ(second.exitCode, 0) << second.err;
    // The first event, in local time, equals Alpha's Design session, so only Garden and Reading
    // are added. The text "\\," is the calendar's escaped comma.
    EXPECT_EQ(second.out, "Garden: 1 session\nReading: 1 session\nMerged 2 sessions and 2 new projects from " +
                              calendar + "\n");
    const auto status = RunCliWith({"status", "--db", dbPath});
    // rfind with position 0 tests that the status output begins with this text. Reading has no
    // DTEND, so it is running: 15:00Z is 10:00 EST.
    EXPECT_EQ(status.out.rfind("Project: Reading\nPunched in: yes\nSince: 10:00 on December 04, 2026\n", 0), 0u)
        << status.out;
    const std::string saved = ReadFileBytes(dbPath);

    // Both files, imported again, must add nothing and leave the saved bytes alone.
    for (const std::string& file : {tasks, calendar}) {
        const auto again = RunCliWith({"import", file, "--db", dbPath});
        EXPECT_EQ(again.exitCode, 0) << again.err;
        EXPECT_NE(again.out.find("Nothing new from " + file), std::string::npos) << again.out;
    }
    EXPECT_EQ(ReadFileBytes(dbPath), saved);
}

struct BadImportCase {
    const char* name;
    std::string bytes;                // written to the file; none: the file is not there
    std::vector<std::string> options; // after "import FILE --db DB"
    // In the cases, 2 means a bad file or arguments, 1 a file that cannot be read, and 4 a
    // conflict with the database.
    int exitCode;
    std::string message; // a part of standard error
};

void PrintTo(const BadImportCase& c, std::ostream* out) { *out << c.name; }

// Derives from CliImportTest to reuse Write.
class CliBadImportTest : public CliImportTest, public ::testing::WithParamInterface<BadImportCase> {};

TEST_P(CliBadImportTest, RefusedWithTheLineAndTheDatabaseUntouched)
{
    const BadImportCase& c = GetParam();
    // An empty byte string means the file is left uncreated, so missing.json is never there.
    const std::string file = c.bytes.empty() ? (folder / "missing.json").string() : Write("in.txt", c.bytes);
    const std::string before = ReadFileBytes(dbPath);
    std::vector<std::string> args = {"import", file, "--db", dbPath};
    args.insert(args.end(), c.options.begin(), c.options.end());
    const auto run = RunCliWith(args);
    EXPECT_EQ(run.exitCode, c.exitCode) << run.err;
    EXPECT_NE(run.err.find(c.message), std::string::npos) << run.err;
    EXPECT_EQ(ReadFileBytes(dbPath), before);
}

// ADifferentEndIsAConflict keeps the Design session's project and 09:00-05:00 start but ends at
// 13:00 instead of 12:30, which gives status 4. BinaryFile builds its string with an explicit
// length of 6 so the two NUL bytes are kept. MapTagOfAnotherFormat feeds Hourbook JSON, to which
// --map-tag does not apply.
INSTANTIATE_TEST_SUITE_P(
    Files, CliBadImportTest,
    ::testing::Values(
        BadImportCase{"UnknownFormatName", kTimew, {"--format", "xls"}, 2,
                      "--format takes auto|hourbook-json|csv|timew|watson|hamster|ical|ktimetracker, not \"xls\""},
        BadImportCase{"MapTagWithoutProject", kTimew, {"--map-tag", "client"}, 2,
                      "--map-tag takes TAG=PROJECT, not \"client\""},
        BadImportCase{"MapTagWithoutTag", kTimew, {"--map-tag", "=Acme"}, 2,
                      "--map-tag takes TAG=PROJECT, not \"=Acme\""},
        BadImportCase{"MapTagOfAnotherFormat", "[{\"project\":\"A\",\"start\":\"2026-12-12T09:00:00Z\",\"end\":null}]",
                      {"--map-tag", "client=Acme"}, 2, "only a timew export's tags are mapped to projects"},
        BadImportCase{"WrongFormatNamed", kTimew, {"--format", "csv"}, 2,
                      "is not session CSV: line 2: a quote inside a field that does not begin with one"},
        BadImportCase{"MalformedJson", "[{\"project\":\"A\",\n\"start\":}]", {}, 2,
                      "is not Hourbook JSON: line 2: not a JSON value"},
        BadImportCase{"WrongColumnNames", "who,when\nA,2026-12-03 09:00\n", {}, 2,
                      "line 1: the header has no \"project\" column"},
        BadImportCase{"InvalidUtf8", "project,start,end\nA\xE9,2026-12-03 09:00,2026-12-03 10:00\n", {}, 2,
                      "line 2: a field that is not valid UTF-8"},
        BadImportCase{"BinaryFile", std::string("PK\x03\x04\0\0", 6), {}, 2, "not a text file"},
        BadImportCase{"MissingFile", "", {}, 1, "cannot read"},
        BadImportCase{"ADifferentEndIsAConflict",
                      "project,start,end,hours,description\n"
                      "Alpha,2026-12-01T09:00:00-05:00,2026-12-01T13:00:00-05:00,4.00,Design\n",
                      {}, 4, "differ from the database's session of the same project and start"},
        BadImportCase{"SecondFileName", kTimew, {"other.json"}, 2, "import takes one file"}),
    [](const ::testing::TestParamInfo<BadImportCase>& param) { return std::string(param.param.name); });

TEST_F(CliImportTest, AFileOfAHundredMegabytesIsNotRead)
{
    const std::string file = (folder / "huge.json").string();
    std::ofstream(file) << "[";
    // Extending the one-byte file to 100 MiB makes it too large without writing its content, so
    // the size check must refuse it before any parsing.
    std::filesystem::resize_file(file, 100u * 1024 * 1024);
    const auto run = RunCliWith({"import", file, "--db", dbPath});
    EXPECT_EQ(run.exitCode, 1);
    EXPECT_EQ(run.err, "hourbook-cli: " + file + " is 100 MB; an import reads files of up to 32 MB\n");
}

TEST_F(CliImportTest, TheWindowRunningOnTheDatabaseImportsInstead)
{
    const std::string file = Write("timew.json", kTimew);
    // The lock held by this test stands for the window running on the database.
    const DatabaseLock window = DatabaseLock::Acquire(dbPath);
    ASSERT_TRUE(window.IsHeld());
    const std::string before = ReadFileBytes(dbPath);
    const auto run = RunCliWith({"import", file, "--db", dbPath});
    // A lock held by another holder turns the import away with status 4 and points to the window's
    // File > Import, leaving the file untouched.
    EXPECT_EQ(run.exitCode, 4);
    EXPECT_EQ(run.err, "hourbook-cli: Hourbook runs on the database " + dbPath +
                           "; import the file in its window with File > Import...\n");
    EXPECT_EQ(ReadFileBytes(dbPath), before);
}

} // namespace
} // namespace hb
