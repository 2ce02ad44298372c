/*
 * Checks the dated copy a save keeps of a database file. The copy's name is built from the file's
 * stem, the local day and a key of the full path. Only the first save of a day writes a copy. The
 * copy keeps the database's mode inside owner-only folders. Pruning keeps recent days and monthly
 * copies. A folder that cannot be made gives one message. The fixture fixes the clock at local
 * noon and points the data home at a temporary folder, so every copy lands under hourbook/backups
 * there and its name can be computed from the same clock the code reads.
 */
#include "core/ArchiveRecords.h"
#include "core/Clock.h"
#include "core/DatabaseFile.h"
#include "core/DatedBackups.h"
#include "core/SaveTempFiles.h"
#include "tests/core/FileMode.h"
#include "tests/core/ArchiveTestData.h"
#include "tests/core/ScopedDataHome.h"
#include "tests/core/ScriptedPrompts.h"
#include "tests/core/TempFolder.h"

#include <filesystem>
#include <set>
#include <sys/stat.h>

#include <gtest/gtest.h>

namespace hb {
namespace {

using test::ModeOf;

namespace fs = std::filesystem;
using test::ReadBytes;

// Noon keeps a whole half day away from midnight, so advancing the clock by an hour never changes
// the date a copy is named for.
Timestamp Noon(int year, int month, int day) { return MakeLocalTime(year, month, day, 12, 0, 0); }

// A folder that does not exist gives an empty set, so a comparison works before any copy has been
// made.
std::set<std::string> Names(const fs::path& folder)
{
    std::set<std::string> names;
    if (fs::exists(folder))
        for (const auto& entry : fs::directory_iterator(folder))
            names.insert(entry.path().filename().string());
    return names;
}

// The stem ends at the first dot of the file name unless the name starts with one: "a.b.tim" gives
// "a", ".tim" stays whole. Dots in folder names do not count, the stem's case is kept, and the
// copy always ends in lower-case ".tim".
TEST(DatedBackupNameTest, DatabaseNameDateAndAKeyOfThePath)
{
    const Timestamp day = Noon(2026, 12, 3);
    const std::pair<std::string, std::string> cases[] = {
        {"/data/work.tim", "work-2026-12-03-"},
        {"/data/v1.2/Work.Tim", "Work-2026-12-03-"},
        {"/data/a.b.tim", "a-2026-12-03-"},
        {"/data/hours", "hours-2026-12-03-"},
        {"/data/.tim", ".tim-2026-12-03-"},
    };
    for (const auto& [path, start] : cases)
        EXPECT_EQ(DatedBackupName(path, day), start + SaveFileKey(path).substr(0, 8) + ".tim") << path;
    // Two databases with the same file name in different folders differ only in the path key,
    // which keeps their copies apart.
    EXPECT_NE(DatedBackupName("/home/a/work.tim", day), DatedBackupName("/home/b/work.tim", day));
}

// Members are built in declaration order: dataHome and backups read data.Path(), so data must come
// before them, and the clock is set before anything can read it.
class DatedBackupsTest : public ::testing::Test {
protected:
    ScopedManualClock clock{Noon(2026, 12, 3)};
    test::TempFolder home;
    test::TempFolder data;
    test::ScopedDataHome dataHome{data.Path()};
    fs::path backups = data.Path() / "hourbook" / "backups";
    std::string path = home.File("work.tim");
    test::ScriptedPrompts messages;

