// The data exchange service on a private session bus, asked by "gdbus call"
// from another process.

#include "app/DataExchangeService.h"
#include "core/Clock.h"
#include "tests/app/DataExchangeClient.h"
#include "tests/core/ScriptedPrompts.h"
#include "tests/core/TempFolder.h"
#include "tests/support/PrivateBus.h"
#include "tests/support/QtTestApplication.h"

#include <QApplication>
#include <QDBusConnectionInterface>
#include <QDialog>
#include <QTimer>

#include <gtest/gtest.h>

#include <fstream>
#include <memory>

namespace hb {
namespace {

// The service's own topic; clients ask for it with other letter cases too.
constexpr char kTopic[] = "/home/user/Hours.tim";
// As in the logic tests: 1'699'963'200, half a day past a multiple of 86'400.
constexpr std::int32_t kNoon = 1'700'000'000 - 1'700'000'000 % 86'400 + 12 * 3600;

// One project named name, with one session that ends at kNoon and lasts seconds; 5400 gives "
// 1.50", 1800 "    0.50" and 900 "    0.25".
std::unique_ptr<CDatabase> DatabaseWith(const std::string& name, TimeSpan seconds)
{
    auto db = std::make_unique<CDatabase>();
    db->m_projects.push_back(std::make_unique<CProject>(name));
    auto session = std::make_unique<CSession>();
    session->m_timeIn = Timestamp(kNoon - seconds);
    session->m_timeOut = Timestamp(kNoon);
    db->m_projects.back()->AddSessionAtFront(std::move(session));
    return db;
}

// Topic, item, format: the order of the exchange methods' arguments as gdbus passes them.
QStringList RequestArgs(const QString& item, const QString& topic = kTopic, const QString& format = "text/plain")
{
    return {topic, item, format};
}

// The connections that own the service's bus name or wait for it, in turn.
QStringList QueuedOwners()
{
    // The bus daemon's ListQueuedOwners lists the current owner first, then each waiting
    // connection in turn.
    QDBusMessage call = QDBusMessage::createMethodCall("org.freedesktop.DBus", "/org/freedesktop/DBus",
                                                       "org.freedesktop.DBus", "ListQueuedOwners");
    call << QString(kExchangeBusName);
    // An empty list when the call fails or the name has no owner.
    return QDBusConnection::sessionBus().call(call).arguments().value(0).toStringList();
}

// The service reads the database through a lambda at each call, so a test may replace or reset
// database after Start.
class DataExchangeServiceTest : public ::testing::Test {
protected:
    // The QtDBus calls and the event loops below need a Qt application object.
    static void SetUpTestSuite() { test::EnsureQtApplication(); }

