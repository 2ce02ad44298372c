/*
 * Runs the settings-file functions against a real folder. Each test's fixture points
 * XDG_CONFIG_HOME at a fresh temporary directory, so SettingsFolder resolves to its hourbook
 * subfolder and every Get or Write profile call works on files there. Tests put raw bytes in place
 * with the fixture's WriteFile and call the profile functions with file names in mixed case. They
 * then compare the bytes on disk, file stamps or directory listings. This checks defaults on
 * missing files, case-blind matching of files, sections and keys, rewrites only on real change,
 * refusal of text that would break the format, and a held ProfileReading that caches one file.
 */
#include "platform/settings/Profile.h"

#include "tests/platform/ProfileTestFolder.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <optional>
#include <string>
#include <sys/stat.h>
#include <vector>


namespace hb {
namespace {

namespace fs = std::filesystem;

// The folder is a member, so it is built before each test body and destroyed after it; the
// environment variable it sets covers exactly one test and is put back afterwards.
class ProfileFile : public ::testing::Test {
protected:
    test::ProfileTestFolder folder;
};

TEST_F(ProfileFile, SettingsFolderFollowsXdgConfigHome)
{
    // With XDG_CONFIG_HOME at the temporary root, the settings folder is that root plus hourbook,
    // and a profile file path is the folder joined with the name exactly as given.
    EXPECT_EQ(SettingsFolder(), folder.Folder());
    EXPECT_EQ(ProfileFilePath("Hourbook.ini"), folder.Folder() / "Hourbook.ini");
}

TEST_F(ProfileFile, SettingsFolderFallsBackToConfigInHome)
{
    // HOME is copied into an optional string before it is overwritten, so it can be put back
    // later; when HOME was absent it is unset again rather than set to an empty value.
    const char* oldHome = std::getenv("HOME");
    const std::optional<std::string> savedHome = oldHome ? std::optional<std::string>(oldHome) : std::nullopt;
    setenv("HOME", "/home/someone", 1);
    std::vector<fs::path> seen;
    // An empty value and a relative path are both treated as if the variable were unset, so each
    // must give HOME/.config/hourbook, as the unset case below must too.
    for (const char* value : {"", "relative/config"}) {
        setenv("XDG_CONFIG_HOME", value, 1);
        seen.push_back(SettingsFolder());
    }
    unsetenv("XDG_CONFIG_HOME");
    seen.push_back(SettingsFolder());
    // HOME is restored before the checks, so the fake home is gone even when an expectation fails.
    if (savedHome)
        setenv("HOME", savedHome->c_str(), 1);
    else
        unsetenv("HOME");
    for (const fs::path& folderSeen : seen)
        EXPECT_EQ(folderSeen, fs::path("/home/someone/.config/hourbook"));
}

TEST_F(ProfileFile, MissingFileGivesDefaultsAndCreatesNothing)
{
    // No file exists, so each read returns the default cut to the buffer: a size of 4 holds three
    // characters plus the terminator, giving CHE from CHECKED.
    EXPECT_EQ(GetPrivateProfileString("Files", "DatabaseFile", "", 256, "hourbook.ini"), "");
    EXPECT_EQ(GetPrivateProfileString("CommentBox", "State", "CHECKED", 32, "hourbook.ini"), "CHECKED");
    EXPECT_EQ(GetPrivateProfileString("CommentBox", "State", "CHECKED", 4, "hourbook.ini"), "CHE");
    EXPECT_EQ(GetPrivateProfileInt("ReminderInterval", "Value", 32000, "hourbook.ini"), 32000);
    // Reads must not create the settings folder; only a write does.
    EXPECT_FALSE(fs::exists(folder.Folder()));
}

TEST_F(ProfileFile, WriteCreatesFolderFileSectionAndKey)
{
    // The first write creates both the folder and the file. Later keys of an existing section
    // follow its last key, and a new section goes at the end, as the expected bytes show.
    ASSERT_TRUE(WritePrivateProfileString("WindowSize", "Width", "330", "Hourbook.ini"));
    ASSERT_TRUE(WritePrivateProfileString("WindowSize", "Height", "280", "Hourbook.ini"));
    ASSERT_TRUE(WritePrivateProfileString("Files", "DatabaseFile", "/tmp/a b.tim", "Hourbook.ini"));
    EXPECT_EQ(folder.ReadFile("Hourbook.ini"),
              "[WindowSize]\nWidth=330\nHeight=280\n[Files]\nDatabaseFile=/tmp/a b.tim\n");
    // File name, section and key are all matched without regard to case: hourbook.ini finds the
    // Hourbook.ini just written.
    EXPECT_EQ(GetPrivateProfileString("files", "databasefile", "", 256, "hourbook.ini"), "/tmp/a b.tim");
    EXPECT_EQ(GetPrivateProfileInt("WINDOWSIZE", "height", 0, "hourbook.ini"), 280);
}

// A rewrite puts a new file in place: its inode and modification time tell
// whether the file was written.
std::string Stamp(const fs::path& path)
{
    // Zeroed, so nothing indeterminate is read if stat fails.
    struct stat status {};
    // Every failed stat gives the same marker, so a file that is still missing compares equal to
    // itself.
    if (::stat(path.c_str(), &status) != 0)
        return "missing";
    // One string holds both values, so a single comparison checks both; the nanoseconds keep two
    // writes within the same second apart.
    return std::to_string(status.st_ino) + "@" + std::to_string(status.st_mtim.tv_sec) + "." +
           std::to_string(status.st_mtim.tv_nsec);
}

TEST_F(ProfileFile, AFileThatAlreadySaysSoIsNotWrittenAgain)
{
    // The file already holds exactly the values written below, in the layout a write would
    // produce.
    folder.WriteFile("Hourbook.ini", "[WindowSize]\nWidth=330\nHeight=280\n[Files]\nDatabaseFile=a.tim\n");
    const fs::path file = folder.Folder() / "Hourbook.ini";
    const std::string before = Stamp(file);
    // The section name differs only in case and the value is the same, so the stamp must not move.
    ASSERT_TRUE(WritePrivateProfileString("files", "DatabaseFile", "a.tim", "Hourbook.ini"));
    EXPECT_EQ(Stamp(file), before) << "nothing changed: no rewrite";
    const ProfileEntry size[] = {{"Width", "330"}, {"Height", "280"}};
    // Several keys of one section are set in one call; with all values equal the file again stays
    // untouched.
    ASSERT_TRUE(WritePrivateProfileEntries("WindowSize", size, "Hourbook.ini"));
    EXPECT_EQ(Stamp(file), before) << "nothing changed: no rewrite";

    const ProfileEntry larger[] = {{"Width", "400"}, {"Height", "300"}};
    // Changed values replace their own lines, keeping the key order and the [Files] section after
    // them.
    ASSERT_TRUE(WritePrivateProfileEntries("WindowSize", larger, "Hourbook.ini"));
    EXPECT_NE(Stamp(file), before);
    EXPECT_EQ(folder.ReadFile("Hourbook.ini"), "[WindowSize]\nWidth=400\nHeight=300\n[Files]\nDatabaseFile=a.tim\n");

    // One value contains a newline that would start a section. The whole batch is refused, so even
    // the valid Width=1 is not written.
    const ProfileEntry oneBad[] = {{"Width", "1"}, {"Height", "2\n[Files]"}};
    EXPECT_FALSE(WritePrivateProfileEntries("WindowSize", oneBad, "Hourbook.ini"));
    EXPECT_EQ(folder.ReadFile("Hourbook.ini"), "[WindowSize]\nWidth=400\nHeight=300\n[Files]\nDatabaseFile=a.tim\n");
}

TEST_F(ProfileFile, AHeldReadingAnswersEveryReadAndFollowsTheWrites)
{
    folder.WriteFile("Hourbook.ini", "[Files]\nDatabaseFile=a.tim\n");
    {
        // While this object lives, reads of hourbook.ini in any letter case answer from the bytes
        // read when it was built.
        const ProfileReading reading("hourbook.ini");
        // The file is changed behind the reading so the reads below can show whether they use the
        // cached bytes.
        folder.WriteFile("Hourbook.ini", "[Files]\nDatabaseFile=changed-behind.tim\n");
        EXPECT_EQ(GetPrivateProfileString("Files", "DatabaseFile", "", 256, "hourbook.ini"), "a.tim")
            << "read once, when the reading began";
        EXPECT_EQ(GetPrivateProfileString("Files", "DatabaseFile", "", 256, "HOURBOOK.INI"), "a.tim");
        // A write during the reading still reads the file from disk, so it keeps the change made
        // behind the reading and adds Width.
        ASSERT_TRUE(WritePrivateProfileString("WindowSize", "Width", "400", "Hourbook.ini"));
        EXPECT_EQ(GetPrivateProfileInt("WindowSize", "Width", 0, "hourbook.ini"), 400);
        EXPECT_EQ(GetPrivateProfileString("Files", "DatabaseFile", "", 256, "hourbook.ini"), "changed-behind.tim")
            << "a write reads the file itself";
        // The reading covers only its own file. win.ini is missing here, so the default comes
        // back, and a buffer of 2 fits its one character plus the terminator.
        EXPECT_EQ(GetPrivateProfileString("intl", "sDate", "/", 2, "win.ini"), "/") << "other files are read as ever";
    }
    // Once the reading is gone, every read goes to disk again.
    folder.WriteFile("Hourbook.ini", "[Files]\nDatabaseFile=after.tim\n");
    EXPECT_EQ(GetPrivateProfileString("Files", "DatabaseFile", "", 256, "hourbook.ini"), "after.tim");
}

TEST_F(ProfileFile, NamesDifferingInCaseAreOneFile)
{
    // Only the upper-case name exists. A write under a mixed-case name must update that file
    // instead of creating a second one.
    folder.WriteFile("HOURBOOK.INI", "[Files]\nDatabaseFile=old.tim\n");
    ASSERT_TRUE(WritePrivateProfileString("Files", "DatabaseFile", "new.tim", "Hourbook.ini"));
    EXPECT_EQ(GetPrivateProfileString("Files", "DatabaseFile", "", 256, "hourbook.ini"), "new.tim");
    EXPECT_EQ(folder.ReadFile("HOURBOOK.INI"), "[Files]\nDatabaseFile=new.tim\n");
    EXPECT_FALSE(fs::exists(folder.Folder() / "Hourbook.ini"));
}

TEST_F(ProfileFile, WriteKeepsOtherLinesAndPermissionsAndLeavesNoTemporaryFile)
{
    // A comment, CRLF line ends, a blank line and a line without = must all survive a rewrite.
    const std::string before = "; my settings\r\n[Files]\r\nDatabaseFile=a.tim\r\n\r\n[Other]\r\n  odd line\r\n";
    folder.WriteFile("Hourbook.ini", before);
    // The permissions are narrowed first, so the check below shows that the rewritten file keeps
    // them.
    fs::permissions(folder.Folder() / "Hourbook.ini", fs::perms::owner_read | fs::perms::owner_write);
    ASSERT_TRUE(WritePrivateProfileString("FILES", "DatabaseFile", "b.tim", "Hourbook.ini"));
    // Key=v goes after the odd line, at the end of [Other], with the file's own CRLF ending.
    ASSERT_TRUE(WritePrivateProfileString("Other", "Key", "v", "Hourbook.ini"));
    EXPECT_EQ(folder.ReadFile("Hourbook.ini"),
              "; my settings\r\n[Files]\r\nDatabaseFile=b.tim\r\n\r\n[Other]\r\n  odd line\r\nKey=v\r\n");
    EXPECT_EQ(fs::status(folder.Folder() / "Hourbook.ini").permissions(),
              fs::perms::owner_read | fs::perms::owner_write);
    // Only the ini file may be left in the folder; any temporary used for the rewrite must be
    // gone.
    int entries = 0;
    for ([[maybe_unused]] const auto& entry : fs::directory_iterator(folder.Folder()))
        ++entries;
    EXPECT_EQ(entries, 1);
}

TEST_F(ProfileFile, RefusesTextThatWouldChangeOtherEntries)
{
    folder.WriteFile("Hourbook.ini", "[Files]\nDatabaseFile=a.tim\n");
    // Each call would alter the file's structure: a newline in a value, = in a key, an empty key,
    // and ] or a carriage return in a section name. Every one is refused and the bytes stay as
    // they were.
    EXPECT_FALSE(WritePrivateProfileString("Files", "DatabaseFile", "x.tim\n[WindowSize]\nWidth=1", "Hourbook.ini"));
    EXPECT_FALSE(WritePrivateProfileString("Files", "Data=base", "x", "Hourbook.ini"));
    EXPECT_FALSE(WritePrivateProfileString("Files", "", "x", "Hourbook.ini"));
    EXPECT_FALSE(WritePrivateProfileString("Fi]les", "Key", "x", "Hourbook.ini"));
    EXPECT_FALSE(WritePrivateProfileString("Fi\rles", "Key", "x", "Hourbook.ini"));
    EXPECT_EQ(folder.ReadFile("Hourbook.ini"), "[Files]\nDatabaseFile=a.tim\n");
}

TEST_F(ProfileFile, SomethingThatIsNotAFileIsNeitherReadNorReplaced)
{
    // A directory sits where the file would be, with content inside it. Reads give the default,
    // and the write fails instead of replacing the directory.
    fs::create_directories(folder.Folder() / "Hourbook.ini" / "inside");
    EXPECT_EQ(GetPrivateProfileString("Files", "DatabaseFile", "none", 256, "Hourbook.ini"), "none");
    EXPECT_FALSE(WritePrivateProfileString("Files", "DatabaseFile", "x", "Hourbook.ini"));
    EXPECT_TRUE(fs::is_directory(folder.Folder() / "Hourbook.ini" / "inside"));
}

} // namespace
} // namespace hb
