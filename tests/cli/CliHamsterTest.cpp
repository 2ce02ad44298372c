// Import of what Hamster itself writes: the test fills a Hamster database of
// its own through Hamster's storage module (Debian package
// hamster-time-tracker), which needs a session bus, so it runs on a private
// one. hourbook-cli imports the database into an empty one, named as
// hamster and told from its content, and each project's hours must be the
// total Hamster's storage gives its facts. Skipped when the module cannot
// be imported. SQLite files that are not a Hamster database are refused as
// other files not of their format are, the database left as it was.

#include "CliRun.h"
#include "OfficeFolderFixture.h"

#include "core/DatabaseFile.h"
#include "tests/core/ChildProcess.h"
#include "tests/core/TempFolder.h"
#include "tests/support/ScriptedDesktop.h"
#include "tests/support/SqliteFile.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <map>
#include <sstream>

namespace hb {
namespace {

using test::ReadFileBytes;
using test::RunCliWith;

// The system's own Python, where the Debian package puts Hamster's modules.
constexpr const char* kPython = "/usr/bin/python3";
constexpr int kNoHamsterModule = 77;

// Adds facts through Hamster's storage, then prints what Hamster's storage
// reports of them: "total\tPROJECT\tSECONDS" for each project's closed facts
// and "running\tPROJECT\tSTART" (seconds since 1970) for the running one.
constexpr const char* kFillHamster = R"(
import sys, time
try:
    from hamster.storage.db import Storage
    from hamster.lib.fact import Fact
    from hamster.lib import datetime as dt
except ImportError as error:
    print(error)
    sys.exit(77)

storage = Storage(unsorted_localized="")

def add(activity, category, start, end, description=""):
    start, end = (dt.datetime.strptime(t, "%Y-%m-%d %H:%M") if t else None for t in (start, end))
    fact = Fact(activity=activity, category=category, description=description, start_time=start, end_time=end)
    if not storage.add_fact(fact):
        sys.exit("Hamster did not add " + activity)

add("Work", "Client", "2025-03-03 09:00", "2025-03-03 12:30", 'Drafting, "final"')
add("Garden", "", "2025-03-03 22:15", "2025-03-04 01:05")
add("Work", "Client", "2025-03-04 11:00", "2025-03-04 11:20")
add("Work", "", "2025-03-05 08:00", "2025-03-05 09:45", "no category")
add("Reading", "Home", "2025-03-06 20:00", None)

totals = {}
for fact in storage.get_facts(dt.date(2025, 3, 1), dt.date(2025, 3, 31)):
    project = fact.activity + ("@" + fact.category if fact.category else "")
    if fact.end_time is None:
        print("running", project, int(time.mktime(fact.start_time.timetuple())), sep="\t")
    else:
        totals[project] = totals.get(project, 0) + int(fact.delta.total_seconds())
for project, seconds in totals.items():
    print("total", project, seconds, sep="\t")
)";

struct HamsterReport {
    std::map<std::string, std::int64_t> totals;
    std::map<std::string, std::int64_t> running;
};

HamsterReport ParseReport(const std::string& out)
{
    HamsterReport report;
    std::istringstream lines(out);
    for (std::string kind, project, seconds; std::getline(lines, kind, '\t') && std::getline(lines, project, '\t') &&
                                             std::getline(lines, seconds);)
        (kind == "running" ? report.running : report.totals)[project] = std::stoll(seconds);
    return report;
}

class CliHamsterTest : public ::testing::TestWithParam<const char*> {
protected:
    void SetUp() override
    {
        const test::ChildRun run = test::RunChild({"dbus-run-session", "--", kPython, "-c", kFillHamster},
                                                  folder.File("hamster.out"), {"XDG_DATA_HOME=" + dataHome});
        if (run.Exited(kNoHamsterModule))
            GTEST_SKIP() << "Hamster's storage module cannot be imported (Debian package hamster-time-tracker): "
                         << run.out;
        ASSERT_TRUE(run.Exited(0)) << run.out;
        hamster = ParseReport(run.out);
        test::ScriptedDesktop quiet;
        ASSERT_TRUE(SaveDatabaseFile(dbPath, CDatabase("Imported"), quiet, SaveOptions{false}));
    }

