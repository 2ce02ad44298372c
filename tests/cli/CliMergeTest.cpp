// hourbook-cli merge on database files: the dry run's lines, a merge saved
// as the window saves, conflicts refused and resolved with --keep, and the
// refusals that leave the database as it was.

#include "CliRun.h"
#include "OfficeFolderFixture.h"

#include "core/DatabaseCapacity.h"
#include "core/DatabaseFile.h"
#include "core/DatabaseLock.h"
#include "core/MergeBases.h"
#include "tests/reports/ReportFixture.h"
#include "tests/support/ScriptedDesktop.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

namespace hb {
namespace {

using test::Local;
using test::ReadFileBytes;
using test::RunCliWith;

class CliMergeTest : public test::OfficeFolderFixture {
protected:
    // Reads a database file back from disk; it builds the copies from the office database and
    // checks what a merge saved.
    std::unique_ptr<CDatabase> Read(const std::string& path) const
    {
        test::ScriptedDesktop quiet;
        return OpenDatabaseFile(path, quiet).database;
    }

    // The copy a sync tool kept of the office database as changed on the
    // other computer.
    std::string SaveCopy(const CDatabase& database) const
    {
        // A fixed name in the fixture's folder, so each call writes over the copy the last call
        // saved.
        const std::string path = (folder / "office.sync-conflict-20261203-101010-ABCDEFG.tim").string();
        test::ScriptedDesktop quiet;
        // EXPECT rather than ASSERT: a failed save is reported and the path is still returned.
        EXPECT_TRUE(SaveDatabaseFile(path, database, quiet, SaveOptions{false}));
        return path;
    }

    // On the other computer since the base: a new session of Alpha, Alpha's
    // review described anew, Beta's slip deleted and a new project.
    std::string ChangedOnTheOtherComputer() const
    {
        // Built from the office database as it lies on disk, so the copy differs from the kept
        // base only by the changes below.
        auto other = Read(dbPath);
        test::AddSession(*other->FindProject("Alpha"), Local(2026, 12, 3, 9, 0), Local(2026, 12, 3, 10, 0), "Laptop");
        // Matched by description: every Alpha session described "Review" is changed.
        for (const auto& session : other->FindProject("Alpha")->m_sessions)
            if (session->m_description == "Review")
                session->m_description = "Review, second pass";
        // Beta keeps its place in the copy; only its one session is gone, which the merge reports
        // as a deleted session.
        other->FindProject("Beta\tTabbed")->DeleteAllSessions();
        test::AddSession(test::AddProject(*other, "Garden"), Local(2026, 12, 3, 18, 0), Local(2026, 12, 3, 19, 0),
                         "Weeding");
        return SaveCopy(*other);
    }

    // Alpha's review described otherwise on the other computer, with no base.
    std::string ConflictingCopy() const
    {
        // The merge tests that use this copy keep no base, so a session that differs in the two
        // files counts as changed in both.
        auto other = Read(dbPath);
        for (const auto& session : other->FindProject("Alpha")->m_sessions)
            if (session->m_description == "Review")
                session->m_description = "Review on the laptop";
        return SaveCopy(*other);
    }

