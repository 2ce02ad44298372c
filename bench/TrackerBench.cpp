// What a status bar costs and how soon it hears of a punch, on the full-size
// database: "hourbook-cli status --json" as a bar would start it, without the
// window and with the window running on the database; and the time from a
// punch's save to its Changed signal at a listener on the session bus, and to
// the line of "hourbook-cli status --follow". Run it on a session bus of its
// own: dbus-run-session -- hourbook_bench_tracker.

#include "BenchHome.h"
#include "FullSizeDatabase.h"

#include "app/MainApp.h"
#include "app/MainWindow.h"
#include "core/DatabaseFile.h"
#include "platform/bus/DataExchangeNames.h"
#include "platform/desktop/QtDesktop.h"
#include "platform/settings/Settings.h"
#include "platform/bus/TrackerNames.h"
#include "resources/ResourceIds.h"

#include <QApplication>
#include <QDBusConnection>
#include <QElapsedTimer>
#include <QEventLoop>
#include <QProcess>
#include <QPushButton>

#include <benchmark/benchmark.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <memory>
#include <string>
#include <vector>

namespace hb::bench {
namespace {

// Punches in each of the two punch benchmarks, in and out in turn.
constexpr int kPunches = 40;

// The full-size database, less a session for each punch-in to come, and the
// settings naming it, in a folder of its own.
class BenchFolder {
public:
    BenchFolder()
        : m_home("hourbook-tracker-bench")
        , m_database(m_home.File("full.tim"))
    {
        QtDesktop silent;
        if (!SaveDatabaseFile(m_database, *MakePunchableDatabase(kPunches), silent, SaveOptions{false}))
            std::abort();
        WriteDatabaseFileSetting(m_database);
        WriteCommentBoxSetting(false);
    }

    const std::string& Database() const { return m_database; }

private:
    BenchHome m_home;
    std::string m_database;
};

BenchFolder& Folder()
{
    static BenchFolder folder;
    return folder;
}

double Median(std::vector<double> values)
{
    std::sort(values.begin(), values.end());
    return values.empty() ? 0.0 : values[values.size() / 2];
}

// One "hourbook-cli status --json" from its start to its end, with this
// process's event loop serving the bus meanwhile (the window may be here).
double StatusJsonMs()
{
    QProcess cli;
    QEventLoop loop;
    QObject::connect(&cli, &QProcess::finished, &loop, &QEventLoop::quit);
    QElapsedTimer timer;
    timer.start();
    cli.start(HOURBOOK_CLI, {"status", "--json", "--db", QString::fromStdString(Folder().Database())});
    loop.exec();
    const double ms = static_cast<double>(timer.nsecsElapsed()) / 1e6;
    if (cli.exitCode() != 0 || !cli.readAllStandardOutput().contains("\"database\""))
        std::abort();
    return ms;
}

void ReportStatusJson(benchmark::State& state)
{
    std::vector<double> times;
    for (auto _ : state) {
        times.push_back(StatusJsonMs());
        state.SetIterationTime(times.back() / 1000.0);
    }
    state.counters["median_ms"] = Median(times);
}

// The real desktop, except that a message box would wait for a click that
// never comes: a message ends the benchmark with its text.
class NoBoxDesktop : public QtDesktop {
public:
    MessageAnswer ShowMessage(const Message& message) override
    {
        std::fprintf(stderr, "message shown: %s\n", message.text.c_str());
        std::abort();
    }
};

// The window on the full-size database, offering the tracker on the bus.
struct RunningWindow {
    RunningWindow()
        : app(desktop)
    {
        app.SetDataExchangeBus(QDBusConnection::sessionBus());
        app.InitInstance();
    }
    // The window goes at once, with its lock on the database.
    ~RunningWindow()
    {
        app.ExitInstance();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }

    NoBoxDesktop desktop;
    CMainApp app;
};

// Without a window: the file is read.
void BM_StatusJsonFromFile(benchmark::State& state)
{
    ReportStatusJson(state);
}
BENCHMARK(BM_StatusJsonFromFile)->Unit(benchmark::kMillisecond)->UseManualTime()->Iterations(30);

// With the window running on the database: the window answers.
void BM_StatusJsonFromWindow(benchmark::State& state)
{
    RunningWindow window;
    ReportStatusJson(state);
}
BENCHMARK(BM_StatusJsonFromWindow)->Unit(benchmark::kMillisecond)->UseManualTime()->Iterations(30);

// Receives Changed on a connection of its own, as another program would.
class Listener : public QObject {
    Q_OBJECT
public:
    Listener()
        : m_bus(QDBusConnection::connectToBus(QDBusConnection::SessionBus, "tracker-bench-listener"))
    {
        m_bus.connect(kExchangeBusName, kExchangeObjectPath, kTrackerInterface, "Changed", this,
                      SLOT(OnChanged(QVariantMap)));
    }
    ~Listener() override { QDBusConnection::disconnectFromBus("tracker-bench-listener"); }

    int received = 0;

public slots:
    void OnChanged(const QVariantMap&) { ++received; }

private:
    QDBusConnection m_bus;
};

// One punch in or out in turn: from the end of its save (with fsync, in the
// temporary folder) to the Changed signal at the listener.
// Punches in and out in turn; each iteration's time runs from the end of the
// punch's save to the end of waitForAnnouncement, this event loop serving the
// bus meanwhile.
template <typename Wait>
void TimePunches(benchmark::State& state, CMainWindow& main, Wait waitForAnnouncement)
{
    std::vector<double> times;
    for (auto _ : state) {
        const CProject* project = main.OpenDatabase()->m_pSelected;
        main.RunCommand(project->IsPunchedIn() ? kIdPunchOut : kIdPunchIn);
        QElapsedTimer timer;
        timer.start();
        waitForAnnouncement();
        times.push_back(static_cast<double>(timer.nsecsElapsed()) / 1e6);
        state.SetIterationTime(times.back() / 1000.0);
    }
    state.counters["median_ms"] = Median(times);
}

void BM_PunchSavedToChangedSignal(benchmark::State& state)
{
    RunningWindow window;
    Listener listener;
    TimePunches(state, *window.app.MainWindow(), [&listener] {
        const int before = listener.received;
        while (listener.received == before)
            QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents);
    });
}
BENCHMARK(BM_PunchSavedToChangedSignal)->Unit(benchmark::kMillisecond)->UseManualTime()->Iterations(kPunches);

// The same, to the line that "hourbook-cli status --follow" prints for it,
// as a status bar reads it.
void BM_PunchSavedToFollowedLine(benchmark::State& state)
{
    RunningWindow window;
    QProcess follow;
    follow.start(HOURBOOK_CLI, {"status", "--follow", "--format", "{state}"});
    // The window answers the follower's questions from this event loop.
    const auto waitForLine = [&follow] {
        while (!follow.canReadLine())
            QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents);
        follow.readLine();
    };
    waitForLine();
    TimePunches(state, *window.app.MainWindow(), waitForLine);
    follow.kill();
    follow.waitForFinished();
}
BENCHMARK(BM_PunchSavedToFollowedLine)->Unit(benchmark::kMillisecond)->UseManualTime()->Iterations(kPunches);

} // namespace
} // namespace hb::bench

int main(int argc, char** argv)
{
    ::setenv("QT_QPA_PLATFORM", "offscreen", 0);
    QApplication application(argc, argv);
    hb::bench::Folder();
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}

#include "TrackerBench.moc"
