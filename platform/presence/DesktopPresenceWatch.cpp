/*
 * Assembles the desktop's presence sources once, at construction: logind on the system bus for
 * locking, sleep and shutdown, and the first idle counter found, wrapped in a PolledIdle. The
 * setters fan out to whichever parts exist; without logind the power-down hold has no effect, and
 * without an idle counter the threshold has none. Sources reports names only for the parts found.
 */
#include "platform/presence/DesktopPresenceWatch.h"

#include "platform/presence/BusIdleCounter.h"
#include "platform/presence/X11IdleCounter.h"

#include <cstdlib>
#include <cstring>

namespace hb {
namespace {

bool IsX11Session()
{
    const char* type = std::getenv("XDG_SESSION_TYPE");
    const char* display = std::getenv("DISPLAY");
    // Needs a non-empty DISPLAY and a session type other than wayland, so an X display inside a
    // Wayland session is not used.
    return display && *display && !(type && std::strcmp(type, "wayland") == 0);
}

} // namespace

DesktopPresenceWatch::DesktopPresenceWatch(const QDBusConnection& systemBus, const QDBusConnection& sessionBus)
{
    m_pLogind = LogindPresence::Probe(systemBus);
    if (m_pLogind)
        m_sources.lockAndSleep = "logind";

    std::unique_ptr<IdleCounter> counter;
    // Each probe runs only when the ones before it failed, which sets the order of preference;
    // m_sources.idle is left at its default when none answers.
    if ((counter = BusIdleCounter::Probe(sessionBus, kScreenSaverIdle)))
        m_sources.idle = "the screen saver service";
    else if ((counter = BusIdleCounter::Probe(sessionBus, kMutterIdle)))
        m_sources.idle = "the Mutter idle monitor";
    else if (IsX11Session() && (counter = X11IdleCounter::Probe()))
        m_sources.idle = "the X11 screen-saver extension";
    if (counter)
        m_pIdle = std::make_unique<PolledIdle>(std::move(counter));
}

DesktopPresenceWatch::~DesktopPresenceWatch() = default;

void DesktopPresenceWatch::SetListener(PresenceListener* listener)
{
    if (m_pLogind)
        m_pLogind->SetListener(listener);
    if (m_pIdle)
        m_pIdle->SetListener(listener);
}

void DesktopPresenceWatch::SetIdleThreshold(TimeSpan seconds)
{
    if (m_pIdle)
        m_pIdle->SetThreshold(seconds);
}

void DesktopPresenceWatch::HoldPowerDownDelay(bool hold)
{
    if (m_pLogind)
        m_pLogind->HoldPowerDownDelay(hold);
}

} // namespace hb
