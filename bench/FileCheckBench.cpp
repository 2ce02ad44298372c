// The check before every save (is the file at the path still the one last
// read or written?) on the full-size database, and taking and letting go of
// the database lock, as the window and hourbook-cli do for a database.

#include "bench/CountingSink.h"
#include "bench/FullSizeDatabase.h"
#include "core/DatabaseFile.h"
#include "core/DatabaseLock.h"
#include "core/FileIdentity.h"

#include <benchmark/benchmark.h>

#include <filesystem>
#include <stdexcept>
#include <unistd.h>

namespace hb {
namespace {

// A folder in the current one holding the full-size database as full.tim.
class SavedFullSizeDatabase {
public:
    SavedFullSizeDatabase()
    {
        m_folder = (std::filesystem::current_path() / "hourbook-check-bench-XXXXXX").string();
        if (!::mkdtemp(m_folder.data()))
            throw std::runtime_error("cannot create a folder for the benchmark");
        bench::CountingSink messages;
        if (!SaveDatabaseFile(Path(), *bench::MakeFullSizeDatabase(), messages, {false}))
            throw std::runtime_error("cannot save the full-size database");
    }
    ~SavedFullSizeDatabase() { std::filesystem::remove_all(m_folder); }

    std::string Path() const { return m_folder + "/full.tim"; }

private:
    std::string m_folder;
};

void BM_IdentityCheckBeforeSave(benchmark::State& state)
{
    const SavedFullSizeDatabase saved;
    const std::string path = saved.Path();
    const std::optional<FileIdentity> known = IdentityOf(path);
    for (auto _ : state) {
        const bool unchanged = IdentityOf(path) == known;
        benchmark::DoNotOptimize(unchanged);
        if (!unchanged)
            state.SkipWithError("the file changed");
    }
}
BENCHMARK(BM_IdentityCheckBeforeSave)->Unit(benchmark::kMicrosecond);

void BM_DatabaseLockAcquireRelease(benchmark::State& state)
{
    const SavedFullSizeDatabase saved;
    const std::string path = saved.Path();
    for (auto _ : state) {
        DatabaseLock lock = DatabaseLock::Acquire(path);
        if (!lock.IsHeld())
            state.SkipWithError("the lock was not taken");
    }
}
BENCHMARK(BM_DatabaseLockAcquireRelease)->Unit(benchmark::kMicrosecond);

} // namespace
} // namespace hb
