#include "MainApp.h"

#include "AwayFromDesk.h"
#include "DataExchangeService.h"
#include "MainWindow.h"
#include "StartupReading.h"
#include "TrackerAdaptor.h"
#include "core/PunchCommands.h"
#include "platform/desktop/ProgramStyle.h"
#include "platform/settings/Settings.h"
#include "commands/FileMessages.h"

#include "dialogs/SessionCommentDlg.h"
#include "platform/desktop/Desktop.h"

#include <QApplication>

namespace hb {

CMainApp::CMainApp(Desktop& desktop, MainWindowHook onMainWindow)
    : m_desktop(desktop)
    , m_onMainWindow(std::move(onMainWindow))
{
}

CMainApp::~CMainApp() = default;

void CMainApp::SetPresenceWatch(std::unique_ptr<PresenceWatch> watch)
{
    m_pPresenceWatch = std::move(watch);
}

bool CMainApp::InitInstance()
{
    StartupReading reading;
    return InitInstance(reading);
}

bool CMainApp::InitInstance(StartupReading& reading)
{
    // Every setting of the start comes from one reading of the settings
    // file. The saved database is read while the window is made; it is
    // taken, and its messages shown, at step 4 as ever.
    const std::string& path = reading.DatabasePath();
    UseProgramStyle();

    // 1. The frame window with its stored size.
    m_pMainWindow = std::make_unique<CMainWindow>(m_desktop, *this);
    QObject::connect(m_pMainWindow.get(), &CMainWindow::closeRequested, [this] {
        if (m_pMainWindow->AskBeforeLosingChanges())
            ExitInstance();
    });
    if (m_onMainWindow)
        m_onMainWindow(*m_pMainWindow);

    // 2. The controls.
    m_pMainWindow->CreateControls();

    // 3. Shown and painted at once.
    m_pMainWindow->show();
    m_pMainWindow->repaint();

    // 4. to 6. The saved database, or the note that there is none.
    if (!path.empty()) {
        m_pMainWindow->SetDatabasePath(path);
        if (m_pMainWindow->OpenDatabaseInWindow(&reading.ReadAhead())) {
            m_pMainWindow->UpdateCommandStates();
            m_pMainWindow->TellWhenNearlyFull();
        } else if (const int error = m_pMainWindow->ReadFailure())
            ShowMessage(ReadFailureMessage(path, error));
    } else {
        ShowMessage({"There is no database file name saved in your hourbook.ini file. You will need to use \"New\" "
                     "or \"Open\" from the \"File\" menu",
                     "FYI", MessageButtons::Ok, MessageIcon::None});
        m_pMainWindow->SetDatabasePath("Untitled");
    }

    // 7. The data exchange service, with the path read in step 4 (or
    //    "Untitled") as its topic for the whole run.
    if (m_exchangeBus) {
        m_pExchange = std::make_unique<DataExchangeService>(
            ExchangeTopic(path), [this] { return m_pMainWindow ? m_pMainWindow->OpenDatabase() : nullptr; });
        new TrackerAdaptor(m_pExchange.get(), *m_pMainWindow);
        m_pExchange->Start(*this, *m_exchangeBus);
    }

    // 8. and 9. The reminder.
    m_pMainWindow->SetReminderInterval(ReadReminderIntervalSetting());
    m_pMainWindow->StartReminderTimer();

    // Time away from the computer, watched with the stored settings.
    auto away = std::make_unique<AwayFromDesk>(*m_pMainWindow, m_desktop, std::move(m_pPresenceWatch));
    away->ApplyOptions(ReadAwayOptions());
    m_pMainWindow->SetAwayFromDesk(std::move(away));
    return true;
}

void CMainApp::ExitInstance()
{
    if (m_pExchange)
        m_pExchange->Stop();
    if (!m_pMainWindow)
        return;
    m_pMainWindow.release()->deleteLater();
    QCoreApplication::quit();
}

bool CMainApp::QueryEndSession()
{
    if (!m_pMainWindow)
        return true;
    // A command of the window, so that nothing else starts while it asks.
    bool mayEnd = !m_pMainWindow->IsNotSaved();
    m_pMainWindow->RunOutsideCommand([this, &mayEnd](PunchTarget& window) {
        hb::QueryEndSession(window);
        mayEnd = m_pMainWindow->AskBeforeLosingChanges();
        return TrackerOutcome{};
    });
    return mayEnd;
}

MessageAnswer CMainApp::ShowMessage(const Message& message)
{
    return m_desktop.ShowMessage(message);
}

bool CMainApp::AskSessionDescription(std::string& description)
{
    return hb::AskSessionDescription(m_desktop, description);
}

} // namespace hb
