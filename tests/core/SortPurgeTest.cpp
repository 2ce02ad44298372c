#include "core/SortPurge.h"
#include "tests/core/ScriptedPrompts.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

namespace hb {
namespace {

// kDay is 1,700,000,000 rounded down to a multiple of 86,400: 1,700,000,000 % 86,400 is 80,000, so
// kDay is 1,699,920,000. At(8.75) is then kDay + 31,500.
constexpr std::int32_t kDay = 1'700'000'000 - 1'700'000'000 % 86'400;
Timestamp At(double hour) { return Timestamp(kDay + static_cast<std::int32_t>(hour * 3600)); }

// Builds a project whose sessions, front to back, are named A, B, C, ... and
// punched in at the given hours.
CProject ProjectWithInTimes(const std::vector<double>& hours)
{
    CProject project("Alpha");
    // The name starts one letter past the last session's, and the loop walks the hours back to
    // front with a pre-decrement. The last hour gets the last letter and is added at the front
    // first, so it ends at the back. For example, {3, 1} gives B at 1, then A at 3 in front of it,
    // so "AB".
    char name = static_cast<char>('A' + hours.size());
    for (auto it = hours.rbegin(); it != hours.rend(); ++it) {
        auto session = std::make_unique<CSession>(std::string(1, --name));
        session->m_timeIn = At(*it);
        // Every session lasts half an hour. The purge tests rely on this to tell which sessions
        // end before the cutoff.
        session->m_timeOut = At(*it + 0.5);
        project.AddSessionAtFront(std::move(session));
    }
    return project;
}

std::string Order(const CProject& project)
{
    std::string order;
    for (const auto& session : project.m_sessions)
        order += session->m_description;
    // The concatenated one-letter descriptions, front to back, give the order as a string such as
    // "ACDB".
    return order;
}

// The hours, the sort direction flag, and the expected front-to-back order.
struct SortCase {
    std::vector<double> hours;
    bool earliestFirst;
    std::string order;
};

class SortTest : public ::testing::TestWithParam<SortCase> {};

TEST_P(SortTest, EndsFrontToBackInTheHeapSortsOrder)
{
    const SortCase& c = GetParam();
    CProject project = ProjectWithInTimes(c.hours);
    test::ScriptedPrompts prompts;
    SortSessions(project, c.earliestFirst, prompts);
    EXPECT_EQ(Order(project), c.order);
    EXPECT_TRUE(prompts.messages.empty());
}

// In these cases true puts the latest in-time at the front ({1, 2} gives "BA"), and false puts the
// earliest there. The cases with equal times pin where the heap sort leaves ties, which need not
// be the original order: {5, 5, 5} gives "ACB" both ways. Checking {3, 1, 2, 1} with true: A(3),
// C(2), then D and B at 1, giving "ACDB".
INSTANTIATE_TEST_SUITE_P(
    Orders, SortTest,
    ::testing::Values(SortCase{{3, 1, 2, 1}, true, "ACDB"}, SortCase{{3, 1, 2, 1}, false, "BDCA"},
                      SortCase{{5, 5, 5}, true, "ACB"}, SortCase{{5, 5, 5}, false, "ACB"},
                      SortCase{{5, 5, 5, 5}, true, "ADCB"}, SortCase{{1, 2}, true, "BA"},
                      SortCase{{1, 2}, false, "AB"}, SortCase{{7}, true, "A"}, SortCase{{}, true, ""},
                      SortCase{{1, 2, 3, 4, 5, 6}, true, "FEDCBA"}, SortCase{{1, 2, 3, 4, 5, 6}, false, "ABCDEF"},
                      // A heap five levels deep with many equal times.
                      SortCase{{2, 1, 3, 2, 1, 1, 3, 2, 2, 1, 3, 1, 2, 2, 3, 1, 2}, true, "KCGOADHIQMNFJBLPE"},
                      SortCase{{2, 1, 3, 2, 1, 1, 3, 2, 2, 1, 3, 1, 2, 2, 3, 1, 2}, false, "BPEJFLADQIHNMCKGO"}));

// Sorting false puts A (hour 3) last. m_pOpenSession must still point at the same object, so the
// sort moves the session objects rather than rewriting what they hold.
TEST(SortSessions, OpenSessionStaysTheSameSessionWhereverItMoves)
{
    CProject project = ProjectWithInTimes({3, 1, 2});
    CSession* open = project.m_sessions.front().get();
    project.m_pOpenSession = open;
    test::ScriptedPrompts prompts;
    SortSessions(project, false, prompts);
    EXPECT_EQ(Order(project), "BCA");
    EXPECT_EQ(project.m_pOpenSession, open);
    EXPECT_EQ(project.m_sessions.back().get(), open);
}

TEST(SortSessions, SortsProjectsOfMoreThan16384Sessions)
{
    CProject project("Big");
    constexpr int kCount = 20'000;
    for (int i = 0; i < kCount; ++i) {
        auto session = std::make_unique<CSession>();
        // 7919 shares no factor with 20,000, so i * 7919 % 20,000 hits each of 0 to 19,999 exactly
        // once. The largest product, about 158 million, fits in an int.
        session->m_timeIn = Timestamp((i * 7919) % kCount); // every time once, shuffled
        project.AddSessionAtFront(std::move(session));
    }
    test::ScriptedPrompts prompts;
    SortSessions(project, true, prompts);
    ASSERT_EQ(project.m_sessions.size(), static_cast<std::size_t>(kCount));
    // With true the largest in-time comes first, so the counts run down from 19,999 to 0.
    std::int32_t expected = kCount - 1;
    for (const auto& session : project.m_sessions)
        ASSERT_EQ(session->m_timeIn.Count(), expected--);
}

struct PurgeCase {
    double in, out;
    bool kept;
    // The in and out hours after the purge. They are unused when kept is false.
    double newIn, newOut;
};

class PurgeTest : public ::testing::TestWithParam<PurgeCase> {};

TEST_P(PurgeTest, CutoffAtNine)
{
    const PurgeCase c = GetParam();
    CProject project("Alpha");
    auto session = std::make_unique<CSession>();
    session->m_timeIn = At(c.in);
    session->m_timeOut = At(c.out);
    project.AddSessionAtFront(std::move(session));
    PurgeBefore(project, At(9));
    ASSERT_EQ(project.m_sessions.size(), c.kept ? 1u : 0u);
    if (c.kept) {
        EXPECT_EQ(project.m_sessions.front()->m_timeIn, At(c.newIn));
        EXPECT_EQ(project.m_sessions.front()->m_timeOut, At(c.newOut));
    }
}

// The cutoff is 9 in every case. A session ending by 9 is dropped, and a session straddling 9 has
// its start moved to 9. One ending exactly at 9 survives as 9 to 9. The 10-to-8 case is dropped
// even though it starts after the cutoff, so removal goes by the out time.
INSTANTIATE_TEST_SUITE_P(Cutoffs, PurgeTest,
                         ::testing::Values(PurgeCase{7, 8, false, 0, 0}, PurgeCase{8, 10, true, 9, 10},
                                           PurgeCase{8, 9, true, 9, 9}, PurgeCase{9, 10, true, 9, 10},
                                           PurgeCase{10, 8, false, 0, 0}, // ended before it began
                                           PurgeCase{10, 11, true, 10, 11}));

TEST(PurgeBefore, WalksEverySessionOfTheProject)
{
    // A(10), B(6), C(8.75), D(7), E(12). B and D end at 6:30 and 7:30 and go. C ends at 9:15, so
    // it stays with its start trimmed to 9, and it becomes the second session.
    CProject project = ProjectWithInTimes({10, 6, 8.75, 7, 12});
    PurgeBefore(project, At(9));
    EXPECT_EQ(Order(project), "ACE");
    EXPECT_EQ(project.m_sessions.front()->m_timeIn, At(10));
    EXPECT_EQ((*std::next(project.m_sessions.begin()))->m_timeIn, At(9));
}

TEST(PurgeBefore, OpenSessionEndingBeforeCutoffIsTrimmedAndStaysOpen)
{
    // A runs 6:00 to 6:30 and B runs 5:00 to 5:30. B is removed, while open A ends before the
    // cutoff yet survives as 9 to 9.
    CProject project = ProjectWithInTimes({6, 5});
    CSession* open = project.m_sessions.front().get(); // 06:00, refreshed 06:30
    project.m_pOpenSession = open;
    PurgeBefore(project, At(9));
    ASSERT_EQ(project.m_sessions.size(), 1u);
    EXPECT_EQ(project.m_sessions.front().get(), open);
    EXPECT_EQ(project.m_pOpenSession, open);
    EXPECT_EQ(open->m_timeIn, At(9));
    EXPECT_EQ(open->m_timeOut, At(9));
}

TEST(PurgeDatabase, SelectedOrAllProjects)
{
    const auto build = [] {
        CDatabase db;
        for (const char* name : {"One", "Two"}) {
            db.m_projects.push_back(std::make_unique<CProject>(ProjectWithInTimes({10, 7})));
            db.m_projects.back()->m_name = name;
        }
        return db;
    };

    // Each project holds A at 10 and B at 7, ending at 7:30. With nothing selected,
    // PurgeSelectedProject changes neither project. With Two selected, only Two loses B.
    // PurgeAllProjects removes B from both.
    CDatabase none = build();
    PurgeSelectedProject(none, At(9));
    EXPECT_EQ(Order(*none.m_projects[0]) + Order(*none.m_projects[1]), "ABAB");

    CDatabase selected = build();
    ASSERT_TRUE(selected.SelectProject("Two"));
    PurgeSelectedProject(selected, At(9));
    EXPECT_EQ(Order(*selected.m_projects[0]) + Order(*selected.m_projects[1]), "ABA");

    CDatabase all = build();
    PurgeAllProjects(all, At(9));
    EXPECT_EQ(Order(*all.m_projects[0]) + Order(*all.m_projects[1]), "AA");
}

} // namespace
} // namespace hb
