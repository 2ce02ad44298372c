// The data exchange service as the application starts it at start-up and
// ends it at exit, on a private session bus, asked by "gdbus call".

#include "tests/platform/ScopedSettingsFolder.h"

#include "app/DataExchangeService.h"
#include "app/MainApp.h"
#include "app/MainWindow.h"
#include "platform/settings/Settings.h"
#include "core/Clock.h"
#include "core/DatabaseFile.h"
#include "resources/ResourceIds.h"
#include "tests/app/DataExchangeClient.h"
#include "tests/support/ScriptedDesktop.h"
#include "tests/support/QtTestApplication.h"

#include <QApplication>
#include <QDialog>
#include <QTimer>

#include <gtest/gtest.h>

#include <algorithm>
#include <cctype>
#include <memory>

namespace hb {
namespace {

// A fixed moment for the clock, so a session that began kNow minus some seconds is exactly that
// long: 5400 seconds reads as 1.50 hours.
constexpr std::int32_t kNow = 1'800'000'000;

class DataExchangeStartupTest : public ::testing::Test {
protected:
    // One Qt application object serves the whole suite, since the windows and the bus need it
    // before any test builds a CMainApp.
    static void SetUpTestSuite() { test::EnsureQtApplication(); }

    // Exits the program first, which a test may already have done, and then destroys it. The
    // deferred deletes are delivered so that objects freed with deleteLater go before the settings
    // folder and clock members are destroyed.
    void TearDown() override
    {
        if (app)
            app->ExitInstance();
        app.reset();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }

    // A database file with one project whose one session ended now.
    std::string WriteDatabase(const std::string& file, const std::string& project, TimeSpan seconds)
    {
        CDatabase database("Work");
        database.m_projects.push_back(std::make_unique<CProject>(project));
        auto session = std::make_unique<CSession>();
        // Only the time in is set, so the session's length is measured against the fixed clock:
        // 5400 seconds before kNow is 1.50 hours.
        session->m_timeIn = Timestamp(kNow - seconds);
        database.m_projects.back()->AddSessionAtFront(std::move(session));
        const std::string path = (settings.Root() / file).string();
        // The save reports to its own desktop, so the fixture's desktop.messages stays empty for
        // the tests that check it.
        test::ScriptedDesktop quiet;
        EXPECT_TRUE(SaveDatabaseFile(path, database, quiet, SaveOptions{false}));
        return path;
    }

    void Start(const QDBusConnection& bus = QDBusConnection::sessionBus())
    {
        app = std::make_unique<CMainApp>(desktop);
        // The bus is given before InitInstance, the step that starts the service; the no-bus test
        // checks IsStarted right after it.
        app->SetDataExchangeBus(bus);
        app->InitInstance();
    }

    static QStringList Args(const std::string& topic, const QString& item)
    {
        // Request and AdviseStart take the topic, the item and the text format, in that order.
        return {QString::fromStdString(topic), item, kExchangeTextFormat};
    }

