// Memory running out at each allocation in turn while a database file is
// opened, appended or saved: the operation fails as a whole with its message
// and changes nothing; nothing it allocated is left behind (the leak check
// of the test build sees to that).

#include "core/ArchiveRecords.h"
#include "core/Clock.h"
#include "core/DatabaseFile.h"
#include "core/DatedBackups.h"
#include "core/StatusSnapshot.h"
#include "tests/core/ArchiveTestData.h"
#include "tests/core/FailingAllocation.h"
#include "tests/core/ScriptedPrompts.h"
#include "tests/core/TempFolder.h"

#include <cerrno>
#include <filesystem>
#include <functional>
#include <unistd.h>

#include <gtest/gtest.h>

namespace hb {
namespace {

using test::ReadBytes;

// Runs the operation with its n-th allocation failing, for n = 1, 2, ...
// until it runs without reaching the failure; check gets whether it failed.
// Gives the number of allocations that failed.
long FailEachAllocation(const std::function<void()>& operation, const std::function<void(bool failed)>& check)
{
    // For an operation that allocates three times, passes 1 to 3 fail, pass 4 runs clean, and the
    // result is 3.
    for (long n = 1;; ++n) {
        test::FailAllocationNumber(n);
        operation();
        const bool failed = test::AllocationFailed();
        // Disarmed before check runs, so an unused countdown cannot fail an allocation made by the
        // check or its EXPECT output.
        test::FailAllocationNumber(0);
        check(failed);
        if (!failed)
            return n - 1;
    }
}

TEST(FileAllocationTest, OpenGivesOutOfMemoryAndNoDatabase)
{
    const std::string path = test::DataFile("worked-example.tim");
    test::ScriptedPrompts messages;
    OpenedDatabase opened;
    // Every failing pass must give OutOfMemory, ENOMEM and no database. The clean pass must write
    // the file back byte for byte.
    const long failures = FailEachAllocation([&] { opened = OpenDatabaseFile(path, messages); },
                                             [&](bool failed) {
                                                 if (failed) {
                                                     EXPECT_EQ(opened.outcome, OpenOutcome::OutOfMemory);
                                                     EXPECT_EQ(opened.systemError, ENOMEM);
                                                     EXPECT_EQ(opened.database, nullptr);
                                                 } else {
                                                     ASSERT_EQ(opened.outcome, OpenOutcome::Opened);
                                                     EXPECT_EQ(WriteDatabaseArchive(*opened.database), ReadBytes(path));
                                                 }
                                             });
    EXPECT_GT(failures, 0);
    EXPECT_TRUE(messages.messages.empty()) << "the callers show the memory message";
}

TEST(FileAllocationTest, AppendLeavesTheDestinationAsItWas)
{
    const auto destination = test::MakeWorkedExample();
    const std::string before = WriteDatabaseArchive(*destination);
    // Written out rather than through FailEachAllocation, because it must also see that bad_alloc
    // escapes AppendDatabase: threw must equal failed.
    for (long n = 1;; ++n) {
        // The source is rebuilt before arming, so its own allocations never count and each pass
        // appends the same source.
        CDatabase source("other");
        for (const char* name : {"Alpha", "Gamma", "Delta"}) {
            source.m_projects.push_back(std::make_unique<CProject>(name));
            source.m_projects.back()->m_sessions.push_back(test::MakeSession(1, 2, name));
        }
        test::FailAllocationNumber(n);
        bool threw = false;
        try {
            AppendDatabase(source, *destination);
        } catch (const std::bad_alloc&) {
            threw = true;
        }
        const bool failed = test::AllocationFailed();
        test::FailAllocationNumber(0);
        EXPECT_EQ(threw, failed);
        if (!failed)
            break;
        // A failing pass must leave the destination exactly as it was before.
        EXPECT_EQ(WriteDatabaseArchive(*destination), before);
    }
    // Alpha merged, Gamma and Delta appended.
    EXPECT_EQ(destination->m_projects.size(), 4u);
}

// Gives no folder for status snapshots while it lives: a save then makes no
// snapshot, and every allocation it makes is the save's own.
class NoSnapshotFolder {
public:
    // The old values are read before unsetting, so the destructor can put them back.
    NoSnapshotFolder() : m_cache(Value("XDG_CACHE_HOME")), m_home(Value("HOME"))
    {
        ::unsetenv("XDG_CACHE_HOME");
        ::unsetenv("HOME");
    }
    ~NoSnapshotFolder()
    {
        Restore("XDG_CACHE_HOME", m_cache);
        Restore("HOME", m_home);
    }
    NoSnapshotFolder(const NoSnapshotFolder&) = delete;
    NoSnapshotFolder& operator=(const NoSnapshotFolder&) = delete;

private:
    static std::optional<std::string> Value(const char* name)
    {
        const char* value = std::getenv(name);
        return value ? std::optional<std::string>(value) : std::nullopt;
    }
    static void Restore(const char* name, const std::optional<std::string>& value)
    {
        // A variable that was unset before stays unset.
        if (value)
            ::setenv(name, value->c_str(), 1);
    }

