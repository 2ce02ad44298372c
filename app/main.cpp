// Hourbook: starts the application object on the real desktop and runs the
// message loop until the main window is closed.

#include "MainApp.h"
#include "MainWindow.h"
#include "StartupReading.h"
#include "TrayController.h"

#include "platform/presence/DeferredPresenceWatch.h"
#include "platform/presence/DesktopPresenceWatch.h"
#include "platform/desktop/FontConfigLoad.h"
#include "platform/desktop/QtDesktop.h"

#include <QApplication>
#include <QSessionManager>

#include <csignal>
#include <optional>

int main(int argc, char** argv)
{
    // A save that would grow a file beyond the size limit is then refused
    // with EFBIG and shows its message, instead of ending the program.
    std::signal(SIGXFSZ, SIG_IGN);
    // The fonts' configuration, the settings and the saved database are read
    // while the application object and the window are made.
    hb::StartLoadingFontConfig();
    std::optional<hb::StartupReading> reading(std::in_place);
    QApplication application(argc, argv);
    QApplication::setApplicationName(hb::kApplicationName);
    QApplication::setQuitOnLastWindowClosed(false);
    // Docks and task bars find the desktop entry by this name (the Wayland
    // app id) and group the window with it.
    QGuiApplication::setDesktopFileName(QStringLiteral("org.hourbook.Hourbook"));

    // What takes round trips on the buses and is not part of the first
    // picture comes once the window has been painted: the desktop's presence
    // sources are looked for, and the tray icon is added.
    auto presence = std::make_unique<hb::DeferredPresenceWatch>([] {
        return std::make_unique<hb::DesktopPresenceWatch>(QDBusConnection::systemBus(), QDBusConnection::sessionBus());
    });
    hb::DeferredPresenceWatch& deferredPresence = *presence;

    hb::QtDesktop desktop;
    hb::CMainApp app(desktop, [&desktop, &deferredPresence](hb::CMainWindow& window) {
        desktop.SetMainWindow(&window);
        QObject::connect(&window, &hb::CMainWindow::firstPaintPassed, &window, [&window, &deferredPresence] {
            deferredPresence.Start();
            hb::AddTrayIcon(window);
        });
    });
    app.SetDataExchangeBus(QDBusConnection::sessionBus());
    app.SetPresenceWatch(std::move(presence));
    QObject::connect(&application, &QGuiApplication::commitDataRequest, [&app](QSessionManager& manager) {
        // The question to punch out first needs the session manager's leave
        // to show a box; the session ends unless the user chooses to keep
        // changes that could not be saved.
        if (manager.allowsInteraction()) {
            if (!app.QueryEndSession())
                manager.cancel();
            manager.release();
        }
    });
    app.InitInstance(*reading);
    reading.reset();
    const int result = QApplication::exec();
    app.ExitInstance();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    return result;
}
