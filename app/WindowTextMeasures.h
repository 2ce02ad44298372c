#pragma once
// What the main window's fonts measure, for the smallest client area at which
// its controls and painted texts keep clear of each other.

#include "WindowMinimum.h"

#include <QString>

#include <initializer_list>

class QWidget;

namespace hb {

struct PaintedTexts {
    QString title;
    QString projectList;
    QString notice;
};

WindowTextMeasures MeasureWindowTexts(const QWidget& client, std::initializer_list<const QWidget*> buttons,
                                      const QWidget& comments, const PaintedTexts& texts);

} // namespace hb
