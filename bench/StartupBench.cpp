// Start-up side by side with an empty Qt Widgets window and one with a single
// button, each with its peak memory: to the first paint of the main window
// made without a database (the map), and to the first paint of the whole
// start-up, which shows the full-size database's projects. Then one punch
// from the click to the saved file. Runs on the offscreen platform unless
// QT_QPA_PLATFORM says otherwise.

#include "BenchHome.h"
#include "FullSizeDatabase.h"

#include "app/MainApp.h"
#include "app/MainWindow.h"
#include "app/StartupReading.h"
#include "core/DatabaseFile.h"
#include "platform/desktop/FontConfigLoad.h"
#include "platform/desktop/ProgramStyle.h"
#include "platform/desktop/QtDesktop.h"
#include "platform/settings/Settings.h"
#include "resources/ResourceIds.h"

#include <QApplication>
#include <QPushButton>
#include <QTimer>

#include <benchmark/benchmark.h>

#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <ctime>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace hb::bench {
namespace {

constexpr int kPunches = 50;

// A settings and data folder of its own, naming the full-size database file.
class BenchFolder {
public:
    BenchFolder()
        : m_home("hourbook-startup-bench")
    {
        QtDesktop silent;
        m_fullSize = Write("full.tim", *MakeFullSizeDatabase(), silent);
        m_punchableDatabase = MakePunchableDatabase(kPunches / 2);
        WriteCommentBoxSetting(false);
    }

    void UseFullSize() const { WriteDatabaseFileSetting(m_fullSize); }
    // A punchable file written anew, so that every run of the punches
    // starts with room for all of them.
    void UseFreshPunchable() const
    {
        QtDesktop silent;
        WriteDatabaseFileSetting(Write("punch.tim", *m_punchableDatabase, silent));
    }

private:
    std::string Write(const char* name, const CDatabase& database, MessageSink& messages) const
    {
        const std::string path = m_home.File(name);
        if (!SaveDatabaseFile(path, database, messages, SaveOptions{false}))
            std::abort();
        return path;
    }

