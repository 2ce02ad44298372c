// Writing the full-size database's archive to memory and reading it back.

#include "bench/FullSizeDatabase.h"
#include "core/ArchiveRecords.h"

#include <benchmark/benchmark.h>

namespace hb {
namespace {

void BM_WriteArchiveToMemory(benchmark::State& state)
{
    const auto db = bench::MakeFullSizeDatabase();
    for (auto _ : state) {
        std::string bytes = WriteDatabaseArchive(*db);
        benchmark::DoNotOptimize(bytes.data());
        state.counters["bytes"] = static_cast<double>(bytes.size());
    }
}
BENCHMARK(BM_WriteArchiveToMemory)->Unit(benchmark::kMillisecond);

void BM_ReadArchiveFromMemory(benchmark::State& state)
{
    const std::string bytes = WriteDatabaseArchive(*bench::MakeFullSizeDatabase());
    for (auto _ : state) {
        auto db = ReadDatabaseArchive(bytes);
        benchmark::DoNotOptimize(db.get());
        // Releasing the database is not part of reading it.
        state.PauseTiming();
        db.reset();
        state.ResumeTiming();
    }
}
BENCHMARK(BM_ReadArchiveFromMemory)->Unit(benchmark::kMillisecond);

} // namespace
} // namespace hb
