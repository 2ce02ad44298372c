#pragma once
// logind on the system bus: the user's session locked and unlocked (the Lock
// and Unlock signals and the LockedHint property), the computer going to
// sleep and waking (PrepareForSleep) and shutting down (PrepareForShutdown),
// and the delay inhibitor lock that makes sleep and shutdown wait for the
// program.

#include "platform/presence/PresenceWatch.h"

#include <QDBusConnection>
#include <QDBusUnixFileDescriptor>
#include <QObject>
#include <QString>
#include <QVariantMap>

#include <memory>

namespace hb {

class LogindPresence : public QObject {
    Q_OBJECT
public:
    // Watches the session named by XDG_SESSION_ID, or logind's "auto"
    // session of the caller; nothing when logind or the session is missing.
    static std::unique_ptr<LogindPresence> Probe(const QDBusConnection& systemBus);

    void SetListener(PresenceListener* listener) { m_pListener = listener; }
    void HoldPowerDownDelay(bool hold);
    bool IsLocked() const { return m_bLocked; }
    bool IsHoldingDelay() const { return m_delayLock.isValid(); }

private slots:
    void OnPrepareForSleep(bool start);
    void OnPrepareForShutdown(bool start);
    void OnLock();
    void OnUnlock();
    void OnSessionPropertiesChanged(const QString& interface, const QVariantMap& changed, const QStringList& invalidated);

private:
    LogindPresence(const QDBusConnection& bus, QString sessionPath);
    bool Connect();
    void SetLocked(bool locked);
    void TakeDelayLock();
    void GoingDown(PowerDown what);

    QDBusConnection m_bus;
    QString m_sessionPath;
    PresenceListener* m_pListener = nullptr;
    bool m_bLocked = false;
    bool m_bHold = false;
    QDBusUnixFileDescriptor m_delayLock;
};

} // namespace hb
