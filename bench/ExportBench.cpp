// Exports of the full-size database: the sessions chosen and written in each
// format to a file, as hourbook-cli export -o and File > Export... do. The
// second argument is the share of the ten years exported, in tenths, to show
// how the time grows with the number of sessions.

#include "FullSizeDatabase.h"

#include "core/ExportFormat.h"
#include "reports/TextSink.h"

#include <benchmark/benchmark.h>

#include <cstdio>
#include <filesystem>
#include <string>
#include <unistd.h>

namespace hb {
namespace {

const CDatabase& FullSize()
{
    static const std::unique_ptr<CDatabase> db = bench::MakeFullSizeDatabase();
    return *db;
}

// The files go to a folder in memory where there is one, so that the figures
// are of the export and not of the disk.
std::filesystem::path ExportFolder()
{
    std::error_code ec;
    const std::filesystem::path memory("/dev/shm");
    return std::filesystem::is_directory(memory, ec) ? memory : std::filesystem::temp_directory_path();
}

void BM_ExportToFile(benchmark::State& state)
{
    const ExportFormatInfo& format = ExportFormats()[static_cast<std::size_t>(state.range(0))];
    const TimeSpan span = bench::kFullSizeEnd - bench::kFullSizeStart;
    const ExportScope scope{bench::kFullSizeStart,
                            bench::kFullSizeStart + static_cast<TimeSpan>(std::int64_t(span) * state.range(1) / 10),
                            std::nullopt};
    const std::filesystem::path folder = ExportFolder();
    const std::string path =
        (folder / ("hourbook-export-bench-" + std::to_string(::getpid()) + "." + std::string(format.suffix))).string();
    std::size_t sessions = 0;
    for (auto _ : state) {
        const std::vector<ExportedSession> chosen = SelectExportedSessions(FullSize(), scope);
        FileSink file(path);
        file.Write(WriteExport(format.format, chosen, Now()));
        if (!file.Close())
            state.SkipWithError("the export file could not be written");
        sessions = chosen.size();
    }
    state.counters["sessions"] = static_cast<double>(sessions);
    state.counters["bytes"] = static_cast<double>(std::filesystem::file_size(path));
    state.counters["on_disk"] = folder == "/dev/shm" ? 0 : 1;
    state.SetLabel(std::string(format.name));
    std::remove(path.c_str());
}

// Formats in the order of ExportFormats(): csv, json, ical, timew; all ten
// years and the first five.
BENCHMARK(BM_ExportToFile)
    ->ArgsProduct({{0, 1, 2, 3}, {10, 5}})
    ->ArgNames({"format", "tenths"})
    ->Unit(benchmark::kMillisecond);

} // namespace
} // namespace hb

BENCHMARK_MAIN();
