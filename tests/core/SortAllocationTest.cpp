// The sort's work array failing to allocate. This binary replaces the global
// allocation functions so that one allocation can be made to fail.
#include "core/SortPurge.h"
#include "tests/core/ScriptedPrompts.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <memory>
#include <new>

namespace {
bool g_failNextAllocation = false;

void* Allocate(std::size_t size)
{
    if (g_failNextAllocation) {
        g_failNextAllocation = false;
        throw std::bad_alloc();
    }
    if (void* p = std::malloc(size ? size : 1))
        return p;
    throw std::bad_alloc();
}
} // namespace

void* operator new(std::size_t size) { return Allocate(size); }
void* operator new[](std::size_t size) { return Allocate(size); }
void operator delete(void* p) noexcept { std::free(p); }
void operator delete[](void* p) noexcept { std::free(p); }
void operator delete(void* p, std::size_t) noexcept { std::free(p); }
void operator delete[](void* p, std::size_t) noexcept { std::free(p); }

namespace hb {
namespace {

TEST(SortSessions, NoRoomForTheWorkArrayLeavesTheOrderAndSaysSo)
{
    CProject project("Alpha");
    for (int hour : {1, 3, 2}) {
        auto session = std::make_unique<CSession>(std::to_string(hour));
        session->m_timeIn = Timestamp(hour * 3600);
        project.AddSessionAtFront(std::move(session));
    }
    test::ScriptedPrompts prompts;
    g_failNextAllocation = true;
    SortSessions(project, true, prompts);
    g_failNextAllocation = false;

    ASSERT_EQ(prompts.messages.size(), 1u);
    EXPECT_EQ(prompts.messages[0].text, "Can not allocate space for sort?");
    EXPECT_EQ(prompts.messages[0].caption, "FYI");
    EXPECT_EQ(prompts.messages[0].buttons, MessageButtons::Ok);
    std::string order;
    for (const auto& session : project.m_sessions)
        order += session->m_description;
    EXPECT_EQ(order, "231");
}

} // namespace
} // namespace hb
