#include "platform/tray/QtTray.h"

#include "platform/text/DisplayText.h"
#include "platform/desktop/Icons.h"

namespace hb {

QtTray::QtTray()
{
    m_icon.setContextMenu(&m_menu);
    QObject::connect(&m_menu, &QMenu::aboutToShow, [this] {
        if (onMenuAboutToShow)
            onMenuAboutToShow();
    });
    QObject::connect(&m_icon, &QSystemTrayIcon::activated, [this](QSystemTrayIcon::ActivationReason reason) {
        if (reason == QSystemTrayIcon::Trigger && onClicked)
            onClicked();
    });
}

bool QtTray::IsAvailable()
{
    return QSystemTrayIcon::isSystemTrayAvailable();
}

void QtTray::SetPicture(int punchIcon)
{
    m_icon.setIcon(PunchLookIcon(punchIcon));
    // Shown once it has a picture: the desktop would show an empty square before.
    m_icon.show();
}

void QtTray::SetToolTip(const std::string& text)
{
    m_icon.setToolTip(ToDisplayText(text));
}

void QtTray::SetMenu(const std::vector<TrayMenuItem>& items)
{
    // A chosen item can change what the menu holds; its action is still
    // delivering the choice then, so the old actions go once that is done.
    for (QAction* action : m_menu.actions()) {
        m_menu.removeAction(action);
        action->deleteLater();
    }
    for (std::size_t i = 0; i < items.size(); ++i) {
        const TrayMenuItem& item = items[i];
        if (item.text.empty()) {
            m_menu.addSeparator();
            continue;
        }
        // Project names may hold "&", which a menu would take for a mnemonic.
        QAction* action = m_menu.addAction(ToDisplayText(item.text).replace(QLatin1Char('&'), QStringLiteral("&&")));
        action->setEnabled(item.enabled);
        action->setCheckable(item.checkable);
        action->setChecked(item.checked);
        QObject::connect(action, &QAction::triggered, [this, i] {
            if (onChosen)
                onChosen(i);
        });
    }
}

} // namespace hb
