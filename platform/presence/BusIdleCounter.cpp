/*
 * Reads the idle time from a session D-Bus service with a blocking method call. Probe returns a
 * counter only when the bus is connected, the service name is registered and a first reading
 * succeeds; IdleMilliseconds then makes a fresh call for each reading.
 */
#include "platform/presence/BusIdleCounter.h"

#include <QDBusConnectionInterface>
#include <QDBusMessage>

namespace hb {
namespace {

// A reading must not hold the window up for long when the service hangs.
constexpr int kCallTimeoutMs = 1000;

} // namespace

std::unique_ptr<BusIdleCounter> BusIdleCounter::Probe(const QDBusConnection& bus, const IdleService& service)
{
    if (!bus.isConnected() || !bus.interface() || !bus.interface()->isServiceRegistered(service.service).value())
        return nullptr;
    std::unique_ptr<BusIdleCounter> counter(new BusIdleCounter(bus, service));
    // A trial reading weeds out services that own the name but refuse the call.
    if (!counter->IdleMilliseconds())
        return nullptr;
    return counter;
}

std::optional<std::int64_t> BusIdleCounter::IdleMilliseconds()
{
    const QDBusMessage call =
        QDBusMessage::createMethodCall(m_service.service, m_service.path, m_service.interface, m_service.method);
    // Blocks the calling thread for up to one second.
    const QDBusMessage reply = m_bus.call(call, QDBus::Block, kCallTimeoutMs);
    // An error reply, a timeout, or any number of answers other than one gives no reading.
    if (reply.type() != QDBusMessage::ReplyMessage || reply.arguments().size() != 1)
        return std::nullopt;
    bool ok = false;
    // ok stays false when the answer does not convert to an integer.
    const qlonglong milliseconds = reply.arguments().front().toLongLong(&ok);
    if (!ok)
        return std::nullopt;
    return milliseconds;
}

} // namespace hb
