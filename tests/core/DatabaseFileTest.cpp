/*
 * Tests how a database is saved to and opened from a file on disk. SaveDatabaseFile writes the
 * archive bytes and keeps the previous file as the backup that BackupNameFor names. It keeps mode
 * bits, owner and symbolic links, and clears what killed saves of the same database left behind.
 * When a save fails, file and backup stay byte for byte and one message names the cause.
 * OpenDatabaseFile returns an outcome, a system error or archive cause, and a database only on
 * success. Failures are produced for real: permission bits, a dropped effective user, a file-size
 * limit and an address-space limit.
 */
#include "core/ArchiveRecords.h"
#include "core/Clock.h"
#include "core/DatabaseFile.h"
#include "core/SaveTempFiles.h"
#include "tests/core/FileMode.h"
#include "tests/core/ArchiveTestData.h"
#include "tests/core/ScriptedPrompts.h"
#include "tests/core/TempFolder.h"

#include <cerrno>
#include <csignal>
#include <filesystem>
#include <fstream>
#include <sys/file.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <set>
#include <unistd.h>

#include <gtest/gtest.h>

namespace hb {
namespace {

using test::ModeOf;

namespace fs = std::filesystem;
using test::ReadBytes;
using test::WriteBytes;

// Each test gets a clock held at a fixed timestamp, its own temporary folder, and prompts that
// record every message a save or open shows.
class DatabaseFileTest : public ::testing::Test {
protected:
    ScopedManualClock clock{Timestamp(1'000'000)};
    test::TempFolder folder;
    test::ScriptedPrompts messages;

