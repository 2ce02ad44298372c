#pragma once
// The tray icon beside the main window: shows the punch look, the minimised
// label's text (refreshed every minute and whenever the window shows a new
// punch state) and a menu that runs the window's own commands.

#include "TrayMenu.h"

#include <QObject>
#include <QTimer>

#include <memory>
#include <vector>

namespace hb {

class CMainWindow;
class Tray;

class TrayController : public QObject {
public:
    // Lives as long as the window, which owns it.
    TrayController(CMainWindow& window, std::unique_ptr<Tray> tray);

    // Shows the present state: picture, tooltip and menu.
    void Refresh();

    const QTimer& MinuteTimer() const { return m_minuteTimer; }

private:
    void Run(const TrayEntry& entry);

    CMainWindow& m_window;
    std::unique_ptr<Tray> m_tray;
    std::vector<TrayEntry> m_menu; // as last shown, for the index a choice names
    QTimer m_minuteTimer;
};

// Gives the window a tray icon where the desktop has a tray; elsewhere the
// program has none.
void AddTrayIcon(CMainWindow& window);

} // namespace hb
