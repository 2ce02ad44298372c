// Replays the fuzzer's seed corpus and every kept failing input through the
// same checks that the fuzzer applies.

#include "ArchiveReaderCheck.h"
#include "core/ArchiveRecords.h"
#include "core/Database.h"

#include <filesystem>
#include <fstream>
#include <iterator>
#include <set>

#include <gtest/gtest.h>

namespace hb {
namespace {

namespace fs = std::filesystem;

// Collects the regular files in one folder, skipping the placeholder that keeps it in version
// control; the set keeps them sorted, so the replay order is stable.
std::set<fs::path> FilesIn(const fs::path& folder)
{
    std::set<fs::path> files;
    for (const auto& entry : fs::directory_iterator(folder))
        if (entry.is_regular_file() && entry.path().filename() != ".gitkeep")
            files.insert(entry.path());
    return files;
}

// Reads the whole file in binary mode so archive bytes pass through unchanged.
std::string Contents(const fs::path& file)
{
    std::ifstream in(file, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), {});
}

TEST(ArchiveCorpusReplayTest, SeedsAndKeptFailingInputsKeepTheReadingProperties)
{
    // The corpus must not be empty, or the replay would pass without checking anything; the
    // crashes folder may be empty, and its files are merged in.
    auto files = FilesIn(fs::path(HOURBOOK_FUZZ_DIR) / "corpus");
    ASSERT_FALSE(files.empty());
    files.merge(FilesIn(fs::path(HOURBOOK_FUZZ_DIR) / "crashes"));
    for (const fs::path& file : files)
        EXPECT_EQ(test::CheckArchiveBytes(Contents(file)), "") << file;
}

TEST(ArchiveCorpusReplayTest, SeedsAreDatabases)
{
    for (const fs::path& file : FilesIn(fs::path(HOURBOOK_FUZZ_DIR) / "corpus")) {
        const std::string bytes = Contents(file);
        const auto db = ReadDatabaseArchive(bytes);
        // This seed is expected to read as no database, so its round trip is skipped.
        if (file.filename() == "no-database.tim") {
            EXPECT_EQ(db, nullptr);
            continue;
        }
        ASSERT_NE(db, nullptr) << file;
        // punched-in.tim holds a time written relative to 1900, stored back reduced.
        if (file.filename() != "punched-in.tim")
            EXPECT_EQ(WriteDatabaseArchive(*db), bytes) << file;
        else
            EXPECT_NE(WriteDatabaseArchive(*db), bytes);
    }
}

} // namespace
} // namespace hb
