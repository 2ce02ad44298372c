// Another program after the window's bus name, on a private session bus of
// the test's own: one that asks to replace the name does not get it, and one
// that owned the name first is never sent hourbook-cli's punch, which is
// refused while the window holds the database's lock.

#include "tests/app/DataExchangeClient.h"
#include "tests/app/ShellFixture.h"
#include "tests/support/MockService.h"
#include "tests/support/PrivateBus.h"

#include "platform/bus/DataExchangeNames.h"
#include "platform/bus/TrackerNames.h"

#include <QDBusConnectionInterface>
#include <QFile>

namespace hb {
namespace {

// How long the other program may take to say whether it got the name.
constexpr int kAnswerMs = 20000;

// Asks for the name given as its argument with REPLACE_EXISTING, prints the
// bus's answer (1 owner, 2 in the queue) and keeps its place until its
// standard input closes.
constexpr char kNameSnatcher[] = R"(
import dbus, sys
bus = dbus.SessionBus()
print(int(bus.request_name(sys.argv[1], dbus.bus.NAME_FLAG_REPLACE_EXISTING)), flush=True)
sys.stdin.read()
)";

class BusTakeoverTest : public test::ShellFixture {
protected:
    void TearDown() override
    {
        if (app)
            app->ExitInstance();
        ShellFixture::TearDown();
    }

    // The window on a database of Alpha and Beta, Alpha selected, on the
    // private bus.
    void StartWindow()
    {
        app = std::make_unique<CMainApp>(desktop);
        app->SetDataExchangeBus(bus.Connection());
        app->InitInstance();
        ASSERT_TRUE(app->DataExchange()->IsStarted());
    }

    QProcessEnvironment OnTheBus() const
    {
        QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
        environment.insert("DBUS_SESSION_BUS_ADDRESS", bus.Address());
        return environment;
    }

    test::ClientResult Cli(const QStringList& arguments) const
    {
        return test::RunProgram(HOURBOOK_CLI, arguments + QStringList{"--db", QString::fromStdString(path)},
                                OnTheBus());
    }

    QString NameOwner() const { return bus.Connection().interface()->serviceOwner(kExchangeBusName).value(); }

    void SetUp() override
    {
        path = WriteDatabase({"Alpha", "Beta"}, "Alpha");
        ASSERT_TRUE(WriteDatabaseFileSetting(path));
        ASSERT_TRUE(WriteCommentBoxSetting(false));
    }

    test::PrivateBus bus;
    std::string path;
};

TEST_F(BusTakeoverTest, AProgramAskingToReplaceTheWindowsNameOnlyJoinsTheQueue)
{
    StartWindow();
    ASSERT_TRUE(bus.WaitForName(kExchangeBusName));
    const QString window = bus.Connection().baseService();
    ASSERT_EQ(NameOwner(), window);

    QProcess snatcher;
    snatcher.setProcessEnvironment(OnTheBus());
    snatcher.setProcessChannelMode(QProcess::ForwardedErrorChannel);
    snatcher.start(HOURBOOK_SYSTEM_PYTHON, {"-c", kNameSnatcher, kExchangeBusName});
    ASSERT_TRUE(snatcher.waitForStarted());
    ASSERT_TRUE(snatcher.waitForReadyRead(kAnswerMs));
    EXPECT_EQ(snatcher.readLine().trimmed(), "2") << "in the queue, not the owner";
    EXPECT_EQ(NameOwner(), window);

    // While the other program waits in the queue, punches reach the window.
    const test::ClientResult punch = Cli({"punch", "in", "Beta"});
    EXPECT_EQ(punch.exitCode, 0) << punch.error.toStdString();
    EXPECT_TRUE(Window().OpenDatabase()->FindProject("Beta")->IsPunchedIn());
    EXPECT_TRUE(ReadBack(path)->FindProject("Beta")->IsPunchedIn());

    snatcher.closeWriteChannel();
    EXPECT_TRUE(snatcher.waitForFinished(kAnswerMs));
}

TEST_F(BusTakeoverTest, AnOwnerOfTheNameWithoutTheLockIsNeverSentThePunch)
{
    // The other program owns the name first and answers the tracker's calls
    // as a window on this database would, logging each call.
    const std::string log = DatabasePath("impostor.log");
    test::MockService impostor(bus, false, kExchangeBusName,
                               {"-l", QString::fromStdString(log), kExchangeBusName, kExchangeObjectPath,
                                kTrackerInterface});
    ASSERT_TRUE(impostor.IsStarted());
    const QString status = QString("ret = dbus.Dictionary({'database': '%1', 'selected': True, 'project': 'Alpha', "
                                   "'punched_in': False}, signature='sv')")
                               .arg(QString::fromStdString(path));
    const QVariantList methods[] = {
        {kTrackerInterface, "Status", "", "a{sv}", status},
        {kTrackerInterface, "PunchIn", "ss", "", ""},
        {kTrackerInterface, "PunchOut", "s", "", ""},
        {kTrackerInterface, "Select", "s", "", ""},
    };
    for (const QVariantList& method : methods)
        bus.Call(kExchangeBusName, kExchangeObjectPath, "org.freedesktop.DBus.Mock", "AddMethod", method);

    // The window then holds the database's lock and waits for the name.
    StartWindow();
    ASSERT_NE(NameOwner(), bus.Connection().baseService());
    const std::string before = FileBytes(path);

    for (const QStringList& command : {QStringList{"punch", "in", "Beta"}, QStringList{"select", "Beta"}}) {
        const test::ClientResult refused = Cli(command);
        EXPECT_EQ(refused.exitCode, 4) << command.join(' ').toStdString();
        EXPECT_TRUE(refused.error.startsWith("hourbook-cli: refused: the program that owns the bus name "
                                             "org.hourbook.Hourbook (process "))
            << refused.error.toStdString();
        EXPECT_TRUE(refused.error.endsWith(") does not hold the lock of the database " + QString::fromStdString(path) +
                                           ", so the command was not sent to it; the program that holds the lock "
                                           "cannot be reached"))
            << refused.error.toStdString();
    }
    EXPECT_EQ(FileBytes(path), before) << "nothing recorded";
    EXPECT_EQ(Window().OpenDatabase()->m_pSelected->m_name, "Alpha");
    EXPECT_TRUE(Window().OpenDatabase()->FindProject("Beta")->m_sessions.empty());
    const auto calls = [&log] {
        QFile file(QString::fromStdString(log));
        return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
    };
    for (const char* method : {"Status", "PunchIn", "Select"})
        EXPECT_FALSE(calls().contains(method)) << method << " reached the other program:\n" << calls().toStdString();
    // The log does show the calls that reach the other program.
    bus.Call(kExchangeBusName, kExchangeObjectPath, kTrackerInterface, "Status");
    EXPECT_TRUE(calls().contains("Status")) << calls().toStdString();
}

} // namespace
} // namespace hb
