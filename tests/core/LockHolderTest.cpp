/*
 * Checks ProcessHoldsDatabaseLock, which tells whether a given process holds the lock of a given
 * database. The fixture writes two small database files and starts paused children through
 * test::PausedChild: one that takes the lock of WORK.TIM and one that only opens its lock file.
 * TearDown kills and reaps whichever children are still recorded. One test checks every process
 * and database pair, and the other follows a holder through its death and this process through
 * taking and releasing the lock.
 */
#include "core/DatabaseLock.h"
#include "core/LockHolder.h"
#include "tests/core/ArchiveTestData.h"
#include "tests/core/PausedChild.h"
#include "tests/core/TempFolder.h"

#include <csignal>
#include <fcntl.h>
#include <sys/wait.h>
#include <unistd.h>

#include <gtest/gtest.h>

namespace hb {
namespace {

class LockHolderTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        test::WriteBytes(work, std::string(2, '\0'));
        test::WriteBytes(other, std::string(2, '\0'));
    }

    void TearDown() override
    {
        // -1 marks a child that was never started or has already been reaped by the test, so a pid
        // the system may have reused is not killed.
        for (const pid_t child : {holder, reader}) {
            if (child > 0) {
                ::kill(child, SIGKILL);
                ::waitpid(child, nullptr, 0);
            }
        }
    }

    // A paused child process that holds the lock of WORK.TIM.
    void StartHolder()
    {
        DatabaseLock held;
        holder = test::PausedChild([&] {
            held = DatabaseLock::Acquire(work);
            return held.IsHeld();
        });
        ASSERT_GT(holder, 0);
    }

    test::TempFolder folder;
    std::string work = folder.File("WORK.TIM");
    std::string other = folder.File("OTHER.TIM");
    pid_t holder = -1;
    pid_t reader = -1;
};

TEST_F(LockHolderTest, OnlyTheProcessThatHoldsTheLockIsItsHolder)
{
    // Another process holds the lock of WORK.TIM; a third has its lock file
    // open without a lock; this one holds the lock of OTHER.TIM.
    StartHolder();
    // This child keeps a descriptor on the lock file without locking it, to show that an open lock
    // file alone does not count as holding.
    reader = test::PausedChild(
        [&] { return ::open(DatabaseLock::LockFileFor(work).c_str(), O_RDONLY) >= 0; });
    ASSERT_GT(reader, 0);
    const DatabaseLock own = DatabaseLock::Acquire(other);
    ASSERT_TRUE(own.IsHeld());

    // database refers to the fixture's strings, which outlive the table.
    struct Check {
        const char* who;
        pid_t process;
        const std::string& database;
        bool holds;
    };
    const Check checks[] = {
        {"holder of WORK.TIM", holder, work, true},
        {"reader of WORK.TIM's lock file", reader, work, false},
        {"this process, for WORK.TIM", ::getpid(), work, false},
        {"holder of WORK.TIM, for OTHER.TIM", holder, other, false},
        {"this process, for OTHER.TIM", ::getpid(), other, true},
        {"reader, for OTHER.TIM", reader, other, false},
    };
    // Each process holds at most one lock here: the holder only WORK.TIM's, this process only
    // OTHER.TIM's, and the reader neither.
    for (const Check& check : checks)
        EXPECT_EQ(ProcessHoldsDatabaseLock(check.process, check.database), check.holds) << check.who;
}

TEST_F(LockHolderTest, AHolderThatEndedOrLetGoHoldsNothing)
{
    StartHolder();
    ASSERT_TRUE(ProcessHoldsDatabaseLock(holder, work));
    ::kill(holder, SIGKILL);
    ::waitpid(holder, nullptr, 0);
    // A pid that has been killed and reaped answers false, and holder is cleared so that TearDown
    // skips it.
    EXPECT_FALSE(ProcessHoldsDatabaseLock(holder, work));
    holder = -1;

    DatabaseLock own = DatabaseLock::Acquire(work);
    ASSERT_TRUE(own.IsHeld());
    EXPECT_TRUE(ProcessHoldsDatabaseLock(::getpid(), work));
    own.Release();
    // After Release this process holds nothing. A database whose lock was never taken gives false
    // rather than failing.
    EXPECT_FALSE(ProcessHoldsDatabaseLock(::getpid(), work));
    EXPECT_FALSE(ProcessHoldsDatabaseLock(::getpid(), folder.File("NEVER-LOCKED.TIM")));
}

} // namespace
} // namespace hb
