#pragma once
// Where the main window puts its controls and painted items, in proportion
// to the client size. Every value is the size times the double nearest the
// fraction, truncated toward zero.

namespace hb {

struct Rect {
    int left = 0;
    int top = 0;
    int width = 0;
    int height = 0;
    bool operator==(const Rect&) const = default;
};

struct ControlLayout {
    int buttonLeft = 0;
    int buttonRight = 0;
    int buttonWidth = 0;
    int buttonHeight = 0;
    int commentsTop = 0;
    int punchInTop = 0;
    int punchOutTop = 0;
    int statusTop = 0;
    int quitTop = 0;
    int listLeft = 0;
    int listTop = 0;
    int listWidth = 0;
    int listHeight = 0;
    bool operator==(const ControlLayout&) const = default;

    Rect ButtonAt(int top) const { return {buttonLeft, top, buttonWidth, buttonHeight}; }
    Rect List() const { return {listLeft, listTop, listWidth, listHeight}; }
};

ControlLayout LayoutControls(int clientWidth, int clientHeight);

// Pixels kept free between the main window's grown controls, and at the edge
// of the client area.
inline constexpr int kWindowGap = 4;

// The "Comments?" box: in the button column at its top, as tall as the
// buttons. When its text needs more than the column's width it reaches to the
// right up to the client area's edge, then to the left up to the list.
Rect CommentsBoxPlace(const ControlLayout& layout, int clientWidth, int neededWidth);

// Painted items: x of a text's left end and y of its baseline, and the top
// left corner of the punch icon.
struct PaintLayout {
    int projectListX = 0;
    int projectListBaseline = 0;
    int titleBaseline = 0;
    int iconLeft = 0;
    int iconTop = 0;
    bool operator==(const PaintLayout&) const = default;
};

PaintLayout LayoutPaint(int clientWidth, int clientHeight);

// x that centres a text of this width; both halvings truncate toward zero.
int CenteredTextX(int clientWidth, int textWidth);
// Baseline of the notice line at the bottom of the client area.
int NoticeBaseline(int clientHeight, int textHeight);

// The square redrawn for the punch icon.
inline constexpr int kPunchIconSquare = 35;

} // namespace hb
