/*
 * Checks ConflictCopyMaker, which names the sync tool whose conflict-copy naming a file name
 * follows for a given database, and ConflictCopiesOf, which lists such copies beside a database
 * file. A parameterised table pairs names with the expected tool. The tool is empty for names that
 * are not copies of work.tim: other databases whose names merely start the same, wrong extensions,
 * or names missing their date or id parts. The folder test writes real files, including a symbolic
 * link, and expects the copies in byte order of their names.
 */
#include "core/ConflictCopies.h"
#include "tests/core/TempFolder.h"

#include <filesystem>
#include <cctype>
#include <fstream>
#include <ostream>

#include <gtest/gtest.h>

namespace hb {
namespace {

namespace fs = std::filesystem;

// One file name and the tool expected to have made it.
struct NameCase {
    const char* name;
    const char* maker; // empty: no conflict copy of work.tim
};

// Prints a failing case by its name alone.
std::ostream& operator<<(std::ostream& out, const NameCase& c) { return out << c.name; }

class ConflictCopyNameTest : public ::testing::TestWithParam<NameCase> {};

TEST_P(ConflictCopyNameTest, IsACopyOfWorkTimMadeByItsTool)
{
    // The database name is work.tim for every case in the table.
    EXPECT_EQ(ConflictCopyMaker(GetParam().name, "work.tim"), GetParam().maker);
}

// The names each tool gives the losing side of a conflict over work.tim, and
// names that are not such copies.
INSTANTIATE_TEST_SUITE_P(
    Names, ConflictCopyNameTest,
    ::testing::Values(NameCase{"work.sync-conflict-20261212-101010-ABCDEFG.tim", "Syncthing"},
                      NameCase{"Work.Sync-Conflict-20261213-080000-7XQ2ZKM.TIM", "Syncthing"},
                      NameCase{"work (conflicted copy 2026-12-12 101010).tim", "Nextcloud or ownCloud"},
                      NameCase{"work_conflict-20261212-101010.tim", "ownCloud"},
                      NameCase{"work (Jane's conflicted copy 2026-12-12).tim", "Dropbox"},
                      NameCase{"work (Jane's conflicted copy 2026-12-12 (1)).tim", "Dropbox"},
                      NameCase{"work (SFConflict jane@example.com 2026-12-12-10-10-10).tim", "Seafile"},
                      // Another database's copies, or not the tools' marks.
                      NameCase{"work.tim", ""},
                      NameCase{"work.BAK", ""},
                      NameCase{"workshop.sync-conflict-20261212-101010-ABCDEFG.tim", ""},
                      NameCase{"workshop (conflicted copy 2026-12-12 101010).tim", ""},
                      NameCase{"workshop_conflict-20261212-101010.tim", ""},
                      NameCase{"work.old.sync-conflict-20261212-101010-ABCDEFG.tim", ""},
                      NameCase{"work.sync-conflict-20261212-101010-ABCDEFG.txt", ""},
                      NameCase{"work.sync-conflict.tim", ""},
                      NameCase{"work (conflicted copy).tim", ""},
                      NameCase{"work_conflict.tim", ""},
                      NameCase{"work (SFConflict 2026-12-12).tim", ""},
                      NameCase{"work.tim.conflict", ""},
                      NameCase{"work-copy.tim", ""},
                      NameCase{"sync-conflict work.tim", ""}),
    [](const auto& param) {
        // Test names may hold only letters, digits and underscores, so every other character
        // becomes an underscore: work.tim gives work_tim.
        std::string name;
        for (const char c : std::string(param.param.name))
            name += std::isalnum(static_cast<unsigned char>(c)) ? c : '_';
        return name;
    });

TEST(ConflictCopiesTest, ADatabaseWithoutAnExtensionOrWithSeveralDotsHasItsCopies)
{
    // Without an extension the tool's mark follows the whole name.
    EXPECT_EQ(ConflictCopyMaker("hours.sync-conflict-20261212-101010-ABCDEFG", "hours"), "Syncthing");
    EXPECT_EQ(ConflictCopyMaker("hours (conflicted copy 2026-12-12 101010)", "hours"), "Nextcloud or ownCloud");
    // With several dots, work.2026 is taken whole as the part the mark follows.
    EXPECT_EQ(ConflictCopyMaker("work.2026.sync-conflict-20261212-101010-ABCDEFG.tim", "work.2026.tim"),
              "Syncthing");
    EXPECT_EQ(ConflictCopyMaker("work.2026 (Jane's conflicted copy 2026-12-12).tim", "work.2026.tim"), "Dropbox");
    // The same copy is not taken as a copy of work.tim.
    EXPECT_EQ(ConflictCopyMaker("work.2026.sync-conflict-20261212-101010-ABCDEFG.tim", "work.tim"), "");
}

TEST(ConflictCopiesTest, FindsTheSyncToolsCopiesOfThisDatabaseOnly)
{
    const test::TempFolder folder;
    const char* const names[] = {
        "work.tim",
        "work.BAK",
        "work.sync-conflict-20261212-101010-ABCDEFG.tim",
        "Work.Sync-Conflict-20261213-080000-ABCDEFG.TIM",
        "work (Jane's conflicted copy 2026-12-12).tim",
        "work (conflicted copy 2026-12-12 101010).tim",
        "work_conflict-20261212-101010.tim",
        "work (SFConflict jane@example.com 2026-12-12-10-10-10).tim",
        "workshop.sync-conflict-20261212-101010-ABCDEFG.tim",
        "home.sync-conflict-20261212-101010-ABCDEFG.tim",
        "work.tim.conflict",
        "work-copy.tim",
        "sync-conflict work.tim",
    };
    // Each file holds one byte; only the names matter.
    for (const char* name : names)
        std::ofstream(folder.File(name)) << "x";

    // In byte order, uppercase W sorts before lowercase, and after "work (" the letters J and S
    // come before c. Left out are work.tim itself, work.BAK, other databases' copies and names
    // without a tool's mark.
    const std::vector<std::string> expected = {
        "Work.Sync-Conflict-20261213-080000-ABCDEFG.TIM",
        "work (Jane's conflicted copy 2026-12-12).tim",
        "work (SFConflict jane@example.com 2026-12-12-10-10-10).tim",
        "work (conflicted copy 2026-12-12 101010).tim",
        "work.sync-conflict-20261212-101010-ABCDEFG.tim",
        "work_conflict-20261212-101010.tim",
    };
    EXPECT_EQ(ConflictCopiesOf(folder.File("work.tim")), expected);

    fs::create_directory(folder.Path() / "elsewhere");
    // A link in another folder to work.tim: the copies are looked for beside the file the link
    // names, not beside the link.
    fs::create_symlink(folder.File("work.tim"), folder.Path() / "elsewhere" / "link.tim");
    EXPECT_EQ(ConflictCopiesOf(folder.File("elsewhere/link.tim")), expected) << "beside the file the link names";
    // home.tim itself was never written, yet its copy is found, so the database file need not
    // exist.
    EXPECT_EQ(ConflictCopiesOf(folder.File("home.tim")),
              std::vector<std::string>{"home.sync-conflict-20261212-101010-ABCDEFG.tim"});
    // A folder that does not exist gives an empty list rather than an error.
    EXPECT_TRUE(ConflictCopiesOf(folder.File("missing/work.tim")).empty());
}

} // namespace
} // namespace hb
