// hourbook-cli meeting failures of the system: memory running out while the
// database is read, and a file that would grow beyond the size limit.

#include "cli/CliCommand.h"

#include "core/DatabaseFile.h"
#include "core/StatusSnapshot.h"
#include "tests/core/ArchiveTestData.h"
#include "tests/core/ChildProcess.h"
#include "tests/core/FailingAllocation.h"
#include "tests/core/ScriptedPrompts.h"
#include "tests/core/TempFolder.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <sstream>

namespace hb {
namespace {

class CliFailureTest : public ::testing::Test {
protected:
    test::TempFolder folder;
    std::string path = folder.File("office.tim");

    // A database of one project with sessions of the given descriptions.
    void SaveDatabase(const std::vector<std::string>& descriptions)
    {
        CDatabase database("office");
        database.m_projects.push_back(std::make_unique<CProject>("Alpha"));
        for (const std::string& description : descriptions)
            database.m_projects[0]->m_sessions.push_back(test::MakeSession(3600, 7200, description));
        test::ScriptedPrompts quiet;
        ASSERT_TRUE(SaveDatabaseFile(path, database, quiet, {false}));
    }
};

TEST_F(CliFailureTest, MemoryRunningOutWhileReadingSaysSoWithStatusOne)
{
    // The one description of this length is the allocation that fails.
    constexpr std::size_t kLength = 40'000;
    SaveDatabase({std::string(kLength, 'd')});
    // Without the status snapshot that the save left, status reads the file.
    std::filesystem::remove(StatusSnapshotFileFor(path));
    std::ostringstream out;
    std::ostringstream err;
    cli::CliIo io{out, err};
    const std::vector<std::string> args{"status", "--db", path};
    test::FailAllocationOfSize(kLength);
    const int exitCode = cli::RunCli(args, io);
    ASSERT_TRUE(test::AllocationFailed());
    EXPECT_EQ(exitCode, 1);
    EXPECT_EQ(err.str(), "There is not enough memory to read " + path + ".\n");
    EXPECT_EQ(out.str(), "");
}

TEST_F(CliFailureTest, FileSizeLimitGivesTheWriteErrorNotTheSignal)
{
    // A dump report of some kilobytes, under a limit of 512 bytes per file.
    SaveDatabase(std::vector<std::string>(100, "meeting with the design team"));
    const std::string report = folder.File("dump.txt");
    const test::ChildRun run = test::RunChild({"sh", "-c", "ulimit -f 1 && exec \"$0\" \"$@\" 2>&1", HOURBOOK_CLI,
                                               "report", "dump", "--db", path, "-o", report},
                                              folder.File("out"));
    EXPECT_TRUE(run.Exited(1)) << "status " << run.status;
    EXPECT_EQ(run.out, "Could not write the report file " + report + ": File too large\n");
}

} // namespace
} // namespace hb