    ScopedManualClock clock{Timestamp(kNoon)};
    test::ScriptedPrompts prompts;
    // Alpha with 5400 seconds up to kNoon.
    std::unique_ptr<CDatabase> database = DatabaseWith("Alpha", 5400);
    DataExchangeService service{kTopic, [this] { return database.get(); }};
};

TEST_F(DataExchangeServiceTest, AnswersConnectRequestAndAdviseStart)
{
    ASSERT_TRUE(service.Start(prompts));
    EXPECT_TRUE(prompts.messages.empty());

    // gdbus prints the reply as a one-element tuple, so a bool reply reads "(true,)".
    EXPECT_EQ(test::CallExchange("Connect", {kTopic}).output, "(true,)");
    EXPECT_EQ(test::CallExchange("Connect", {"/HOME/user/hours.TIM"}).output, "(true,)");
    EXPECT_EQ(test::CallExchange("Connect", {"/home/user/Other.tim"}).output, "(false,)");

    const test::ClientResult hours = test::CallExchange("Request", RequestArgs("Alpha"));
    EXPECT_EQ(hours.exitCode, 0);
    EXPECT_EQ(hours.output, "('    1.50',)");

    EXPECT_EQ(test::CallExchange("AdviseStart", RequestArgs("Alpha")).output, "(true,)");
    EXPECT_EQ(test::CallExchange("AdviseStart", RequestArgs("Nobody")).output, "(false,)");
    EXPECT_EQ(test::CallExchange("AdviseStart", RequestArgs("Alpha", kTopic, "text/html")).output, "(false,)");
}

// A refused Request comes back as the NotProcessed D-Bus error, which makes gdbus exit with a
// non-zero code and print nothing on standard output.
TEST_F(DataExchangeServiceTest, RefusalsAreTheNotProcessedError)
{
    ASSERT_TRUE(service.Start(prompts));
    for (const QStringList& args :
         {RequestArgs("Nobody"), RequestArgs("Alpha", "/home/user/Other.tim"), RequestArgs("Alpha", kTopic, "text/html")}) {
        const test::ClientResult refused = test::CallExchange("Request", args);
        EXPECT_NE(refused.exitCode, 0) << args.join(' ').toStdString();
        EXPECT_TRUE(refused.error.contains("org.hourbook.DataExchange.Error.NotProcessed"))
            << refused.error.toStdString();
        EXPECT_TRUE(refused.output.isEmpty());
    }
}

TEST_F(DataExchangeServiceTest, IntrospectionDescribesTheInterface)
{
    ASSERT_TRUE(service.Start(prompts));
    // The event loop runs while gdbus introspects, because the service is answered from this
    // process.
    QProcess process;
    QEventLoop loop;
    QObject::connect(&process, &QProcess::finished, &loop, &QEventLoop::quit);
    process.start("gdbus", {"introspect", "--session", "--dest", kExchangeBusName, "--object-path", kExchangeObjectPath});
    loop.exec();
    const QString text = QString::fromUtf8(process.readAllStandardOutput());
    EXPECT_TRUE(text.contains("interface org.hourbook.DataExchange")) << text.toStdString();
    // gdbus introspect prints each argument as direction, two spaces, signature and name.
    EXPECT_TRUE(text.contains("Connect(in  s topic,")) << text.toStdString();
    EXPECT_TRUE(text.contains("Request(in  s topic,")) << text.toStdString();
    EXPECT_TRUE(text.contains("AdviseStart(in  s topic,")) << text.toStdString();
}

// Each answer uses whatever database the lambda returns at that moment: Beta replaces Alpha, and
// after the reset there is no database, which gives 0.00 and refuses AdviseStart.
TEST_F(DataExchangeServiceTest, AnswersComeFromTheDatabaseOpenAtTheTimeOfTheRequest)
{
    ASSERT_TRUE(service.Start(prompts));
    database = DatabaseWith("Beta", 900);
    EXPECT_EQ(test::CallExchange("Request", RequestArgs("Beta")).output, "('    0.25',)");
    EXPECT_NE(test::CallExchange("Request", RequestArgs("Alpha")).exitCode, 0);
    database.reset();
    EXPECT_EQ(test::CallExchange("Request", RequestArgs("Beta")).output, "('    0.00',)");
    EXPECT_EQ(test::CallExchange("AdviseStart", RequestArgs("Beta")).output, "(false,)");
}

// A second Stop is harmless, and the name is released so a Connect finds no one.
TEST_F(DataExchangeServiceTest, StoppedServiceIsGoneFromTheBus)
{
    ASSERT_TRUE(service.Start(prompts));
    service.Stop();
    service.Stop();
    EXPECT_FALSE(QDBusConnection::sessionBus().interface()->isServiceRegistered(kExchangeBusName).value());
    EXPECT_NE(test::CallExchange("Connect", {kTopic}).exitCode, 0);
}

TEST_F(DataExchangeServiceTest, WithoutABusShowsSystemErrorAndRunsWithoutTheService)
{
    // A connection to a socket that does not exist is not connected, so Start fails at once with
    // one System Error message and the service stays stopped.
    const QDBusConnection noBus = QDBusConnection::connectToBus("unix:path=/nonexistent/hourbook-bus", "no-bus");
    EXPECT_FALSE(service.Start(prompts, noBus));
    EXPECT_FALSE(service.IsStarted());
    ASSERT_EQ(prompts.messages.size(), 1u);
    EXPECT_EQ(prompts.messages[0].text, "DMLERR_SYS_ERROR");
    EXPECT_EQ(prompts.messages[0].caption, "System Error");
    EXPECT_EQ(prompts.messages[0].buttons, MessageButtons::Ok);
    // Removes the named connection so no later test finds it.
    QDBusConnection::disconnectFromBus("no-bus");
}

// A private bus whose policy denies owning the service's name. Start returns true because it does
// not wait for the bus's answer; the refusal arrives later, stops the service, shows the error and
// withdraws the object.
TEST_F(DataExchangeServiceTest, ABusThatRefusesTheNameIsAnsweredWithSystemErrorAfterStartUp)
{
    test::TempFolder folder;
    const std::string config = folder.File("refusing.conf");
    std::ofstream(config) << R"(<!DOCTYPE busconfig PUBLIC "-//freedesktop//DTD D-BUS Bus Configuration 1.0//EN"
 "http://www.freedesktop.org/standards/dbus/1.0/busconfig.dtd">
<busconfig>
  <type>session</type>
  <listen>unix:tmpdir=/tmp</listen>
  <auth>EXTERNAL</auth>
  <policy context="default">
    <allow send_destination="*" eavesdrop="true"/>
    <allow eavesdrop="true"/>
    <allow own="*"/>
    <deny own="org.hourbook.Hourbook"/>
  </policy>
</busconfig>
)";
    // The private bus is started with this configuration.
    test::PrivateBus bus(QString::fromStdString(config));
    ASSERT_TRUE(service.Start(prompts, bus.Connection()));
    EXPECT_TRUE(prompts.messages.empty()) << "the start does not wait for the bus's answer";
    // Waits for the asynchronous refusal to stop the service.
    ASSERT_TRUE(QTest::qWaitFor([&] { return !service.IsStarted(); }, test::kServiceStartMs));
    ASSERT_EQ(prompts.messages.size(), 1u);
    EXPECT_EQ(prompts.messages[0].text, "DMLERR_SYS_ERROR");
    EXPECT_EQ(prompts.messages[0].caption, "System Error");
    EXPECT_EQ(bus.Connection().objectRegisteredAt(kExchangeObjectPath), nullptr)
        << "the object is withdrawn with the name";
}

// A second service on another connection queues for the name without an error. The first keeps
// answering (5400 s, 1.50) until it stops, and then the second owns the name and answers from its
// own database (1800 s, 0.50).
TEST_F(DataExchangeServiceTest, SecondCopyQueuesForTheNameAndTakesItOverWhenTheFirstEnds)
{
    ASSERT_TRUE(service.Start(prompts));
    std::unique_ptr<CDatabase> secondDatabase = DatabaseWith("Alpha", 1800);
    {
        // A separate named connection has its own unique name, so it can queue behind the first.
        QDBusConnection secondBus = QDBusConnection::connectToBus(QDBusConnection::SessionBus, "second-copy");
        DataExchangeService second(kTopic, [&] { return secondDatabase.get(); });
        ASSERT_TRUE(second.Start(prompts, secondBus));
        // The second copy's request is answered when it stands in the queue.
        ASSERT_TRUE(QTest::qWaitFor([&] { return QueuedOwners().contains(secondBus.baseService()); },
                                    test::kServiceStartMs));
        EXPECT_TRUE(prompts.messages.empty());
        EXPECT_EQ(test::CallExchange("Request", RequestArgs("Alpha")).output, "('    1.50',)");

        // Releasing the name hands it straight to the next in the queue.
        service.Stop();
        EXPECT_EQ(QDBusConnection::sessionBus().interface()->serviceOwner(kExchangeBusName).value(),
                  secondBus.baseService());
        EXPECT_EQ(test::CallExchange("Request", RequestArgs("Alpha")).output, "('    0.50',)");
    }
    // The inner scope ends first, so the second service is gone before its connection is dropped.
    QDBusConnection::disconnectFromBus("second-copy");
}

// The service answers from inside the nested loop of a modal dialog. The client starts once exec()
// runs the loop, and its result closes the dialog.
TEST_F(DataExchangeServiceTest, RequestsAreAnsweredWhileAModalDialogIsOpen)
{
    ASSERT_TRUE(service.Start(prompts));
    QDialog dialog;
    QProcess process;
    test::ClientResult result;
    // A zero-delay timer fires only after dialog.exec() has started its loop.
    QTimer::singleShot(0, &dialog, [&] {
        test::StartExchangeClient(process, "Request", RequestArgs("Alpha"), [&](const test::ClientResult& r) {
            result = r;
            dialog.accept();
        });
    });
    EXPECT_EQ(dialog.exec(), QDialog::Accepted);
    EXPECT_EQ(result.output, "('    1.50',)");
}

} // namespace
} // namespace hb
