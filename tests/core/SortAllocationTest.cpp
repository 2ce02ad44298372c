// The sort's work array failing to allocate.
#include "core/SortPurge.h"
#include "tests/core/FailingAllocation.h"
#include "tests/core/ScriptedPrompts.h"

#include <gtest/gtest.h>

#include <memory>

namespace hb {
namespace {

TEST(SortSessions, NoRoomForTheWorkArrayLeavesTheOrderAndSaysSo)
{
    CProject project("Alpha");
    // Sessions are added at the front in the order 1, 3, 2, so front to back they read "231". A
    // successful sort with true would put hour 3 first.
    for (int hour : {1, 3, 2}) {
        auto session = std::make_unique<CSession>(std::to_string(hour));
        session->m_timeIn = Timestamp(hour * 3600);
        project.AddSessionAtFront(std::move(session));
    }
    test::ScriptedPrompts prompts;
    // Arms an allocation failure. The assert after the sort checks that one did happen, so the
    // message below comes from that path.
    test::FailAllocationNumber(1);
    SortSessions(project, true, prompts);
    ASSERT_TRUE(test::AllocationFailed());

    ASSERT_EQ(prompts.messages.size(), 1u);
    EXPECT_EQ(prompts.messages[0].text, "Can not allocate space for sort?");
    EXPECT_EQ(prompts.messages[0].caption, "FYI");
    EXPECT_EQ(prompts.messages[0].buttons, MessageButtons::Ok);
    std::string order;
    for (const auto& session : project.m_sessions)
        order += session->m_description;
    // The unchanged insertion order shows that nothing was moved.
    EXPECT_EQ(order, "231");
}

} // namespace
} // namespace hb