    BenchHome m_home;
    std::string m_fullSize;
    std::unique_ptr<CDatabase> m_punchableDatabase;
};

BenchFolder& Folder()
{
    static BenchFolder folder;
    return folder;
}

void FinishDeletes()
{
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

// Each start-up runs in a fresh process of this program (a cold start, as a
// user sees it), so all of them pay the same loading of the program and its
// libraries and the same QApplication. The parent takes the clock just before
// the spawn; the child takes it again right after its paint and hands that
// moment back through a pipe, then ends without tearing anything down. So the
// time is from the spawn to the paint, and neither the teardown of the window
// and its database nor the child's exit is in it.
constexpr char kChildEmpty[] = "--child-empty-window";
constexpr char kChildButton[] = "--child-button-window";
constexpr char kChildHourbookFirstPaint[] = "--child-hourbook-first-paint";
constexpr char kChildHourbookDatabase[] = "--child-hourbook-database";

std::int64_t MonotonicNs()
{
    timespec now{};
    ::clock_gettime(CLOCK_MONOTONIC, &now);
    return std::int64_t{now.tv_sec} * 1'000'000'000 + now.tv_nsec;
}

// Runs the event loop until the window has been painted, then hands that
// moment to the parent and ends the child at once, from inside the scope that
// made the window: the windows and the database are never torn down, since
// teardown is not start-up. A window is painted only once the platform has
// exposed it, which show() asks for and the event loop delivers; a paint asked
// for before that, as repaint() right after show(), paints nothing. The whole
// window, its children included, is painted before the event that exposed it
// has been handled.
[[noreturn]] void ReportPainted(QWidget& window, int paintedFd)
{
    class PaintSeen : public QObject {
    public:
        bool eventFilter(QObject*, QEvent* event) override
        {
            if (event->type() == QEvent::Paint)
                painted = true;
            return false;
        }
        bool painted = false;
    } seen;
    window.installEventFilter(&seen);
    bool gaveUp = false;
    QTimer::singleShot(10000, &window, [&gaveUp] { gaveUp = true; });
    while (!seen.painted && !gaveUp)
        QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents);
    const std::int64_t painted = MonotonicNs();
    const bool told = seen.painted && ::write(paintedFd, &painted, sizeof painted) == sizeof painted;
    std::_Exit(told ? 0 : 1);
}

int RunChild(const char* mode, int paintedFd, int argc, char** argv)
{
    // Hourbook's start-ups begin as the program's main does: the fonts'
    // configuration, the settings and the saved database are read while the
    // application object and the window are made.
    const bool hourbook = std::strcmp(mode, kChildEmpty) != 0 && std::strcmp(mode, kChildButton) != 0;
    std::optional<StartupReading> reading;
    if (hourbook) {
        StartLoadingFontConfig();
        reading.emplace();
    }
    QApplication application(argc, argv);
    if (std::strcmp(mode, kChildEmpty) == 0) {
        QWidget window;
        window.resize(330, 280);
        window.show();
        ReportPainted(window, paintedFd);
    }
    if (std::strcmp(mode, kChildButton) == 0) {
        // The least window with a text: its paint loads the fonts.
        QWidget window;
        window.resize(330, 280);
        QPushButton button("Quit", &window);
        window.show();
        ReportPainted(window, paintedFd);
    }
    if (std::strcmp(mode, kChildHourbookFirstPaint) == 0) {
        // The start-up's own first steps, up to the first paint.
        UseProgramStyle();
        QtDesktop desktop;
        CMainApp app(desktop);
        CMainWindow window(desktop, app);
        window.CreateControls();
        window.show();
        ReportPainted(window, paintedFd);
    }
    // The whole start-up: its first paint shows the projects, as the list
    // holds them before the event loop runs.
    QtDesktop desktop;
    CMainApp app(desktop);
    app.InitInstance(*reading);
    if (!app.MainWindow()->OpenDatabase())
        return 1;
    ReportPainted(*app.MainWindow(), paintedFd);
}

double Seconds(const timeval& t)
{
    return static_cast<double>(t.tv_sec) + static_cast<double>(t.tv_usec) / 1e6;
}

struct ChildStartup {
    double wallMs = 0;  // from the spawn to the paint
    double cpuMs = 0;   // the child's own processor time, to its end
    long peakKiB = 0;
};

std::optional<ChildStartup> StartChild(const char* mode)
{
    int painted[2];
    if (::pipe(painted) != 0)
        return std::nullopt;
    const std::string fd = std::to_string(painted[1]);
    const std::int64_t spawned = MonotonicNs();
    const pid_t child = ::fork();
    if (child == 0) {
        ::close(painted[0]);
        ::execl("/proc/self/exe", "hourbook_bench_startup", mode, fd.c_str(), static_cast<char*>(nullptr));
        std::_Exit(127);
    }
    ::close(painted[1]);
    std::int64_t paintedAt = 0;
    const bool told = ::read(painted[0], &paintedAt, sizeof paintedAt) == sizeof paintedAt;
    ::close(painted[0]);
    int status = 0;
    rusage usage{};
    ::wait4(child, &status, 0, &usage);
    if (!told || !WIFEXITED(status) || WEXITSTATUS(status) != 0)
        return std::nullopt;
    return ChildStartup{static_cast<double>(paintedAt - spawned) / 1e6,
                        (Seconds(usage.ru_utime) + Seconds(usage.ru_stime)) * 1000.0, usage.ru_maxrss};
}

double Median(std::vector<double> values)
{
    std::sort(values.begin(), values.end());
    return values[values.size() / 2];
}

// The four start-ups in turn, round after round, so that a busy moment of
// the machine falls on all of them alike. The iteration time is one round;
// the counters give each kind's median and peak memory, and the ratios of
// the program's two paints to the empty window's.
void BM_ColdStartSideBySide(benchmark::State& state)
{
    struct Kind {
        const char* mode;
        const char* name;
        std::vector<double> wallMs, cpuMs;
        long peakKiB = 0;
    };
    Kind kinds[] = {{kChildEmpty, "empty", {}, {}}, {kChildButton, "button", {}, {}},
                    {kChildHourbookFirstPaint, "map", {}, {}}, {kChildHourbookDatabase, "projects", {}, {}}};
    Folder().UseFullSize();
    for (auto _ : state) {
        double round = 0;
        for (Kind& kind : kinds) {
            const std::optional<ChildStartup> run = StartChild(kind.mode);
            if (!run) {
                state.SkipWithError("a child start-up failed");
                return;
            }
            kind.wallMs.push_back(run->wallMs);
            kind.cpuMs.push_back(run->cpuMs);
            kind.peakKiB = std::max(kind.peakKiB, run->peakKiB);
            round += run->wallMs / 1000.0;
        }
        state.SetIterationTime(round);
    }
    for (const Kind& kind : kinds) {
        const std::string name = kind.name;
        state.counters[name + "_ms"] = Median(kind.wallMs);
        state.counters[name + "_cpu_ms"] = Median(kind.cpuMs);
        state.counters[name + "_MiB"] = static_cast<double>(kind.peakKiB) / 1024.0;
    }
    const Kind& empty = kinds[0];
    for (const Kind* kind : {&kinds[1], &kinds[2], &kinds[3]}) {
        const std::string name = kind->name;
        state.counters[name + "_x"] = Median(kind->wallMs) / Median(empty.wallMs);
        state.counters[name + "_cpu_x"] = Median(kind->cpuMs) / Median(empty.cpuMs);
        state.counters[name + "_MiB_x"] = static_cast<double>(kind->peakKiB) / static_cast<double>(empty.peakKiB);
    }
}
BENCHMARK(BM_ColdStartSideBySide)->Unit(benchmark::kMillisecond)->UseManualTime()->Iterations(21);

// The real desktop, except that a message box would wait for a click that
// never comes: a message is counted and answered OK instead.
class NoBoxDesktop : public QtDesktop {
public:
    MessageAnswer ShowMessage(const Message&) override
    {
        ++shown;
        return MessageAnswer::Ok;
    }
    int shown = 0;
};

// One click on Punch In or Punch Out in turn, each saving the full-size
// database with its backup and flushing it to the disk of the temporary
// folder. Every run starts from the same file, so repetitions measure the
// same work.
void BM_PunchClickToSavedFile(benchmark::State& state)
{
    Folder().UseFreshPunchable();
    NoBoxDesktop desktop;
    CMainApp app(desktop);
    app.InitInstance();
    CMainWindow& window = *app.MainWindow();
    QPushButton& punchIn = *window.Button(kIdPunchIn);
    QPushButton& punchOut = *window.Button(kIdPunchOut);
    CProject* project = window.OpenDatabase()->m_pSelected;
    if (!project || project->IsPunchedIn())
        std::abort();
    for (auto _ : state) {
        (project->IsPunchedIn() ? punchOut : punchIn).click();
        benchmark::DoNotOptimize(project->IsPunchedIn());
    }
    if (desktop.shown != 0)
        state.SkipWithError("a punch showed a message");
    state.counters["sessions"] = static_cast<double>(project->m_sessions.size());
    app.ExitInstance();
    FinishDeletes();
}
BENCHMARK(BM_PunchClickToSavedFile)->Unit(benchmark::kMillisecond)->Iterations(kPunches);

} // namespace
} // namespace hb::bench

int main(int argc, char** argv)
{
    ::setenv("QT_QPA_PLATFORM", "offscreen", 0);
    if (argc > 1 && std::strncmp(argv[1], "--child-", 8) == 0)
        return argc > 2 ? hb::bench::RunChild(argv[1], std::atoi(argv[2]), argc, argv) : 2;
    QApplication application(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
