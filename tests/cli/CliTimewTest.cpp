// Import of what Timewarrior itself writes: the test fills a Timewarrior
// database of its own through `timew track` and `timew annotate`, imports
// `timew export` into an empty database with hourbook-cli, and compares the
// hours of each project with `timew summary`'s total for its tag. Skipped
// when timew is not installed (Debian package timewarrior).

#include "CliRun.h"

#include "core/DatabaseFile.h"
#include "tests/core/ScopedVariable.h"
#include "tests/core/TempFolder.h"
#include "tests/support/ScriptedDesktop.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <map>
#include <regex>

namespace hb {
namespace {

// What the command prints on standard output; its status in status.
std::string Output(const std::string& command, int& status)
{
    std::string out;
    FILE* pipe = ::popen((command + " </dev/null 2>/dev/null").c_str(), "r");
    if (!pipe) {
        status = -1;
        return out;
    }
    char buffer[4096];
    for (std::size_t n; (n = std::fread(buffer, 1, sizeof buffer, pipe)) > 0;)
        out.append(buffer, n);
    status = ::pclose(pipe);
    return out;
}

std::string Checked(const std::string& command)
{
    int status = 0;
    std::string out = Output(command, status);
    EXPECT_EQ(status, 0) << command;
    return out;
}

// The grand total of a `timew summary` ("3:50:30" on its last line) in seconds.
std::int64_t SummaryTotalSeconds(const std::string& summary)
{
    std::smatch match;
    const std::regex total(R"((\d+):(\d\d):(\d\d)\s*$)");
    if (!std::regex_search(summary, match, total))
        return -1;
    return std::stoll(match[1]) * 3600 + std::stoll(match[2]) * 60 + std::stoll(match[3]);
}

class CliTimewTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        int status = 0;
        Output("timew --version", status);
        if (status != 0)
            GTEST_SKIP() << "timew is not installed (Debian package timewarrior); the Timewarrior import is not tested";
        // A database folder with its configuration already there, so that
        // timew asks nothing on its first run.
        std::filesystem::create_directories(folder.Path() / "timew" / "data");
        std::ofstream(folder.File("timew/timewarrior.cfg"));
        test::ScriptedDesktop quiet;
        ASSERT_TRUE(SaveDatabaseFile(dbPath, CDatabase("Imported"), quiet, SaveOptions{false}));
    }

    test::TempFolder folder;
    test::ScopedVariable timewDb{"TIMEWARRIORDB", folder.File("timew").c_str()};
    std::string dbPath = folder.File("imported.tim");
};

TEST_F(CliTimewTest, ImportedHoursPerProjectEqualTimewSummary)
{
    Checked("timew track 2026-12-01T09:00:00 - 2026-12-01T12:30:00 Work client");
    Checked("timew track 2026-12-01T22:15:00 - 2026-12-02T01:05:10 Garden");
    Checked("timew track 2026-12-02T11:00:00 - 2026-12-02T11:20:30 Work");
    Checked("timew track 2026-12-03T08:00:00 - 2026-12-03T08:00:45 Reading 'long read'");
    Checked("timew track 2026-12-03T09:00:00 - 2026-12-03T09:30:00");
    Checked("timew annotate @3 'Weeding, then \"tea\"'");
    const std::string exported = folder.File("export.json");
    std::ofstream(exported) << Checked("timew export");

    const test::CliRun run = test::RunCliWith({"import", exported, "--db", dbPath});
    ASSERT_EQ(run.exitCode, 0) << run.err;
    // The untagged interval is said and left out.
    EXPECT_NE(run.out.find("left out, no tag to name its project"), std::string::npos) << run.out;

    test::ScriptedDesktop quiet;
    const std::unique_ptr<CDatabase> database = OpenDatabaseFile(dbPath, quiet).database;
    ASSERT_NE(database, nullptr);
    std::map<std::string, std::int64_t> seconds;
    for (const auto& project : database->m_projects)
        for (const auto& session : project->m_sessions)
            seconds[project->m_name] += session->m_timeOut - session->m_timeIn;
    ASSERT_EQ(seconds.size(), 3u);
    for (const auto& [project, total] : seconds) {
        const std::string summary = Checked("timew summary 2026-12-01 - 2026-12-04 '" + project + "'");
        EXPECT_EQ(total, SummaryTotalSeconds(summary)) << project << "\n" << summary;
    }
    EXPECT_EQ(seconds["Work"], 3 * 3600 + 30 * 60 + 20 * 60 + 30);
    const CSession& weeding = *database->FindProject("Work")->m_sessions.front();
    EXPECT_EQ(weeding.m_description, "Weeding, then \"tea\"");

    // Importing the same export again adds nothing.
    const std::string saved = test::ReadFileBytes(dbPath);
    EXPECT_EQ(test::RunCliWith({"import", exported, "--db", dbPath}).exitCode, 0);
    EXPECT_EQ(test::ReadFileBytes(dbPath), saved);
}

} // namespace
} // namespace hb