    std::string CopyOf(Timestamp day) const { return (backups / DatedBackupName(path, day)).string(); }
};

TEST_F(DatedBackupsTest, FirstSaveOfEachDayKeepsACopyInTheDataFolder)
{
    EXPECT_EQ(DatedBackupFolder(), backups.string());
    ASSERT_TRUE(SaveWithDatedBackup(path, CDatabase("morning"), messages));
    clock.Advance(3600);
    ASSERT_TRUE(SaveWithDatedBackup(path, CDatabase("afternoon"), messages));
    // Two saves an hour apart on the same day leave a single copy.
    EXPECT_EQ(Names(backups), (std::set<std::string>{DatedBackupName(path, clock.Read())}));
    // The copy holds the first save's bytes; the afternoon save leaves the day's copy as it was.
    EXPECT_EQ(ReadBytes(CopyOf(clock.Read())), WriteDatabaseArchive(CDatabase("morning")));

    clock.Set(Noon(2026, 12, 4));
    ASSERT_TRUE(SaveWithDatedBackup(path, CDatabase("next day"), messages));
    EXPECT_EQ(Names(backups), (std::set<std::string>{DatedBackupName(path, Noon(2026, 12, 3)),
                                                     DatedBackupName(path, Noon(2026, 12, 4))}));
    EXPECT_EQ(ReadBytes(CopyOf(Noon(2026, 12, 4))), WriteDatabaseArchive(CDatabase("next day")));
    // Nothing of the dated copy goes next to the database; the folder holds only the file and its
    // .BAK.
    EXPECT_EQ(Names(home.Path()), (std::set<std::string>{"work.tim", "work.BAK"}));
    EXPECT_TRUE(messages.messages.empty());
}

TEST_F(DatedBackupsTest, ACopyHasTheDatabasesPermissionsInAFolderForTheOwnerOnly)
{
    // Whatever the umask lets new files have.
    const mode_t umask = ::umask(022);
    // With umask 022, a 0664 copy can only come from the database's mode being set on it
    // explicitly, because the umask would clear group write.
    for (const mode_t mode : {0600, 0640, 0664}) {
        SCOPED_TRACE(mode);
        // Each pass starts without a copy or folders, because a copy that already exists for today
        // would be kept rather than written again.
        fs::remove_all(backups);
        test::WriteBytes(path, WriteDatabaseArchive(CDatabase("private")));
        ASSERT_EQ(::chmod(path.c_str(), mode), 0);
        KeepDatedBackup(path, backups.string(), messages);
        EXPECT_EQ(ModeOf(CopyOf(clock.Read())), mode);
        EXPECT_EQ(ModeOf(backups), 0700u);
        // The hourbook folder above backups is made owner-only as well.
        EXPECT_EQ(ModeOf(backups.parent_path()), 0700u);
    }
    ::umask(umask);
    EXPECT_TRUE(messages.messages.empty());
}

TEST_F(DatedBackupsTest, KeepsFourteenDaysAndTheLatestOfTwelveMonths)
{
    // Saved without a dated copy, so the copies below come only from the KeepDatedBackup calls.
    ASSERT_TRUE(SaveDatabaseFile(path, CDatabase("x"), messages, {false}));
    // Copies of another database of the same name elsewhere, and of another
    // name, stay whatever their age.
    fs::create_directories(backups);
    const std::string elsewhere = DatedBackupName(home.File("elsewhere/work.tim"), Noon(2020, 1, 1));
    const std::string otherName = DatedBackupName(home.File("other.tim"), Noon(2020, 1, 1));
    test::WriteBytes((backups / elsewhere).string(), "x");
    test::WriteBytes((backups / otherName).string(), "x");

    // Saves on the 1st, 11th and 21st of each month of 2025 and January 2026,
    // every day from 1 to 19 February, and from 5 to 10 March after a break.
    std::vector<Timestamp> days;
    // Months 1 to 13 run from January 2025 to January 2026: month 13 gives year 2025 + 12 / 12 =
    // 2026 and month 12 % 12 + 1 = 1.
    for (int month = 1; month <= 13; ++month)
        for (const int day : {1, 11, 21})
            days.push_back(Noon(2025 + (month - 1) / 12, (month - 1) % 12 + 1, day));
    for (int day = 1; day <= 19; ++day)
        days.push_back(Noon(2026, 2, day));
    for (int day = 5; day <= 10; ++day)
        days.push_back(Noon(2026, 3, day));
    // 39 + 19 + 6 = 64 copies are kept in turn, each pruning the older ones as the clock moves on.
    for (const Timestamp day : days) {
        clock.Set(day);
        KeepDatedBackup(path, backups.string(), messages);
    }

    std::set<std::string> expected{elsewhere, otherName};
    // The 14 latest days with a copy.
    for (int day = 5; day <= 10; ++day)
        expected.insert(DatedBackupName(path, Noon(2026, 3, day)));
    // Six days in March and eight in February make the 14. The gap from 20 February to 4 March
    // does not count, because days are counted by copies, not by the calendar.
    for (int day = 12; day <= 19; ++day)
        expected.insert(DatedBackupName(path, Noon(2026, 2, day)));
    // The latest of each month back to the twelfth: March and February
    // among the days above, then January 2026 to April 2025.
    expected.insert(DatedBackupName(path, Noon(2026, 1, 21)));
    // April to December 2025 plus January 2026, February and March make the twelve months. Every
    // earlier 1st and 11th, and January to March 2025, are pruned.
    for (int month = 4; month <= 12; ++month)
        expected.insert(DatedBackupName(path, Noon(2025, month, 21)));
    EXPECT_EQ(Names(backups), expected);
    EXPECT_TRUE(messages.messages.empty());
}

TEST_F(DatedBackupsTest, FolderThatCannotBeMadeSaysSoButTheSaveStands)
{
    // A regular file named hourbook makes the backups folder impossible to create.
    test::WriteBytes((data.Path() / "hourbook").string(), "a file where the folder would be");
    // The dated copy failing does not fail the save: it still returns true and the file holds the
    // new bytes.
    ASSERT_TRUE(SaveWithDatedBackup(path, CDatabase("x"), messages));
    EXPECT_EQ(ReadBytes(path), WriteDatabaseArchive(CDatabase("x")));
    ASSERT_EQ(messages.messages.size(), 1u);
    EXPECT_EQ(messages.messages[0].text, "File " + path + " was saved, but its dated backup could not be kept in " +
                                             backups.string() + ": a part of the path is not a folder.");
    EXPECT_EQ(messages.messages[0].caption, "FYI");
}

} // namespace
} // namespace hb
