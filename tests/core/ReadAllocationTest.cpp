// Files of a few dozen bytes that declare far more: 65,535 projects or
// sessions, a name of 65,535 bytes. Each is refused as a file cut short, and
// what its read allocates follows the bytes that are there, not what they
// declare: no room is made for bytes the file does not have.

#include "core/ArchiveError.h"
#include "core/ArchiveRecords.h"
#include "core/DatabaseFile.h"
#include "tests/core/ArchiveTestData.h"
#include "tests/core/FailingAllocation.h"
#include "tests/core/ScriptedPrompts.h"
#include "tests/core/TempFolder.h"

#include <gtest/gtest.h>

namespace hb {
namespace {

using test::Hex;

const std::string kDatabase = Hex("FF FF 00 00 09 00") + "CDatabase";
const std::string kProject = Hex("FF FF 00 00 08 00") + "CProject";

// Far below the 64 KiB that the smallest declared item would take.
constexpr std::size_t kFewBytes = 4096;

struct DeclaredFile {
    const char* name;
    std::string bytes;
};

void PrintTo(const DeclaredFile& file, std::ostream* os) { *os << file.name; }

class ReadAllocationTest : public ::testing::TestWithParam<DeclaredFile> {};

TEST_P(ReadAllocationTest, TheFileIsReadWithAllocationsForItsOwnBytes)
{
    const test::TempFolder folder;
    const std::string path = folder.File("declared.tim");
    test::WriteBytes(path, GetParam().bytes);
    test::ScriptedPrompts messages;

    test::ResetAllocatedBytes();
    const OpenedDatabase opened = OpenDatabaseFile(path, messages);
    const std::size_t allocated = test::AllocatedBytes();

    EXPECT_EQ(opened.outcome, OpenOutcome::NotADatabase);
    EXPECT_EQ(opened.archiveCause, ArchiveError::EndOfData);
    EXPECT_LT(allocated, kFewBytes);
}

TEST_P(ReadAllocationTest, TheBytesInMemoryAreReadWithAllocationsForThemToo)
{
    test::ResetAllocatedBytes();
    try {
        ReadDatabaseArchive(GetParam().bytes);
        ADD_FAILURE() << "read without error";
    } catch (const ArchiveError& error) {
        EXPECT_EQ(error.GetCause(), ArchiveError::EndOfData) << ArchiveCauseName(error.GetCause());
    }
    EXPECT_LT(test::AllocatedBytes(), kFewBytes);
}

INSTANTIATE_TEST_SUITE_P(
    CraftedFiles, ReadAllocationTest,
    ::testing::Values(DeclaredFile{"AllProjects", kDatabase + Hex("FF FF")},
                      DeclaredFile{"AllSessions", kDatabase + Hex("01 00") + kProject + Hex("FF FF")},
                      DeclaredFile{"DatabaseNameLongerThanTheFile", kDatabase + Hex("00 00 FF FF FF") + "Home"},
                      DeclaredFile{"ProjectNameLongerThanTheFile",
                                   kDatabase + Hex("01 00") + kProject + Hex("00 00 00 00 FF FF FF") + "Alpha"}),
    [](const ::testing::TestParamInfo<DeclaredFile>& param) { return std::string(param.param.name); });

} // namespace
} // namespace hb
