/*
 * Each member forwards to the wrapped CMainWindow, so the Edit and Options commands read and
 * change the window's own database, path, list and settings.
 */
#include "app/commands/WindowEditTarget.h"

#include "app/MainWindow.h"
#include "core/PunchCommands.h"

namespace hb {

CDatabase* WindowEditTarget::OpenDatabase()
{
    return m_window.OpenDatabase();
}

std::string WindowEditTarget::DatabasePath() const
{
    return m_window.DatabasePath();
}

bool WindowEditTarget::SaveDatabase()
{
    return m_window.SaveDatabase();
}

void WindowEditTarget::FillProjectList()
{
    m_window.FillProjectList();
}

Desktop& WindowEditTarget::GetDesktop()
{
    return m_window.GetDesktop();
}

// Punching out uses the same RunPunchOut call as the Punch Out menu command, not a window method.
void WindowEditTarget::RunPunchOutCommand()
{
    RunPunchOut(m_window);
}

std::int16_t WindowEditTarget::IconLabelLength() const
{
    return m_window.IconLabelLength();
}

void WindowEditTarget::SetIconLabelLength(std::int16_t length)
{
    m_window.SetIconLabelLength(length);
}

void WindowEditTarget::SetReminderInterval(std::int32_t seconds)
{
    m_window.SetReminderInterval(seconds);
}

} // namespace hb
