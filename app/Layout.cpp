/*
 * Turns the client size into the places of the window's controls and painted items, each a fixed
 * fraction of the width or height. The comments box may grow past its column, between the list and
 * the client area's right edge.
 */
#include "Layout.h"

#include <algorithm>

namespace hb {
namespace {

int Scale(int size, double fraction)
{
    // Truncates toward zero: a height of 100 times 5/18 gives a list top of 27.
    return static_cast<int>(static_cast<double>(size) * fraction);
}

} // namespace

ControlLayout LayoutControls(int w, int h)
{
    ControlLayout l;
    l.buttonLeft = Scale(w, 110.0 / 161.0);
    l.buttonRight = Scale(w, 150.0 / 161.0);
    l.buttonWidth = l.buttonRight - l.buttonLeft;
    l.buttonHeight = Scale(h, 10.0 / 117.0);
    l.commentsTop = Scale(h, 30.0 / 117.0);
    l.punchInTop = Scale(h, 45.0 / 117.0);
    l.punchOutTop = Scale(h, 60.0 / 117.0);
    l.statusTop = Scale(h, 75.0 / 117.0);
    l.quitTop = Scale(h, 90.0 / 117.0);
    l.listLeft = Scale(w, 10.0 / 161.0);
    l.listTop = Scale(h, 5.0 / 18.0);
    l.listWidth = Scale(w, 90.0 / 161.0);
    l.listHeight = Scale(h, 75.0 / 117.0);
    return l;
}

Rect CommentsBoxPlace(const ControlLayout& l, int clientWidth, int neededWidth)
{
    const Rect column = l.ButtonAt(l.commentsTop);
    if (neededWidth <= column.width)
        return column;
    // The right edge moves out as far as the text needs, but stops kWindowGap short of the client
    // edge and never falls inside the column. The left edge then moves in only by what is still
    // missing, stopping kWindowGap past the list's right end.
    const int right = std::max(l.buttonRight, std::min(column.left + neededWidth, clientWidth - kWindowGap));
    const int left = std::min(column.left, std::max(right - neededWidth, l.listLeft + l.listWidth + kWindowGap));
    return {left, column.top, right - left, column.height};
}

PaintLayout LayoutPaint(int w, int h)
{
    PaintLayout p;
    p.projectListX = Scale(w, 75.0 / 322.0);
    p.projectListBaseline = Scale(h, 25.0 / 117.0);
    p.titleBaseline = Scale(h, 15.0 / 117.0);
    p.iconLeft = Scale(w, 125.0 / 161.0);
    p.iconTop = Scale(h, 5.0 / 117.0);
    return p;
}

int CenteredTextX(int clientWidth, int textWidth)
{
    return (clientWidth - textWidth) / 2;
}

int NoticeBaseline(int clientHeight, int textHeight)
{
    return clientHeight - textHeight / 2 - 1;
}

} // namespace hb