    std::optional<std::string> m_cache;
    std::optional<std::string> m_home;
};

TEST(FileAllocationTest, SaveSaysSoAndLeavesTheFiles)
{
    const NoSnapshotFolder noSnapshot;
    test::TempFolder folder;
    const std::string path = folder.File("work.tim");
    const std::string backup = BackupNameFor(path);
    test::ScriptedPrompts messages;
    // Two saves leave "previous" in the backup and "current" in the file, so any change by a
    // failing save shows in either file.
    ASSERT_TRUE(SaveDatabaseFile(path, CDatabase("previous"), messages, {false}));
    ASSERT_TRUE(SaveDatabaseFile(path, CDatabase("current"), messages, {false}));
    const std::string current = ReadBytes(path);
    const std::string previous = ReadBytes(backup);
    const auto database = test::MakeWorkedExample();
    bool saved = false;
    const long failures = FailEachAllocation(
        [&] {
            // Cleared each pass, so exactly one message is expected from each failure.
            messages.messages.clear();
            saved = SaveDatabaseFile(path, *database, messages, {false});
        },
        [&](bool failed) {
            if (!failed)
                return;
            EXPECT_FALSE(saved);
            EXPECT_EQ(ReadBytes(path), current);
            EXPECT_EQ(ReadBytes(backup), previous);
            ASSERT_EQ(messages.messages.size(), 1u);
            EXPECT_EQ(messages.messages[0].text, "File " + path + " was not saved: there is not enough memory.");
        });
    EXPECT_GT(failures, 0);
    EXPECT_TRUE(saved);
    EXPECT_EQ(ReadBytes(path), WriteDatabaseArchive(*database));
    // The clean pass moves the old contents into the backup.
    EXPECT_EQ(ReadBytes(backup), current);
    // Whatever the failed saves left, the last one removed.
    EXPECT_EQ(std::distance(std::filesystem::directory_iterator(folder.Path()), {}), 2);
}

// The status snapshot comes after the file is in place: memory running out
// while it is made leaves it out and nothing else.
TEST(FileAllocationTest, StatusSnapshotWithoutMemoryIsLeftOut)
{
    test::TempFolder folder;
    const std::string path = folder.File("work.tim");
    const auto database = test::MakeWorkedExample();
    test::ScriptedPrompts messages;
    ASSERT_TRUE(SaveDatabaseFile(path, *database, messages, {false}));
    const std::optional<FileIdentity> identity = IdentityOf(path);
    ASSERT_TRUE(identity);
    const std::string snapshot = StatusSnapshotFileFor(path);
    const long failures = FailEachAllocation(
        [&] {
            ::unlink(snapshot.c_str());
            WriteStatusSnapshot(path, *database, *identity);
        },
        [&](bool failed) { EXPECT_EQ(ReadStatusSnapshot(path).has_value(), !failed); });
    EXPECT_GT(failures, 0);
}

TEST(FileAllocationTest, DatedBackupSaysSoAndLeavesNoHiddenFile)
{
    ScopedManualClock clock{MakeLocalTime(2026, 12, 3, 12, 0, 0)};
    test::TempFolder folder;
    const std::string path = folder.File("work.tim");
    // The backups folder is passed directly and lies inside the temporary folder, not in the data
    // home.
    const std::string backups = folder.File("backups");
    test::ScriptedPrompts messages;
    ASSERT_TRUE(SaveDatabaseFile(path, *test::MakeWorkedExample(), messages, {false}));
    const std::string copy = backups + "/" + DatedBackupName(path, clock.Read());
    const std::string message = "File " + path + " was saved, but its dated backup could not be kept in " + backups +
                                ": there is not enough memory.";
    const long failures = FailEachAllocation(
        [&] {
            ::unlink(copy.c_str());
            messages.messages.clear();
            KeepDatedBackup(path, backups, messages);
        },
        [&](bool failed) {
            if (failed) {
                ASSERT_EQ(messages.messages.size(), 1u);
                EXPECT_EQ(messages.messages[0].text, message);
            } else {
                EXPECT_TRUE(messages.messages.empty());
            }
        });
    EXPECT_GT(failures, 0);
    EXPECT_EQ(ReadBytes(copy), ReadBytes(path));
    // Only the copy is left in the folder; no partial file remains from the failed passes.
    EXPECT_EQ(std::distance(std::filesystem::directory_iterator(backups), {}), 1);
}

} // namespace
} // namespace hb
