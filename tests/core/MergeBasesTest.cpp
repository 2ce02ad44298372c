/*
 * Checks where merge bases are kept and how KeepMergeBase and ReadMergeBase treat them. Each test
 * points XDG_STATE_HOME at a temporary folder, so the bases go to its "hourbook" folder, one file
 * per database, named after the first eight characters of SaveFileKey for the path. The tests save
 * with SaveWithDatedBackup, keep a base with KeepMergeBase, where 0 means it was kept, and read it
 * back. They then check the names in the folder, the bytes, the modes, and that no message was
 * shown.
 */
#include "core/MergeBases.h"

#include "core/ArchiveRecords.h"
#include "core/DatabaseFile.h"
#include "core/DatedBackups.h"
#include "core/SaveTempFiles.h"
#include "tests/core/FileMode.h"
#include "tests/core/ArchiveTestData.h"
#include "tests/core/ScopedVariable.h"
#include "tests/core/ScriptedPrompts.h"
#include "tests/core/TempFolder.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <set>
#include <sys/stat.h>

namespace hb {
namespace {

using test::ModeOf;

namespace fs = std::filesystem;
using test::ReadBytes;

// A missing folder gives an empty set rather than an error from directory_iterator.
std::set<std::string> Names(const fs::path& folder)
{
    std::set<std::string> names;
    if (fs::exists(folder))
        for (const auto& entry : fs::directory_iterator(folder))
            names.insert(entry.path().filename().string());
    return names;
}

class MergeBasesTest : public ::testing::Test {
protected:
    test::TempFolder home;
    test::TempFolder state;
    // Members are built in order, so state already has its path when this sets the variable.
    test::ScopedVariable stateHome{"XDG_STATE_HOME", state.Path().c_str()};
    fs::path folder = state.Path() / "hourbook";
    std::string path = home.File("work.tim");
    test::ScriptedPrompts messages;

    // The expected name is "work-base-" followed by eight characters of SaveFileKey for the
    // database's path.
    std::string BaseName() const { return "work-base-" + SaveFileKey(path).substr(0, 8) + ".tim"; }
};

TEST_F(MergeBasesTest, OneBasePerDatabaseInTheStateFolder)
{
    EXPECT_EQ(MergeBaseFolder(), folder.string());
    EXPECT_EQ(MergeBasePath(path), (folder / BaseName()).string());
    // Databases of one name in two folders keep apart.
    EXPECT_NE(MergeBasePath(home.File("a/work.tim")), MergeBasePath(home.File("b/work.tim")));
    // Every path of one database has its base.
    fs::create_symlink(path, home.File("link.tim"));
    // A symlink to the database gets the same base, so the name depends on the file reached and
    // not only on the path text.
    EXPECT_EQ(MergeBasePath(home.File("link.tim")), MergeBasePath(path));
}

TEST_F(MergeBasesTest, WithoutAStateHomeTheBaseIsUnderTheHomeFolder)
{
    // An unset variable and a relative path are both passed over, and the folder is then built
    // from HOME.
    for (const char* unusable : {static_cast<const char*>(nullptr), "relative/state"}) {
        test::ScopedVariable noState{"XDG_STATE_HOME", unusable};
        test::ScopedVariable homeFolder{"HOME", home.Path().c_str()};
        EXPECT_EQ(MergeBaseFolder(), (home.Path() / ".local/state/hourbook").string());
    }
    test::ScopedVariable noState{"XDG_STATE_HOME", nullptr};
    test::ScopedVariable noHome{"HOME", nullptr};
    // With neither variable set, no folder is known: both paths come back empty and ReadMergeBase
    // returns null.
    EXPECT_EQ(MergeBaseFolder(), "");
    EXPECT_EQ(MergeBasePath(path), "");
    EXPECT_EQ(ReadMergeBase(path), nullptr);
}

TEST_F(MergeBasesTest, KeepingAgainReplacesTheBaseAndLeavesNothingBehind)
{
    EXPECT_EQ(ReadMergeBase(path), nullptr);
    ASSERT_TRUE(SaveWithDatedBackup(path, CDatabase("first"), messages));
    ASSERT_EQ(KeepMergeBase(path), 0);
    // A kept base is a byte copy of the database file as it stands at that moment.
    EXPECT_EQ(ReadBytes(MergeBasePath(path)), ReadBytes(path));
    ASSERT_TRUE(SaveWithDatedBackup(path, CDatabase("second"), messages));
    ASSERT_EQ(KeepMergeBase(path), 0);
    const std::unique_ptr<CDatabase> base = ReadMergeBase(path);
    ASSERT_NE(base, nullptr);
    EXPECT_EQ(base->m_name, "second");
    // The new file replaced the old base: nothing else is left behind.
    EXPECT_EQ(Names(folder), (std::set<std::string>{BaseName()}));
    EXPECT_TRUE(messages.messages.empty());
}

TEST_F(MergeBasesTest, AFileReadIsKeptAsTheBase)
{
    // The file is written directly rather than saved, and KeepMergeBase still keeps it.
    test::WriteBytes(path, WriteDatabaseArchive(CDatabase("from the other computer")));
    EXPECT_EQ(KeepMergeBase(path), 0);
    const std::unique_ptr<CDatabase> base = ReadMergeBase(path);
    ASSERT_NE(base, nullptr);
    EXPECT_EQ(base->m_name, "from the other computer");
}

TEST_F(MergeBasesTest, TheBaseHasTheDatabasesPermissionsInAFolderForTheOwnerOnly)
{
    // Under umask 022 a freshly made file could not get group write, yet 0664 must come out as
    // 0664, so the mode is copied from the database. The umask is restored afterwards.
    const mode_t umask = ::umask(022);
    for (const mode_t mode : {0600, 0640, 0664}) {
        SCOPED_TRACE(mode);
        // Removing the folder on each pass makes KeepMergeBase create it again, so every pass
        // checks the 0700 mode.
        fs::remove_all(folder);
        test::WriteBytes(path, WriteDatabaseArchive(CDatabase("private")));
        ASSERT_EQ(::chmod(path.c_str(), mode), 0);
        ASSERT_EQ(KeepMergeBase(path), 0);
        EXPECT_EQ(ModeOf(MergeBasePath(path)), mode);
        EXPECT_EQ(ModeOf(folder), 0700u);
    }
    ::umask(umask);
}

TEST_F(MergeBasesTest, SavesLeaveTheBaseAsItWasRead)
{
    ASSERT_TRUE(SaveWithDatedBackup(path, CDatabase("read"), messages));
    ASSERT_EQ(KeepMergeBase(path), 0);
    const std::string kept = ReadBytes(MergeBasePath(path));
    // A later save leaves the base as it was, and only KeepMergeBase replaces it.
    ASSERT_TRUE(SaveWithDatedBackup(path, CDatabase("saved since"), messages));
    EXPECT_EQ(ReadBytes(MergeBasePath(path)), kept);
    EXPECT_EQ(ReadMergeBase(path)->m_name, "read");
}

TEST_F(MergeBasesTest, ABaseThatCannotBeKeptLeavesTheSaveDone)
{
    // The state folder's place is taken by a file.
    test::WriteBytes(folder.string(), "not a folder");
    EXPECT_NE(KeepMergeBase(home.File("missing.tim")), 0);
    ASSERT_TRUE(SaveWithDatedBackup(path, CDatabase("saved"), messages));
    EXPECT_NE(KeepMergeBase(path), 0);
    EXPECT_EQ(ReadMergeBase(path), nullptr);
    EXPECT_TRUE(messages.messages.empty());
}

} // namespace
} // namespace hb
