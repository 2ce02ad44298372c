// The status snapshot beside a database: every save writes it, and it gives
// the status the database gives for as long as it is of the file at the path
// and of today; otherwise it is not used.

#include "core/Clock.h"
#include "core/DatabaseFile.h"
#include "core/StatusSnapshot.h"
#include "tests/core/ArchiveTestData.h"
#include "tests/core/ScriptedPrompts.h"
#include "tests/core/TempFolder.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

namespace hb {
namespace {

Timestamp At(int day, int hour, int minute)
{
    return MakeLocalTime(2026, 12, day, hour, minute, 0);
}

std::unique_ptr<CSession> Session(Timestamp in, Timestamp out)
{
    auto session = std::make_unique<CSession>();
    session->SetTimeIn(in);
    session->SetTimeOut(out);
    return session;
}

// What the database holds of the selected project.
enum class Selected { None, Out, In };

class StatusSnapshotTest : public ::testing::TestWithParam<Selected> {
protected:
    // Alpha and Beta; Alpha with a session yesterday across midnight, one this
    // morning and, when punched in, one open since 13:00. The period is the
    // month.
    void Save()
    {
        CDatabase database("Office");
        database.m_periodStart = At(1, 0, 0);
        database.m_periodEnd = At(31, 23, 59);
        auto alpha = std::make_unique<CProject>("Alpha");
        if (GetParam() == Selected::In) {
            alpha->AddSessionAtFront(Session(At(3, 13, 0), At(3, 13, 0)));
            alpha->m_pOpenSession = alpha->m_sessions.front().get();
        }
        alpha->m_sessions.push_back(Session(At(3, 8, 0), At(3, 9, 15)));
        alpha->m_sessions.push_back(Session(At(2, 23, 0), At(3, 0, 30)));
        database.m_projects.push_back(std::move(alpha));
        database.m_projects.push_back(std::make_unique<CProject>("Beta"));
        if (GetParam() != Selected::None)
            database.SelectProject("Alpha");
        ASSERT_TRUE(SaveDatabaseFile(path, database, prompts, SaveOptions{false}));
    }

    TrackerStatus FromFile()
    {
        std::unique_ptr<CDatabase> database = OpenDatabaseFile(path, prompts).database;
        return ReadTrackerStatus(database.get(), path);
    }

    test::TempFolder folder;
    std::string path = folder.File("office.tim");
    test::ScriptedPrompts prompts;
    ScopedManualClock clock{At(3, 13, 30)};
};

void ExpectSameStatus(const TrackerStatus& snapshot, const TrackerStatus& file)
{
    EXPECT_EQ(snapshot.database, file.database);
    EXPECT_EQ(snapshot.selected, file.selected);
    EXPECT_EQ(snapshot.project, file.project);
    EXPECT_EQ(snapshot.punchedIn, file.punchedIn);
    EXPECT_EQ(snapshot.punchInTime, file.punchInTime);
    EXPECT_EQ(snapshot.elapsedSeconds, file.elapsedSeconds);
    EXPECT_NEAR(snapshot.todayHours, file.todayHours, 1e-9);
    EXPECT_NEAR(snapshot.periodHours, file.periodHours, 1e-9);
}

TEST_P(StatusSnapshotTest, GivesTheFilesStatusAllDay)
{
    Save();
    EXPECT_TRUE(std::filesystem::exists(StatusSnapshotFileFor(path)));
    for (const Timestamp now : {At(3, 13, 30), At(3, 17, 45), At(3, 23, 59)}) {
        clock.Set(now);
        const std::optional<TrackerStatus> snapshot = ReadStatusSnapshot(path);
        ASSERT_TRUE(snapshot.has_value());
        ExpectSameStatus(*snapshot, FromFile());
    }
    if (GetParam() == Selected::In) {
        clock.Set(At(3, 17, 45));
        EXPECT_NEAR(ReadStatusSnapshot(path)->todayHours, 0.5 + 1.25 + 4.75, 1e-9);
    }
}

TEST_P(StatusSnapshotTest, IsNotUsedForAnotherDayOrAnotherFile)
{
    Save();
    clock.Set(At(4, 0, 0));
    EXPECT_FALSE(ReadStatusSnapshot(path)) << "the next day";
    clock.Set(At(3, 13, 30));
    ASSERT_TRUE(ReadStatusSnapshot(path));

    // The same bytes written into the file by another program.
    const std::string bytes = test::ReadBytes(path);
    std::ofstream(path, std::ios::binary | std::ios::trunc) << bytes;
    EXPECT_FALSE(ReadStatusSnapshot(path)) << "the file was written";

    Save();
    ASSERT_TRUE(ReadStatusSnapshot(path));
    const std::string other = folder.File("other.tim");
    std::filesystem::copy_file(path, other);
    std::filesystem::rename(other, path);
    EXPECT_FALSE(ReadStatusSnapshot(path)) << "another file put in its place";

    Save();
    std::ofstream(StatusSnapshotFileFor(path), std::ios::binary | std::ios::trunc) << "hourbook status 1\n1 2 3";
    EXPECT_FALSE(ReadStatusSnapshot(path)) << "a snapshot cut short";
    std::filesystem::remove(StatusSnapshotFileFor(path));
    EXPECT_FALSE(ReadStatusSnapshot(path)) << "no snapshot";
}

INSTANTIATE_TEST_SUITE_P(EveryState, StatusSnapshotTest, ::testing::Values(Selected::None, Selected::Out, Selected::In));

} // namespace
} // namespace hb
