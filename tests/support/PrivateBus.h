#pragma once
// Real D-Bus services for tests, started by the test itself: a private bus
// daemon of its own, and python-dbusmock services on it (a mock logind as on
// the system bus, a mock screen saver as on the session bus). Everything is
// stopped when the objects go.

#include <QDBusConnection>
#include <QDBusConnectionInterface>
#include <QDBusMessage>
#include <QProcess>
#include <QProcessEnvironment>
#include <QTest>
#include <QUuid>

#include <gtest/gtest.h>

namespace hb::test {

// How long a started daemon or mock may take to appear.
inline constexpr int kServiceStartMs = 20000;

class PrivateBus {
public:
    PrivateBus()
        : m_name(QUuid::createUuid().toString(QUuid::WithoutBraces))
    {
        m_daemon.start("dbus-daemon", {"--session", "--nofork", "--print-address=1"});
        if (!m_daemon.waitForStarted() || !m_daemon.waitForReadyRead(kServiceStartMs)) {
            ADD_FAILURE() << "dbus-daemon did not start";
            return;
        }
        m_address = QString::fromUtf8(m_daemon.readLine()).trimmed();
        m_connected = QDBusConnection::connectToBus(m_address, m_name).isConnected();
        EXPECT_TRUE(m_connected) << m_address.toStdString();
    }

    ~PrivateBus()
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

// python-dbusmock on a private bus, seen there as the system or the session
// bus. Its arguments are those of "python3 -m dbusmock" after the bus option.
class MockService {
public:
    MockService(const PrivateBus& bus, bool asSystemBus, const QString& name, const QStringList& arguments)
    {
        QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
        environment.insert(asSystemBus ? "DBUS_SYSTEM_BUS_ADDRESS" : "DBUS_SESSION_BUS_ADDRESS", bus.Address());
        m_process.setProcessEnvironment(environment);
        m_process.setStandardOutputFile(QProcess::nullDevice());
        m_process.setProcessChannelMode(QProcess::ForwardedErrorChannel);
        QStringList all{"-m", "dbusmock"};
        if (asSystemBus)
            all << "--system";
        m_process.start(HOURBOOK_SYSTEM_PYTHON, all + arguments);
        m_started = m_process.waitForStarted() && bus.WaitForName(name);
        EXPECT_TRUE(m_started) << "dbusmock did not start for " << name.toStdString();
    }

    ~MockService()
    {
        m_process.terminate();
        m_process.waitForFinished();
    }

    MockService(const MockService&) = delete;
    MockService& operator=(const MockService&) = delete;

    bool IsStarted() const { return m_started; }

private:
    QProcess m_process;
    bool m_started = false;
};

} // namespace hb::test
