#include "core/BlockPool.h"
#include "core/Project.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <cstring>
#include <set>
#include <thread>
#include <vector>

namespace hb {
namespace {

// A block size no other code uses, so that these tests see a pool of their
// own; more blocks than one chunk holds.
constexpr std::size_t kSize = 72;
using TestBlocks = BlockPool<kSize, 8>;
constexpr int kBlocks = 3000;

std::vector<char*> TakeBlocks(int count)
{
    std::vector<char*> blocks;
    for (int i = 0; i < count; ++i)
        blocks.push_back(static_cast<char*>(TestBlocks::Take()));
    return blocks;
}

void GiveBlocks(const std::vector<char*>& blocks)
{
    for (char* block : blocks)
        TestBlocks::Give(block);
}

std::set<char*> AsSet(const std::vector<char*>& blocks) { return {blocks.begin(), blocks.end()}; }

TEST(BlockPoolTest, BlocksAreAlignedAndNeverOverlap)
{
    const std::vector<char*> blocks = TakeBlocks(kBlocks);
    for (std::size_t i = 0; i < blocks.size(); ++i) {
        EXPECT_EQ(reinterpret_cast<std::uintptr_t>(blocks[i]) % 8, 0u);
        std::memset(blocks[i], static_cast<int>(i % 251), kSize);
    }
    std::vector<char*> sorted = blocks;
    std::sort(sorted.begin(), sorted.end());
    for (std::size_t i = 1; i < sorted.size(); ++i)
        EXPECT_GE(sorted[i] - sorted[i - 1], static_cast<std::ptrdiff_t>(kSize));
    for (std::size_t i = 0; i < blocks.size(); ++i)
        EXPECT_EQ(blocks[i][kSize - 1], static_cast<char>(i % 251)) << "block " << i;
    GiveBlocks(blocks);
}

TEST(BlockPoolTest, GivenBlocksAreTakenAgainBeforeNewOnes)
{
    const std::vector<char*> first = TakeBlocks(kBlocks);
    GiveBlocks(first);
    const std::vector<char*> again = TakeBlocks(kBlocks);
    EXPECT_EQ(AsSet(first), AsSet(again));
    GiveBlocks(again);
}

// Blocks given back on a thread that then ends serve the next thread that
// needs blocks, and blocks taken on one thread may be given back on another.
TEST(BlockPoolTest, AThreadsFreeBlocksOutliveIt)
{
    std::vector<char*> fromEnded;
    std::thread([&] {
        fromEnded = TakeBlocks(kBlocks);
        GiveBlocks(fromEnded);
    }).join();

    std::vector<char*> taken;
    std::thread([&] { taken = TakeBlocks(kBlocks); }).join();
    EXPECT_EQ(AsSet(fromEnded), AsSet(taken));
    GiveBlocks(taken);
}

// The sessions of a project, their texts and the links of their list come
// from pools; a whole project built on one thread is released on another.
TEST(BlockPoolTest, ProjectBuiltOnOneThreadIsReleasedOnAnother)
{
    auto project = std::make_unique<CProject>("Made elsewhere");
    std::thread([&] {
        for (int i = 0; i < kBlocks; ++i)
            project->AddSessionAtFront(std::make_unique<CSession>("A description longer than sixteen bytes " +
                                                                  std::to_string(i)));
    }).join();
    ASSERT_EQ(project->m_sessions.size(), static_cast<std::size_t>(kBlocks));
    EXPECT_EQ(project->m_sessions.front()->m_description,
              "A description longer than sixteen bytes " + std::to_string(kBlocks - 1));
    project.reset();
}

#if defined(__SANITIZE_ADDRESS__)
// A block given back is poisoned: using it, or giving it back twice, is
// reported as it would be for the heap.
TEST(BlockPoolDeathTest, UseAfterGivingBackIsReported)
{
    EXPECT_DEATH(
        {
            char* block = static_cast<char*>(TestBlocks::Take());
            TestBlocks::Give(block);
            block[kSize / 2] = 1;
        },
        "use-after-poison");
}

TEST(BlockPoolDeathTest, GivingBackTwiceIsReported)
{
    EXPECT_DEATH(
        {
            void* block = TestBlocks::Take();
            TestBlocks::Give(block);
            TestBlocks::Give(block);
        },
        "use-after-poison");
}
#endif

} // namespace
} // namespace hb
