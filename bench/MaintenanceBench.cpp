// Sorting, purging and period totals on the full-size database.

#include "bench/CountingSink.h"
#include "bench/FullSizeDatabase.h"
#include "core/ArchiveRecords.h"
#include "core/PeriodTotals.h"
#include "core/SortPurge.h"

#include <benchmark/benchmark.h>

#include <algorithm>
#include <random>
#include <vector>

namespace hb {
namespace {

// Moves every session into a vector, shuffles that, and moves them back in the new order; clear()
// drops the emptied pointers before the refill.
void Shuffle(CProject& project, std::mt19937& random)
{
    std::vector<std::unique_ptr<CSession>> sessions;
    for (auto& s : project.m_sessions)
        sessions.push_back(std::move(s));
    project.m_sessions.clear();
    std::shuffle(sessions.begin(), sessions.end(), random);
    for (auto& s : sessions)
        project.m_sessions.push_back(std::move(s));
}

void BM_SortSessionsOf16000(benchmark::State& state)
{
    const auto db = bench::MakeFullSizeDatabase();
    CProject& project = *db->m_projects[0];
    bench::CountingSink messages;
    std::mt19937 random(1);
    for (auto _ : state) {
        // The fixed seed gives the same series of orders on every run, and the shuffle is kept out
        // of the timing so only SortSessions is measured.
        state.PauseTiming();
        Shuffle(project, random);
        state.ResumeTiming();
        SortSessions(project, true, messages);
    }
    // Project 0 of the full-size database, so 16,000 sessions.
    state.counters["sessions"] = static_cast<double>(project.m_sessions.size());
    if (messages.shown)
        state.SkipWithError("the sort showed a message");
}
BENCHMARK(BM_SortSessionsOf16000)->Unit(benchmark::kMillisecond);

void BM_PurgeAllProjectsHalfway(benchmark::State& state)
{
    // The archive is written once, and each iteration reads a fresh copy with the timing paused,
    // since a purge changes the database; the reset is paused too, so freeing what is left is not
    // counted.
    const std::string bytes = WriteDatabaseArchive(*bench::MakeFullSizeDatabase());
    // The midpoint of the ten years: 1451606400 + 315619199 / 2 = 1609415999.
    const Timestamp cutoff = bench::kFullSizeStart + (bench::kFullSizeEnd - bench::kFullSizeStart) / 2;
    for (auto _ : state) {
        state.PauseTiming();
        auto db = ReadDatabaseArchive(bytes);
        state.ResumeTiming();
        PurgeAllProjects(*db, cutoff);
        state.PauseTiming();
        db.reset();
        state.ResumeTiming();
    }
}
BENCHMARK(BM_PurgeAllProjectsHalfway)->Unit(benchmark::kMillisecond);

void BM_ProjectHoursInPeriodOfEveryProject(benchmark::State& state)
{
    const auto db = bench::MakeFullSizeDatabase();
    // One 365-day year in from each end, so the period spans about the middle eight years of
    // sessions.
    const Timestamp start = bench::kFullSizeStart + 86400 * 365;
    const Timestamp end = bench::kFullSizeEnd - 86400 * 365;
    for (auto _ : state) {
        double total = 0;
        for (const auto& project : db->m_projects)
            total += ProjectHoursInPeriod(*project, start, end);
        benchmark::DoNotOptimize(total);
    }
}
BENCHMARK(BM_ProjectHoursInPeriodOfEveryProject)->Unit(benchmark::kMillisecond);

} // namespace
} // namespace hb
