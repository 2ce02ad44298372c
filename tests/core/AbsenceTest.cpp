// One absence from the causes that take the user away, whether coming back
// from it is asked about, and the readings of an idle counter.

#include "core/Absence.h"
#include "core/IdlePolling.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

namespace hb {
namespace {

constexpr Timestamp T0(1'800'000'000);
constexpr int kMinute = 60;

// One event: a cause starting (left) or ending at T0 + minutes.
struct Event {
    bool left;
    AwayCause cause;
    int minutes;
};

struct AbsenceCase {
    const char* name;
    std::vector<Event> events;
    std::optional<AwaySpan> absence; // what the last event hands back
};

class AbsenceTrackerTest : public ::testing::TestWithParam<AbsenceCase> {};

TEST_P(AbsenceTrackerTest, LastEventEndsTheAbsenceOrNot)
{
    AbsenceTracker tracker;
    std::optional<AwaySpan> last;
    for (const Event& e : GetParam().events) {
        const Timestamp at = T0 + e.minutes * kMinute;
        if (e.left) {
            tracker.Left(e.cause, at);
            last.reset();
        } else {
            last = tracker.Returned(e.cause, at);
        }
    }
    EXPECT_EQ(last, GetParam().absence);
}

constexpr AwayCause kIdle = AwayCause::Idle;
constexpr AwayCause kLocked = AwayCause::Locked;
constexpr AwayCause kAsleep = AwayCause::Asleep;

AwaySpan Span(int fromMinutes, int toMinutes)
{
    return {T0 + fromMinutes * kMinute, T0 + toMinutes * kMinute};
}

INSTANTIATE_TEST_SUITE_P(Cases, AbsenceTrackerTest, ::testing::Values(
    AbsenceCase{"LockThenUnlock", {{true, kLocked, 0}, {false, kLocked, 15}}, Span(0, 15)},
    AbsenceCase{"ReturnWithoutLeaving", {{false, kLocked, 15}}, std::nullopt},
    AbsenceCase{"OtherCauseStillHolds", {{true, kLocked, 0}, {true, kAsleep, 5}, {false, kLocked, 15}}, std::nullopt},
    AbsenceCase{"LastCauseEndsIt", {{true, kLocked, 0}, {true, kAsleep, 5}, {false, kAsleep, 60}, {false, kLocked, 61}},
                Span(0, 61)},
    // Idle reports the last input, which can come before a lock already seen.
    AbsenceCase{"EarliestStartCounts", {{true, kLocked, 10}, {true, kIdle, 2}, {false, kIdle, 70}, {false, kLocked, 71}},
                Span(2, 71)},
    AbsenceCase{"LaterStartKeepsTheFirst", {{true, kIdle, 2}, {true, kLocked, 10}, {false, kLocked, 30},
                                            {false, kIdle, 31}}, Span(2, 31)},
    AbsenceCase{"SecondAbsenceStartsAfresh", {{true, kLocked, 0}, {false, kLocked, 5}, {true, kLocked, 20},
                                              {false, kLocked, 50}}, Span(20, 50)},
    AbsenceCase{"ReturnBeforeTheStartIsAnEmptySpan", {{true, kIdle, 10}, {false, kIdle, 9}}, Span(10, 10)}),
    [](const auto& c) { return std::string(c.param.name); });

// A database with one project, selected, punched in at the given minute.
struct PunchedIn {
    CDatabase database{"Work"};
    explicit PunchedIn(std::optional<int> punchedInAt)
    {
        database.m_projects.push_back(std::make_unique<CProject>("Alpha"));
        database.SelectProject("Alpha");
        if (punchedInAt) {
            auto session = std::make_unique<CSession>();
            session->m_timeIn = T0 + *punchedInAt * kMinute;
            database.m_pSelected->m_pOpenSession = session.get();
            database.m_pSelected->AddSessionAtFront(std::move(session));
        }
    }
};

struct AskCase {
    const char* name;
    std::optional<int> punchedInAt;
    AwaySpan absence;
    std::optional<AwaySpan> asked;
};

class AbsenceToAskAboutTest : public ::testing::TestWithParam<AskCase> {};

TEST_P(AbsenceToAskAboutTest, PartPunchedInOfAtLeastTenMinutes)
{
    const PunchedIn fixture(GetParam().punchedInAt);
    EXPECT_EQ(AbsenceToAskAbout(&fixture.database, GetParam().absence, 10 * kMinute), GetParam().asked);
}

INSTANTIATE_TEST_SUITE_P(Cases, AbsenceToAskAboutTest, ::testing::Values(
    AskCase{"WholeAbsence", -60, Span(0, 15), Span(0, 15)},
    AskCase{"ExactlyTheMinimum", -60, Span(0, 10), Span(0, 10)},
    AskCase{"ShortAbsence", -60, Span(0, 9), std::nullopt},
    AskCase{"NotPunchedIn", std::nullopt, Span(0, 60), std::nullopt},
    AskCase{"PunchedInWhileAwayCountsFromThePunch", 30, Span(0, 60), Span(30, 60)},
    AskCase{"PunchedInTooLateInTheAbsence", 55, Span(0, 60), std::nullopt},
    AskCase{"PunchedInAfterComingBack", 70, Span(0, 60), std::nullopt}),
    [](const auto& c) { return std::string(c.param.name); });

TEST(AbsenceToAskAboutTest, NoDatabaseOrNoSelectionAsksNothing)
{
    EXPECT_EQ(AbsenceToAskAbout(nullptr, Span(0, 60), 60), std::nullopt);
    PunchedIn fixture(-60);
    fixture.database.m_pSelected = nullptr;
    fixture.database.m_nSelected = -1;
    EXPECT_EQ(AbsenceToAskAbout(&fixture.database, Span(0, 60), 60), std::nullopt);
}

// One reading of an idle counter: seconds after T0, idle seconds read, and
// what it must give.
struct Reading {
    int at;
    TimeSpan idle;
    std::optional<int> left;     // seconds after T0
    std::optional<int> returned; // seconds after T0
    TimeSpan nextReadIn;
};

struct PollingCase {
    const char* name;
    std::vector<Reading> readings;
};

class IdlePollingTest : public ::testing::TestWithParam<PollingCase> {};

TEST_P(IdlePollingTest, ReportsLeavingAndComingBackAndWaitsAsLongAsItCan)
{
    IdlePolling polling(600);
    for (const Reading& r : GetParam().readings) {
        SCOPED_TRACE("reading at " + std::to_string(r.at));
        const IdlePolling::Step step = polling.Read(T0 + r.at, r.idle);
        EXPECT_EQ(step.left, r.left ? std::optional(T0 + *r.left) : std::nullopt);
        EXPECT_EQ(step.returned, r.returned ? std::optional(T0 + *r.returned) : std::nullopt);
        EXPECT_EQ(step.nextReadIn, r.nextReadIn);
    }
}

INSTANTIATE_TEST_SUITE_P(Cases, IdlePollingTest, ::testing::Values(
    // Here: the next reading comes when the threshold could first be reached.
    PollingCase{"HereWaitsForTheRestOfTheThreshold", {{0, 5, {}, {}, 595}, {595, 100, {}, {}, 500}}},
    PollingCase{"NeverSoonerThanTheAwayPeriod", {{0, 595, {}, {}, kAwayReadPeriod}}},
    // Away from the last input; back at the first input seen after it.
    PollingCase{"LeavesAtTheLastInputAndComesBack", {{0, 0, {}, {}, 600},
                                                     {900, 900, 0, {}, kAwayReadPeriod},
                                                     {910, 910, {}, {}, kAwayReadPeriod},
                                                     {920, 3, {}, 917, 597}}},
    // The clock and the counter each round to whole seconds.
    PollingCase{"ASecondOfRoundingIsNoInput", {{900, 900, 0, {}, kAwayReadPeriod},
                                               {910, 909, {}, {}, kAwayReadPeriod},
                                               {920, 5, {}, 915, 595}}},
    PollingCase{"NegativeIdleCountsAsNone", {{0, -5, {}, {}, 600}}}),
    [](const auto& c) { return std::string(c.param.name); });

} // namespace
} // namespace hb
