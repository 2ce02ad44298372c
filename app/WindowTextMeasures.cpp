/*
 * Measures, with the client's font and each control's own font and style, the texts that decide
 * the window's smallest client area, and gathers them into one WindowTextMeasures for
 * MinimumClientSize.
 */
#include "WindowTextMeasures.h"

#include "platform/dialogs/DialogWindow.h"

#include <QFontMetrics>
#include <QStyle>
#include <QWidget>

#include <algorithm>

namespace hb {
namespace {

// A button's text with the style's frame above and below it.
int NeededTextHeight(const QWidget& control)
{
    // Font height plus the style's default frame width on both sides; for example a 16-pixel font
    // with a 2-pixel frame needs 20.
    return control.fontMetrics().height() + 2 * control.style()->pixelMetric(QStyle::PM_DefaultFrameWidth, nullptr, &control);
}

} // namespace

WindowTextMeasures MeasureWindowTexts(const QWidget& client, std::initializer_list<const QWidget*> buttons,
                                      const QWidget& comments, const PaintedTexts& texts)
{
    const QFontMetrics metrics(client.font());
    WindowTextMeasures measures;
    measures.ascent = metrics.ascent();
    measures.descent = metrics.descent();
    measures.titleWidth = metrics.horizontalAdvance(texts.title);
    measures.projectListWidth = metrics.horizontalAdvance(texts.projectList);
    measures.noticeWidth = metrics.horizontalAdvance(texts.notice);
    measures.commentsWidth = NeededTextWidth(comments);
    // The button height starts from the "Comments?" box's, so with an empty button list the width
    // stays 0 and the height is the box's alone; each button can only raise them.
    measures.buttonHeight = NeededTextHeight(comments);
    for (const QWidget* button : buttons) {
        measures.buttonWidth = std::max(measures.buttonWidth, NeededTextWidth(*button));
        measures.buttonHeight = std::max(measures.buttonHeight, NeededTextHeight(*button));
    }
    return measures;
}

} // namespace hb
