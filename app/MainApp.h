#pragma once
// The application object: brings the program up in its start-up steps, takes
// it down on the close request, answers the end-of-session query, and gives
// the time-log data its messages and description dialog through the Desktop.

#include "core/Messages.h"

#include <QDBusConnection>

#include <functional>
#include <memory>
#include <optional>

namespace hb {

class CMainWindow;
class DataExchangeService;
class Desktop;
class PresenceWatch;
class StartupReading;

inline constexpr char kApplicationName[] = "HOURBOOK";

class CMainApp : public UserPrompts {
public:
    // The hook learns of the main window as soon as it exists, so that the
    // desktop can make it the owner of message boxes and dialogs.
    using MainWindowHook = std::function<void(CMainWindow&)>;

    explicit CMainApp(Desktop& desktop, MainWindowHook onMainWindow = {});
    ~CMainApp() override;

    CMainApp(const CMainApp&) = delete;
    CMainApp& operator=(const CMainApp&) = delete;

    // The start-up steps; true in every case. The program hands in what it
    // began reading before the application object was made; without it,
    // the reading begins here.
    bool InitInstance();
    bool InitInstance(StartupReading& reading);
    // Tears down the main window; safe to run more than once.
    void ExitInstance();
    // Whether the desktop session may end: offers to punch out, then yes
    // unless changes that could not be saved would be lost and the user
    // chooses to keep the session. While a command of the window runs,
    // nothing is asked, and the session ends unless changes are not saved.
    bool QueryEndSession();

    CMainWindow* MainWindow() const { return m_pMainWindow.get(); }

    // The bus on which start-up offers the data exchange service; the program
    // sets the session bus. Without one the service is not offered.
    void SetDataExchangeBus(const QDBusConnection& bus) { m_exchangeBus = bus; }
    DataExchangeService* DataExchange() const { return m_pExchange.get(); }

    // What start-up hands the window to hear whether the user is at the
    // computer; the program sets the desktop's. Without one nothing is heard.
    void SetPresenceWatch(std::unique_ptr<PresenceWatch> watch);

    // UserPrompts
    MessageAnswer ShowMessage(const Message& message) override;
    bool AskSessionDescription(std::string& description) override;

private:
    Desktop& m_desktop;
    MainWindowHook m_onMainWindow;
    std::unique_ptr<CMainWindow> m_pMainWindow;
    std::optional<QDBusConnection> m_exchangeBus;
    std::unique_ptr<DataExchangeService> m_pExchange; // reads the window's database
    std::unique_ptr<PresenceWatch> m_pPresenceWatch;   // handed to the window at start-up
};

} // namespace hb
