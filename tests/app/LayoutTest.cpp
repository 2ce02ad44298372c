#include "app/Layout.h"
#include "app/WindowMinimum.h"

#include <gtest/gtest.h>

namespace hb {
namespace {

struct LayoutCase {
    int width;
    int height;
    ControlLayout controls;
    PaintLayout paint;
};

// 161 by 117 shows the truncation: 117 * (30/117) in doubles is just under 30.
const LayoutCase kLayoutCases[] = {
    {161, 117, {110, 150, 40, 10, 29, 45, 59, 75, 90, 10, 32, 89, 75}, {37, 25, 14, 125, 5}},
    {314, 223, {214, 292, 78, 19, 57, 85, 114, 142, 171, 19, 61, 175, 142}, {73, 47, 28, 243, 9}},
};

TEST(LayoutTest, ControlsAndPaintedItemsFollowTheClientSize)
{
    for (const LayoutCase& c : kLayoutCases) {
        SCOPED_TRACE(testing::Message() << c.width << " x " << c.height);
        EXPECT_EQ(LayoutControls(c.width, c.height), c.controls);
        EXPECT_EQ(LayoutPaint(c.width, c.height), c.paint);
    }
}

TEST(LayoutTest, CentringAndNoticeBaselineHalveTowardZero)
{
    EXPECT_EQ(CenteredTextX(314, 61), 126);
    EXPECT_EQ(CenteredTextX(50, 61), -5);
    EXPECT_EQ(NoticeBaseline(223, 13), 216);
}

TEST(LayoutTest, CommentsBoxGrowsRightToTheEdgeThenLeftToTheList)
{
    // 314 wide: the button column is 214 to 292, the list ends at 194.
    const ControlLayout layout = LayoutControls(314, 223);
    struct Case { int needed; Rect expected; };
    const Case cases[] = {
        {70, {214, 57, 78, 19}},  // fits the column
        {90, {214, 57, 90, 19}},  // to the right
        {110, {200, 57, 110, 19}}, // to the edge less the gap, then left
        {150, {198, 57, 112, 19}}, // all the room there is: up to the gap beside the list
    };
    for (const Case& c : cases)
        EXPECT_EQ(CommentsBoxPlace(layout, 314, c.needed), c.expected) << c.needed;
}

// Text sizes of a small font.
WindowTextMeasures SmallFont()
{
    WindowTextMeasures m;
    m.ascent = 10;
    m.descent = 3;
    m.titleWidth = 50;
    m.projectListWidth = 60;
    m.noticeWidth = 200;
    m.buttonWidth = 60;
    m.buttonHeight = 17;
    m.commentsWidth = 70;
    return m;
}

struct MinimumCase {
    const char* what;
    WindowTextMeasures measures;
    ClientSize expected;
};

void PrintTo(const MinimumCase& c, std::ostream* out)
{
    *out << c.what;
}

WindowTextMeasures With(int WindowTextMeasures::*field, int value)
{
    WindowTextMeasures m = SmallFont();
    m.*field = value;
    return m;
}

class MinimumClientSizeTest : public testing::TestWithParam<MinimumCase> {};

TEST_P(MinimumClientSizeTest, IsTheSmallestSizeFromWhichOnEverythingKeepsClear)
{
    const MinimumCase& c = GetParam();
    const ClientSize least = MinimumClientSize(c.measures);
    EXPECT_EQ(least, c.expected);
    EXPECT_FALSE(WidthKeepsClear(least.width - 1, c.measures));
    EXPECT_FALSE(HeightKeepsClear(least.height - 1, c.measures));
    for (int side = 0; side < 400; ++side) {
        EXPECT_TRUE(WidthKeepsClear(least.width + side, c.measures)) << least.width + side;
        EXPECT_TRUE(HeightKeepsClear(least.height + side, c.measures)) << least.height + side;
    }
}

// Each row names what decides the size; the values follow from the layout's
// fractions (a button is 40/161 of the width, 10/117 of the height).
INSTANTIATE_TEST_SUITE_P(Cases, MinimumClientSizeTest, testing::Values(
    MinimumCase{"the buttons' texts decide both sides", SmallFont(), {240, 199}},
    MinimumCase{"a wide notice line", With(&WindowTextMeasures::noticeWidth, 500), {508, 199}},
    MinimumCase{"a wide Punch Out", With(&WindowTextMeasures::buttonWidth, 100), {401, 199}},
    MinimumCase{"a tall button text", With(&WindowTextMeasures::buttonHeight, 30), {240, 351}},
    MinimumCase{"a wide Comments? box", With(&WindowTextMeasures::commentsWidth, 150), {413, 199}},
    MinimumCase{"a tall font parts Hourbook and Project List", With(&WindowTextMeasures::ascent, 18), {240, 244}}));

} // namespace
} // namespace hb
