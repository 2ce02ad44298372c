#pragma once
// A punch button. Its pushed look is a state that the window sets and that
// stays until the window changes it: a click only tells the window, and
// losing the focus or being pressed again does not undo the look.

#include <QPushButton>

namespace hb {

class PunchButton : public QPushButton {
public:
    PunchButton(const QString& text, QWidget* parent)
        : QPushButton(text, parent)
    {
        setCheckable(true);
    }

    void SetPushedLook(bool pushed) { setChecked(pushed); }
    bool HasPushedLook() const { return isChecked(); }

protected:
    void nextCheckState() override {}
};

} // namespace hb
