// SaveDatabaseFile of the full-size database to a real file in the current
// folder, with the backup rotated on every save, with and without fsync.

#include "bench/CountingSink.h"
#include "bench/FullSizeDatabase.h"
#include "core/DatabaseFile.h"

#include <benchmark/benchmark.h>

#include <filesystem>
#include <stdexcept>
#include <unistd.h>

namespace hb {
namespace {

void BM_SaveDatabaseFile(benchmark::State& state)
{
    const bool sync = state.range(0) != 0;
    std::string folder = (std::filesystem::current_path() / "hourbook-save-bench-XXXXXX").string();
    if (!::mkdtemp(folder.data()))
        throw std::runtime_error("cannot create a folder for the benchmark");
    const std::string path = folder + "/full.tim";
    const auto db = bench::MakeFullSizeDatabase();
    bench::CountingSink messages;
    SaveDatabaseFile(path, *db, messages, {sync});
    for (auto _ : state) {
        if (!SaveDatabaseFile(path, *db, messages, {sync}))
            state.SkipWithError("save failed");
    }
    if (messages.shown)
        state.SkipWithError("the save showed a message");
    std::filesystem::remove_all(folder);
}
BENCHMARK(BM_SaveDatabaseFile)->ArgName("fsync")->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond)->UseRealTime();

} // namespace
} // namespace hb
