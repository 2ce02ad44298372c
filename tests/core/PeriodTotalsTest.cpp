/*
 * Tests the period totals against fixed times of one day. Session hours are clipped to a period,
 * project hours add them up, and "touches" and "nothing in period" look only for times strictly
 * inside the period. Hours can also be looked up by project name, which first refreshes the
 * selected project's open session. Spans are taken for a project or for a whole database. Sessions
 * are built by hand, so a time out before the time in can be tested on purpose.
 */
#include "core/Clock.h"
#include "core/PeriodTotals.h"

#include <gtest/gtest.h>

#include <memory>

namespace hb {
namespace {

// Times as hours of one day, counted from a fixed midnight.
constexpr std::int32_t kDay = 1'700'000'000 - 1'700'000'000 % 86'400;
// The hour is turned into seconds and truncated to whole seconds: At(16.5) is kDay + 59,400. kDay
// is a multiple of 86,400, so hour 0 is a midnight.
Timestamp At(double hour) { return Timestamp(kDay + static_cast<std::int32_t>(hour * 3600)); }

// Neither time is checked, so outHour may lie before inHour and give a session of negative length.
std::unique_ptr<CSession> Session(double inHour, double outHour)
{
    auto session = std::make_unique<CSession>();
    session->m_timeIn = At(inHour);
    session->m_timeOut = At(outHour);
    return session;
}

// The project is owned through a unique_ptr, so the returned reference stays valid when later
// projects make the vector grow.
CProject& AddProject(CDatabase& db, const std::string& name)
{
    db.m_projects.push_back(std::make_unique<CProject>(name));
    return *db.m_projects.back();
}

// The session runs from hour in to hour out, and hours is the expected result once it is clipped
// to 09:00 to 17:00.
struct SessionCase {
    double in, out, hours;
};

class SessionHoursTest : public ::testing::TestWithParam<SessionCase> {};

TEST_P(SessionHoursTest, ClipsToNineToFive)
{
    const SessionCase c = GetParam();
    EXPECT_DOUBLE_EQ(SessionHoursInPeriod(*Session(c.in, c.out), At(9), At(17)), c.hours);
}

// Some traced cases: 8 to 10 keeps 9 to 10, which is 1.0. 7 to 19 is cut to the whole 8.0.
// Sessions that only meet an edge (7 to 9, 17 to 18) or lie wholly outside give 0.0. A reversed
// session inside the period, 10 to 9.5, gives -0.5 rather than zero.
INSTANTIATE_TEST_SUITE_P(EdgeTable, SessionHoursTest,
                         ::testing::Values(SessionCase{8, 10, 1.0}, SessionCase{16.5, 18, 0.5},
                                           SessionCase{7, 19, 8.0}, SessionCase{7, 9, 0.0},
                                           SessionCase{17, 18, 0.0}, SessionCase{18, 19, 0.0},
                                           SessionCase{6, 7, 0.0}, SessionCase{10, 9.5, -0.5},
                                           SessionCase{9, 17, 8.0}));

// A project with no sessions gives 0.0. The four sessions add up as 1.0 - 0.5 + 0.5 + 0.0 = 1.0,
// so a negative session lowers the sum instead of being skipped.
TEST(PeriodTotals, ProjectHoursAddSessionsIncludingNegativeOnes)
{
    CProject project("Alpha");
    EXPECT_EQ(ProjectHoursInPeriod(project, At(9), At(17)), 0.0);
    project.AddSessionAtFront(Session(8, 10));    // 1.0
    project.AddSessionAtFront(Session(10, 9.5));  // -0.5
    project.AddSessionAtFront(Session(16.5, 18)); // 0.5
    project.AddSessionAtFront(Session(18, 19));   // 0.0
    EXPECT_DOUBLE_EQ(ProjectHoursInPeriod(project, At(9), At(17)), 1.0);
}

struct TouchCase {
    double in, out;
    bool touches;
};

class TouchesTest : public ::testing::TestWithParam<TouchCase> {};

// With one project holding one session, NothingInPeriod must be the exact negation of
// ProjectTouchesPeriod.
TEST_P(TouchesTest, OnlyTimesStrictlyInsideCount)
{
    const TouchCase c = GetParam();
    CDatabase db;
    db.m_periodStart = At(9);
    db.m_periodEnd = At(17);
    AddProject(db, "Alpha").AddSessionAtFront(Session(c.in, c.out));
    EXPECT_EQ(ProjectTouchesPeriod(*db.m_projects[0], At(9), At(17)), c.touches);
    EXPECT_EQ(NothingInPeriod(db), !c.touches);
}

// A session touches only when its time in or time out lies strictly between 09:00 and 17:00. A
// session from 7 to 19 covers the whole period yet does not touch it. A session from 9 to 17 sits
// exactly on both bounds and does not touch it either.
INSTANTIATE_TEST_SUITE_P(Bounds, TouchesTest,
                         ::testing::Values(TouchCase{7, 19, false}, TouchCase{9, 17, false},
                                           TouchCase{7, 9, false}, TouchCase{17, 18, false},
                                           TouchCase{8, 10, true}, TouchCase{16, 18, true},
                                           TouchCase{10, 11, true}));

// The two measures disagree here: clipping credits the full 8 hours, while the strict-inside test
// still finds nothing in the period.
TEST(PeriodTotals, SpanningSessionHasHoursButLeavesNothingInPeriod)
{
    CDatabase db;
    db.m_periodStart = At(9);
    db.m_periodEnd = At(17);
    AddProject(db, "Alpha").AddSessionAtFront(Session(7, 19));
    EXPECT_DOUBLE_EQ(ProjectHoursInPeriod(*db.m_projects[0], At(9), At(17)), 8.0);
    EXPECT_TRUE(NothingInPeriod(db));
}

// A database with no projects counts as having nothing in the period. A project with no sessions
// and a project outside the period change nothing, and one session at noon in any project is
// enough to make it false.
TEST(PeriodTotals, NothingInPeriodLooksAtEveryProject)
{
    CDatabase db;
    EXPECT_TRUE(NothingInPeriod(db));
    db.m_periodStart = At(9);
    db.m_periodEnd = At(17);
    AddProject(db, "Empty");
    AddProject(db, "Evening").AddSessionAtFront(Session(18, 19));
    EXPECT_TRUE(NothingInPeriod(db));
    AddProject(db, "Noon").AddSessionAtFront(Session(12, 13));
    EXPECT_FALSE(NothingInPeriod(db));
}

// No period is set, so the database keeps its default period and sessions are not clipped. The
// names are compared exactly, and the first project with a given name wins: its 8 to 10 gives 2.0,
// not the 3.0 both would give. A missing name gives -1.0, and a project with no sessions gives
// 0.0.
TEST(PeriodTotals, ProjectHoursByName)
{
    ScopedManualClock clock(At(12));
    CDatabase db;
    AddProject(db, "Empty");
    CProject& alpha = AddProject(db, "Alpha");
    alpha.AddSessionAtFront(Session(8, 10));
    AddProject(db, "Alpha").AddSessionAtFront(Session(8, 9)); // same name later: never found
    EXPECT_EQ(ProjectHoursByName(db, "Nobody"), -1.0);
    EXPECT_EQ(ProjectHoursByName(db, "alpha"), -1.0);
    EXPECT_EQ(ProjectHoursByName(db, "Empty"), 0.0);
    EXPECT_DOUBLE_EQ(ProjectHoursByName(db, "Alpha"), 2.0);
}

// Only the selected project's open session has its time out moved to the clock. Selected goes from
// 10:00 to 10:30, giving 0.5. Other is left at 09:15, giving its stored 0.25 even though the clock
// now reads 10:30.
TEST(PeriodTotals, ProjectHoursByNameRefreshesOnlyTheSelectedOpenSession)
{
    ScopedManualClock clock(At(10));
    CDatabase db;
    CProject& selected = AddProject(db, "Selected");
    CProject& other = AddProject(db, "Other");
    selected.AddSessionAtFront(Session(10, 10));
    // Pointing m_pOpenSession at the front session is what marks that session as open.
    selected.m_pOpenSession = selected.m_sessions.front().get();
    other.AddSessionAtFront(Session(9, 9.25)); // last refreshed at 09:15
    other.m_pOpenSession = other.m_sessions.front().get();
    // Selection is what decides which open session gets refreshed.
    ASSERT_TRUE(db.SelectProject("Selected"));

    clock.Set(At(10.5));
    EXPECT_DOUBLE_EQ(ProjectHoursByName(db, "Selected"), 0.5);
    EXPECT_EQ(selected.m_sessions.front()->m_timeOut, At(10.5));
    EXPECT_DOUBLE_EQ(ProjectHoursByName(db, "Other"), 0.25);
    EXPECT_EQ(other.m_sessions.front()->m_timeOut, At(9.25));
}

// An empty project returns false and leaves both outputs as they were, here 1 and 2. Otherwise the
// span runs from the earliest time in (8) to the latest time out (15), whatever order the sessions
// were added in.
TEST(PeriodTotals, ProjectSpan)
{
    CProject project("Alpha");
    Timestamp earliest(1);
    Timestamp latest(2);
    EXPECT_FALSE(GetProjectSpan(project, earliest, latest));
    EXPECT_EQ(earliest, Timestamp(1));
    EXPECT_EQ(latest, Timestamp(2));

    project.AddSessionAtFront(Session(12, 13));
    project.AddSessionAtFront(Session(8, 9));
    project.AddSessionAtFront(Session(10, 15));
    EXPECT_TRUE(GetProjectSpan(project, earliest, latest));
    EXPECT_EQ(earliest, At(8));
    EXPECT_EQ(latest, At(15));
}

// The only session runs from 10 to 9. Both times are still written, but because earliest comes
// after latest the call reports false.
TEST(PeriodTotals, ProjectSpanOfSessionEndingBeforeItBeganIsFalseWithTimesSet)
{
    CProject project("Alpha");
    project.AddSessionAtFront(Session(10, 9));
    Timestamp earliest;
    Timestamp latest;
    EXPECT_FALSE(GetProjectSpan(project, earliest, latest));
    EXPECT_EQ(earliest, At(10));
    EXPECT_EQ(latest, At(9));
}

// Projects without sessions are skipped. Across the others the span is 8 to 14, and once a period
// is set both ends are clipped to it, giving 8.5 to 13.
TEST(PeriodTotals, DatabaseSpan)
{
    CDatabase db;
    Timestamp earliest(1);
    Timestamp latest(2);
    EXPECT_FALSE(GetDatabaseSpan(db, earliest, latest));
    EXPECT_EQ(earliest, Timestamp(1));
    EXPECT_EQ(latest, Timestamp(2));

    AddProject(db, "Empty");
    AddProject(db, "Alpha").AddSessionAtFront(Session(10, 11));
    AddProject(db, "Beta").AddSessionAtFront(Session(8, 9));
    AddProject(db, "Gamma").AddSessionAtFront(Session(12, 14));
    EXPECT_TRUE(GetDatabaseSpan(db, earliest, latest));
    EXPECT_EQ(earliest, At(8));
    EXPECT_EQ(latest, At(14));

    db.m_periodStart = At(8.5);
    db.m_periodEnd = At(13);
    EXPECT_TRUE(GetDatabaseSpan(db, earliest, latest));
    EXPECT_EQ(earliest, At(8.5));
    EXPECT_EQ(latest, At(13));
}

// The session from 7 to 8 lies wholly before the period, yet the result is still true. Only then
// are the ends clipped: earliest becomes 09:00 while latest stays 08:00, so the span comes out
// reversed.
TEST(PeriodTotals, DatabaseSpanIsDecidedBeforeClipping)
{
    CDatabase db;
    AddProject(db, "Alpha").AddSessionAtFront(Session(7, 8));
    db.m_periodStart = At(9);
    db.m_periodEnd = At(17);
    Timestamp earliest;
    Timestamp latest;
    EXPECT_TRUE(GetDatabaseSpan(db, earliest, latest));
    EXPECT_EQ(earliest, At(9));
    EXPECT_EQ(latest, At(8));
}

// Projects exist but none has a session, which counts as having no span.
TEST(PeriodTotals, DatabaseSpanWithoutAnySessionIsFalse)
{
    CDatabase db;
    AddProject(db, "Empty");
    Timestamp earliest;
    Timestamp latest;
    EXPECT_FALSE(GetDatabaseSpan(db, earliest, latest));
}

// The default period runs from 1970-01-01 00:00 to 2038-01-01 00:00 local time. The first full
// hour of 1970 and the last full hour of 2037 must each count as exactly 1.0.
TEST(PeriodTotals, DefaultPeriodHoldsSessionsFrom1970To2037Whole)
{
    const CDatabase db;
    for (const auto& [in, out] : {std::pair{MakeLocalTime(1970, 1, 1, 0, 0, 1), MakeLocalTime(1970, 1, 1, 1, 0, 1)},
                                  std::pair{MakeLocalTime(2037, 12, 31, 22, 0, 0), MakeLocalTime(2037, 12, 31, 23, 0, 0)}}) {
        CSession session;
        session.m_timeIn = in;
        session.m_timeOut = out;
        EXPECT_DOUBLE_EQ(SessionHoursInPeriod(session, db.m_periodStart, db.m_periodEnd), 1.0);
    }
}

} // namespace
} // namespace hb
