#include "TrayController.h"

#include "MainWindow.h"

#include "core/Timestamp.h"
#include "platform/tray/QtTray.h"
#include "resources/ResourceIds.h"

#include <QListWidget>

namespace hb {
namespace {

constexpr int kMinuteMs = 60000;

bool IsShown(const CMainWindow& window)
{
    return window.isVisible() && !window.isMinimized();
}

} // namespace

TrayController::TrayController(CMainWindow& window, std::unique_ptr<Tray> tray)
    : QObject(&window)
    , m_window(window)
    , m_tray(std::move(tray))
{
    m_tray->onChosen = [this](std::size_t index) {
        if (index < m_menu.size())
            Run(TrayEntry(m_menu[index])); // a copy: the command may show a new menu
    };
    m_tray->onMenuAboutToShow = [this] { Refresh(); };
    m_tray->onClicked = [this] { Run({{}, IsShown(m_window) ? TrayCommand::HideWindow : TrayCommand::ShowWindow}); };
    connect(&window, &CMainWindow::punchStateShown, this, &TrayController::Refresh);
    m_minuteTimer.setInterval(kMinuteMs);
    connect(&m_minuteTimer, &QTimer::timeout, this, &TrayController::Refresh);
    m_minuteTimer.start();
    Refresh();
}

void TrayController::Refresh()
{
    TrayView view =
        ViewForTray(m_window.OpenDatabase(), Now(), m_window.IconLabelLength(), IsShown(m_window), m_window.IsBusy());
    m_tray->SetPicture(view.picture);
    if (view.toolTip)
        m_tray->SetToolTip(*view.toolTip);
    m_menu = std::move(view.menu);
    std::vector<TrayMenuItem> items;
    for (const TrayEntry& entry : m_menu)
        items.push_back(entry.item);
    m_tray->SetMenu(items);
}

void TrayController::Run(const TrayEntry& entry)
{
    // A choice from a menu opened before the window became busy: only
    // showing and hiding the window go ahead, since anything else would start
    // a command inside the one that runs.
    const bool showsOrHides = entry.command == TrayCommand::ShowWindow || entry.command == TrayCommand::HideWindow;
    if (m_window.IsBusy() && !showsOrHides) {
        Refresh();
        return;
    }
    switch (entry.command) {
    case TrayCommand::PunchIn: m_window.RunCommand(kIdPunchIn); break;
    case TrayCommand::PunchOut: m_window.RunCommand(kIdPunchOut); break;
    // The list's own selection change runs, punching out first as a click does.
    case TrayCommand::SelectProject: m_window.ProjectList()->setCurrentRow(entry.projectRow); break;
    case TrayCommand::ShowWindow:
        if (m_window.isMinimized())
            m_window.showNormal();
        else
            m_window.show();
        m_window.raise();
        m_window.activateWindow();
        break;
    case TrayCommand::HideWindow: m_window.hide(); break;
    // As the Quit button: whether or not the menu grays Exit.
    case TrayCommand::Quit: m_window.RunCommand(kCmdExit); return;
    case TrayCommand::None: return;
    }
    Refresh();
}

void AddTrayIcon(CMainWindow& window)
{
    if (QtTray::IsAvailable())
        new TrayController(window, std::make_unique<QtTray>());
}

} // namespace hb
