/*
 * Tests DatabaseLock, which lets one holder at a time own a database. The lock lives in a separate
 * lock file named by LockFileFor, so saves that replace the database file do not disturb it.
 * Acquire returns an object that reports the outcome and any system error. It holds the lock until
 * Release, destruction or the end of the process, and passes it on when moved. The static IsHeld
 * only asks. Tests use child processes, threads and, when run as root, another user to show who is
 * kept out and who is not.
 */
#include "core/DatabaseFile.h"
#include "core/DatabaseLock.h"
#include "tests/core/FileMode.h"
#include "tests/core/ArchiveTestData.h"
#include "tests/core/OtherUserLock.h"
#include "tests/core/PausedChild.h"
#include "tests/core/ScriptedPrompts.h"
#include "tests/core/TempFolder.h"

#include <atomic>
#include <cerrno>
#include <csignal>
#include <filesystem>
#include <sys/stat.h>
#include <sys/wait.h>
#include <thread>
#include <unistd.h>
#include <vector>

#include <gtest/gtest.h>

namespace hb {
namespace {

using test::ModeOf;

namespace fs = std::filesystem;
using namespace std::chrono_literals;

class DatabaseLockTest : public ::testing::Test {
protected:
    test::TempFolder folder;
    std::string database = folder.File("WORK.TIM");

