// Session texts kept in pooled blocks: every length reads back as it was set,
// across the block sizes, the heap beyond them and the longest text a file
// holds; copies are independent; a text may be set from a part of itself; and
// memory running out leaves a text as it was.

#include "core/PooledText.h"
#include "tests/core/FailingAllocation.h"

#include <gtest/gtest.h>

#include <new>
#include <sstream>
#include <string>

namespace hb {
namespace {

// Distinct bytes, so that a text shifted or cut short does not compare equal.
std::string TextOfLength(std::size_t length, char first = 'a')
{
    std::string text(length, ' ');
    for (std::size_t i = 0; i < length; ++i)
        text[i] = static_cast<char>(first + i % 26);
    return text;
}

// Around the first block size, the largest block size and the heap, and the
// longest text a file holds.
class PooledTextLengthTest : public ::testing::TestWithParam<std::size_t> {};

INSTANTIATE_TEST_SUITE_P(Lengths, PooledTextLengthTest,
                         ::testing::Values(0u, 1u, 15u, 16u, 17u, 100u, 255u, 256u, 257u, 65535u));

TEST_P(PooledTextLengthTest, ReadsBackCopiesAndMoves)
{
    const std::string expected = TextOfLength(GetParam());
    PooledText text(expected);
    EXPECT_EQ(text.size(), expected.size());
    EXPECT_EQ(text.empty(), expected.empty());
    EXPECT_EQ(std::string(text), expected);

    PooledText copy(text);
    text = "changed";
    EXPECT_EQ(copy, expected) << "a copy keeps its own bytes";

    PooledText moved(std::move(copy));
    EXPECT_EQ(moved, expected);
    EXPECT_TRUE(copy.empty());
}

// Every length set over every other: in the same block, into another block,
// between blocks and the heap, and to and from the empty text.
TEST_P(PooledTextLengthTest, SetOverEveryOtherLength)
{
    for (const std::size_t before : {0u, 1u, 15u, 16u, 17u, 100u, 255u, 256u, 257u, 65535u}) {
        PooledText text(TextOfLength(before, 'A'));
        const std::string after = TextOfLength(GetParam());
        text = after;
        EXPECT_EQ(text, after) << "from " << before << " bytes";
    }
}

TEST(PooledTextTest, SetFromAPartOfItself)
{
    // Within one block size the bytes move in place; across sizes they are
    // copied before the old block goes back.
    PooledText text(TextOfLength(30));
    text = std::string_view(text).substr(5, 20);
    EXPECT_EQ(text, TextOfLength(30).substr(5, 20));
    text = std::string_view(text).substr(2, 3);
    EXPECT_EQ(text, TextOfLength(30).substr(7, 3));

    PooledText self(TextOfLength(300));
    const PooledText& same = self;
    self = same;
    EXPECT_EQ(self, TextOfLength(300));
}

TEST(PooledTextTest, ComparesAndPrintsLikeItsText)
{
    const PooledText text("planting roses");
    EXPECT_TRUE(text == "planting roses");
    EXPECT_TRUE("planting roses" == text);
    EXPECT_FALSE(text == "planting");
    EXPECT_TRUE(text == PooledText("planting roses"));
    std::ostringstream out;
    out << text;
    EXPECT_EQ(out.str(), "planting roses");
}

TEST(PooledTextTest, MemoryRunningOutLeavesTheTextAsItWas)
{
    PooledText text("kept");
    const std::string longer = TextOfLength(1000);
    test::FailAllocationOfSize(longer.size());
    EXPECT_THROW(text = longer, std::bad_alloc);
    EXPECT_TRUE(test::AllocationFailed());
    EXPECT_EQ(text, "kept");
}

} // namespace
} // namespace hb
