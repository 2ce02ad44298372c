/*
 * Tests the database merge in its three steps. PlanMerge compares mine, theirs and an optional
 * base without changing any of them. ResolveMerge turns a plan's conflicts into a conflict-free
 * plan from one choice per conflict. ApplyMerge then carries a plan into mine or refuses it. A
 * table of cases written as text drives three parameterized suites: the full plan-resolve-apply
 * path, merging the same copy a second time, and merging in both directions. Separate tests cover
 * the listed overlaps, session order, the archive item limit, plans that later edits to mine make
 * stale, and the summary, notice and line texts built from a plan.
 */
#include "core/DatabaseMerge.h"

#include "core/DatabaseCapacity.h"
#include "core/MergeText.h"
#include "tests/core/MergeFixture.h"

#include <gtest/gtest.h>

#include <iterator>
#include <stdexcept>

namespace hb {
namespace {

using test::DatabaseAsText;
using test::DatabaseFromText;

using Kind = MergeConflictKind;

// One merge scenario. Each database is given as text for DatabaseFromText, together with the text
// DatabaseAsText must print for mine after the resolved plan is applied.
struct MergeCase {
    const char* name;
    const char* mine;
    const char* theirs;
    const char* base; // none: merged without a base
    const char* result; // every conflict resolved with choice
    // The conflict kinds PlanMerge must report, in the plan's order; empty means the plan has
    // none.
    std::vector<MergeConflictKind> conflicts = {};
    // Passed to AllConflicts, so this one choice resolves every conflict of the case.
    MergeChoice choice = MergeChoice::Mine;
    // The expected plan.baseUsed. A base can be given and still go unused:
    // BaseThatIsTheOtherCopyIsNoAncestor passes a base and expects false.
    bool baseUsed = false;
};

// Lets gtest print a failing parameter by its case name instead of by its bytes.
std::ostream& operator<<(std::ostream& out, const MergeCase& c) { return out << c.name; }

// Every case feeds MergeCaseTest. CasesWhere picks subsets of this table, in table order, for
// MergeAgainTest and MergeEitherWayTest, so a new case joins those suites whenever it meets their
// filters.
const MergeCase kCases[] = {
    // Shared sessions appear once.
    {.name = "SharedSessionsOnce", .mine = ">Work: 9-12, 13-14", .theirs = "Work: 9-12, 13-14", .base = nullptr,
     .result = ">Work: 9-12, 13-14"},
    {.name = "ThreeSharedDaysAndOneNewOnEachSide", .mine = ">Work: 0-8, 24-32, 48-56, 72-73",
     .theirs = "Work: 0-8, 24-32, 48-56, 96-97", .base = nullptr, .result = ">Work: 0-8, 24-32, 48-56, 72-73, 96-97"},
    {.name = "TheirsNewSessionAdded", .mine = ">Work: 9-12", .theirs = "Work: 9-12, 13-14 Review", .base = nullptr,
     .result = ">Work: 9-12, 13-14 Review"},
    {.name = "MineNewSessionStays", .mine = ">Work: 9-12, 13-14", .theirs = "Work: 9-12", .base = nullptr,
     .result = ">Work: 9-12, 13-14"},
    {.name = "ProjectsMatchedByName", .mine = ">Work: 9-10 | Garden: 11-12",
     .theirs = "Garden: 11-12, 13-14 | Work: 9-10", .base = nullptr, .result = ">Work: 9-10 | Garden: 11-12, 13-14"},
    // The same punch closed on one side and punched in on the other.
    {.name = "ClosedInTheirsEndsMinePunch", .mine = ">Work: 9-10*", .theirs = "Work: 9-12 Done", .base = nullptr,
     .result = ">Work: 9-12 Done"},
    {.name = "ClosedInMineStaysClosed", .mine = ">Work: 9-12", .theirs = ">Work: 9-10*", .base = nullptr,
     .result = ">Work: 9-12"},
    {.name = "PunchedInOnBothStaysPunchedIn", .mine = ">Work: 9-10*", .theirs = ">Work: 9-11*", .base = nullptr,
     .result = ">Work: 9-10*"},
    {.name = "ClosedInTheirsAgainstBaseStillPunchedIn", .mine = ">Work: 8-9, 9-10*", .theirs = "Work: 8-9, 9-12",
     .base = "Work: 8-9, 9-*", .result = ">Work: 8-9, 9-12", .baseUsed = true},
    // Deletions: taken from the base when it is an ancestor of both.
    {.name = "DeletedInTheirsSinceBase", .mine = ">Work: 9-12, 13-14", .theirs = "Work: 13-14",
     .base = "Work: 9-12, 13-14", .result = ">Work: 13-14", .baseUsed = true},
    {.name = "DeletedInMineSinceBase", .mine = ">Work: 13-14", .theirs = "Work: 9-12, 13-14",
     .base = "Work: 9-12, 13-14", .result = ">Work: 13-14", .baseUsed = true},
    // A running punch is never taken away unasked.
    {.name = "RunningPunchDeletedInTheirsKeepMine", .mine = "Work: 8-9, 12-13 | >Run: 9-11*",
     .theirs = "Work: 8-9, 12-13 | Run:", .base = "Work: 8-9, 12-13 | Run: 9-10*",
     .result = "Work: 8-9, 12-13 | >Run: 9-11*", .conflicts = {Kind::EditedAndDeleted}, .choice = MergeChoice::Mine,
     .baseUsed = true},
    {.name = "RunningPunchDeletedInTheirsKeepTheirs", .mine = "Work: 8-9, 12-13 | >Run: 9-11*",
     .theirs = "Work: 8-9, 12-13 | Run:", .base = "Work: 8-9, 12-13 | Run: 9-10*",
     .result = "Work: 8-9, 12-13 | >Run:", .conflicts = {Kind::EditedAndDeleted}, .choice = MergeChoice::Theirs,
     .baseUsed = true},
    {.name = "ProjectPunchedInDeletedInTheirsKeepMine", .mine = "Work: 8-9, 12-13 | >Run: 9-11*",
     .theirs = "Work: 8-9, 12-13", .base = "Work: 8-9, 12-13 | Run: 9-10*",
     .result = "Work: 8-9, 12-13 | >Run: 9-11*", .conflicts = {Kind::ProjectDeletedAndChanged},
     .choice = MergeChoice::Mine, .baseUsed = true},
    {.name = "DeletedWithoutBaseComesBack", .mine = ">Work: 13-14", .theirs = "Work: 9-12, 13-14", .base = nullptr,
     .result = ">Work: 9-12, 13-14"},
    {.name = "NewestOfBaseMissingIsNeverSeenNotDeleted", .mine = ">Work: 9-12", .theirs = "Work: 9-12, 13-14",
     .base = "Work: 9-12, 13-14", .result = ">Work: 9-12, 13-14"},
    // The kept base is the other computer's later copy: each side punched
    // once since they parted, and the base would delete mine's punch.
    {.name = "BaseThatIsTheOtherCopyIsNoAncestor", .mine = ">Work: 1-2, 5-6", .theirs = "Work: 1-2, 3-4",
     .base = "Work: 1-2, 3-4", .result = ">Work: 1-2, 3-4, 5-6"},
    {.name = "BaseSharingNothingIsNoAncestor", .mine = ">Work: 9-12", .theirs = "Old: 5-6 | Work: 13-14",
     .base = "Old: 1-2", .result = ">Work: 9-12, 13-14 | Old: 5-6"},
    // Edits: the side that changed the punch since the base wins.
    {.name = "EditedInTheirsSinceBase", .mine = ">Work: 9-12 a, 13-14", .theirs = "Work: 9-11 b, 13-14",
     .base = "Work: 9-12 a, 13-14", .result = ">Work: 9-11 b, 13-14", .baseUsed = true},
    {.name = "EditedInMineSinceBase", .mine = ">Work: 9-11 b, 13-14", .theirs = "Work: 9-12 a, 13-14",
     .base = "Work: 9-12 a, 13-14", .result = ">Work: 9-11 b, 13-14", .baseUsed = true},
    {.name = "SameEditOnBoth", .mine = ">Work: 9-11 b, 13-14", .theirs = "Work: 9-11 b, 13-14",
     .base = "Work: 9-12 a, 13-14", .result = ">Work: 9-11 b, 13-14", .baseUsed = true},
    // Conflicts, and each choice.
    {.name = "DifferentWithoutBaseKeepMine", .mine = ">Work: 9-12 a", .theirs = "Work: 9-11 b", .base = nullptr,
     .result = ">Work: 9-12 a", .conflicts = {Kind::EditedOnBoth}, .choice = MergeChoice::Mine},
    {.name = "DifferentWithoutBaseKeepTheirs", .mine = ">Work: 9-12 a", .theirs = "Work: 9-11 b", .base = nullptr,
     .result = ">Work: 9-11 b", .conflicts = {Kind::EditedOnBoth}, .choice = MergeChoice::Theirs},
    {.name = "DifferentWithoutBaseKeepBoth", .mine = ">Work: 9-12 a", .theirs = "Work: 9-11 b", .base = nullptr,
     .result = ">Work: 9-12 a, 9-11 b", .conflicts = {Kind::EditedOnBoth}, .choice = MergeChoice::Both},
    {.name = "EditedOnBothKeepMine", .mine = ">Work: 9-11 a, 13-14", .theirs = "Work: 9-12 c, 13-14",
     .base = "Work: 9-12 a, 13-14", .result = ">Work: 9-11 a, 13-14", .conflicts = {Kind::EditedOnBoth},
     .choice = MergeChoice::Mine, .baseUsed = true},
    {.name = "EditedOnBothKeepTheirs", .mine = ">Work: 9-11 a, 13-14", .theirs = "Work: 9-12 c, 13-14",
     .base = "Work: 9-12 a, 13-14", .result = ">Work: 9-12 c, 13-14", .conflicts = {Kind::EditedOnBoth},
     .choice = MergeChoice::Theirs, .baseUsed = true},
    {.name = "EditedOnBothKeepBoth", .mine = ">Work: 9-11 a, 13-14", .theirs = "Work: 9-12 c, 13-14",
     .base = "Work: 9-12 a, 13-14", .result = ">Work: 9-11 a, 9-12 c, 13-14", .conflicts = {Kind::EditedOnBoth},
     .choice = MergeChoice::Both, .baseUsed = true},
    {.name = "EditedInMineDeletedInTheirsKeepMine", .mine = ">Work: 9-12 b, 13-14", .theirs = "Work: 13-14",
     .base = "Work: 9-12 a, 13-14", .result = ">Work: 9-12 b, 13-14", .conflicts = {Kind::EditedAndDeleted},
     .choice = MergeChoice::Mine, .baseUsed = true},
    {.name = "EditedInMineDeletedInTheirsKeepTheirs", .mine = ">Work: 9-12 b, 13-14", .theirs = "Work: 13-14",
     .base = "Work: 9-12 a, 13-14", .result = ">Work: 13-14", .conflicts = {Kind::EditedAndDeleted},
     .choice = MergeChoice::Theirs, .baseUsed = true},
    {.name = "EditedInMineDeletedInTheirsKeepBoth", .mine = ">Work: 9-12 b, 13-14", .theirs = "Work: 13-14",
     .base = "Work: 9-12 a, 13-14", .result = ">Work: 9-12 b, 13-14", .conflicts = {Kind::EditedAndDeleted},
     .choice = MergeChoice::Both, .baseUsed = true},
    {.name = "DeletedInMineEditedInTheirsKeepMine", .mine = ">Work: 13-14", .theirs = "Work: 9-12 b, 13-14",
     .base = "Work: 9-12 a, 13-14", .result = ">Work: 13-14", .conflicts = {Kind::EditedAndDeleted},
     .choice = MergeChoice::Mine, .baseUsed = true},
    {.name = "DeletedInMineEditedInTheirsKeepTheirs", .mine = ">Work: 13-14", .theirs = "Work: 9-12 b, 13-14",
     .base = "Work: 9-12 a, 13-14", .result = ">Work: 9-12 b, 13-14", .conflicts = {Kind::EditedAndDeleted},
     .choice = MergeChoice::Theirs, .baseUsed = true},
    // Two projects punched in at once, one on each computer.
    {.name = "PunchedInOnBothKeepMine", .mine = ">Work: 9-*", .theirs = "Work | >Garden: 10-11*", .base = nullptr,
     .result = ">Work: 9-* | Garden:", .conflicts = {Kind::PunchedInOnBoth}, .choice = MergeChoice::Mine},
    {.name = "PunchedInOnBothKeepTheirs", .mine = ">Work: 9-*", .theirs = "Work | >Garden: 10-11*", .base = nullptr,
     .result = "Work: | >Garden: 10-11*", .conflicts = {Kind::PunchedInOnBoth}, .choice = MergeChoice::Theirs},
    {.name = "PunchedInOnBothKeepBoth", .mine = ">Work: 9-*", .theirs = "Work | >Garden: 10-11*", .base = nullptr,
     .result = ">Work: 9-* | Garden: 10-11", .conflicts = {Kind::PunchedInOnBoth}, .choice = MergeChoice::Both},
    {.name = "PunchedInOnTheirsOnlySelectsItsProject", .mine = ">Work: 8-9 | Garden:",
     .theirs = "Work: 8-9 | >Garden: 10-*", .base = nullptr, .result = "Work: 8-9 | >Garden: 10-*"},
    {.name = "PunchedOutInTheirsAndInElsewhere", .mine = ">Work: 9-*", .theirs = "Work: 9-10 | >Garden: 10-*",
     .base = nullptr, .result = "Work: 9-10 | >Garden: 10-*"},
    // Projects added and deleted.
    {.name = "NewProjectAddedAtTheEnd", .mine = ">Work: 9-10", .theirs = "Garden: 11-12 | Work: 9-10",
     .base = nullptr, .result = ">Work: 9-10 | Garden: 11-12"},
    {.name = "ProjectDeletedInTheirs", .mine = "Old: 5-6 | >Work: 9-10", .theirs = "Work: 9-10",
     .base = "Old: 5-6 | Work: 9-10", .result = ">Work: 9-10", .baseUsed = true},
    {.name = "SelectedProjectDeletedInTheirs", .mine = ">Old: 5-6 | Work: 9-10", .theirs = "Work: 9-10",
     .base = "Old: 5-6 | Work: 9-10", .result = "Work: 9-10", .baseUsed = true},
    {.name = "ProjectDeletedInMine", .mine = ">Work: 9-10", .theirs = "Old: 5-6 | Work: 9-10",
     .base = "Old: 5-6 | Work: 9-10", .result = ">Work: 9-10", .baseUsed = true},
    {.name = "ProjectDeletedWithoutBaseComesBack", .mine = ">Work: 9-10", .theirs = "Old: 5-6 | Work: 9-10",
     .base = nullptr, .result = ">Work: 9-10 | Old: 5-6"},
    {.name = "ProjectDeletedInTheirsChangedInMineKeepMine", .mine = "Old: 5-6, 7-8 | >Work: 9-10",
     .theirs = "Work: 9-10", .base = "Old: 5-6 | Work: 9-10", .result = "Old: 5-6, 7-8 | >Work: 9-10",
     .conflicts = {Kind::ProjectDeletedAndChanged}, .choice = MergeChoice::Mine, .baseUsed = true},
    {.name = "ProjectDeletedInTheirsChangedInMineKeepTheirs", .mine = "Old: 5-6, 7-8 | >Work: 9-10",
     .theirs = "Work: 9-10", .base = "Old: 5-6 | Work: 9-10", .result = ">Work: 9-10",
     .conflicts = {Kind::ProjectDeletedAndChanged}, .choice = MergeChoice::Theirs, .baseUsed = true},
    {.name = "ProjectDeletedInTheirsChangedInMineKeepBoth", .mine = "Old: 5-6, 7-8 | >Work: 9-10",
     .theirs = "Work: 9-10", .base = "Old: 5-6 | Work: 9-10", .result = "Old: 5-6, 7-8 | >Work: 9-10",
     .conflicts = {Kind::ProjectDeletedAndChanged}, .choice = MergeChoice::Both, .baseUsed = true},
    {.name = "ProjectDeletedInMineChangedInTheirsKeepMine", .mine = ">Work: 9-10",
     .theirs = "Old: 5-6, 7-8 | Work: 9-10", .base = "Old: 5-6 | Work: 9-10", .result = ">Work: 9-10",
     .conflicts = {Kind::ProjectDeletedAndChanged}, .choice = MergeChoice::Mine, .baseUsed = true},
    {.name = "ProjectDeletedInMineChangedInTheirsKeepTheirs", .mine = ">Work: 9-10",
     .theirs = "Old: 5-6, 7-8 | Work: 9-10", .base = "Old: 5-6 | Work: 9-10", .result = ">Work: 9-10 | Old: 5-6, 7-8",
     .conflicts = {Kind::ProjectDeletedAndChanged}, .choice = MergeChoice::Theirs, .baseUsed = true},
    // Overlapping sessions are kept (and listed, see below).
    {.name = "OverlapKept", .mine = ">Work: 9-12", .theirs = "Work: 9-12, 11-13", .base = nullptr,
     .result = ">Work: 9-12, 11-13"},
    // One punch held twice by one copy (appended before there was a merge).
    {.name = "RepeatedPunchFromAnAppendStays", .mine = ">Work: 9-12, 9-12", .theirs = "Work: 9-12",
     .base = nullptr, .result = ">Work: 9-12, 9-12"},
    {.name = "RepeatedPunchRemovedOnceSinceBase", .mine = ">Work: 9-12, 9-12, 13-14", .theirs = "Work: 9-12, 13-14",
     .base = "Work: 9-12, 9-12, 13-14", .result = ">Work: 9-12, 13-14", .baseUsed = true},
};

// A case without base text gives a null pointer, which PlanMerge receives as a merge without a
// base.
std::unique_ptr<CDatabase> BaseOf(const MergeCase& c)
{
    return c.base ? DatabaseFromText(c.base) : nullptr;
}

// Keeps the plan's order, so comparing the result with MergeCase::conflicts checks order and count
// as well as kind.
std::vector<MergeConflictKind> KindsOf(const MergePlan& plan)
{
    std::vector<MergeConflictKind> kinds;
    for (const MergeConflict& conflict : plan.conflicts)
        kinds.push_back(conflict.kind);
    return kinds;
}

// The sessions of each project, by name, whatever the order of the
// projects, the selection and the last refresh of a punched-in session.
std::string SessionsByProject(const CDatabase& database)
{
    // Each project is copied alone into a one-project database and printed on its own, so each
    // text depends only on that project's name and sessions.
    std::vector<std::string> projects;
    for (const auto& project : database.m_projects) {
        CDatabase one;
        one.m_projects.push_back(std::make_unique<CProject>(project->m_name));
        for (const auto& session : project->m_sessions) {
            auto copy = std::make_unique<CSession>(std::string(session->m_description));
            copy->m_timeIn = session->m_timeIn;
            // The punched-in session gets its time in as its time out, so two copies whose open
            // session was refreshed at different moments still print alike.
            copy->m_timeOut = session.get() == project->m_pOpenSession ? session->m_timeIn : session->m_timeOut;
            one.m_projects.back()->m_sessions.push_back(std::move(copy));
            // The copy is marked open again, so the open state still shows in the text while its
            // refresh time does not.
            if (session.get() == project->m_pOpenSession)
                one.m_projects.back()->m_pOpenSession = one.m_projects.back()->m_sessions.back().get();
        }
        projects.push_back(DatabaseAsText(one));
    }
    // Sorting the per-project texts makes the order of the projects irrelevant; equal texts stay
    // in the vector once each.
    std::sort(projects.begin(), projects.end());
    std::string text;
    for (const std::string& project : projects)
        text += project + "\n";
    return text;
}

class MergeCaseTest : public ::testing::TestWithParam<MergeCase> {};

// Checks the whole path for one case. Planning leaves mine alone, an unresolved plan is refused
// without any change, the resolved plan gives the expected text, and theirs is never touched.
TEST_P(MergeCaseTest, PlanChangesNothingAndApplyGivesTheResult)
{
    const MergeCase& c = GetParam();
    const auto mine = DatabaseFromText(c.mine);
    const auto theirs = DatabaseFromText(c.theirs);
    const auto base = BaseOf(c);
    const std::string mineBefore = DatabaseAsText(*mine);
    const std::string theirsBefore = DatabaseAsText(*theirs);

    // base.get() is null for cases without a base.
    const MergePlan plan = PlanMerge(*mine, *theirs, base.get());
    EXPECT_EQ(plan.baseUsed, c.baseUsed);
    EXPECT_EQ(KindsOf(plan), c.conflicts);
    // Planning must not alter mine: the text before and after must match exactly.
    EXPECT_EQ(DatabaseAsText(*mine), mineBefore);
    if (plan.HasConflicts()) {
        // A plan that still holds conflicts must be refused; the next check shows that the refusal
        // left mine unchanged.
        EXPECT_EQ(ApplyMerge(*mine, plan), MergeOutcome::Unresolved);
    }
    EXPECT_EQ(DatabaseAsText(*mine), mineBefore);

    // Resolves every conflict with the case's single choice. Plans without conflicts go through
    // the same call.
    const MergePlan resolved = ResolveMerge(*mine, plan, AllConflicts(plan, c.choice));
    EXPECT_FALSE(resolved.HasConflicts());
    ASSERT_EQ(ApplyMerge(*mine, resolved), MergeOutcome::Merged);
    EXPECT_EQ(DatabaseAsText(*mine), c.result);
    // The item count the plan predicted must equal the count of the database it produced; the item
    // limit tests below rely on this prediction.
    EXPECT_EQ(ArchiveItemCount(*mine), resolved.itemsAfter);
    test::ExpectDatabaseRules(*mine);
    // theirs is only read: the merge takes nothing out of it.
    EXPECT_EQ(DatabaseAsText(*theirs), theirsBefore);
}

// Cases whose result holds the copy's side of every punch: mine's side of a
// conflict still differs from the copy.
class MergeAgainTest : public MergeCaseTest {};

// After one full merge, planning again against the same theirs and base must find nothing to
// change, and applying that plan must leave the text as it was.
TEST_P(MergeAgainTest, MergingTheCopyAgainChangesNothing)
{
    const MergeCase& c = GetParam();
    const auto mine = DatabaseFromText(c.mine);
    const auto theirs = DatabaseFromText(c.theirs);
    const auto base = BaseOf(c);
    const MergePlan first = PlanMerge(*mine, *theirs, base.get());
    // Uses the same resolution as MergeCaseTest, so mine here holds that suite's expected result.
    ASSERT_EQ(ApplyMerge(*mine, ResolveMerge(*mine, first, AllConflicts(first, c.choice))), MergeOutcome::Merged);
    const std::string merged = DatabaseAsText(*mine);

    const MergePlan again = PlanMerge(*mine, *theirs, base.get());
    // On failure, the merged text is printed to show which sessions still differ.
    EXPECT_TRUE(again.ChangesNothing()) << test::DatabaseAsText(*mine);
    ASSERT_EQ(ApplyMerge(*mine, again), MergeOutcome::Merged);
    EXPECT_EQ(DatabaseAsText(*mine), merged);
}

// Cases without conflicts: a conflict's choice names a side.
class MergeEitherWayTest : public MergeCaseTest {};

// Merges each side into the other and requires the same sessions per project. SessionsByProject
// leaves selection, project order and open-session refresh out of the comparison.
TEST_P(MergeEitherWayTest, EitherWayRoundGivesTheSameSessions)
{
    const MergeCase& c = GetParam();
    const auto mine = DatabaseFromText(c.mine);
    const auto theirs = DatabaseFromText(c.theirs);
    const auto base = BaseOf(c);
    // mine changes at the first merge, so the second merge reads this untouched copy instead.
    const auto mineCopy = DatabaseFromText(c.mine);
    const auto theirsCopy = DatabaseFromText(c.theirs);

    ASSERT_EQ(ApplyMerge(*mine, PlanMerge(*mine, *theirsCopy, base.get())), MergeOutcome::Merged);
    ASSERT_EQ(ApplyMerge(*theirs, PlanMerge(*theirs, *mineCopy, base.get())), MergeOutcome::Merged);
    EXPECT_EQ(SessionsByProject(*mine), SessionsByProject(*theirs));
}

// copy_if keeps the table's order, so the order of the tests follows kCases.
std::vector<MergeCase> CasesWhere(bool (*keep)(const MergeCase&))
{
    std::vector<MergeCase> cases;
    std::copy_if(std::begin(kCases), std::end(kCases), std::back_inserter(cases), keep);
    return cases;
}

// The case name becomes the test name suffix. gtest requires these suffixes to be unique within a
// suite and made only of letters, digits and underscores.
std::string CaseName(const ::testing::TestParamInfo<MergeCase>& param) { return param.param.name; }

INSTANTIATE_TEST_SUITE_P(Cases, MergeCaseTest, ::testing::ValuesIn(kCases), CaseName);
// A case resolved with Mine keeps a side that still differs from theirs, so merging theirs again
// would raise the conflict again. Only conflict-free cases and Theirs choices are expected to be
// stable.
INSTANTIATE_TEST_SUITE_P(Cases, MergeAgainTest,
                         ::testing::ValuesIn(CasesWhere([](const MergeCase& c) {
                             return c.conflicts.empty() || c.choice == MergeChoice::Theirs;
                         })),
                         CaseName);
// Both directions apply the plan without ResolveMerge, so only cases whose plans have no conflicts
// can apply.
INSTANTIATE_TEST_SUITE_P(Cases, MergeEitherWayTest,
                         ::testing::ValuesIn(CasesWhere([](const MergeCase& c) { return c.conflicts.empty(); })),
                         CaseName);

// Only overlaps that the merge creates are listed. Work's 9-12 and 10-11 already overlap in both
// copies and are not reported. Theirs' 11.5-13 overlaps mine's 9-12, while 14-15 overlaps nothing.
// Garden's punched-in 8-* overlaps theirs' 9-10. That makes two overlaps, with Work first.
TEST(DatabaseMergeTest, OverlapsThatTheMergeMakesAreListed)
{
    const auto mine = DatabaseFromText(">Work: 9-12, 10-11 | Garden: 8-*");
    const auto theirs = DatabaseFromText("Work: 9-12, 10-11, 11.5-13, 14-15 | Garden: 9-10");
    const MergePlan plan = PlanMerge(*mine, *theirs, nullptr);
    ASSERT_EQ(plan.overlaps.size(), 2u);
    EXPECT_EQ(plan.overlaps[0].project, "Work");
    EXPECT_EQ(plan.overlaps[0].earlier.timeIn, test::AtHour(9));
    EXPECT_EQ(plan.overlaps[0].later.timeIn, test::AtHour(11.5));
    // A punched-in session lasts until now.
    EXPECT_EQ(plan.overlaps[1].project, "Garden");
    EXPECT_TRUE(plan.overlaps[1].earlier.open);
    EXPECT_EQ(plan.overlaps[1].later.timeIn, test::AtHour(9));
}

// Merged sessions follow the order each project of mine already has. Work stays newest first (15,
// 13, 11, 9), and the reversed Garden stays oldest first (0, 1, 3, 5), with theirs' extra sessions
// slotted into place.
TEST(DatabaseMergeTest, SessionsArePutInTheProjectsOrder)
{
    const auto mine = DatabaseFromText(">Work: 9-10, 13-14 | Garden: 1-2, 5-6");
    // Garden runs oldest first, as sorting leaves it.
    mine->m_projects[1]->m_sessions.reverse();
    const auto theirs = DatabaseFromText("Work: 9-10, 11-12, 13-14, 15-16 | Garden: 0-1, 1-2, 3-4, 5-6");
    ASSERT_EQ(ApplyMerge(*mine, PlanMerge(*mine, *theirs, nullptr)), MergeOutcome::Merged);
    const auto inOrder = [](const CProject& project) {
        std::vector<double> hours;
        for (const auto& session : project.m_sessions)
            hours.push_back((session->m_timeIn.Count() - test::kMergeDay) / 3600.0);
        return hours;
    };
    EXPECT_EQ(inOrder(*mine->m_projects[0]), (std::vector<double>{15, 13, 11, 9}));
    EXPECT_EQ(inOrder(*mine->m_projects[1]), (std::vector<double>{0, 1, 3, 5}));
}

// A project with this many sessions besides: 5 items for the database,
// its project and the two classes.
std::unique_ptr<CDatabase> FullDatabase(std::size_t sessions, std::size_t offset)
{
    auto database = DatabaseFromText(">Work:");
    for (std::size_t i = 0; i < sessions; ++i) {
        auto session = std::make_unique<CSession>();
        session->m_timeIn = test::AtHour(static_cast<double>(offset + i));
        // Each session starts on its own whole hour and lasts 60, so consecutive sessions never
        // overlap. Two databases built with the same offset hold identical sessions, which the
        // merge matches as shared.
        session->m_timeOut = session->m_timeIn + 60;
        // push_front stores the newest session first, the same storage order that
        // SessionsArePutInTheProjectsOrder sees from DatabaseFromText.
        database->m_projects[0]->m_sessions.push_front(std::move(session));
    }
    return database;
}

// room = kMaxArchiveItems - 5 leaves space for the 5 fixed items. mine's room/2 sessions match the
// first room/2 of fits, so the merge adds room - room/2 and ends at exactly room + 5 =
// kMaxArchiveItems. One more session in theirs makes kMaxArchiveItems + 1.
TEST(DatabaseMergeTest, MergeUpToTheItemLimitFitsAndBeyondIsRefusedUnchanged)
{
    const std::size_t room = kMaxArchiveItems - 5;
    const auto mine = FullDatabase(room / 2, 0);
    const auto fits = FullDatabase(room, 0);
    const MergePlan atLimit = PlanMerge(*mine, *fits, nullptr);
    EXPECT_EQ(atLimit.itemsAfter, kMaxArchiveItems);
    EXPECT_TRUE(atLimit.Fits());

    const auto tooMany = FullDatabase(room + 1, 0);
    const MergePlan beyond = PlanMerge(*mine, *tooMany, nullptr);
    EXPECT_EQ(beyond.itemsAfter, kMaxArchiveItems + 1);
    EXPECT_FALSE(beyond.Fits());
    // A refused merge changes nothing: mine still has its room/2 sessions, so the earlier atLimit
    // plan can still be applied afterwards.
    EXPECT_EQ(ApplyMerge(*mine, beyond), MergeOutcome::TooManyItems);
    EXPECT_EQ(mine->m_projects[0]->m_sessions.size(), room / 2);

    EXPECT_EQ(ApplyMerge(*mine, atLimit), MergeOutcome::Merged);
    EXPECT_EQ(ArchiveItemCount(*mine), kMaxArchiveItems);
}

// Two full databases that differ in one description give a single conflict. Taking theirs replaces
// a session and keeps the count at the limit, while keeping both adds one item and passes it.
TEST(DatabaseMergeTest, KeepingBothCanPassTheItemLimit)
{
    const std::size_t room = kMaxArchiveItems - 5;
    const auto mine = FullDatabase(room, 0);
    const auto theirs = FullDatabase(room, 0);
    theirs->m_projects[0]->m_sessions.front()->m_description = "other";
    const MergePlan plan = PlanMerge(*mine, *theirs, nullptr);
    ASSERT_EQ(plan.conflicts.size(), 1u);
    // The braced list gives exactly one choice for the one conflict.
    EXPECT_TRUE(ResolveMerge(*mine, plan, {MergeChoice::Theirs}).Fits());
    const MergePlan both = ResolveMerge(*mine, plan, {MergeChoice::Both});
    EXPECT_FALSE(both.Fits());
    EXPECT_EQ(ApplyMerge(*mine, both), MergeOutcome::TooManyItems);
}

// ApplyMerge compares mine with the state the plan was made from. Both an edited description and,
// after restoring it, a removed session make it refuse with MineChanged and leave mine as it is.
TEST(DatabaseMergeTest, PlanForAnotherStateOfMineIsRefused)
{
    const auto mine = DatabaseFromText(">Work: 9-12 a, 13-14");
    const auto theirs = DatabaseFromText("Work: 9-12 b, 13-14, 15-16");
    const MergePlan plan = ResolveMerge(*mine, PlanMerge(*mine, *theirs, nullptr), {MergeChoice::Theirs});
    // back() is the 9-12 session because sessions are stored newest first.
    mine->m_projects[0]->m_sessions.back()->m_description = "edited meanwhile";
    EXPECT_EQ(ApplyMerge(*mine, plan), MergeOutcome::MineChanged);
    EXPECT_EQ(DatabaseAsText(*mine), ">Work: 9-12 edited meanwhile, 13-14");

    mine->m_projects[0]->m_sessions.back()->m_description = "a";
    // pop_front drops the newest session, 13-14, so the text shrinks to the 9-12 session alone.
    mine->m_projects[0]->m_sessions.pop_front();
    EXPECT_EQ(ApplyMerge(*mine, plan), MergeOutcome::MineChanged);
    EXPECT_EQ(DatabaseAsText(*mine), ">Work: 9-12 a");
}

// The time out of a punched-in session is not part of what ApplyMerge compares. Refreshing it to
// 11 after planning still lets theirs' closed 9-12 replace it.
TEST(DatabaseMergeTest, APunchedInSessionRefreshedSincePlanningStillMatches)
{
    const auto mine = DatabaseFromText(">Work: 9-10*");
    const auto theirs = DatabaseFromText("Work: 9-12");
    const MergePlan plan = PlanMerge(*mine, *theirs, nullptr);
    mine->m_projects[0]->m_sessions.front()->m_timeOut = test::AtHour(11);
    EXPECT_EQ(ApplyMerge(*mine, plan), MergeOutcome::Merged);
    EXPECT_EQ(DatabaseAsText(*mine), ">Work: 9-12");
}

// One conflict needs exactly one choice: both zero choices and two choices throw
// std::invalid_argument.
TEST(DatabaseMergeTest, ResolvingNeedsOneChoiceForEachConflict)
{
    const auto mine = DatabaseFromText(">Work: 9-12 a");
    const auto theirs = DatabaseFromText("Work: 9-12 b");
    const MergePlan plan = PlanMerge(*mine, *theirs, nullptr);
    EXPECT_THROW(ResolveMerge(*mine, plan, {}), std::invalid_argument);
    EXPECT_THROW(ResolveMerge(*mine, plan, {MergeChoice::Mine, MergeChoice::Mine}), std::invalid_argument);
}

// Theirs adds 17-18 and 19-20 to Work, and the new project New brings 3-4 and 5-6, so 4 sessions
// are added. 9-12 a became 9-11 b in theirs only since the base, so 1 session changed. Old was
// deleted in theirs since the base: it counts as a deleted project, while its session is not
// counted among deleted sessions.
TEST(DatabaseMergeTest, SummaryCountsWhatCameIn)
{
    const auto mine = DatabaseFromText(">Work: 9-12 a, 13-14, 15-16 | Old: 1-2");
    const auto theirs = DatabaseFromText("Work: 9-11 b, 13-14, 15-16, 17-18, 19-20 | New: 3-4, 5-6");
    const auto base = DatabaseFromText("Work: 9-12 a, 13-14, 15-16 | Old: 1-2");
    const MergePlan plan = PlanMerge(*mine, *theirs, base.get());
    ASSERT_TRUE(plan.baseUsed);
    const MergeSummary summary = SummarizeMerge(plan);
    EXPECT_EQ(summary.sessionsAdded, 4u);
    EXPECT_EQ(summary.sessionsChanged, 1u);
    EXPECT_EQ(summary.sessionsDeleted, 0u);
    EXPECT_EQ(summary.projectsAdded, 1u);
    EXPECT_EQ(summary.projectsDeleted, 1u);
    // The notice names only non-zero counts and uses the singular for a count of one.
    EXPECT_EQ(MergeNoticeText(summary, "a copy made by the sync tool"),
              "Merged 4 sessions, 1 changed session, 1 new project and 1 deleted project from a copy made by the "
              "sync tool");
}

// Zero counts are left out, one session takes the singular, and a summary of all zeros gives the
// "Nothing new" text.
TEST(DatabaseMergeTest, NoticeNamesWhatCameIn)
{
    EXPECT_EQ(MergeNoticeText({.sessionsAdded = 2}, "a copy made by the sync tool"),
              "Merged 2 sessions from a copy made by the sync tool");
    EXPECT_EQ(MergeNoticeText({.sessionsAdded = 1, .sessionsDeleted = 3}, "work.tim"),
              "Merged 1 session and 3 deleted sessions from work.tim");
    EXPECT_EQ(MergeNoticeText({}, "work.tim"), "Nothing new from work.tim");
}

// Base Work 9-10.25 changed on both sides (9-12 a and 9-11 b), giving conflict 1. Theirs alone
// adds 13.5-14.5 and lacks 15-16, giving one add and one delete. Old is gone from theirs since the
// base, New and Walk exist only in theirs, and Run punched in on mine against Walk punched in on
// theirs gives conflict 2.
TEST(DatabaseMergeTest, ChangeConflictAndOverlapLines)
{
    const auto mine = DatabaseFromText("Work: 9-12 a, 13-14, 15-16 | Old: 1-2 | >Run: 20-*");
    const auto theirs = DatabaseFromText("Work: 9-11 b, 13-14, 13.5-14.5 | New: 3-4 | Run: 20-* | Walk: 21-22*");
    const auto base = DatabaseFromText("Work: 9-10.25, 13-14, 15-16 | Old: 1-2 | Run: 20-*");
    const MergePlan plan = PlanMerge(*mine, *theirs, base.get());
    // Walk's line counts 0 sessions although its text holds one punched-in session. In this plan,
    // session changes come before project changes.
    EXPECT_EQ(MergeChangeLines(plan), (std::vector<std::string>{
                                          "add Work: 2026-12-12 13:30 - 2026-12-12 14:30 \"\"",
                                          "delete Work: 2026-12-12 15:00 - 2026-12-12 16:00 \"\"",
                                          "delete project Old",
                                          "add project New (1 session)",
                                          "add project Walk (0 sessions)",
                                      }));
    EXPECT_EQ(MergeConflictLines(plan),
              (std::vector<std::string>{
                  "conflict 1: Work, the session of 2026-12-12 09:00 changed in both copies: mine 2026-12-12 09:00 - "
                  "2026-12-12 12:00 \"a\" | theirs 2026-12-12 09:00 - 2026-12-12 11:00 \"b\"",
                  "conflict 2: punched in on both copies: mine on Run since 2026-12-12 20:00 | theirs on Walk since "
                  "2026-12-12 21:00",
              }));
    // The only overlap the merge makes is mine's 13-14 with the added 13.5-14.5.
    EXPECT_EQ(MergeOverlapLines(plan),
              (std::vector<std::string>{"overlap Work: 2026-12-12 13:00 - 2026-12-12 14:00 \"\" and 2026-12-12 13:30 "
                                        "- 2026-12-12 14:30 \"\""}));
}

} // namespace
} // namespace hb
