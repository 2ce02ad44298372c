#pragma once
// The tray on the real desktop: a QSystemTrayIcon with its context menu,
// shown through StatusNotifierItem or the X11 tray, whichever the desktop has.

#include "platform/tray/Tray.h"

#include <QMenu>
#include <QSystemTrayIcon>

namespace hb {

class QtTray : public Tray {
public:
    QtTray();

    // Whether the desktop has a tray to show the icon in.
    static bool IsAvailable();

    void SetPicture(int punchIcon) override;
    void SetToolTip(const std::string& text) override;
    void SetMenu(const std::vector<TrayMenuItem>& items) override;

private:
    QMenu m_menu;
    QSystemTrayIcon m_icon;
};

} // namespace hb