    // Descriptions in m_sessions order, as read back from the saved file.
    std::vector<std::string> DescriptionsOfAlpha() const
    {
        std::vector<std::string> descriptions;
        const auto database = Read(dbPath);
        for (const auto& session : database->FindProject("Alpha")->m_sessions)
            descriptions.push_back(session->m_description);
        return descriptions;
    }
};

TEST_F(CliMergeTest, DryRunPrintsWhatTheMergeWouldDoAndChangesNothing)
{
    // The base is kept before the copy is made, so the copy's edits count as theirs and the
    // database as unchanged.
    ASSERT_EQ(KeepMergeBase(dbPath), 0);
    const std::string copy = ChangedOnTheOtherComputer();
    const std::string before = ReadFileBytes(dbPath);

    const auto run = RunCliWith({"merge", copy, "--db", dbPath, "--dry-run"});
    EXPECT_EQ(run.exitCode, 0) << run.err;
    EXPECT_EQ(run.err, "");
    // One line per difference, then a summary: the two added sessions are the laptop session and
    // the Garden project's one session; Beta's deleted session is shown as stored, its end before
    // its start.
    EXPECT_EQ(run.out,
              "base: the copy kept when the database was last read or saved\n"
              "change Alpha: 2026-12-02 14:00 - 2026-12-02 15:15 \"Review\" -> 2026-12-02 14:00 - 2026-12-02 15:15 "
              "\"Review, second pass\"\n"
              "add Alpha: 2026-12-03 09:00 - 2026-12-03 10:00 \"Laptop\"\n"
              "delete Beta\tTabbed: 2026-12-02 10:00 - 2026-12-02 09:30 \"Clock slip\"\n"
              "add project Garden (1 session)\n"
              "dry run, nothing saved; sessions: 2 added, 1 changed, 1 deleted; projects: 1 added, 0 deleted\n");
    EXPECT_EQ(ReadFileBytes(dbPath), before);
    // A dry run makes no .BAK, since nothing is saved.
    EXPECT_FALSE(std::filesystem::exists(folder / "office.BAK"));
}

TEST_F(CliMergeTest, MergeIsSavedWithItsBackupAndASecondMergeFindsNothingNew)
{
    ASSERT_EQ(KeepMergeBase(dbPath), 0);
    // The base's bytes, to show that the merge's save does not replace it.
    const std::string base = ReadFileBytes(MergeBasePath(dbPath));
    const std::string copy = ChangedOnTheOtherComputer();
    const std::string copyBytes = ReadFileBytes(copy);

    auto run = RunCliWith({"merge", copy, "--db", dbPath});
    ASSERT_EQ(run.exitCode, 0) << run.err;
    // The same counts as the dry run: two sessions, Alpha's review, Beta's slip and Garden.
    EXPECT_EQ(run.out, "Merged 2 sessions, 1 changed session, 1 deleted session and 1 new project from " + copy + "\n");
    EXPECT_TRUE(std::filesystem::exists(folder / "office.BAK"));
    EXPECT_EQ(ReadFileBytes(copy), copyBytes) << "the copy is left as it is";
    const auto merged = Read(dbPath);
    ASSERT_NE(merged->FindProject("Garden"), nullptr);
    EXPECT_TRUE(merged->FindProject("Beta\tTabbed")->m_sessions.empty());
    // Alpha's three sessions plus the laptop session.
    EXPECT_EQ(merged->FindProject("Alpha")->m_sessions.size(), 4u);
    // Alpha stays the selected project after the merge.
    EXPECT_EQ(merged->m_pSelected, merged->FindProject("Alpha"));
    // A save is not known to have reached the other computer: the base
    // stays the file as it was read.
    EXPECT_EQ(ReadFileBytes(MergeBasePath(dbPath)), base);

    const std::string saved = ReadFileBytes(dbPath);
    // The same copy again: all of it is already in the database, so nothing is saved and the file
    // keeps the bytes of the first merge.
    run = RunCliWith({"merge", copy, "--db", dbPath});
    ASSERT_EQ(run.exitCode, 0) << run.err;
    EXPECT_EQ(run.out, "Nothing new from " + copy + "\n");
    EXPECT_EQ(ReadFileBytes(dbPath), saved);
}

TEST_F(CliMergeTest, ConflictsAreRefusedListedAndChangeNothing)
{
    const std::string copy = ConflictingCopy();
    const std::string before = ReadFileBytes(dbPath);
    // Each conflict is numbered and shows both sides, mine from the database and theirs from the
    // copy.
    const std::string conflict = "conflict 1: Alpha, the session of 2026-12-02 14:00 changed in both copies: mine "
                                 "2026-12-02 14:00 - 2026-12-02 15:15 \"Review\" | theirs 2026-12-02 14:00 - "
                                 "2026-12-02 15:15 \"Review on the laptop\"\n";

    const auto run = RunCliWith({"merge", copy, "--db", dbPath});
    EXPECT_EQ(run.exitCode, 4);
    EXPECT_EQ(run.out, "");
    // The conflicts go to the error stream ahead of the refusal, and nothing is printed on the
    // output stream.
    EXPECT_EQ(run.err, conflict +
                           "hourbook-cli: refused: 1 conflict between the copies; nothing changed. Choose with --keep "
                           "mine|theirs|both, or merge in the window with File > Merge Copy...\n");
    EXPECT_EQ(ReadFileBytes(dbPath), before);

    const auto dryRun = RunCliWith({"merge", copy, "--db", dbPath, "--dry-run"});
    EXPECT_EQ(dryRun.exitCode, 4) << "the dry run exits as the merge would";
    // The dry run lists the same conflict on its output stream.
    EXPECT_NE(dryRun.out.find(conflict), std::string::npos) << dryRun.out;
    EXPECT_EQ(ReadFileBytes(dbPath), before);
}

TEST_F(CliMergeTest, KeepResolvesEveryConflict)
{
    struct Case {
        const char* keep;
        std::vector<std::string> alpha; // newest first
    };
    // Alpha's descriptions for each choice; both keeps the two sessions of 14:00, mine before
    // theirs.
    const Case cases[] = {
        {"mine", {"Review", "Design", "Late night"}},
        {"theirs", {"Review on the laptop", "Design", "Late night"}},
        {"both", {"Review", "Review on the laptop", "Design", "Late night"}},
    };
    const std::string office = ReadFileBytes(dbPath);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.keep);
        // The office database again, without the base the last merge kept.
        std::ofstream(dbPath, std::ios::binary | std::ios::trunc) << office;
        std::filesystem::remove(MergeBasePath(dbPath));
        // The copy is built after the restore, from the office bytes, so each choice meets the
        // same single conflict.
        const auto run = RunCliWith({"merge", ConflictingCopy(), "--db", dbPath, "--keep", c.keep});
        EXPECT_EQ(run.exitCode, 0) << run.err;
        EXPECT_EQ(DescriptionsOfAlpha(), c.alpha);
    }
}

