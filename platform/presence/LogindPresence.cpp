/*
 * Follows logind over the system bus for one session: sleep and shutdown notices from the manager,
 * and locking from the session's Lock and Unlock signals and its LockedHint property. Probe finds
 * the session's path, then Connect subscribes to those signals and reads the starting lock state;
 * only an object that connected fully is returned. While the hold is asked for, a delay inhibitor
 * lock makes logind wait until the listener has been told of the power-down; it is let go then,
 * and taken again on waking or when a shutdown is called off.
 */
#include "platform/presence/LogindPresence.h"

#include <QDBusConnectionInterface>
#include <QDBusMessage>
#include <QDBusObjectPath>
#include <QDBusReply>
#include <QDBusVariant>

#include <cstdlib>

namespace hb {
namespace {

const QString kService = QStringLiteral("org.freedesktop.login1");
const QString kManagerPath = QStringLiteral("/org/freedesktop/login1");
const QString kManager = QStringLiteral("org.freedesktop.login1.Manager");
const QString kSession = QStringLiteral("org.freedesktop.login1.Session");
const QString kProperties = QStringLiteral("org.freedesktop.DBus.Properties");

// logind waits for delay locks at most a few seconds; the calls here are
// answered at once by a working logind.
constexpr int kCallTimeoutMs = 2000;

QDBusMessage Call(const QDBusConnection& bus, const QString& path, const QString& interface, const QString& method,
                  const QVariantList& arguments = {})
{
    QDBusMessage call = QDBusMessage::createMethodCall(kService, path, interface, method);
    call.setArguments(arguments);
    return bus.call(call, QDBus::Block, kCallTimeoutMs);
}

} // namespace

std::unique_ptr<LogindPresence> LogindPresence::Probe(const QDBusConnection& systemBus)
{
    if (!systemBus.isConnected() || !systemBus.interface() ||
        !systemBus.interface()->isServiceRegistered(kService).value())
        return nullptr;
    const char* id = std::getenv("XDG_SESSION_ID");
    // Without XDG_SESSION_ID, "auto" asks logind for the session of the calling process.
    const QString session = id && *id ? QString::fromLocal8Bit(id) : QStringLiteral("auto");
    const QDBusReply<QDBusObjectPath> path = Call(systemBus, kManagerPath, kManager, "GetSession", {session});
    // An error or unknown session leaves the program without logind.
    if (!path.isValid())
        return nullptr;
    std::unique_ptr<LogindPresence> presence(new LogindPresence(systemBus, path.value().path()));
    if (!presence->Connect())
        return nullptr;
    return presence;
}

LogindPresence::LogindPresence(const QDBusConnection& bus, QString sessionPath)
    : m_bus(bus)
    , m_sessionPath(std::move(sessionPath))
{
}

bool LogindPresence::Connect()
{
    // The && stops at the first subscription that fails, and Probe then drops the object.
    const bool connected =
        m_bus.connect(kService, kManagerPath, kManager, "PrepareForSleep", this, SLOT(OnPrepareForSleep(bool))) &&
        m_bus.connect(kService, kManagerPath, kManager, "PrepareForShutdown", this,
                      SLOT(OnPrepareForShutdown(bool))) &&
        m_bus.connect(kService, m_sessionPath, kSession, "Lock", this, SLOT(OnLock())) &&
        m_bus.connect(kService, m_sessionPath, kSession, "Unlock", this, SLOT(OnUnlock())) &&
        m_bus.connect(kService, m_sessionPath, kProperties, "PropertiesChanged", this,
                      SLOT(OnSessionPropertiesChanged(QString, QVariantMap, QStringList)));
    if (!connected)
        return false;
    const QDBusReply<QDBusVariant> locked = Call(m_bus, m_sessionPath, kProperties, "Get", {kSession, "LockedHint"});
    // A property that cannot be read counts as unlocked.
    m_bLocked = locked.isValid() && locked.value().variant().toBool();
    return true;
}

void LogindPresence::HoldPowerDownDelay(bool hold)
{
    m_bHold = hold;
    // Only one lock is held at a time: taking it again is skipped while the current descriptor is
    // valid.
    if (hold && !m_delayLock.isValid())
        TakeDelayLock();
    else if (!hold)
        m_delayLock = QDBusUnixFileDescriptor();
}

void LogindPresence::TakeDelayLock()
{
    const QDBusReply<QDBusUnixFileDescriptor> lock =
        Call(m_bus, kManagerPath, kManager, "Inhibit",
             {"sleep:shutdown", "Hourbook", "Punching out before the computer sleeps or shuts down", "delay"});
    // On failure no lock is held until the next wake or called-off shutdown tries again.
    if (lock.isValid())
        m_delayLock = lock.value();
}

void LogindPresence::GoingDown(PowerDown what)
{
    // The listener is told first, so its work is done before dropping the lock lets logind go on.
    if (m_pListener)
        m_pListener->PoweringDown(what);
    // Letting go of the lock lets the computer go on.
    m_delayLock = QDBusUnixFileDescriptor();
}

void LogindPresence::OnPrepareForSleep(bool start)
{
    // start is true before sleep and false after waking.
    if (start) {
        GoingDown(PowerDown::Sleep);
        if (m_pListener)
            m_pListener->UserLeft(AwayCause::Asleep, Now());
        return;
    }
    if (m_pListener)
        m_pListener->UserReturned(AwayCause::Asleep, Now());
    // The lock was let go on the way down, so it is taken again for the next one.
    if (m_bHold)
        TakeDelayLock();
}

void LogindPresence::OnPrepareForShutdown(bool start)
{
    if (start)
        GoingDown(PowerDown::Shutdown);
    else if (m_bHold) // the shutdown was called off
        TakeDelayLock();
}

void LogindPresence::OnLock()
{
    SetLocked(true);
}

void LogindPresence::OnUnlock()
{
    SetLocked(false);
}

void LogindPresence::OnSessionPropertiesChanged(const QString& interface, const QVariantMap& changed,
                                                const QStringList&)
{
    // Only a change to the Session interface that carries LockedHint counts; invalidated
    // properties are ignored.
    const auto hint = changed.find(QStringLiteral("LockedHint"));
    if (interface == kSession && hint != changed.end())
        SetLocked(hint->toBool());
}

void LogindPresence::SetLocked(bool locked)
{
    // The signal and the property both tell of one locking; the first counts.
    if (locked == m_bLocked)
        return;
    // The state is kept even with no listener, so one set later starts from the right state.
    m_bLocked = locked;
    if (!m_pListener)
        return;
    if (locked)
        m_pListener->UserLeft(AwayCause::Locked, Now());
    else
        m_pListener->UserReturned(AwayCause::Locked, Now());
}

} // namespace hb
