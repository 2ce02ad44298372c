#pragma once
// The "Comments?" box: a click only tells the window, which sets the check
// mark itself.

#include <QCheckBox>

namespace hb {

class CommentsBox : public QCheckBox {
    Q_OBJECT
public:
    using QCheckBox::QCheckBox;

protected:
    void nextCheckState() override {}
};

} // namespace hb
