#pragma once
// python-dbusmock services on a private bus, started by the test itself (a
// mock logind as on the system bus, a mock screen saver as on the session
// bus) and stopped when the objects go.

#include "tests/support/PrivateBus.h"

#include <QProcess>
#include <QProcessEnvironment>
#include <QStringList>

#include <gtest/gtest.h>

namespace hb::test {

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