    // Every test starts with a database file present; its two bytes are only there so the file
    // exists.
    void SetUp() override { test::WriteBytes(database, std::string(2, '\0')); }
};

TEST_F(DatabaseLockTest, OneHolderAtATimeAndTheNextOnceItLetsGo)
{
    DatabaseLock first = DatabaseLock::Acquire(database);
    ASSERT_EQ(first.Outcome(), LockOutcome::Acquired) << first.SystemError();

    DatabaseLock second = DatabaseLock::Acquire(database);
    // A second holder in the same process is refused too. Contention is not an error, so
    // SystemError stays 0.
    EXPECT_EQ(second.Outcome(), LockOutcome::HeldByAnother);
    EXPECT_FALSE(second.IsHeld());
    EXPECT_EQ(second.SystemError(), 0);

    first.Release();
    EXPECT_FALSE(first.IsHeld());
    // Release removes the lock file, and the lock can then be taken at once.
    EXPECT_FALSE(fs::exists(DatabaseLock::LockFileFor(database))) << "the holder removes its lock file";
    EXPECT_EQ(DatabaseLock::Acquire(database).Outcome(), LockOutcome::Acquired);
}

TEST_F(DatabaseLockTest, TheDestructorLetsGoAndAMovedLockStaysHeld)
{
    DatabaseLock kept;
    {
        DatabaseLock taken = DatabaseLock::Acquire(database);
        ASSERT_TRUE(taken.IsHeld());
        // Moving hands the lock over, so the moved-from object's destruction at the end of the
        // scope does not release it.
        kept = std::move(taken);
    }
    EXPECT_TRUE(kept.IsHeld());
    EXPECT_EQ(DatabaseLock::Acquire(database).Outcome(), LockOutcome::HeldByAnother);
    {
        DatabaseLock scoped = std::move(kept);
    }
    EXPECT_EQ(DatabaseLock::Acquire(database).Outcome(), LockOutcome::Acquired);
}

TEST_F(DatabaseLockTest, EveryPathToTheSameDatabaseMeetsTheSameLock)
{
    fs::create_directory(folder.Path() / "sub");
    fs::create_symlink(database, folder.Path() / "link.tim");
    fs::create_symlink("../WORK.TIM", folder.Path() / "sub" / "relative-link.tim");
    fs::create_directory_symlink(folder.Path(), folder.Path() / "same-folder");
    const fs::path previous = fs::current_path();
    // Relative paths are resolved against the working directory, set here to the folder and put
    // back at the end.
    fs::current_path(folder.Path());

    DatabaseLock held = DatabaseLock::Acquire(database);
    ASSERT_TRUE(held.IsHeld());
    // Relative paths, "..", absolute and relative symbolic links, and a linked folder all name
    // WORK.TIM. Each must meet the lock already held, so the lock follows the file the path
    // resolves to, not the spelling of the path.
    const std::string others[] = {
        "WORK.TIM",
        "./WORK.TIM",
        "sub/../WORK.TIM",
        folder.File("link.tim"),
        folder.File("sub/relative-link.tim"),
        folder.File("same-folder/WORK.TIM"),
    };
    for (const std::string& other : others)
        EXPECT_EQ(DatabaseLock::Acquire(other).Outcome(), LockOutcome::HeldByAnother) << other;
    fs::current_path(previous);
}

TEST_F(DatabaseLockTest, OtherDatabasesInTheFolderAreNotLocked)
{
    DatabaseLock held = DatabaseLock::Acquire(database);
    ASSERT_TRUE(held.IsHeld());
    // Neighbours with similar names, the backup, and even the lock file's own name are separate
    // databases.
    for (const char* name : {"WORK.BAK", "WORK", "OTHER.TIM", "WORK.TIM.lock"})
        EXPECT_EQ(DatabaseLock::Acquire(folder.File(name)).Outcome(), LockOutcome::Acquired) << name;
}

TEST_F(DatabaseLockTest, TheLockOutlivesTheSavesThatReplaceTheDatabaseFile)
{
    DatabaseLock held = DatabaseLock::Acquire(database);
    ASSERT_TRUE(held.IsHeld());
    test::ScriptedPrompts messages;
    CDatabase data;
    for (int save = 0; save < 3; ++save) {
        // Each save replaces the database file, yet the lock still holds. The file renamed in
        // below does the same. So the lock does not rest on the database file's own inode.
        ASSERT_TRUE(SaveDatabaseFile(database, data, messages));
        EXPECT_EQ(DatabaseLock::Acquire(database).Outcome(), LockOutcome::HeldByAnother) << save;
    }
    test::WriteBytes(folder.File("moved-in"), std::string(2, '\0'));
    fs::rename(folder.File("moved-in"), database);
    EXPECT_EQ(DatabaseLock::Acquire(database).Outcome(), LockOutcome::HeldByAnother);
}

TEST_F(DatabaseLockTest, ADatabaseNotYetWrittenCanBeLocked)
{
    const std::string unborn = folder.File("NEW.TIM");
    DatabaseLock held = DatabaseLock::Acquire(unborn);
    EXPECT_TRUE(held.IsHeld());
    // Acquire creates only the lock file, never the database.
    EXPECT_FALSE(fs::exists(unborn));
}

TEST_F(DatabaseLockTest, ALeftOverLockFileBlocksNobody)
{
    test::WriteBytes(DatabaseLock::LockFileFor(database), "stale");
    // A lock file's existence or content does not block; only a live holder does.
    EXPECT_EQ(DatabaseLock::Acquire(database).Outcome(), LockOutcome::Acquired);
}

// The child takes the lock; it then either waits to be killed or ends
// without letting go.
pid_t LockInChild(const std::string& database, bool endAtOnce)
{
    DatabaseLock lock; // the child's, held while it lives
    // The lambda runs in the child, whose copy of lock keeps the lock for as long as that process
    // lives.
    return test::PausedChild([&] {
        lock = DatabaseLock::Acquire(database);
        return lock.IsHeld();
    }, endAtOnce);
}

TEST_F(DatabaseLockTest, AnotherProcessHoldsTheLockUntilItIsKilled)
{
    const pid_t holder = LockInChild(database, false);
    ASSERT_GT(holder, 0);
    EXPECT_EQ(DatabaseLock::Acquire(database).Outcome(), LockOutcome::HeldByAnother);
    // With a wait of 30 ms, Acquire still gives up and reports the same outcome.
    EXPECT_EQ(DatabaseLock::Acquire(database, 30ms).Outcome(), LockOutcome::HeldByAnother);

    ::kill(holder, SIGKILL);
    ::waitpid(holder, nullptr, 0);
    // Killing the holder leaves its lock file behind, yet the lock is free: the process's end let
    // it go.
    EXPECT_TRUE(fs::exists(DatabaseLock::LockFileFor(database)));
    EXPECT_EQ(DatabaseLock::Acquire(database).Outcome(), LockOutcome::Acquired);
}

TEST_F(DatabaseLockTest, WhetherItIsHeldIsToldWithoutTakingIt)
{
    EXPECT_FALSE(DatabaseLock::IsHeld(database));
    // IsHeld only asks. It neither creates the lock file nor takes the lock.
    EXPECT_FALSE(fs::exists(DatabaseLock::LockFileFor(database))) << "asking makes no lock file";
    test::WriteBytes(DatabaseLock::LockFileFor(database), "stale");
    EXPECT_FALSE(DatabaseLock::IsHeld(database)) << "a left-over lock file is no holder";

    const pid_t holder = LockInChild(database, false);
    ASSERT_GT(holder, 0);
    EXPECT_TRUE(DatabaseLock::IsHeld(database));
    EXPECT_TRUE(DatabaseLock::IsHeld(database)) << "asking did not take it";
    ::kill(holder, SIGKILL);
    ::waitpid(holder, nullptr, 0);
    EXPECT_FALSE(DatabaseLock::IsHeld(database));

    const DatabaseLock own = DatabaseLock::Acquire(database);
    ASSERT_TRUE(own.IsHeld());
    // The lock held by own, in this process, counts as held.
    EXPECT_TRUE(DatabaseLock::IsHeld(database)) << "a holder in this process counts too";
}

TEST_F(DatabaseLockTest, AProcessThatEndsWithoutLettingGoBlocksNobody)
{
    const pid_t holder = LockInChild(database, true);
    ASSERT_GT(holder, 0);
    ::waitpid(holder, nullptr, 0);
    // A holder that ends without calling Release blocks no one after it has gone.
    EXPECT_EQ(DatabaseLock::Acquire(database).Outcome(), LockOutcome::Acquired);
}

TEST_F(DatabaseLockTest, AWaitEndsWithTheLockOnceTheHolderLetsGo)
{
    DatabaseLock held = DatabaseLock::Acquire(database);
    ASSERT_TRUE(held.IsHeld());
    std::thread releaser([&held] {
        std::this_thread::sleep_for(20ms);
        // The releasing holder is a thread of the same process, so waiting works between holders,
        // not only between processes.
        held.Release();
    });
    const DatabaseLock waited = DatabaseLock::Acquire(database, 60s);
    releaser.join();
    EXPECT_EQ(waited.Outcome(), LockOutcome::Acquired);
}

TEST_F(DatabaseLockTest, HoldersThatComeAndGoNeverHoldItTogether)
{
    // Each holder removes the lock file as it lets go while others have it
    // open and are about to lock it: a lock won on a removed file must not
    // count.
    std::atomic<int> holding = 0;
    std::atomic<int> most = 0;
    std::atomic<int> taken = 0;
    // Four threads take the lock 50 times each. With a 60 s wait every attempt should succeed,
    // giving 200. most records the largest number of holders at once and must stay 1.
    const auto contend = [&] {
        for (int round = 0; round < 50; ++round) {
            DatabaseLock lock = DatabaseLock::Acquire(database, 60s);
            if (!lock.IsHeld())
                continue;
            ++taken;
            const int now = ++holding;
            int seen = most.load();
            // On failure compare_exchange_weak reloads seen, and the loop ends once most is at
            // least now.
            while (now > seen && !most.compare_exchange_weak(seen, now)) {
            }
            --holding;
        }
    };
    std::vector<std::thread> holders;
    for (int i = 0; i < 4; ++i)
        holders.emplace_back(contend);
    for (std::thread& holder : holders)
        holder.join();
    EXPECT_EQ(taken.load(), 200);
    EXPECT_EQ(most.load(), 1);
}

TEST_F(DatabaseLockTest, TheLockFileHasTheDatabasesPermissions)
{
    const std::string lockFile = DatabaseLock::LockFileFor(database);
    // The owner may always read and write it, also that of a read-only database.
    const std::pair<mode_t, mode_t> cases[] = {{0600, 0600}, {0640, 0640}, {0664, 0664}, {0400, 0600}};
    for (const auto& [databaseMode, lockMode] : cases) {
        SCOPED_TRACE(databaseMode);
        ASSERT_EQ(::chmod(database.c_str(), databaseMode), 0);
        const DatabaseLock held = DatabaseLock::Acquire(database);
        ASSERT_TRUE(held.IsHeld());
        EXPECT_EQ(ModeOf(lockFile), lockMode);
    }
    // One left behind with other permissions is given the database's.
    ASSERT_EQ(::chmod(database.c_str(), 0600), 0);
    test::WriteBytes(lockFile, "");
    ASSERT_EQ(::chmod(lockFile.c_str(), 0644), 0);
    const DatabaseLock held = DatabaseLock::Acquire(database);
    ASSERT_TRUE(held.IsHeld());
    // A lock file left over with other bits is brought to the database's 0600.
    EXPECT_EQ(ModeOf(lockFile), 0600u);
}

// Another user of the computer, who may enter the database's folder, and a
// lock file left behind by a copy of Hourbook that was killed.
class OtherUserLockTest : public DatabaseLockTest {
protected:
    std::string lockFile = DatabaseLock::LockFileFor(database);