TEST_F(CliMergeTest, TheWindowRunningOnTheDatabaseMergesInstead)
{
    ASSERT_EQ(KeepMergeBase(dbPath), 0);
    const std::string copy = ChangedOnTheOtherComputer();
    // Holds the database's lock as the window does; it stays held to the end of the test.
    const DatabaseLock window = DatabaseLock::Acquire(dbPath);
    ASSERT_TRUE(window.IsHeld());
    const std::string before = ReadFileBytes(dbPath);

    // A real merge is refused with status 4 while the lock is held.
    const auto run = RunCliWith({"merge", copy, "--db", dbPath});
    EXPECT_EQ(run.exitCode, 4);
    EXPECT_EQ(run.err, "hourbook-cli: Hourbook runs on the database " + dbPath +
                           "; merge the copy in its window with File > Merge Copy...\n");
    EXPECT_EQ(ReadFileBytes(dbPath), before);
    // Looking changes nothing, so it goes ahead.
    EXPECT_EQ(RunCliWith({"merge", copy, "--db", dbPath, "--dry-run"}).exitCode, 0);
}

TEST_F(CliMergeTest, AMergePastTheItemLimitIsRefused)
{
    // The copy is as full as a file can be; the database has one session
    // that the copy lacks.
    auto other = Read(dbPath);
    CProject& alpha = *other->FindProject("Alpha");
    // Non-overlapping sessions from 1 January 2027 are added until ArchiveItemCount reaches
    // kMaxArchiveItems, so the copy holds as many entries as a file can.
    for (int i = 0; ArchiveItemCount(*other) < kMaxArchiveItems; ++i)
        test::AddSession(alpha, Local(2027, 1, 1, 0, 0) + i * 60, Local(2027, 1, 1, 0, 0) + i * 60 + 30, "");
    const std::string copy = SaveCopy(*other);
    auto mine = Read(dbPath);
    // Only the database has this session, so the merged count is the full copy's count plus one:
    // 32766 in the refusal, one past the 32,765 limit.
    test::AddSession(*mine->FindProject("Gamma"), Local(2026, 12, 3, 12, 0), Local(2026, 12, 3, 13, 0), "Only here");
    test::ScriptedDesktop quiet;
    // Saved directly, so the database file that the merge reads already holds the extra session.
    ASSERT_TRUE(SaveDatabaseFile(dbPath, *mine, quiet, SaveOptions{false}));
    const std::string before = ReadFileBytes(dbPath);

    const auto run = RunCliWith({"merge", copy, "--db", dbPath});
    EXPECT_EQ(run.exitCode, 4);
    EXPECT_EQ(run.err, "hourbook-cli: refused: the merged database would hold 32766 entries (projects and "
                       "sessions), more than the 32,765 a file can hold; nothing changed\n");
    EXPECT_EQ(ReadFileBytes(dbPath), before);
}

TEST_F(CliMergeTest, BadArgumentsAndUnreadableCopies)
{
    const std::string copy = ChangedOnTheOtherComputer();
    struct Case {
        std::vector<std::string> args;
        int exitCode;
        std::string firstLine;
    };
    // Argument errors exit with 2; a copy that can't be opened exits with 1, with the file error's
    // own text.
    const Case cases[] = {
        {{"merge", "--db", dbPath}, 2, "hourbook-cli: merge takes one file, the copy to merge"},
        {{"merge", copy, copy, "--db", dbPath}, 2, "hourbook-cli: merge takes one file, the copy to merge"},
        {{"merge", copy, "--db", dbPath, "--keep", "newest"}, 2,
         "hourbook-cli: --keep takes mine, theirs or both, not \"newest\""},
        {{"merge", copy, "--db", dbPath, "--from", "2026-12-01 09:00"}, 2, "hourbook-cli: unknown option --from"},
        {{"merge", dbPath, "--db", dbPath}, 2, "hourbook-cli: the copy " + dbPath + " is the database itself"},
        {{"merge", (folder / "missing.tim").string(), "--db", dbPath}, 1,
         "File " + (folder / "missing.tim").string() + " failed to open."},
    };
    const std::string before = ReadFileBytes(dbPath);
    for (const Case& c : cases) {
        const auto run = RunCliWith(c.args);
        EXPECT_EQ(run.exitCode, c.exitCode) << c.firstLine;
        // Only the first line is compared; with no newline, find gives npos and substr keeps the
        // whole text.
        EXPECT_EQ(run.err.substr(0, run.err.find('\n')), c.firstLine);
    }
    // No case changes the database.
    EXPECT_EQ(ReadFileBytes(dbPath), before);
}

} // namespace
} // namespace hb