    // A set, so tests can compare the folder's whole contents regardless of listing order and
    // catch any stray file a save left.
    std::set<std::string> FolderNames() const
    {
        std::set<std::string> names;
        for (const auto& entry : fs::directory_iterator(folder.Path()))
            names.insert(entry.path().filename().string());
        return names;
    }
};

// Only the file name is cut, at its first dot, and ".BAK" is appended. So "a.b.tim" becomes
// "a.BAK", while the dot in the folder "v1.2" is ignored. "old.BAK" maps to itself, which
// FileNamedLikeItsOwnBackupIsSavedWithoutOne relies on.
TEST(BackupNameForTest, CutsTheFileNameAtItsFirstDot)
{
    const std::pair<const char*, const char*> cases[] = {
        {"DATA/WORK.TIM", "DATA/WORK.BAK"},
        {"/home/u/work.tim", "/home/u/work.BAK"},
        {"work", "work.BAK"},
        {"a.b.tim", "a.BAK"},
        {"/data/v1.2/work", "/data/v1.2/work.BAK"},
        {"/data/v1.2/Work.Tim", "/data/v1.2/Work.BAK"},
        {"old.BAK", "old.BAK"},
    };
    for (const auto& [path, backup] : cases)
        EXPECT_EQ(BackupNameFor(path), backup) << path;
}

TEST_F(DatabaseFileTest, SavingWhereNoFileExistsCreatesItWithoutBackup)
{
    const std::string path = folder.File("work.tim");
    const auto db = test::MakeWorkedExample();
    ASSERT_TRUE(SaveDatabaseFile(path, *db, messages));
    EXPECT_EQ(ReadBytes(path), WriteDatabaseArchive(*db));
    EXPECT_EQ(FolderNames(), (std::set<std::string>{"work.tim"}));
    EXPECT_TRUE(messages.messages.empty());
    // The umask can only be read by setting it, so it is set to 0 and put back at once. With a
    // umask of 022, a new file is expected at 0644.
    const mode_t mask = ::umask(0);
    ::umask(mask);
    EXPECT_EQ(ModeOf(path), 0666 & ~mask);
}

TEST_F(DatabaseFileTest, SavingTwiceKeepsTheFirstVersionInTheBackup)
{
    // Both values of the option passed in braces must give the same files and backups.
    for (const bool sync : {true, false}) {
        const std::string path = folder.File(sync ? "synced.tim" : "unsynced.tim");
        CDatabase db("first");
        ASSERT_TRUE(SaveDatabaseFile(path, db, messages, {sync}));
        const std::string first = ReadBytes(path);
        db.m_name = "second";
        ASSERT_TRUE(SaveDatabaseFile(path, db, messages, {sync}));
        EXPECT_EQ(ReadBytes(BackupNameFor(path)), first);
        EXPECT_EQ(ReadBytes(path), WriteDatabaseArchive(db));
        db.m_name = "third";
        ASSERT_TRUE(SaveDatabaseFile(path, db, messages, {sync}));
        // After three saves the backup holds the second version: each save moves only the file as
        // it was just before that save into the backup.
        EXPECT_EQ(ReadDatabaseArchive(ReadBytes(BackupNameFor(path)))->m_name, "second");
    }
    // Exactly one file and one backup per database; no temporary file survives either kind of
    // save.
    EXPECT_EQ(FolderNames(), (std::set<std::string>{"synced.tim", "synced.BAK", "unsynced.tim", "unsynced.BAK"}));
    EXPECT_TRUE(messages.messages.empty());
}

TEST_F(DatabaseFileTest, ExistingFileKeepsItsPermissionBits)
{
    const std::string path = folder.File("work.tim");
    WriteBytes(path, "old");
    ASSERT_EQ(::chmod(path.c_str(), 0640), 0);
    ASSERT_TRUE(SaveDatabaseFile(path, CDatabase("x"), messages));
    // An existing file keeps its own bits rather than getting 0666 minus the umask.
    EXPECT_EQ(ModeOf(path), 0640u);
}

TEST_F(DatabaseFileTest, SaveByRootLeavesTheOwnerAndGroupOfTheFile)
{
    if (::geteuid() != 0)
        GTEST_SKIP() << "only root can give a file to another user";
    const std::string path = folder.File("work.tim");
    WriteBytes(path, "old");
    // 65534 is some user other than root. Mode 06640 includes the set-user-ID and set-group-ID
    // bits, which the 07777 mask below keeps in the comparison, for both the new file and the
    // backup.
    ASSERT_EQ(::chown(path.c_str(), 65534, 65534), 0);
    ASSERT_EQ(::chmod(path.c_str(), 06640), 0);
    ASSERT_TRUE(SaveDatabaseFile(path, CDatabase("x"), messages));
    for (const std::string& file : {path, BackupNameFor(path)}) {
        struct stat info {};
        ASSERT_EQ(::stat(file.c_str(), &info), 0);
        EXPECT_EQ(info.st_uid, 65534u) << file;
        EXPECT_EQ(info.st_gid, 65534u) << file;
        EXPECT_EQ(info.st_mode & 07777, 06640u) << file;
    }
}

TEST_F(DatabaseFileTest, SaveRemovesWhatEarlierSavesOfTheSameDatabaseLeft)
{
    const std::string path = folder.File("work.tim");
    // The key ties save leftovers to one database. Leftovers made with another file's key must
    // survive.
    const std::string key = SaveFileKey(path);
    ASSERT_TRUE(SaveDatabaseFile(path, CDatabase("first"), messages));
    // Left by a killed save: a new file and the link that was to become the backup.
    LockedSaveFile killed;
    ASSERT_EQ(CreateLockedSaveFile(folder.Path().string(), key, killed), 0);
    // The link is made to the current database file, as a killed save would have left the one
    // meant to become the backup.
    ASSERT_EQ(::link(path.c_str(), killed.BackupLinkPath().c_str()), 0);
    killed.Close();
    // Of a save that runs at this moment in another process: its lock is held.
    LockedSaveFile running;
    ASSERT_EQ(CreateLockedSaveFile(folder.Path().string(), key, running), 0);
    ASSERT_EQ(::link(path.c_str(), running.BackupLinkPath().c_str()), 0);
    // A second descriptor, opened before Close, so the lock taken on it below plays the other
    // process's running save. LOCK_NB makes the test fail rather than hang if the lock is already
    // taken.
    const int otherProcess = ::open(running.Path().c_str(), O_RDONLY | O_CLOEXEC);
    ASSERT_GE(otherProcess, 0);
    running.Close();
    ASSERT_EQ(::flock(otherProcess, LOCK_EX | LOCK_NB), 0);
    // Of another database in the same folder.
    LockedSaveFile other;
    ASSERT_EQ(CreateLockedSaveFile(folder.Path().string(), SaveFileKey(folder.File("other.tim")), other), 0);
    other.Close();

    ASSERT_TRUE(SaveDatabaseFile(path, CDatabase("second"), messages));
    EXPECT_TRUE(messages.messages.empty());
    const auto name = [](const std::string& file) { return fs::path(file).filename().string(); };
    // Only the killed save's two files are gone. The running save's files and the other database's
    // file are kept.
    EXPECT_EQ(FolderNames(), (std::set<std::string>{"work.tim", "work.BAK", name(running.Path()),
                                                    name(running.BackupLinkPath()), name(other.Path())}));
    ::close(otherProcess);
}

TEST_F(DatabaseFileTest, SymbolicLinkSavesThroughToItsFile)
{
    fs::create_directory(folder.Path() / "real");
    const std::string target = folder.File("real/work.tim");
    WriteBytes(target, "old");
    fs::create_symlink("real/work.tim", folder.Path() / "link.tim");
    const std::string link = folder.File("link.tim");

    ASSERT_TRUE(SaveDatabaseFile(link, CDatabase("x"), messages));
    // The link itself stays a link. The new file and its backup both land beside the target in
    // "real", and no backup appears beside the link.
    EXPECT_TRUE(fs::is_symlink(link));
    EXPECT_EQ(ReadBytes(target), WriteDatabaseArchive(CDatabase("x")));
    EXPECT_EQ(ReadBytes(folder.File("real/work.BAK")), "old");
    EXPECT_FALSE(fs::exists(folder.File("link.BAK")));
}

TEST_F(DatabaseFileTest, FileNamedLikeItsOwnBackupIsSavedWithoutOne)
{
    const std::string path = folder.File("old.BAK");
    ASSERT_TRUE(SaveDatabaseFile(path, CDatabase("first"), messages));
    ASSERT_TRUE(SaveDatabaseFile(path, CDatabase("second"), messages));
    EXPECT_EQ(ReadDatabaseArchive(ReadBytes(path))->m_name, "second");
    // The backup name equals the file's own name, so both saves go without any backup and the
    // folder holds a single file.
    EXPECT_EQ(FolderNames(), (std::set<std::string>{"old.BAK"}));
    EXPECT_TRUE(messages.messages.empty());
}

TEST_F(DatabaseFileTest, LongestFileNameIsSaved)
{
    // 251 + 4 = 255 bytes, the most one name may have on common Linux file systems. The backup
    // name, 251 letters plus ".BAK", is also 255.
    const std::string path = folder.File(std::string(251, 'n') + ".tim");
    ASSERT_TRUE(SaveDatabaseFile(path, CDatabase("x"), messages));
    ASSERT_TRUE(SaveDatabaseFile(path, CDatabase("y"), messages));
    EXPECT_EQ(ReadDatabaseArchive(ReadBytes(BackupNameFor(path)))->m_name, "x");
}

TEST_F(DatabaseFileTest, BackupThatCannotBeRemovedShowsBothMessagesAndStillSaves)
{
    const std::string path = folder.File("work.tim");
    WriteBytes(path, "old");
    // A folder in the backup's place can be neither removed nor renamed onto.
    fs::create_directories(folder.Path() / "work.BAK" / "inside");
    ASSERT_TRUE(SaveDatabaseFile(path, CDatabase("x"), messages));
    // The two failures are reported in order, as FYI messages without an icon, and the new content
    // is still written.
    ASSERT_EQ(messages.messages.size(), 2u);
    EXPECT_EQ(messages.messages[0].text, "Couldn't remove old .BAK file?");
    EXPECT_EQ(messages.messages[1].text, "Couldn't rename database file to .BAK file?");
    for (const Message& m : messages.messages) {
        EXPECT_EQ(m.caption, "FYI");
        EXPECT_EQ(m.icon, MessageIcon::None);
    }
    EXPECT_EQ(ReadBytes(path), WriteDatabaseArchive(CDatabase("x")));
}

// Failed saves: the database file and its backup stay byte for byte, one
// message names the file and the cause, and no new file is left behind.
class FailedSaveTest : public DatabaseFileTest {
protected:
    std::string path = folder.File("work.tim");
    std::string backup = folder.File("work.BAK");
    CDatabase database{"new"};

