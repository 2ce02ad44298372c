#pragma once
// The idle time as a session service tells it when asked over D-Bus: the
// screen saver's GetSessionIdleTime (org.freedesktop.ScreenSaver) or the
// compositor's GetIdletime (org.gnome.Mutter.IdleMonitor). Both answer in
// milliseconds.

#include "platform/presence/IdleCounter.h"

#include <QDBusConnection>
#include <QString>

#include <memory>

namespace hb {

struct IdleService {
    QString service;
    QString path;
    QString interface;
    QString method;
};

inline const IdleService kScreenSaverIdle{"org.freedesktop.ScreenSaver", "/org/freedesktop/ScreenSaver",
                                          "org.freedesktop.ScreenSaver", "GetSessionIdleTime"};
inline const IdleService kMutterIdle{"org.gnome.Mutter.IdleMonitor", "/org/gnome/Mutter/IdleMonitor/Core",
                                     "org.gnome.Mutter.IdleMonitor", "GetIdletime"};

class BusIdleCounter : public IdleCounter {
public:
    // A counter when the service is on the bus and answers; nothing
    // otherwise (some desktops own the screen saver's name but refuse the
    // idle time).
    static std::unique_ptr<BusIdleCounter> Probe(const QDBusConnection& bus, const IdleService& service);

    std::optional<std::int64_t> IdleMilliseconds() override;

private:
    BusIdleCounter(const QDBusConnection& bus, const IdleService& service) : m_bus(bus), m_service(service) {}

    QDBusConnection m_bus;
    IdleService m_service;
};

} // namespace hb
