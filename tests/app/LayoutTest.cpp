#include "app/Layout.h"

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

} // namespace
} // namespace hb