    test::ScopedSettingsFolder settings;
    ScopedManualClock clock{Timestamp(kNow)};
    test::ScriptedDesktop desktop;
    std::unique_ptr<CMainApp> app;
};

TEST_F(DataExchangeStartupTest, TopicOfStartUpStaysAfterOpenAndAnswersComeFromTheOpenedDatabase)
{
    const std::string first = WriteDatabase("first.tim", "Alpha", 5400);
    const std::string second = WriteDatabase("second.tim", "Beta", 900);
    ASSERT_TRUE(WriteDatabaseFileSetting(first));
    Start();
    ASSERT_TRUE(desktop.messages.empty());
    // Alpha's 5400 seconds are 1.50 hours, padded to eight characters.
    EXPECT_EQ(test::CallExchange("Request", Args(first, "Alpha")).output, "('    1.50',)");

    // The same path in capitals still connects, so the topic is matched without regard to case.
    std::string upper = first;
    std::transform(upper.begin(), upper.end(), upper.begin(), [](unsigned char c) { return std::toupper(c); });
    EXPECT_EQ(test::CallExchange("Connect", {QString::fromStdString(upper)}).output, "(true,)");

    desktop.openAnswers.push_back(second);
    app->MainWindow()->RunCommand(kCmdOpen);
    ASSERT_EQ(app->MainWindow()->DatabasePath(), second);

    // After File > Open the topic stays the start-up path, so the opened file's own path does not
    // connect.
    EXPECT_EQ(test::CallExchange("Connect", {QString::fromStdString(second)}).output, "(false,)");
    // Requests on the old topic now read from the opened database: Beta's 900 seconds are 0.25
    // hours, and Alpha is no longer found.
    EXPECT_EQ(test::CallExchange("Request", Args(first, "Beta")).output, "('    0.25',)");
    EXPECT_NE(test::CallExchange("Request", Args(first, "Alpha")).exitCode, 0);
}

TEST_F(DataExchangeStartupTest, WithoutSavedPathTheTopicIsUntitledAndRequestsAnswerZero)
{
    Start();
    EXPECT_EQ(test::CallExchange("Connect", {"untitled"}).output, "(true,)");
    // With no saved path the topic is Untitled, any item answers 0.00, and advising is refused.
    EXPECT_EQ(test::CallExchange("Request", Args("Untitled", "Anything")).output, "('    0.00',)");
    EXPECT_EQ(test::CallExchange("AdviseStart", Args("Untitled", "Anything")).output, "(false,)");
}

TEST_F(DataExchangeStartupTest, ExitTakesTheServiceOffTheBus)
{
    Start();
    ASSERT_TRUE(app->DataExchange()->IsStarted());
    // Exit is called twice here and once more in TearDown, so repeated exits must not fail; the
    // service leaves the bus after the first.
    app->ExitInstance();
    app->ExitInstance();
    EXPECT_NE(test::CallExchange("Connect", {"Untitled"}).exitCode, 0);
}

TEST_F(DataExchangeStartupTest, WithoutABusStartUpSaysSoAndGoesOn)
{
    // A connection to a socket path that does not exist, so the service cannot register.
    const QDBusConnection noBus = QDBusConnection::connectToBus("unix:path=/nonexistent/hourbook-bus", "no-bus");
    Start(noBus);
    ASSERT_EQ(desktop.messages.size(), 2u); // the note that no database is saved comes first
    EXPECT_EQ(desktop.messages[1].text, "DMLERR_SYS_ERROR");
    EXPECT_EQ(desktop.messages[1].caption, "System Error");
    EXPECT_FALSE(app->DataExchange()->IsStarted());
    // Start-up goes on past the failure: the reminder timer still runs.
    EXPECT_TRUE(app->MainWindow()->IsReminderTimerRunning());
    // Drops the named connection so the name is free for a later test.
    QDBusConnection::disconnectFromBus("no-bus");
}

TEST_F(DataExchangeStartupTest, RequestsAreAnsweredWhileAModalDialogIsOpen)
{
    const std::string path = WriteDatabase("first.tim", "Alpha", 5400);
    ASSERT_TRUE(WriteDatabaseFileSetting(path));
    Start();
    QDialog dialog(app->MainWindow());
    QProcess process;
    test::ClientResult result;
    // The client starts from inside the dialog's own event loop, and its answer closes the dialog.
    // Accepted from exec shows the service answered while the modal loop ran.
    QTimer::singleShot(0, &dialog, [&] {
        test::StartExchangeClient(process, "Request", Args(path, "Alpha"), [&](const test::ClientResult& r) {
            result = r;
            dialog.accept();
        });
    });
    EXPECT_EQ(dialog.exec(), QDialog::Accepted);
    EXPECT_EQ(result.output, "('    1.50',)");
}

} // namespace
} // namespace hb