    test::TempFolder folder;
    std::string dataHome = folder.File("data");
    std::string hamsterDb = folder.File("data/hamster/hamster.db");
    std::string dbPath = folder.File("imported.tim");
    HamsterReport hamster;
};

TEST_P(CliHamsterTest, ImportedHoursPerProjectEqualHamstersTotals)
{
    ASSERT_EQ(hamster.totals.size(), 3u) << "Work@Client, Garden and Work";
    ASSERT_EQ(hamster.running.size(), 1u);
    const std::string hamsterBytes = ReadFileBytes(hamsterDb);

    const test::CliRun run = RunCliWith({"import", hamsterDb, "--db", dbPath, "--format", GetParam()});
    ASSERT_EQ(run.exitCode, 0) << run.err;
    EXPECT_EQ(run.out.find("skipped"), std::string::npos) << run.out;

    test::ScriptedDesktop quiet;
    const std::unique_ptr<CDatabase> database = OpenDatabaseFile(dbPath, quiet).database;
    ASSERT_NE(database, nullptr);
    std::map<std::string, std::int64_t> seconds;
    std::map<std::string, std::int64_t> running;
    for (const auto& project : database->m_projects)
        for (const auto& session : project->m_sessions) {
            if (session.get() == project->m_pOpenSession)
                running[project->m_name] = session->m_timeIn.Count();
            else
                seconds[project->m_name] += session->m_timeOut - session->m_timeIn;
        }
    EXPECT_EQ(seconds, hamster.totals);
    EXPECT_EQ(running, hamster.running);
    EXPECT_EQ(seconds["Work@Client"], 3 * 3600 + 50 * 60);
    EXPECT_EQ(database->FindProject("Work@Client")->m_sessions.back()->m_description, "Drafting, \"final\"");
    EXPECT_EQ(database->FindProject("Work")->m_sessions.front()->m_description, "no category");
    // Hamster's times are local (EST here): 2025-03-03 09:00 is 14:00 UTC.
    EXPECT_EQ(database->FindProject("Work@Client")->m_sessions.back()->m_timeIn.Count(), 1741010400);

    // Importing the same database again adds nothing, and Hamster's file stays as it was.
    const std::string saved = ReadFileBytes(dbPath);
    const test::CliRun again = RunCliWith({"import", hamsterDb, "--db", dbPath, "--format", GetParam()});
    EXPECT_EQ(again.exitCode, 0) << again.err;
    EXPECT_NE(again.out.find("Nothing new from " + hamsterDb), std::string::npos) << again.out;
    EXPECT_EQ(ReadFileBytes(dbPath), saved);
    EXPECT_EQ(ReadFileBytes(hamsterDb), hamsterBytes);
    EXPECT_FALSE(std::filesystem::exists(hamsterDb + "-journal"));
}

INSTANTIATE_TEST_SUITE_P(Formats, CliHamsterTest, ::testing::Values("hamster", "auto"),
                         [](const ::testing::TestParamInfo<const char*>& param) { return std::string(param.param); });

// Hamster's tables with a hundred facts over several pages.
std::string HamsterTablesWithFacts()
{
    std::string statements =
        std::string(test::kHamsterTables) + "INSERT INTO activities (id, name) VALUES (1, 'Work');";
    for (int day = 10; day <= 28; ++day)
        for (int hour = 10; hour < 16; ++hour) {
            const std::string start = "2025-02-" + std::to_string(day) + " " + std::to_string(hour) + ":00:00";
            statements += "INSERT INTO facts (activity_id, start_time, end_time, description) VALUES (1, '" + start +
                          "', '" + start + "', '" + std::string(200, 'x') + "');";
        }
    return statements;
}

struct BadHamsterCase {
    const char* name;
    std::string statements;   // of the SQLite database; none: a CSV file
    std::uintmax_t keepBytes; // the database cut to these bytes, when not zero
    const char* format;
    int exitCode;
    std::string message; // a part of standard error
};

void PrintTo(const BadHamsterCase& c, std::ostream* out) { *out << c.name; }

class CliBadHamsterTest : public test::OfficeFolderFixture, public ::testing::WithParamInterface<BadHamsterCase> {};

TEST_P(CliBadHamsterTest, RefusedAndTheDatabaseUntouched)
{
    const BadHamsterCase& c = GetParam();
    const std::string file = (folder / "hamster.db").string();
    if (c.statements.empty())
        std::ofstream(file) << "project,start,end\nWork,2026-12-03 09:00,2026-12-03 10:00\n";
    else
        ASSERT_NO_FATAL_FAILURE(test::WriteSqliteFile(file, c.statements));
    if (c.keepBytes)
        std::filesystem::resize_file(file, c.keepBytes);
    const std::string fileBytes = ReadFileBytes(file);
    const std::string before = ReadFileBytes(dbPath);
    const test::CliRun run = RunCliWith({"import", file, "--db", dbPath, "--format", c.format});
    EXPECT_EQ(run.exitCode, c.exitCode) << run.err;
    EXPECT_NE(run.err.find(c.message), std::string::npos) << run.err;
    EXPECT_EQ(ReadFileBytes(dbPath), before);
    EXPECT_EQ(ReadFileBytes(file), fileBytes);
}

INSTANTIATE_TEST_SUITE_P(
    Files, CliBadHamsterTest,
    ::testing::Values(
        BadHamsterCase{"AnotherProgramsDatabase", "CREATE TABLE notes (id integer, text varchar);", 0, "auto", 2,
                       "hamster.db is not a Hamster database: no table facts"},
        BadHamsterCase{"OtherColumns",
                       "CREATE TABLE categories (id integer, name text); CREATE TABLE activities (id integer);"
                       "CREATE TABLE facts (id integer, begin text);",
                       0, "hamster", 2, "is not a Hamster database: its tables are not Hamster's (no such column"},
        BadHamsterCase{"CutShort", HamsterTablesWithFacts(), 16384, "auto", 2,
                       "is not a Hamster database: a damaged SQLite database"},
        BadHamsterCase{"TextNamedHamster", "", 0, "hamster", 2,
                       "is not a Hamster database: not an SQLite database"}),
    [](const ::testing::TestParamInfo<BadHamsterCase>& param) { return std::string(param.param.name); });

// The path is a file name even where SQLite would read "file:" as a URI:
// here one that would open an empty database in memory.
TEST_F(CliBadHamsterTest, APathLikeAUriIsAFileName)
{
    const std::string file = "file:hamster.db?mode=memory";
    ASSERT_NO_FATAL_FAILURE(test::WriteSqliteFile((folder / file).string(), HamsterTablesWithFacts()));
    const std::filesystem::path previous = std::filesystem::current_path();
    std::filesystem::current_path(folder);
    const test::CliRun run = RunCliWith({"import", file, "--db", dbPath, "--dry-run"});
    std::filesystem::current_path(previous);
    EXPECT_EQ(run.exitCode, 0) << run.err;
    EXPECT_NE(run.out.find("Work: 114 sessions"), std::string::npos) << run.out;
}

} // namespace
} // namespace hb
