#include "WindowMinimum.h"

namespace hb {
namespace {

// The other side, for the layout values that depend on one side only.
constexpr int kAnySide = 1000;

} // namespace

bool WidthKeepsClear(int w, const WindowTextMeasures& m)
{
    const ControlLayout controls = LayoutControls(w, kAnySide);
    const PaintLayout paint = LayoutPaint(w, kAnySide);
    const int titleRight = CenteredTextX(w, m.titleWidth) + m.titleWidth;
    return controls.buttonWidth >= m.buttonWidth
        && CommentsBoxPlace(controls, w, m.commentsWidth).width >= m.commentsWidth
        && m.noticeWidth + 2 * kWindowGap <= w
        && paint.projectListX + m.projectListWidth + kWindowGap <= paint.iconLeft
        && titleRight + kWindowGap <= paint.iconLeft
        && paint.iconLeft + kPunchIconSquare <= w;
}

bool HeightKeepsClear(int h, const WindowTextMeasures& m)
{
    const ControlLayout controls = LayoutControls(kAnySide, h);
    const PaintLayout paint = LayoutPaint(kAnySide, h);
    // The notice line is left out: the layout leaves it a twelfth of the
    // height below the list, so that at the default size its top already
    // touches the list's bottom edge.
    return paint.titleBaseline - m.ascent >= 0
        && paint.titleBaseline + m.descent <= paint.projectListBaseline - m.ascent
        && paint.projectListBaseline + m.descent <= controls.listTop
        && paint.iconTop + kPunchIconSquare <= controls.commentsTop
        && controls.buttonHeight >= m.buttonHeight;
}

ClientSize MinimumClientSize(const WindowTextMeasures& measures)
{
    ClientSize least{kLargestClientSide, kLargestClientSide};
    while (least.width > 1 && WidthKeepsClear(least.width - 1, measures))
        --least.width;
    while (least.height > 1 && HeightKeepsClear(least.height - 1, measures))
        --least.height;
    return least;
}

} // namespace hb
