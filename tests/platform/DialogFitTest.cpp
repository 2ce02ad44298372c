// Growing controls into the free room of their dialog, without a display:
// pixel places and needed widths as a font would give them.

#include "platform/dialogs/DialogFit.h"

#include <gtest/gtest.h>

#include <ostream>
#include <vector>

namespace hb {

// Lets gtest print a rect in failure messages as its position and size rather than as raw bytes.
void PrintTo(const PixelRect& r, std::ostream* out)
{
    *out << "{" << r.x << ", " << r.y << ", " << r.width << " x " << r.height << "}";
}

namespace {

constexpr int kDialogWidth = 200;
// The dialog is 200 pixels wide, and 3 is both the gap kept between controls and the margin kept
// from the dialog's edge: a growing label stops at x = 3.
constexpr int kGap = 3;

// A one-line label, 12 pixels high, whose text needs the given width; the last field is false here
// and true only for the group box in the cases below.
FitControl Text(int x, int width, int needed, TextAlign align, int y = 10)
{
    return {{x, y, width, 12}, needed, align, false};
}

// A field needs no width of its own (0), so it never grows and only stands in other controls' way.
FitControl Field(int x, int width, int y = 10)
{
    return {{x, y, width, 12}, 0, TextAlign::Left, false};
}

struct GrowCase {
    const char* what;
    std::vector<FitControl> controls;
    std::size_t grown;      // the control looked at
    PixelRect expected;
    bool fits;
};

// Names each case by its description in gtest's output.
void PrintTo(const GrowCase& c, std::ostream* out)
{
    *out << c.what;
}

class GrowIntoFreeRoomTest : public testing::TestWithParam<GrowCase> {};

TEST_P(GrowIntoFreeRoomTest, GrowsAwayFromItsTextsEdgeUpToItsNeighbours)
{
    const GrowCase& c = GetParam();
    const std::vector<PixelRect> places = GrowIntoFreeRoom(c.controls, kDialogWidth, kGap);
    ASSERT_EQ(places.size(), c.controls.size());
    EXPECT_EQ(places[c.grown], c.expected);
    // A text that needed more than the room it could get reports false, while its place still
    // takes all the room there was.
    EXPECT_EQ(EveryTextFits(c.controls, places), c.fits);
    // Only the control looked at may move; every other one is already wide enough or needs
    // nothing.
    for (std::size_t i = 0; i < places.size(); ++i) {
        if (i != c.grown) {
            EXPECT_EQ(places[i], c.controls[i].place) << "control " << i << " keeps its place";
        }
    }
}

// Traced with margin and gap 3: a right-aligned label at 40 needing 70 moves its left edge to 20
// and keeps its right edge at 90, 5 short of the field at 95; in the group box it is held between
// 20 + 3 = 23 and 95 − 3 = 92, so it gets 69 of the 80 it needs.
INSTANTIATE_TEST_SUITE_P(Cases, GrowIntoFreeRoomTest, testing::Values(
    GrowCase{"a text that fits keeps its place",
             {Text(20, 50, 50, TextAlign::Right), Field(80, 60)}, 0, {20, 10, 50, 12}, true},
    GrowCase{"a right-aligned label grows to the left",
             {Text(40, 50, 70, TextAlign::Right), Field(95, 60)}, 0, {20, 10, 70, 12}, true},
    GrowCase{"a right-aligned label stops at the dialog's margin, then takes the right",
             {Text(10, 50, 60, TextAlign::Right), Field(80, 60)}, 0, {3, 10, 60, 12}, true},
    GrowCase{"a left-aligned label grows to the right up to the field",
             {Text(10, 50, 62, TextAlign::Left), Field(80, 60)}, 0, {10, 10, 62, 12}, true},
    GrowCase{"a left-aligned label with no room on its right takes the left",
             {Text(30, 50, 70, TextAlign::Left), Field(83, 60)}, 0, {10, 10, 70, 12}, true},
    GrowCase{"a button grows evenly to both sides",
             {Text(50, 100, 120, TextAlign::Center)}, 0, {40, 10, 120, 12}, true},
    GrowCase{"a button near the edge takes the rest from the other side",
             {Text(5, 100, 120, TextAlign::Center)}, 0, {3, 10, 120, 12}, true},
    GrowCase{"a text wider than all the room takes all of it and does not fit",
             {Field(0, 30), Text(40, 100, 190, TextAlign::Center), Field(150, 40)}, 1, {33, 10, 114, 12}, false},
    GrowCase{"controls on other rows are no obstacle",
             {Text(40, 50, 90, TextAlign::Right), Field(0, 40, 30), Field(96, 60)}, 0, {3, 10, 90, 12}, true},
    GrowCase{"a label inside a group box stays inside it",
             {{{20, 0, 150, 60}, 0, TextAlign::Left, true}, Text(40, 50, 80, TextAlign::Right, 20),
              Field(95, 60, 20)},
             1, {23, 20, 69, 12}, false},
    GrowCase{"a template place closer to the edge than the margin is kept",
             {Text(0, 50, 60, TextAlign::Right), Field(80, 60)}, 0, {0, 10, 60, 12}, true}));

TEST(GrowIntoFreeRoom, LaterControlsSeeTheRoomEarlierOnesTook)
{
    // Two buttons side by side, both too narrow: the first takes the room
    // between them, the second only what is left.
    const std::vector<FitControl> controls{Text(20, 60, 80, TextAlign::Center),
                                           Text(100, 60, 80, TextAlign::Center)};
    const std::vector<PixelRect> places = GrowIntoFreeRoom(controls, kDialogWidth, kGap);
    EXPECT_EQ(places[0], (PixelRect{10, 10, 80, 12}));
    // The first button grows 10 each side and spans 10 to 90, so the second can move left only to
    // 90 + 3 = 93, taking 7 there and the other 13 on its right.
    EXPECT_EQ(places[1], (PixelRect{93, 10, 80, 12}));
    EXPECT_GE(places[1].x, places[0].x + places[0].width + kGap) << "grown controls never overlap";
}

} // namespace
} // namespace hb