    // Skipped unless running as root. The folder is opened to 0755 so another user can enter it.
    void SetUp() override
    {
        if (!test::OtherUserLock::CanRun())
            GTEST_SKIP() << "needs root for setpriv";
        DatabaseLockTest::SetUp();
        fs::permissions(folder.Path(), fs::perms(0755));
    }

    void LeaveLockFileBehind()
    {
        // The child takes the lock and ends, so a lock file is left over but nobody holds it.
        const pid_t holder = LockInChild(database, true);
        ASSERT_GT(holder, 0);
        ::waitpid(holder, nullptr, 0);
        ASSERT_TRUE(fs::exists(lockFile));
    }
};

TEST_F(OtherUserLockTest, NobodyWhoMayNotReadThePrivateDatabaseCanKeepItsOwnerOut)
{
    // With the database at 0600, the lock file is 0600 too. Another user cannot even open it, so
    // cannot lock it, and the owner acquires freely.
    ASSERT_EQ(::chmod(database.c_str(), 0600), 0);
    LeaveLockFileBehind();

    const test::OtherUserLock other("read-lock", lockFile);
    EXPECT_EQ(other.Report(), "not held: Permission denied");
    EXPECT_EQ(DatabaseLock::Acquire(database).Outcome(), LockOutcome::Acquired);
}

TEST_F(OtherUserLockTest, ALockThatAnotherUserHoldsIsToldApartFromThisUsersCopies)
{
    // Whoever may read the lock file of a database that others may read can
    // take a read lock on it.
    ASSERT_EQ(::chmod(database.c_str(), 0644), 0);
    LeaveLockFileBehind();
    {
        const test::OtherUserLock reader("read-lock", lockFile);
        ASSERT_EQ(reader.Report(), "held");
        EXPECT_EQ(DatabaseLock::Acquire(database).Outcome(), LockOutcome::HeldByAnotherUser);
    }
    // Another user's Hourbook holds the lock on a database that all may
    // write, in a folder that all may write.
    fs::remove(lockFile);
    ASSERT_EQ(::chmod(database.c_str(), 0666), 0);
    fs::permissions(folder.Path(), fs::perms(0777));
    {
        const test::OtherUserLock copy("database", database);
        ASSERT_EQ(copy.Report(), "held");
        EXPECT_EQ(DatabaseLock::Acquire(database).Outcome(), LockOutcome::HeldByAnotherUser);
    }
    EXPECT_EQ(DatabaseLock::Acquire(database).Outcome(), LockOutcome::Acquired);
}

TEST_F(DatabaseLockTest, AFolderThatCannotHoldTheLockFileFails)
{
    const DatabaseLock missing = DatabaseLock::Acquire(folder.File("no-such-folder/WORK.TIM"));
    EXPECT_EQ(missing.Outcome(), LockOutcome::Failed);
    // Failed outcomes carry the system error: ENOENT for a missing folder, and ELOOP for a
    // symbolic link that points at itself.
    EXPECT_EQ(missing.SystemError(), ENOENT);

    fs::create_symlink("loop", folder.Path() / "loop");
    const DatabaseLock looping = DatabaseLock::Acquire(folder.File("loop"));
    EXPECT_EQ(looping.Outcome(), LockOutcome::Failed);
    EXPECT_EQ(looping.SystemError(), ELOOP);

    if (::geteuid() == 0)
        GTEST_SKIP() << "root writes into read-only folders";
    // Without write permission on the folder, the lock file cannot be created and the outcome is
    // EACCES. Root would ignore the bits, hence the skip above.
    fs::permissions(folder.Path(), fs::perms::owner_read | fs::perms::owner_exec);
    const DatabaseLock readOnly = DatabaseLock::Acquire(database);
    EXPECT_EQ(readOnly.Outcome(), LockOutcome::Failed);
    EXPECT_EQ(readOnly.SystemError(), EACCES);
}

} // namespace
} // namespace hb
