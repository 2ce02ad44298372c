#pragma once
// The desktop's style as the program uses it: every look is the style's own,
// only the icons of the tool and menu bars' extension buttons are made when
// a button is first shown, not when its bar is made (see DeferredIconEngine).

#include <QProxyStyle>

namespace hb {

class ProgramStyle : public QProxyStyle {
public:
    QIcon standardIcon(StandardPixmap icon, const QStyleOption* option, const QWidget* widget) const override;
};

// Puts the program's style in force over the application's style, once.
void UseProgramStyle();

} // namespace hb
