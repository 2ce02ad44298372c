/*
 * Tests a background read of a database file. Constructing DatabaseReadAhead takes the file's lock
 * before the read begins, and Take hands over the lock, the opened database, the file identity
 * from before the read and the open's messages, only once. No read starts for an empty path or
 * while another holder has the lock, and a read that is never taken is waited for and its lock
 * released.
 */
#include "core/DatabaseReadAhead.h"
#include "tests/core/ArchiveTestData.h"
#include "tests/core/ScriptedPrompts.h"
#include "tests/core/TempFolder.h"

#include <filesystem>

#include <gtest/gtest.h>

namespace hb {
namespace {

class DatabaseReadAheadTest : public ::testing::Test {
protected:
    test::TempFolder folder;
    // Declared after folder because members are initialized in declaration order, and this line
    // needs the folder to exist already.
    std::string database = folder.File("WORK.TIM");

    void SetUp() override
    {
        // Each test gets a fresh copy of the sample file, so a test that overwrites it does not
        // affect the others.
        std::filesystem::copy_file(std::string(HOURBOOK_TEST_DATA_DIR) + "/worked-example.tim", database);
    }
};

TEST_F(DatabaseReadAheadTest, ReadsWhatAnOpenReadsUnderTheLockTakenFirst)
{
    test::ScriptedPrompts quiet;
    const OpenedDatabase direct = OpenDatabaseFile(database, quiet);
    ASSERT_EQ(direct.outcome, OpenOutcome::Opened);
    // Taken before the read-ahead starts, to compare with the identity the read-ahead records.
    const std::optional<FileIdentity> identity = IdentityOf(database);

    DatabaseReadAhead readAhead(database);
    ASSERT_TRUE(readAhead.HasReadOf(database));
    EXPECT_FALSE(readAhead.HasReadOf(folder.File("OTHER.TIM")));
    EXPECT_EQ(DatabaseLock::Acquire(database).Outcome(), LockOutcome::HeldByAnother)
        << "the lock is taken before the read begins";

    DatabaseReadAhead::Result result = readAhead.Take();
    EXPECT_FALSE(readAhead.HasReadOf(database)) << "taken once";
    EXPECT_TRUE(result.lock.IsHeld());
    EXPECT_EQ(result.beforeRead, identity);
    ASSERT_EQ(result.opened.outcome, OpenOutcome::Opened);
    EXPECT_TRUE(result.messages.empty());
    ASSERT_EQ(result.opened.database->m_projects.size(), direct.database->m_projects.size());
    for (std::size_t i = 0; i < direct.database->m_projects.size(); ++i) {
        EXPECT_EQ(result.opened.database->m_projects[i]->m_name, direct.database->m_projects[i]->m_name);
        EXPECT_EQ(result.opened.database->m_projects[i]->m_sessions.size(),
                  direct.database->m_projects[i]->m_sessions.size());
    }
}

TEST_F(DatabaseReadAheadTest, TheReadsMessagesAreKeptForTheCallerInTheirOrder)
{
    // Garbage bytes make the open fail and produce messages, which the read-ahead must keep rather
    // than show.
    test::WriteBytes(database, "not a database at all");
    test::ScriptedPrompts shown;
    // The direct open records the same messages through ScriptedPrompts, giving the expected texts
    // and captions.
    const OpenedDatabase direct = OpenDatabaseFile(database, shown);

    DatabaseReadAhead readAhead(database);
    ASSERT_TRUE(readAhead.HasReadOf(database));
    const DatabaseReadAhead::Result result = readAhead.Take();
    EXPECT_EQ(result.opened.outcome, direct.outcome);
    ASSERT_EQ(result.messages.size(), shown.messages.size());
    ASSERT_FALSE(result.messages.empty());
    for (std::size_t i = 0; i < shown.messages.size(); ++i) {
        EXPECT_EQ(result.messages[i].text, shown.messages[i].text);
        EXPECT_EQ(result.messages[i].caption, shown.messages[i].caption);
    }
}

TEST_F(DatabaseReadAheadTest, NothingStartsWithoutAPathOrWithTheLockHeldElsewhere)
{
    EXPECT_FALSE(DatabaseReadAhead("").HasReadOf(""));
    // This lock stays held for the rest of the test, so the read-ahead cannot take it.
    const DatabaseLock other = DatabaseLock::Acquire(database);
    ASSERT_TRUE(other.IsHeld());
    const DatabaseReadAhead readAhead(database);
    EXPECT_FALSE(readAhead.HasReadOf(database)) << "the caller reads, and says who holds the file, as ever";
}

TEST_F(DatabaseReadAheadTest, AReadNeverTakenIsWaitedFor)
{
    {
        // The scope ends without Take; destruction must wait for the read and release its lock,
        // which the acquire after the block checks.
        const DatabaseReadAhead readAhead(database);
        ASSERT_TRUE(readAhead.HasReadOf(database));
    }
    EXPECT_EQ(DatabaseLock::Acquire(database).Outcome(), LockOutcome::Acquired) << "and its lock let go";
}

} // namespace
} // namespace hb
