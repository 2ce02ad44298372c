// Start-up side by side with an empty Qt Widgets window and one with a single
// button, each with its peak memory: to the main window's first paint, which
// comes before the database is read, and on to the window painted again with
// the full-size database in it. Then one punch from the click to the saved
// file. Runs on the offscreen platform unless QT_QPA_PLATFORM says otherwise.

#include "FullSizeDatabase.h"

#include "app/MainApp.h"
#include "app/MainWindow.h"
#include "platform/Settings.h"
#include "core/DatabaseFile.h"
#include "platform/QtDesktop.h"
#include "resources/ResourceIds.h"

#include <QApplication>
#include <QPushButton>

#include <benchmark/benchmark.h>

#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <memory>
#include <string>

namespace hb::bench {
namespace {

constexpr int kPunches = 50;

// A settings folder of its own, naming the full-size database file.
class BenchFolder {
public:
    BenchFolder()
        : m_root(std::filesystem::temp_directory_path() / ("hourbook-startup-bench-" + std::to_string(::getpid())))
    {
        std::filesystem::remove_all(m_root);
        std::filesystem::create_directories(m_root);
        ::setenv("XDG_CONFIG_HOME", m_root.c_str(), 1);
        QtDesktop silent;
        std::unique_ptr<CDatabase> database = MakeFullSizeDatabase();
        m_fullSize = Write("full.tim", *database, silent);
        // Every punch-in adds a session; with as many sessions fewer the
        // file stays within the archive's item limit to the end of the run.
        for (int i = 0; i < kPunches / 2; ++i)
            database->m_pSelected->m_sessions.pop_back();
        m_punchable = Write("punch.tim", *database, silent);
        WriteCommentBoxSetting(false);
    }
    ~BenchFolder() { std::filesystem::remove_all(m_root); }

    void UseFullSize() const { WriteDatabaseFileSetting(m_fullSize); }
    void UsePunchable() const { WriteDatabaseFileSetting(m_punchable); }

private:
    std::string Write(const char* name, const CDatabase& database, MessageSink& messages) const
    {
        const std::string path = (m_root / name).string();
        if (!SaveDatabaseFile(path, database, messages, SaveOptions{false}))
            std::abort();
        return path;
    }

    std::filesystem::path m_root;
    std::string m_fullSize;
    std::string m_punchable;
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
// libraries and the same QApplication. The child paints its window
// and ends at once; the parent times it from the spawn to its end and keeps
// the child's peak resident set size.
constexpr char kChildEmpty[] = "--child-empty-window";
constexpr char kChildButton[] = "--child-button-window";
constexpr char kChildHourbookFirstPaint[] = "--child-hourbook-first-paint";
constexpr char kChildHourbookDatabase[] = "--child-hourbook-database";

int RunChild(const char* mode, int argc, char** argv)
{
    QApplication application(argc, argv);
    if (std::strcmp(mode, kChildEmpty) == 0) {
        QWidget window;
        window.resize(330, 280);
        window.show();
        window.repaint();
    } else if (std::strcmp(mode, kChildButton) == 0) {
        // The least window with a text: its paint loads the fonts.
        QWidget window;
        window.resize(330, 280);
        QPushButton button("Quit", &window);
        window.show();
        window.repaint();
    } else if (std::strcmp(mode, kChildHourbookFirstPaint) == 0) {
        // The start-up's own first steps, up to the first paint.
        QtDesktop desktop;
        CMainApp app(desktop);
        CMainWindow window(desktop, app);
        window.CreateControls();
        window.show();
        window.repaint();
    } else {
        QtDesktop desktop;
        CMainApp app(desktop);
        app.InitInstance();
        if (!app.MainWindow()->OpenDatabase())
            return 1;
        // The list now holds the projects; show them.
        app.MainWindow()->repaint();
    }
    std::fflush(nullptr);
    std::_Exit(0); // the paint is done: teardown is not start-up
}

double Seconds(const timeval& t)
{
    return static_cast<double>(t.tv_sec) + static_cast<double>(t.tv_usec) / 1e6;
}

void TimeChildStartups(benchmark::State& state, const char* mode)
{
    long peakKiB = 0;
    double cpuSeconds = 0;
    for (auto _ : state) {
        const pid_t child = ::fork();
        if (child == 0) {
            ::execl("/proc/self/exe", "hourbook_bench_startup", mode, static_cast<char*>(nullptr));
            std::_Exit(127);
        }
        int status = 0;
        rusage usage{};
        ::wait4(child, &status, 0, &usage);
        if (!WIFEXITED(status) || WEXITSTATUS(status) != 0) {
            state.SkipWithError("the child start-up failed");
            return;
        }
        peakKiB = std::max(peakKiB, usage.ru_maxrss);
        cpuSeconds += Seconds(usage.ru_utime) + Seconds(usage.ru_stime);
    }
    state.counters["peak_MiB"] = static_cast<double>(peakKiB) / 1024.0;
    // The child's own processor time: steadier than the wall time on a
    // busy machine.
    state.counters["child_cpu_ms"] = cpuSeconds * 1000.0 / static_cast<double>(state.iterations());
}

void BM_ColdStartEmptyWindowToFirstPaint(benchmark::State& state)
{
    TimeChildStartups(state, kChildEmpty);
}
BENCHMARK(BM_ColdStartEmptyWindowToFirstPaint)->Unit(benchmark::kMillisecond)->UseRealTime()->Iterations(20);

void BM_ColdStartButtonWindowToFirstPaint(benchmark::State& state)
{
    TimeChildStartups(state, kChildButton);
}
BENCHMARK(BM_ColdStartButtonWindowToFirstPaint)->Unit(benchmark::kMillisecond)->UseRealTime()->Iterations(20);

void BM_ColdStartHourbookToFirstPaint(benchmark::State& state)
{
    Folder().UseFullSize(); // the same settings; this child reads no database
    TimeChildStartups(state, kChildHourbookFirstPaint);
}
BENCHMARK(BM_ColdStartHourbookToFirstPaint)->Unit(benchmark::kMillisecond)->UseRealTime()->Iterations(20);

void BM_ColdStartFullSizeToPaintedDatabase(benchmark::State& state)
{
    Folder().UseFullSize();
    TimeChildStartups(state, kChildHourbookDatabase);
}
BENCHMARK(BM_ColdStartFullSizeToPaintedDatabase)->Unit(benchmark::kMillisecond)->UseRealTime()->Iterations(20);

// One click on Punch In or Punch Out in turn, each saving the full-size
// database with its backup and flushing it to the disk.
void BM_PunchClickToSavedFile(benchmark::State& state)
{
    Folder().UsePunchable();
    QtDesktop desktop;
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
        return hb::bench::RunChild(argv[1], argc, argv);
    QApplication application(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
