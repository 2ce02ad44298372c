// An import is a merge of the imported sessions into the open database
// without a base: the same file twice adds nothing, a session already there
// is kept once, a running session is kept only while the database is
// punched in on nothing, and what overlaps or conflicts is said before
// anything changes.

#include "core/Clock.h"
#include "core/ImportFormat.h"
#include "core/ImportPlan.h"
#include "core/MergeText.h"
#include "tests/core/MergeFixture.h"

#include <gtest/gtest.h>

namespace hb {
namespace {

using test::DatabaseAsText;
using test::DatabaseFromText;

// The program's own JSON of sessions on 12 December 2026 (UTC).
const std::string kFile =
    "[{\"project\":\"Work\",\"start\":\"2026-12-12T09:00:00Z\",\"end\":\"2026-12-12T12:00:00Z\",\"description\":\"Drafting\"},\n"
    " {\"project\":\"Garden\",\"start\":\"2026-12-12T15:00:00Z\",\"end\":\"2026-12-12T16:00:00Z\",\"description\":\"\"},\n"
    " {\"project\":\"Garden\",\"start\":\"2026-12-12T17:00:00Z\",\"end\":null,\"description\":\"\"}]";

// Reads bytes in the format detected from them and turns the reading into a database. The error
// check does not stop the test, so a refused file is still returned and the caller's own checks
// fail on it.
ImportedDatabase Imported(const std::string& bytes)
{
    ImportedDatabase imported = ToImportedDatabase(ReadImport(bytes, ImportFormat::Auto));
    EXPECT_EQ(imported.error, "");
    return imported;
}

// Plans and applies the import of bytes into mine; the plan it applied.
ImportPlan Import(CDatabase& mine, const std::string& bytes)
{
    ImportedDatabase imported = Imported(bytes);
    // The plan is worked out against mine before anything is written. The conflict test below
    // shows that an unresolved plan leaves mine as it was.
    ImportPlan plan = PlanImport(mine, imported);
    EXPECT_FALSE(plan.merge.HasConflicts());
    EXPECT_EQ(ApplyMerge(mine, plan.merge), MergeOutcome::Merged);
    return plan;
}

class ImportMergeTest : public ::testing::Test {
protected:
    // The fixed clock at hour 18 gives the file's running 17:00 Garden session its shown end, as
    // in 17-18*.
    ScopedManualClock clock{test::AtHour(18)};
};

TEST_F(ImportMergeTest, ImportingTheSameFileTwiceAddsNothing)
{
    // The first import adds 9-12 beside Work's 7-8 and creates Garden with 15-16 and the running
    // 17:00 session, which punches the database in on Garden. The second plan then finds both
    // closed sessions already there. Its running record is left out because Garden is now punched
    // in.
    auto mine = DatabaseFromText(">Work: 7-8 Early");
    const ImportPlan first = Import(*mine, kFile);
    EXPECT_EQ(ImportProjectLines(first.merge), (std::vector<std::string>{"Work: 1 session", "Garden: 2 sessions"}));
    EXPECT_EQ(DatabaseAsText(*mine), "Work: 7-8 Early, 9-12 Drafting | >Garden: 15-16, 17-18*");

    ImportedDatabase again = Imported(kFile);
    const ImportPlan second = PlanImport(*mine, again);
    EXPECT_TRUE(second.merge.ChangesNothing()) << ::testing::PrintToString(MergeChangeLines(second.merge));
    EXPECT_TRUE(ImportProjectLines(second.merge).empty());
    ASSERT_EQ(second.skipped.size(), 1u);
    EXPECT_EQ(second.skipped[0], "record 3 (line 3): left out, still running while the database is punched in on Garden");
}

TEST_F(ImportMergeTest, RunningSessionIsLeftOutWhileTheDatabaseIsPunchedIn)
{
    // Mine is already punched in on Work at 7. So the file's running Garden session is left out,
    // its closed 15-16 still comes in, and Work stays the running project.
    auto mine = DatabaseFromText(">Work: 7-*");
    const ImportPlan plan = Import(*mine, kFile);
    EXPECT_EQ(DatabaseAsText(*mine), ">Work: 7-*, 9-12 Drafting | Garden: 15-16");
    EXPECT_EQ(plan.skipped,
              std::vector<std::string>{"record 3 (line 3): left out, still running while the database is punched in on Work"});
}

TEST_F(ImportMergeTest, RunningSessionOnlyProjectIsNotAddedEmpty)
{
    auto mine = DatabaseFromText(">Work: 7-*");
    // An end given as an empty string also reads as running. With that one session left out, Home
    // would hold nothing and is not created.
    Import(*mine, "[{\"project\":\"Home\",\"start\":\"2026-12-12T17:00:00Z\",\"end\":\"\",\"description\":\"\"}]");
    EXPECT_EQ(DatabaseAsText(*mine), ">Work: 7-*");
}

TEST_F(ImportMergeTest, OverlapsWithTheDatabaseAreListed)
{
    // Mine's 11-13 crosses the file's 9-12 Work session. The plan lists one overlap, and rfind at
    // 0 checks the line's beginning.
    auto mine = DatabaseFromText(">Work: 11-13 Meeting");
    ImportedDatabase imported = Imported(kFile);
    const ImportPlan plan = PlanImport(*mine, imported);
    ASSERT_EQ(plan.merge.overlaps.size(), 1u);
    EXPECT_EQ(MergeOverlapLines(plan.merge)[0].rfind("overlap Work: 2026-12-12 09:00 - 2026-12-12 12:00", 0), 0u)
        << MergeOverlapLines(plan.merge)[0];
}

TEST_F(ImportMergeTest, AnotherEndForASessionThereIsAConflictNotResolvedSilently)
{
    // This has the same project and start as the file's 9:00 Work session but ends at 10 instead
    // of 12. That gives one EditedOnBoth conflict, and applying leaves the text unchanged.
    auto mine = DatabaseFromText(">Work: 9-10 Drafting");
    const std::string before = DatabaseAsText(*mine);
    ImportedDatabase imported = Imported(kFile);
    const ImportPlan plan = PlanImport(*mine, imported);
    ASSERT_EQ(plan.merge.conflicts.size(), 1u);
    EXPECT_EQ(plan.merge.conflicts[0].kind, MergeConflictKind::EditedOnBoth);
    EXPECT_EQ(ApplyMerge(*mine, plan.merge), MergeOutcome::Unresolved);
    EXPECT_EQ(DatabaseAsText(*mine), before);
}

TEST_F(ImportMergeTest, AResultBeyondTheFileIsRefusedPointingToPurge)
{
    auto mine = DatabaseFromText(">Work: 7-8");
    ImportReading reading;
    // Starts a minute apart with 30-second spans keep every session distinct and free of overlaps.
    // The 32760 read into a database on their own, but merged beside mine's Work the plan is
    // refused with Purge named.
    for (std::int64_t i = 0; i < 32760; ++i)
        reading.sessions.push_back({"Bulk", 1'000'000 + i * 60, 1'000'000 + i * 60 + 30, "", "line 1"});
    ImportedDatabase imported = ToImportedDatabase(std::move(reading));
    ASSERT_NE(imported.database, nullptr);
    const ImportPlan plan = PlanImport(*mine, imported);
    EXPECT_NE(ImportCapacityFault(plan.merge).find("Purge"), std::string::npos);
    EXPECT_EQ(ApplyMerge(*mine, plan.merge), MergeOutcome::TooManyItems);
}

} // namespace
} // namespace hb
