#include "platform/desktop/ProgramStyle.h"

#include "platform/desktop/DeferredIconEngine.h"

#include <QApplication>
#include <QPointer>

namespace hb {

QIcon ProgramStyle::standardIcon(StandardPixmap icon, const QStyleOption* option, const QWidget* widget) const
{
    if (icon != SP_ToolBarHorizontalExtensionButton && icon != SP_ToolBarVerticalExtensionButton)
        return QProxyStyle::standardIcon(icon, option, widget);
    // Made when drawn, with what the style knows then: the base style lives
    // only as long as this style is in force, and the option and the widget
    // as long as the call. An icon drawn after a change of style is empty.
    return DeferredIcon([base = QPointer<QStyle>(baseStyle()), icon] {
        return base ? base->standardIcon(icon, nullptr, nullptr) : QIcon();
    });
}

void UseProgramStyle()
{
    if (!dynamic_cast<ProgramStyle*>(QApplication::style()))
        QApplication::setStyle(new ProgramStyle);
}

} // namespace hb
