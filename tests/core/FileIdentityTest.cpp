/*
 * Checks that IdentityOf gives a value that stays equal while a file is untouched and differs
 * after each of several kinds of change by another program. It also checks that it follows a
 * symbolic link to its target, and that it yields nothing for a missing file or a dangling link.
 * Each change case gets a fresh temporary folder and file, so no case sees another's leftovers.
 */
#include "core/FileIdentity.h"
#include "tests/core/TempFolder.h"

#include <filesystem>
#include <fstream>
#include <functional>

#include <gtest/gtest.h>

namespace hb {
namespace {

namespace fs = std::filesystem;

// Truncates and writes in binary, so rewriting ten bytes leaves the file exactly ten bytes long.
// The temporary stream closes at the end of the statement, so the bytes are flushed before the
// next call looks at the file.
void Write(const std::string& path, const std::string& bytes)
{
    std::ofstream(path, std::ios::binary | std::ios::trunc) << bytes;
}

// what labels the case in the failure trace; change alters file, and may use folder to make a
// sibling file first.
struct ChangeCase {
    const char* what;
    std::function<void(const test::TempFolder&, const std::string& file)> change;
};

TEST(FileIdentityTest, EveryWayAnotherProgramChangesTheFileShows)
{
    const ChangeCase cases[] = {
        {"a new file renamed onto it, same bytes",
         [](const test::TempFolder& folder, const std::string& file) {
             Write(folder.File("new"), "0123456789");
             // The rename puts a different file with identical content in the same place, so size
             // alone cannot tell the two apart.
             fs::rename(folder.File("new"), file);
         }},
        {"written in place, longer",
         [](const test::TempFolder&, const std::string& file) { Write(file, "0123456789+"); }},
        {"written in place, same size, a later time",
         [](const test::TempFolder&, const std::string& file) {
             Write(file, "9876543210");
             // The size stays ten bytes, and the two-second push makes the time differ even where
             // time stamps are coarse.
             fs::last_write_time(file, fs::last_write_time(file) + std::chrono::seconds(2));
         }},
        {"written in place, same size, the modification time put back",
         [](const test::TempFolder&, const std::string& file) {
             const fs::file_time_type modified = fs::last_write_time(file);
             Write(file, "9876543210");
             // Size and time now both match the old ones, so the identity must differ by something
             // else the write changed. The assert makes sure the time really was restored, or the
             // case would prove nothing.
             fs::last_write_time(file, modified);
             ASSERT_EQ(fs::last_write_time(file), modified);
         }},
        {"time stamp changed by a nanosecond",
         [](const test::TempFolder&, const std::string& file) {
             // Content and size are untouched, so the identity has to carry the time stamp at its
             // full resolution for this case to pass.
             fs::last_write_time(file, fs::last_write_time(file) + std::chrono::nanoseconds(1));
         }},
    };
    for (const ChangeCase& c : cases) {
        SCOPED_TRACE(c.what);
        const test::TempFolder folder;
        const std::string file = folder.File("work.tim");
        Write(file, "0123456789");
        const std::optional<FileIdentity> before = IdentityOf(file);
        ASSERT_TRUE(before);
        // Two reads of an unchanged file must agree, so any difference found after change comes
        // from the change.
        EXPECT_EQ(IdentityOf(file), before) << "nothing changed yet";
        c.change(folder, file);
        const std::optional<FileIdentity> after = IdentityOf(file);
        ASSERT_TRUE(after);
        EXPECT_NE(after, before);
    }
}

TEST(FileIdentityTest, NamesTheFileALinkPointsAtAndNothingForNoFile)
{
    const test::TempFolder folder;
    const std::string file = folder.File("work.tim");
    Write(file, "0123456789");
    fs::create_symlink(file, folder.File("link.tim"));

    const std::optional<FileIdentity> identity = IdentityOf(file);
    ASSERT_TRUE(identity);
    EXPECT_EQ(identity->size, 10);
    EXPECT_EQ(IdentityOf(folder.File("link.tim")), identity);
    EXPECT_FALSE(IdentityOf(folder.File("missing.tim")));
    fs::remove(file);
    EXPECT_FALSE(IdentityOf(folder.File("link.tim")));
}

} // namespace
} // namespace hb
