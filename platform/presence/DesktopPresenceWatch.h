#pragma once
// The presence watch of the real desktop: logind for the screen lock, sleep
// and shutdown when it is on the system bus, and the first idle counter that
// this desktop offers, in this order: the screen saver service, the Mutter
// idle monitor, the X11 screen-saver extension (in an X11 session only).

#include "platform/presence/LogindPresence.h"
#include "platform/presence/PolledIdle.h"
#include "platform/presence/PresenceWatch.h"

#include <QDBusConnection>

#include <memory>

namespace hb {

class DesktopPresenceWatch : public PresenceWatch {
public:
    // Looks for every source once, now.
    DesktopPresenceWatch(const QDBusConnection& systemBus, const QDBusConnection& sessionBus);
    ~DesktopPresenceWatch() override;

    PresenceSources Sources() const override { return m_sources; }
    void SetListener(PresenceListener* listener) override;
    void SetIdleThreshold(TimeSpan seconds) override;
    void HoldPowerDownDelay(bool hold) override;

    // The parts, for tests.
    LogindPresence* Logind() const { return m_pLogind.get(); }
    PolledIdle* Idle() const { return m_pIdle.get(); }

private:
    std::unique_ptr<LogindPresence> m_pLogind;
    std::unique_ptr<PolledIdle> m_pIdle;
    PresenceSources m_sources;
};

} // namespace hb