    // Each failure test starts from a real file "current" and a backup "previous", so any change
    // to either can be seen.
    void SetUp() override
    {
        WriteBytes(path, WriteDatabaseArchive(CDatabase("current")));
        WriteBytes(backup, WriteDatabaseArchive(CDatabase("previous")));
    }

    // Also checks that nothing but the two files is in the folder, so no temporary file or link
    // from the failed save survives.
    void ExpectNothingChanged(const std::string& cause)
    {
        EXPECT_EQ(ReadDatabaseArchive(ReadBytes(path))->m_name, "current");
        EXPECT_EQ(ReadDatabaseArchive(ReadBytes(backup))->m_name, "previous");
        EXPECT_EQ(FolderNames(), (std::set<std::string>{"work.tim", "work.BAK"}));
        ASSERT_EQ(messages.messages.size(), 1u);
        EXPECT_EQ(messages.messages[0].text, "File " + path + " was not saved: " + cause + ".");
        EXPECT_EQ(messages.messages[0].caption, "FYI");
    }
};

TEST_F(FailedSaveTest, TooManyItems)
{
    database.m_projects.push_back(std::make_unique<CProject>("A"));
    // The items are the database's class record and object, the project's class record and object,
    // the session class record and 32,762 sessions: 2 + 2 + 1 + 32,762 = 32,767, two more than the
    // 32,765 allowed.
    for (int i = 0; i < 32762; ++i)
        database.m_projects[0]->m_sessions.push_back(test::MakeSession(0, 1, ""));
    EXPECT_FALSE(SaveDatabaseFile(path, database, messages));
    ExpectNothingChanged("the database holds more than 32,765 entries (projects and sessions). "
                         "Purging old sessions makes room");
    // A refused save leaves the database in memory as it was; nothing is purged.
    EXPECT_EQ(database.m_projects[0]->m_sessions.size(), 32762u);
}

TEST_F(FailedSaveTest, TextTooLong)
{
    // One character past the 65,535 limit.
    database.m_name = std::string(65536, 'n');
    EXPECT_FALSE(SaveDatabaseFile(path, database, messages));
    ExpectNothingChanged("a name or description is longer than 65,535 characters");
}

TEST_F(FailedSaveTest, ReferenceOutsideItsOwner)
{
    CProject stranger("elsewhere");
    database.m_projects.push_back(std::make_unique<CProject>("A"));
    database.m_projects[0]->m_sessions.push_back(test::MakeSession(0, 1, ""));
    CSession foreign;
    // First case: the open session points to a session that is not in the project's list. Second
    // case: the selected project points to a project the database does not hold. Messages are
    // cleared between the two cases.
    database.m_projects[0]->m_pOpenSession = &foreign;
    EXPECT_FALSE(SaveDatabaseFile(path, database, messages));
    ExpectNothingChanged("its selected project or an open session is not one of its own");

    messages.messages.clear();
    database.m_projects[0]->m_pOpenSession = nullptr;
    database.m_nSelected = 0;
    database.m_pSelected = &stranger;
    EXPECT_FALSE(SaveDatabaseFile(path, database, messages));
    ExpectNothingChanged("its selected project or an open session is not one of its own");
}

// Takes away the right to write in a folder: its permission bits, and for
// root, which ignores them, the effective user as well.
class ReadOnlyFolder {
public:
    // Root ignores permission bits, so it also gives up its effective user and becomes 65534.
    explicit ReadOnlyFolder(const fs::path& folder) : m_folder(folder)
    {
        fs::permissions(folder, fs::perms(0555));
        if (::geteuid() == 0)
            m_droppedRoot = ::seteuid(65534) == 0;
    }
    ~ReadOnlyFolder()
    {
        // Root is taken back before the permissions are restored, so the owner of the folder can
        // change them again and the temporary folder can be removed.
        if (m_droppedRoot) {
            EXPECT_EQ(::seteuid(0), 0);
        }
        fs::permissions(m_folder, fs::perms(0700));
    }
    // False when root could not give itself up; the folder would then still be writable.
    bool Works() const { return ::geteuid() != 0; }

private:
    fs::path m_folder;
    bool m_droppedRoot = false;
};

TEST_F(FailedSaveTest, ReadOnlyFolder)
{
    bool saved = true;
    {
        // The scope ends before the checks, so the folder is writable again for the reads and the
        // cleanup.
        ReadOnlyFolder readOnly(folder.Path());
        ASSERT_TRUE(readOnly.Works()) << "cannot give up root to take write access away";
        saved = SaveDatabaseFile(path, database, messages);
    }
    EXPECT_FALSE(saved);
    ExpectNothingChanged("permission was denied");
}

// Caps the size of files this process may write, so that the disk refuses
// the new file part way as a full disk would.
class FileSizeCap {
public:
    explicit FileSizeCap(rlim_t bytes)
    {
        ::getrlimit(RLIMIT_FSIZE, &m_old);
        // Writing past RLIMIT_FSIZE raises SIGXFSZ, which ends the process by default. With the
        // signal ignored, the write fails instead. The constructor sets the soft limit only.
        m_oldHandler = std::signal(SIGXFSZ, SIG_IGN);
        rlimit cap = m_old;
        cap.rlim_cur = bytes;
        EXPECT_EQ(::setrlimit(RLIMIT_FSIZE, &cap), 0);
    }
    ~FileSizeCap()
    {
        ::setrlimit(RLIMIT_FSIZE, &m_old);
        std::signal(SIGXFSZ, m_oldHandler);
    }

private:
    rlimit m_old{};
    void (*m_oldHandler)(int);
};

TEST_F(FailedSaveTest, DiskRefusesTheNewFilePartWay)
{
    // A 200-character name makes the archive longer than the 64-byte cap, so the write stops part
    // way.
    database.m_name = std::string(200, 'n');
    bool saved = true;
    {
        FileSizeCap cap(64);
        saved = SaveDatabaseFile(path, database, messages);
    }
    EXPECT_FALSE(saved);
    ExpectNothingChanged("the file would grow beyond the size allowed");
}

TEST_F(FailedSaveTest, FolderMissing)
{
    const std::string missing = folder.File("gone/work.tim");
    EXPECT_FALSE(SaveDatabaseFile(missing, database, messages));
    ASSERT_EQ(messages.messages.size(), 1u);
    EXPECT_EQ(messages.messages[0].text, "File " + missing + " was not saved: the folder does not exist.");
    // The message names the path that was asked for. The real database file elsewhere in the
    // folder is untouched.
    EXPECT_EQ(ReadDatabaseArchive(ReadBytes(path))->m_name, "current");
}

TEST_F(FailedSaveTest, PathIsAFolder)
{
    const std::string dir = folder.File("dir.tim");
    fs::create_directory(dir);
    EXPECT_FALSE(SaveDatabaseFile(dir, database, messages));
    ASSERT_EQ(messages.messages.size(), 1u);
    EXPECT_EQ(messages.messages[0].text, "File " + dir + " was not saved: the path names a folder.");
    // A failed save leaves nothing inside the folder it was given.
    EXPECT_TRUE(fs::is_empty(dir));
}

TEST_F(DatabaseFileTest, OpenReadsTheDatabaseWithoutMessages)
{
    const OpenedDatabase opened = OpenDatabaseFile(test::DataFile("worked-example.tim"), messages);
    EXPECT_EQ(opened.outcome, OpenOutcome::Opened);
    ASSERT_NE(opened.database, nullptr);
    // Writing the opened database again gives the file's bytes, so nothing read was lost or
    // changed.
    EXPECT_EQ(WriteDatabaseArchive(*opened.database), ReadBytes(test::DataFile("worked-example.tim")));
    EXPECT_TRUE(messages.messages.empty());
}

TEST_F(DatabaseFileTest, OpenOfFirstTagNullGivesNoDatabaseAndNoMessage)
{
    const std::string path = folder.File("null.tim");
    WriteBytes(path, test::Hex("00 00"));
    const OpenedDatabase opened = OpenDatabaseFile(path, messages);
    EXPECT_EQ(opened.outcome, OpenOutcome::NoDatabase);
    EXPECT_EQ(opened.database, nullptr);
    EXPECT_TRUE(messages.messages.empty());
}

TEST_F(DatabaseFileTest, OpenOfUnreadableContentShowsCouldNotBeRead)
{
    // An empty file, the first 60 bytes of a valid file, and plain text. The cause the archive
    // reader gave is kept in archiveCause, and each case shows one FYI message.
    const std::pair<std::string, ArchiveError::Cause> cases[] = {
        {"", ArchiveError::EndOfData},
        {ReadBytes(test::DataFile("worked-example.tim")).substr(0, 60), ArchiveError::EndOfData},
        {"not a database", ArchiveError::BadReference},
    };
    for (const auto& [bytes, cause] : cases) {
        const std::string path = folder.File("bad.tim");
        WriteBytes(path, bytes);
        messages.messages.clear();
        const OpenedDatabase opened = OpenDatabaseFile(path, messages);
        EXPECT_EQ(opened.outcome, OpenOutcome::NotADatabase);
        EXPECT_EQ(opened.archiveCause, cause);
        EXPECT_EQ(opened.database, nullptr);
        ASSERT_EQ(messages.messages.size(), 1u);
        EXPECT_EQ(messages.messages[0].text, "File " + path + " could not be read?");
        EXPECT_EQ(messages.messages[0].caption, "FYI");
    }
}

TEST_F(DatabaseFileTest, OpenOfMissingFileOrFolderShowsFailedToOpen)
{
    const std::pair<std::string, int> cases[] = {
        {folder.File("missing.tim"), ENOENT},
        {folder.Path().string(), EISDIR},
    };
    for (const auto& [path, error] : cases) {
        messages.messages.clear();
        const OpenedDatabase opened = OpenDatabaseFile(path, messages);
        EXPECT_EQ(opened.outcome, OpenOutcome::CannotOpen);
        EXPECT_EQ(opened.systemError, error);
        ASSERT_EQ(messages.messages.size(), 1u);
        EXPECT_EQ(messages.messages[0].text, "File " + path + " failed to open.");
    }
}

// The address space this process has mapped, in bytes.
rlim_t AddressSpaceInUse()
{
    // The first number in /proc/self/statm is the process's total size in pages. If the read
    // fails, pages stays 0.
    std::ifstream statm("/proc/self/statm");
    rlim_t pages = 0;
    statm >> pages;
    return pages * static_cast<rlim_t>(::sysconf(_SC_PAGESIZE));
}

TEST_F(DatabaseFileTest, BytesAfterTheDatabaseAreNeverLoaded)
{
    // The database, then 4 GiB of a sparse tail that takes no room on the disk.
    const std::string path = folder.File("tail.tim");
    const std::string bytes = ReadBytes(test::DataFile("worked-example.tim"));
    WriteBytes(path, bytes);
    // Extending by truncate leaves a sparse hole, so the file is 4 GiB long but takes no room on
    // the disk.
    ASSERT_EQ(::truncate(path.c_str(), off_t(4) << 30), 0);

    // Opened in a child whose address space can grow by far less than the tail.
    const pid_t child = ::fork();
    ASSERT_GE(child, 0);
    if (child == 0) {
        // The child may map only 64 MiB more than it has now. Opening succeeds only if reading
        // stops at the end of the database and never loads the tail. The fork keeps this limit out
        // of the test process.
        const rlimit limit{AddressSpaceInUse() + (rlim_t(64) << 20), RLIM_INFINITY};
        test::ScriptedPrompts quiet;
        // The open is tried only if the limit was set. The result travels back as the exit code,
        // and _exit skips the test framework's exit handlers in the child.
        const bool opened = ::setrlimit(RLIMIT_AS, &limit) == 0 && [&] {
            const OpenedDatabase result = OpenDatabaseFile(path, quiet);
            return result.outcome == OpenOutcome::Opened && WriteDatabaseArchive(*result.database) == bytes;
        }();
        ::_exit(opened ? 0 : 1);
    }
    int status = 0;
    ASSERT_EQ(::waitpid(child, &status, 0), child);
    EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0) << "status " << status;
}

TEST_F(DatabaseFileTest, ReadErrorIsLeftToTheCallerWithItsCode)
{
    // The process's own memory file opens as a regular file but refuses to be
    // read from its start.
    const OpenedDatabase opened = OpenDatabaseFile("/proc/self/mem", messages);
    EXPECT_EQ(opened.outcome, OpenOutcome::ReadFailed);
    // The read fails with EIO. The outcome says so with the code, and no message is shown:
    // reporting it is left to the caller.
    EXPECT_EQ(opened.systemError, EIO);
    EXPECT_EQ(opened.database, nullptr);
    EXPECT_TRUE(messages.messages.empty());
}

} // namespace
} // namespace hb
