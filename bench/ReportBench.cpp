// Reports of the full-size database: each report written to a file, the
// clipboard estimates, and the daily report's walk over ten years of days.

#include "FullSizeDatabase.h"
#include "CountingSink.h"

#include "reports/ClipboardEstimates.h"
#include "reports/TextReports.h"

#include <benchmark/benchmark.h>

#include <cstdio>
#include <filesystem>
#include <string>
#include <unistd.h>

namespace hb {
namespace {

using Writer = bool (*)(CDatabase&, ReportText&, MessageSink&);

CDatabase& FullSize()
{
    static const std::unique_ptr<CDatabase> db = [] {
        auto made = bench::MakeFullSizeDatabase();
        made->m_nSelected = 0; // "Project 00", with 16,000 sessions
        made->m_pSelected = made->m_projects[0].get();
        return made;
    }();
    return *db;
}

// The report files go to a folder in memory where there is one, so that the
// figures are of the report and not of the disk; the "on_disk" counter says
// when they are not.
std::filesystem::path ReportFolder()
{
    std::error_code ec;
    const std::filesystem::path memory("/dev/shm");
    return std::filesystem::is_directory(memory, ec) ? memory : std::filesystem::temp_directory_path();
}

void ReportToFile(benchmark::State& state, Writer writer)
{
    CDatabase& db = FullSize();
    bench::CountingSink messages;
    const std::filesystem::path folder = ReportFolder();
    const std::string path = (folder / ("hourbook-report-bench-" + std::to_string(::getpid()) + ".txt")).string();
    std::size_t bytes = 0;
    for (auto _ : state) {
        FileSink file(path);
        ReportText text(file, TextMedium::File);
        writer(db, text, messages);
        if (!file.Close())
            state.SkipWithError("the report file could not be written");
        bytes = std::filesystem::file_size(path);
    }
    std::remove(path.c_str());
    state.counters["bytes"] = static_cast<double>(bytes);
    state.counters["on_disk"] = folder == "/dev/shm" ? 0 : 1;
}

BENCHMARK_CAPTURE(ReportToFile, Aggregate, WriteAggregateReport)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(ReportToFile, AggregateTabbed, WriteAggregateTabbed)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(ReportToFile, Detailed, WriteDetailedReport)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(ReportToFile, DetailedTabbed, WriteDetailedTabbed)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(ReportToFile, Daily, WriteDailyReport)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(ReportToFile, Dump, WriteDumpReport)->Unit(benchmark::kMillisecond);

template <std::int32_t (*Estimate)(const CDatabase&)>
void ClipboardEstimate(benchmark::State& state)
{
    CDatabase& db = FullSize();
    for (auto _ : state)
        benchmark::DoNotOptimize(Estimate(db));
}

BENCHMARK_TEMPLATE(ClipboardEstimate, EstimateAggregateText)->Unit(benchmark::kMillisecond);
BENCHMARK_TEMPLATE(ClipboardEstimate, EstimateDetailedText)->Unit(benchmark::kMillisecond);
BENCHMARK_TEMPLATE(ClipboardEstimate, EstimateDumpText)->Unit(benchmark::kMillisecond);

void ClipboardEstimateDaily(benchmark::State& state)
{
    CDatabase& db = FullSize();
    for (auto _ : state)
        benchmark::DoNotOptimize(EstimateDailyText(db));
}
BENCHMARK(ClipboardEstimateDaily)->Unit(benchmark::kMillisecond);

} // namespace
} // namespace hb

BENCHMARK_MAIN();
