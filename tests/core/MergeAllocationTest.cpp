/*
 * Checks that ApplyMerge either finishes or, when an allocation throws std::bad_alloc, leaves the
 * target database as it was. Pass n makes allocation number n fail, for n = 1, 2 and so on, and
 * the loop stops at the first pass in which no allocation failed.
 */
#include "core/DatabaseMerge.h"
#include "tests/core/FailingAllocation.h"
#include "tests/core/MergeFixture.h"

#include <gtest/gtest.h>

#include <new>

namespace hb {
namespace {

// Memory running out at any allocation of a merge's changes leaves mine as
// it was; once every allocation succeeds, the merge is made.
TEST(MergeAllocation, RunningOutOfMemoryAnywhereLeavesMineAsItWas)
{
    // The base equals mine, so every change comes from theirs and the plan has no conflicts.
    const char* const mineText = ">Work: 9-12 a, 13-14, 15-16 | Old: 1-2 | Run: 20-*";
    const auto theirs = test::DatabaseFromText(
        "Work: 9-11 a description longer than a pool block holds " + std::string(300, 'x') +
        ", 13-14, 17-18 b | Garden: 3-4, 5-6 | Run: 20-22");
    const auto base = test::DatabaseFromText("Work: 9-12 a, 13-14, 15-16 | Old: 1-2 | Run: 20-*");
    bool merged = false;
    for (long n = 1; !merged; ++n) {
        SCOPED_TRACE(n);
        // Mine is rebuilt on every pass because a finished merge changes it.
        const auto mine = test::DatabaseFromText(mineText);
        const MergePlan plan = PlanMerge(*mine, *theirs, base.get());
        ASSERT_TRUE(plan.baseUsed);
        ASSERT_FALSE(plan.HasConflicts());
        test::FailAllocationNumber(n);
        try {
            ASSERT_EQ(ApplyMerge(*mine, plan), MergeOutcome::Merged);
            // Once n exceeds the number of allocations the merge makes, nothing fails and the loop
            // ends.
            merged = !test::AllocationFailed();
        } catch (const std::bad_alloc&) {
            EXPECT_EQ(test::DatabaseAsText(*mine), test::DatabaseAsText(*test::DatabaseFromText(mineText)));
        }
        // Failures are switched off before the comparison below, which allocates too.
        test::FailAllocationNumber(0);
        if (merged) {
            EXPECT_EQ(test::DatabaseAsText(*mine),
                      ">Work: 9-11 a description longer than a pool block holds " + std::string(300, 'x') +
                          ", 13-14, 17-18 b | Run: 20-22 | Garden: 3-4, 5-6");
        }
        // This bounds the loop if the merge never finishes without a failure.
        ASSERT_LT(n, 1000);
    }
}

} // namespace
} // namespace hb
