#pragma once
// A private bus daemon of its own for a test, started by the test itself and
// stopped when the object goes.

#include <QDBusConnection>
#include <QDBusConnectionInterface>
#include <QDBusMessage>
#include <QProcess>
#include <QTest>
#include <QUuid>

#include <gtest/gtest.h>

namespace hb::test {

// How long a started daemon or mock may take to appear.
inline constexpr int kServiceStartMs = 20000;

class PrivateBus {
public:
    // A session bus as dbus-daemon configures one, or as configFile does.
    explicit PrivateBus(const QString& configFile = QString())
        : m_name(QUuid::createUuid().toString(QUuid::WithoutBraces))
    {
        const QString config = configFile.isEmpty() ? QStringLiteral("--session") : "--config-file=" + configFile;
        m_daemon.start("dbus-daemon", {config, "--nofork", "--print-address=1"});
        if (!m_daemon.waitForStarted() || !m_daemon.waitForReadyRead(kServiceStartMs)) {
            ADD_FAILURE() << "dbus-daemon did not start";
            return;
        }
        m_address = QString::fromUtf8(m_daemon.readLine()).trimmed();
        m_connected = QDBusConnection::connectToBus(m_address, m_name).isConnected();
        EXPECT_TRUE(m_connected) << m_address.toStdString();
    }

    ~PrivateBus() { Stop(); }

    // Ends the daemon: every connection to the bus goes with it.
    void Stop()
    {
        QDBusConnection::disconnectFromBus(m_name);
        m_daemon.terminate();
        m_daemon.waitForFinished();
    }

    PrivateBus(const PrivateBus&) = delete;
    PrivateBus& operator=(const PrivateBus&) = delete;

    QString Address() const { return m_address; }
    QDBusConnection Connection() const { return QDBusConnection(m_name); }

    // Waits until the name has an owner on this bus.
    bool WaitForName(const QString& name) const
    {
        QDBusConnection bus = Connection();
        return QTest::qWaitFor([&] { return bus.interface()->isServiceRegistered(name).value(); }, kServiceStartMs);
    }

    // A blocking call; fails the test when the answer is an error.
    QDBusMessage Call(const QString& service, const QString& path, const QString& interface, const QString& method,
                      const QVariantList& arguments = {}) const
    {
        QDBusMessage call = QDBusMessage::createMethodCall(service, path, interface, method);
        call.setArguments(arguments);
        const QDBusMessage reply = Connection().call(call);
        EXPECT_EQ(reply.type(), QDBusMessage::ReplyMessage)
            << method.toStdString() << ": " << reply.errorMessage().toStdString();
        return reply;
    }

private:
    QString m_name;
    QProcess m_daemon;
    QString m_address;
    bool m_connected = false;
};

} // namespace hb::test
