#include "core/ConflictCopies.h"
#include "tests/core/TempFolder.h"

#include <filesystem>
#include <fstream>

#include <gtest/gtest.h>

namespace hb {
namespace {

namespace fs = std::filesystem;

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
        "workshop.sync-conflict-20261212-101010-ABCDEFG.tim",
        "home.sync-conflict-20261212-101010-ABCDEFG.tim",
        "work.tim.conflict",
        "work-copy.tim",
        "sync-conflict work.tim",
    };
    for (const char* name : names)
        std::ofstream(folder.File(name)) << "x";

    const std::vector<std::string> expected = {
        "Work.Sync-Conflict-20261213-080000-ABCDEFG.TIM",
        "work (Jane's conflicted copy 2026-12-12).tim",
        "work (conflicted copy 2026-12-12 101010).tim",
        "work.sync-conflict-20261212-101010-ABCDEFG.tim",
    };
    EXPECT_EQ(ConflictCopiesOf(folder.File("work.tim")), expected);

    fs::create_directory(folder.Path() / "elsewhere");
    fs::create_symlink(folder.File("work.tim"), folder.Path() / "elsewhere" / "link.tim");
    EXPECT_EQ(ConflictCopiesOf(folder.File("elsewhere/link.tim")), expected) << "beside the file the link names";
    EXPECT_EQ(ConflictCopiesOf(folder.File("home.tim")),
              std::vector<std::string>{"home.sync-conflict-20261212-101010-ABCDEFG.tim"});
    EXPECT_TRUE(ConflictCopiesOf(folder.File("missing/work.tim")).empty());
}

} // namespace
} // namespace hb
