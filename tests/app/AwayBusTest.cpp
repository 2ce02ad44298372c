// Time away from the computer as the program hears of it from real D-Bus
// services: a mock logind on a private bus standing for the system bus and a
// mock screen saver on one standing for the session bus, both started by the
// test with python-dbusmock. The window runs with the desktop's presence
// watch and the scripted desktop answers its dialogs.

#include "tests/platform/ScopedSettingsFolder.h"

#include "app/AwayFromDesk.h"
#include "app/AwaySettings.h"
#include "app/MainApp.h"
#include "app/MainWindow.h"
#include "platform/settings/Settings.h"
#include "core/Clock.h"
#include "core/DatabaseFile.h"
#include "platform/presence/DesktopPresenceWatch.h"
#include "resources/ResourceIds.h"
#include "tests/dialogs/RegionalTestEnvironment.h"
#include "tests/support/MockService.h"
#include "tests/support/QtTestApplication.h"
#include "tests/support/ScriptedDesktop.h"

#include <QDBusArgument>
#include <QDBusVariant>

#include <gtest/gtest.h>

#include <fstream>
#include <iterator>
#include <memory>
#include <optional>
#include <tuple>

namespace hb {
namespace {

// Seconds in a minute. The manual clock and Timestamp values count seconds, as Now() - 3600 for an
// hour shows.
constexpr int kMinute = 60;
// Names, paths and interfaces the mock services answer on. kMock is the interface through which
// the test drives the mocks, apart from the methods they imitate.
const QString kLogind = "org.freedesktop.login1";
const QString kManagerPath = "/org/freedesktop/login1";
const QString kManager = "org.freedesktop.login1.Manager";
const QString kSessionPath = "/org/freedesktop/login1/session/c1";
const QString kSession = "org.freedesktop.login1.Session";
const QString kMock = "org.freedesktop.DBus.Mock";
const QString kScreenSaver = "org.freedesktop.ScreenSaver";
const QString kScreenSaverPath = "/org/freedesktop/ScreenSaver";

// Reads the whole file unchanged, so two reads compare byte for byte and show that nothing was
// saved in between.
std::string FileBytes(const std::string& path)
{
    std::ifstream in(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

// One row of logind's ListInhibitors answer, in the order of its structure. The two numbers that
// follow the four strings are read and dropped.
struct Inhibitor {
    QString what, who, why, mode;
};

class AwayBusTest : public ::testing::Test {
protected:
    // One Qt application serves the whole suite; qWaitFor and the bus connections run on its event
    // processing.
    static void SetUpTestSuite() { test::EnsureQtApplication(); }

    AwayBusTest()
    {
        // A fixed zone and the C locale make times print as "12:02 PM". XDG_SESSION_ID names
        // session c1, the one StartLogind adds at kSessionPath.
        env.Set("TZ", test::kTestZone);
        env.Set("LC_ALL", std::nullopt);
        env.Set("LC_TIME", std::nullopt);
        env.Set("LANG", "C");
        env.Set("XDG_SESSION_ID", "c1");
        // No X11 display: the idle time comes from the bus or from nowhere.
        env.Set("DISPLAY", std::nullopt);
        // 12:02:00 local time, the start of every span the tests expect.
        clock.Set(MakeLocalTime(2026, 12, 12, 12, 2, 0));
    }

    void TearDown() override
    {
        // The app is shut down and destroyed before the buses and services it talks to. Objects
        // left to deleteLater are then deleted so that none of them reaches the next test.
        if (app)
            app->ExitInstance();
        app.reset();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }

    void StartLogind()
    {
        // Starts dbusmock's logind template and adds session c1 for uid 1000 on seat0, the session
        // the watch follows.
        logind.emplace(systemBus, true, kLogind, QStringList{"--template", "logind"});
        systemBus.Call(kLogind, kManagerPath, kMock, "AddSession", {"c1", "seat0", 1000u, "user", true});
    }

    // A screen saver whose idle time the test sets.
    void StartScreenSaver(qint64 idleMs = 0)
    {
        // The mock answers no idle query until SetIdle defines GetSessionIdleTime.
        screenSaver.emplace(sessionBus, false, kScreenSaver,
                            QStringList{kScreenSaver, kScreenSaverPath, kScreenSaver});
        SetIdle(idleMs);
    }

    void SetIdle(qint64 idleMs)
    {
        // Defines GetSessionIdleTime to answer the given milliseconds as a uint32. Calling it
        // again redefines the answer, which is how the idle test moves the last input.
        sessionBus.Call(kScreenSaver, kScreenSaverPath, kMock, "AddMethod",
                        {kScreenSaver, "GetSessionIdleTime", "", "u", QString("ret = %1").arg(idleMs)});
    }

    // Alpha, selected and punched in since an hour ago, with the settings.
    void Start(const AwayOptions& options)
    {
        // The file is written and the settings stored before the app starts, so InitInstance opens
        // this database with Alpha punched in since 11:02.
        CDatabase database("Work");
        database.m_projects.push_back(std::make_unique<CProject>("Alpha"));
        database.SelectProject("Alpha");
        auto session = std::make_unique<CSession>("morning");
        session->m_timeIn = Now() - 3600;
        // The open-session pointer is taken before the move. The session object itself moves into
        // the list unchanged, so the pointer stays valid.
        database.m_pSelected->m_pOpenSession = session.get();
        database.m_pSelected->AddSessionAtFront(std::move(session));
        path = (settings.Root() / "work.tim").string();
        // A separate desktop for saving keeps anything the save shows out of desktop, whose
        // dialogs the tests count.
        test::ScriptedDesktop quiet;
        ASSERT_TRUE(SaveDatabaseFile(path, database, quiet, SaveOptions{false}));
        WriteDatabaseFileSetting(path);
        WriteCommentBoxSetting(false);
        WriteAwayOptions(options);

        // The watch reads the two private buses as its system and session bus. A raw pointer is
        // kept for the test before ownership passes to the app, and the watch is handed over
        // before InitInstance starts the window.
        auto presence = std::make_unique<DesktopPresenceWatch>(systemBus.Connection(), sessionBus.Connection());
        watch = presence.get();
        app = std::make_unique<CMainApp>(desktop);
        app->SetPresenceWatch(std::move(presence));
        app->InitInstance();
    }

    // The project as the running window holds it, as opposed to ReadBack's copy from the file;
    // Alpha must exist.
    CProject& Alpha() { return *app->MainWindow()->OpenDatabase()->FindProject("Alpha"); }

    void CallSession(const char* method, const QVariantList& arguments = {})
    {
        systemBus.Call(kLogind, kSessionPath, kSession, method, arguments);
    }

    void EmitManagerSignal(const char* name, bool start)
    {
        // Sends a Manager signal with one boolean argument through the mock, as logind sends
        // PrepareForSleep with true before sleeping and false after waking.
        systemBus.Call(kLogind, kManagerPath, kMock, "EmitSignal",
                       {kManager, name, "b", QVariantList{QVariant::fromValue(QDBusVariant(start))}});
    }

    // Locks through logind's Lock signal, or by the session's LockedHint.
    void SetLocked(bool locked, bool byHint = false)
    {
        // LockedHint changes a session property, while Lock and Unlock make the mock emit the
        // session's Lock or Unlock signal.
        if (byHint)
            CallSession("SetLockedHint", {locked});
        else
            CallSession(locked ? "Lock" : "Unlock");
        // Waits until the watch itself reports the state, so the clock moves only after the watch
        // has seen the lock. The wait fails after kServiceStartMs.
        ASSERT_TRUE(QTest::qWaitFor([&] { return watch->Logind()->IsLocked() == locked; }, test::kServiceStartMs));
    }

    std::vector<Inhibitor> Inhibitors()
    {
        const QDBusMessage reply = systemBus.Call(kLogind, kManagerPath, kManager, "ListInhibitors");
        std::vector<Inhibitor> all;
        // A call that fails returns no arguments, which counts as no inhibitors.
        if (reply.arguments().isEmpty())
            return all;
        const QDBusArgument array = reply.arguments().front().value<QDBusArgument>();
        array.beginArray();
        while (!array.atEnd()) {
            Inhibitor i;
            uint uid = 0;
            uint pid = 0;
            array.beginStructure();
            array >> i.what >> i.who >> i.why >> i.mode >> uid >> pid;
            array.endStructure();
            all.push_back(i);
        }
        array.endArray();
        return all;
    }

    // Polls until exactly count inhibitors are listed, since taking and letting go of a lock reach
    // the bus later.
    bool WaitForInhibitors(std::size_t count)
    {
        return QTest::qWaitFor([&] { return Inhibitors().size() == count; }, test::kServiceStartMs);
    }

    std::unique_ptr<CDatabase> ReadBack()
    {
        // Reads the file anew, so the tests see what was saved rather than what the window holds
        // in memory.
        test::ScriptedDesktop quiet;
        return OpenDatabaseFile(path, quiet).database;
    }

    // Members are destroyed in reverse order. The app goes before the desktop it was built with,
    // the mock services go before their buses, and the environment and settings folder are
    // restored last.
    test::ScopedEnvironment env;
    test::ScopedSettingsFolder settings;
    ScopedManualClock clock;
    test::PrivateBus systemBus;
    test::PrivateBus sessionBus;
    std::optional<test::MockService> logind;
    std::optional<test::MockService> screenSaver;
    test::ScriptedDesktop desktop;
    std::unique_ptr<CMainApp> app;
    // Owned by the app once Start has run, and null until then.
    DesktopPresenceWatch* watch = nullptr;
    std::string path;
};

// Ask on return after the default minutes, with no punch-out on sleep. This is the field order
// AwayOptions is built with throughout.
const AwayOptions kAsking{true, kDefaultAwayMinutes, false};

// The answer pressed, and what the saved file holds afterwards: the number of
// sessions, whether Alpha is punched in, and the punch-out of the session
// that was running (minutes after it was left), if it ended.
struct AnswerCase {
    const char* name;
    int button;
    std::size_t sessions;
    bool punchedIn;
    // Zero means the session ended at the very moment the user left.
    std::optional<int> endedAt;
};

// Each answer runs once with locking by signal and once by LockedHint.
class AwayAnswerTest : public AwayBusTest,
                       public ::testing::WithParamInterface<std::tuple<AnswerCase, bool>> {};

TEST_P(AwayAnswerTest, LockedFifteenMinutesAsksWithTheSpanAndSavesTheAnswer)
{
    const auto& [answer, byHint] = GetParam();
    StartLogind();
    StartScreenSaver();
    Start(kAsking);
    ASSERT_NE(watch->Logind(), nullptr);
    // 12:02 is when the lock starts; the session began at 11:02.
    const Timestamp left = Now();

    std::map<int, std::string> texts;
    // The script records every text of the dialog it is given, then presses the case's button.
    desktop.dialogScripts.push_back(test::ReadTextsThenPress(texts, answer.button));
    SetLocked(true, byHint);
    clock.Advance(15 * kMinute);
    // Fifteen minutes locked, from 12:02 to 12:17, shown as 0:15 in the span below.
    SetLocked(false, byHint);

    ASSERT_EQ(desktop.dialogs.size(), 1u);
    EXPECT_EQ(desktop.dialogs[0].templateName, "AWAYRETURN");
    EXPECT_EQ(texts.at(kIdReturnProject), "You were away while punched in on Alpha.");
    EXPECT_EQ(texts.at(kIdReturnSpan), "Away from 12:02 PM to 12:17 PM (0:15)");

    const auto saved = ReadBack();
    ASSERT_TRUE(saved);
    const CProject& alpha = *saved->FindProject("Alpha");
    ASSERT_EQ(alpha.m_sessions.size(), answer.sessions);
    EXPECT_EQ(alpha.IsPunchedIn(), answer.punchedIn);
    // New sessions go to the front, so the session that was running is the last one.
    const CSession& morning = *alpha.m_sessions.back();
    EXPECT_EQ(morning.m_timeIn, left - 3600);
    if (answer.endedAt) {
        EXPECT_EQ(morning.m_timeOut, left + *answer.endedAt * kMinute);
    } else {
        EXPECT_EQ(alpha.m_pOpenSession, &morning);
    }
    if (answer.sessions == 2) {
        // The new session starts at the return, 12:17.
        EXPECT_EQ(alpha.m_sessions.front()->m_timeIn, Now());
    }
    EXPECT_EQ(Alpha().IsPunchedIn(), answer.punchedIn) << "the window shows what the file holds";
}

// Three answers by two lock paths make six cases, named like PunchOutAndInAgainNowByLockedHint.
INSTANTIATE_TEST_SUITE_P(Answers, AwayAnswerTest, ::testing::Combine(
    ::testing::Values(AnswerCase{"KeepTheTime", kIdCancel, 1, true, std::nullopt},
                      AnswerCase{"PunchOutAtTheTimeILeft", kIdReturnPunchOut, 1, false, 0},
                      AnswerCase{"PunchOutAndInAgainNow", kIdReturnPunchOutAndIn, 2, true, 0}),
    ::testing::Bool()),
    [](const auto& c) {
        return std::string(std::get<0>(c.param).name) + (std::get<1>(c.param) ? "ByLockedHint" : "BySignal");
    });

TEST_F(AwayBusTest, ShortAbsenceAsksNothing)
{
    StartLogind();
    Start(kAsking);
    const std::string before = FileBytes(path);
    SetLocked(true);
    // 599 seconds, one second short of ten minutes. The file's bytes before and after show that no
    // save happened.
    clock.Advance(9 * kMinute + 59);
    SetLocked(false);
    EXPECT_TRUE(desktop.dialogs.empty());
    EXPECT_EQ(FileBytes(path), before);
}

TEST_F(AwayBusTest, SleepPunchesOutAtItsMomentAndLetsTheComputerGoOn)
{
    StartLogind();
    // No asking, only punch-out on sleep, which makes the watch hold a delay inhibitor for sleep
    // and shutdown.
    Start({false, kDefaultAwayMinutes, true});
    ASSERT_TRUE(WaitForInhibitors(1));
    const Inhibitor lock = Inhibitors().front();
    EXPECT_EQ(lock.what, "sleep:shutdown");
    EXPECT_EQ(lock.who, "Hourbook");
    EXPECT_EQ(lock.mode, "delay");

    // The computer goes to sleep at 12:09, and the session must end then, not at the moment the
    // test reads it.
    clock.Advance(7 * kMinute);
    const Timestamp asleep = Now();
    EmitManagerSignal("PrepareForSleep", true);
    ASSERT_TRUE(QTest::qWaitFor([&] { return !Alpha().IsPunchedIn(); }, test::kServiceStartMs));
    EXPECT_TRUE(WaitForInhibitors(0)) << "the delay lock is let go once the punch is saved";
    const auto saved = ReadBack();
    ASSERT_TRUE(saved);
    EXPECT_FALSE(saved->FindProject("Alpha")->IsPunchedIn());
    EXPECT_EQ(saved->FindProject("Alpha")->m_sessions.front()->m_timeOut, asleep);
    EXPECT_TRUE(desktop.dialogs.empty());

    clock.Advance(60 * kMinute);
    EmitManagerSignal("PrepareForSleep", false);
    EXPECT_TRUE(WaitForInhibitors(1)) << "taken again on waking, for the next sleep";
}

TEST_F(AwayBusTest, SleepWithoutTheOptionIsTimeAwayAskedAboutOnWaking)
{
    StartLogind();
    Start(kAsking);
    EXPECT_TRUE(Inhibitors().empty()) << "no delay lock without the option";
    std::map<int, std::string> texts;
    desktop.dialogScripts.push_back(test::ReadTextsThenPress(texts, kIdReturnPunchOut));
    // Without the option, sleep starts an absence just as a lock does, which IsAway reports.
    EmitManagerSignal("PrepareForSleep", true);
    ASSERT_TRUE(QTest::qWaitFor([&] { return app->MainWindow()->Away()->IsAway(); }, test::kServiceStartMs));
    clock.Advance(90 * kMinute);
    EmitManagerSignal("PrepareForSleep", false);
    ASSERT_TRUE(QTest::qWaitFor([&] { return !desktop.dialogs.empty(); }, test::kServiceStartMs));
    // 12:02 plus 90 minutes gives 01:32 PM and a span of 1:30.
    EXPECT_EQ(texts.at(kIdReturnSpan), "Away from 12:02 PM to 01:32 PM (1:30)");
}

TEST_F(AwayBusTest, ScreenSaverIdleTimeMakesAnAbsenceFromTheLastInput)
{
    // The counter reads 5 seconds idle at 12:02 and there is no logind, so only the idle counter
    // can tell of an absence.
    StartScreenSaver(5000);
    Start(kAsking);
    ASSERT_NE(watch->Idle(), nullptr);
    EXPECT_EQ(watch->Logind(), nullptr);
    // 540000 ms is 9 minutes.
    EXPECT_GT(watch->Idle()->NextReadingIn(), 9 * kMinute * 1000) << "nothing to read before the threshold";

    // Idle since 12:02 and read at 12:20; input again at 12:40:50.
    clock.Advance(18 * kMinute);
    // At 12:20 the counter says 18 minutes, so the absence began at 12:02. Once the user is away,
    // readings come at most 10 seconds apart to catch the return.
    SetIdle(18 * kMinute * 1000);
    watch->Idle()->ReadNow();
    EXPECT_LE(watch->Idle()->NextReadingIn(), 10 * 1000);
    clock.Advance(21 * kMinute);
    // At 12:41 the counter is back to 10 seconds, so input came at 12:40:50. The span ends there,
    // shown as 12:40 with 0:38 between.
    SetIdle(10'000);
    std::map<int, std::string> texts;
    // Cancel keeps the time.
    desktop.dialogScripts.push_back(test::ReadTextsThenPress(texts, kIdCancel));
    watch->Idle()->ReadNow();
    ASSERT_EQ(desktop.dialogs.size(), 1u);
    EXPECT_EQ(texts.at(kIdReturnSpan), "Away from 12:02 PM to 12:40 PM (0:38)");
}

// Which idle counter is taken: a service counts only when it answers.
struct IdleSourceCase {
    const char* name;
    const char* service;
    const char* path;
    const char* method; // nullptr: the service offers no idle time
    const char* answerType;
    const char* source;
};

class AwayIdleSourceTest : public AwayBusTest, public ::testing::WithParamInterface<IdleSourceCase> {};

TEST_P(AwayIdleSourceTest, ServiceOnTheSessionBusIsTakenWhenItAnswers)
{
    const IdleSourceCase& c = GetParam();
    // Each case starts its own service on the session bus. The watch is then built directly,
    // without the app, and asked which source it chose.
    test::MockService service(sessionBus, false, c.service, QStringList{c.service, c.path, c.service});
    if (c.method)
        sessionBus.Call(c.service, c.path, kMock, "AddMethod", {c.service, c.method, "", c.answerType, "ret = 1234"});
    const DesktopPresenceWatch presence(systemBus.Connection(), sessionBus.Connection());
    EXPECT_EQ(presence.Sources().idle, c.source);
    // An empty source text goes together with no idle reader.
    EXPECT_EQ(presence.Idle() != nullptr, *c.source != '\0');
}

INSTANTIATE_TEST_SUITE_P(Sources, AwayIdleSourceTest, ::testing::Values(
    IdleSourceCase{"ScreenSaver", "org.freedesktop.ScreenSaver", "/org/freedesktop/ScreenSaver",
                   "GetSessionIdleTime", "u", "the screen saver service"},
    IdleSourceCase{"ScreenSaverWithoutIdleTime", "org.freedesktop.ScreenSaver", "/org/freedesktop/ScreenSaver",
                   nullptr, "", ""},
    IdleSourceCase{"MutterIdleMonitor", "org.gnome.Mutter.IdleMonitor", "/org/gnome/Mutter/IdleMonitor/Core",
                   "GetIdletime", "t", "the Mutter idle monitor"}),
    [](const auto& c) { return std::string(c.param.name); });

TEST_F(AwayBusTest, WithoutAnySourceTheOptionSaysSo)
{
    // No mock services are started, so neither logind nor an idle counter answers.
    Start(kAsking);
    EXPECT_EQ(watch->Logind(), nullptr);
    EXPECT_EQ(watch->Idle(), nullptr);
    bool askEnabled = true;
    std::map<int, std::string> texts;
    // Records whether the ask toggle is enabled, then reads the texts and cancels.
    desktop.dialogScripts.push_back([&](Dialog& d) {
        askEnabled = d.IsItemEnabled(kIdAwayAsk);
        test::ReadTextsThenPress(texts, kIdCancel)(d);
    });
    app->MainWindow()->RunCommand(kCmdAwayOptions);
    ASSERT_EQ(desktop.dialogs.size(), 1u);
    EXPECT_EQ(texts.at(kIdAwayIdleSource), "This desktop offers no idle information.");
    EXPECT_EQ(texts.at(kIdAwayLockSource),
              "Screen lock and sleep: not reported by this desktop.");
    EXPECT_FALSE(askEnabled);
}

} // namespace
} // namespace hb
