// Merging another copy of the full-size database in memory, and the look for
// sync tools' conflict copies beside a database before a command.

#include "bench/FullSizeDatabase.h"
#include "core/ArchiveRecords.h"
#include "core/ConflictCopies.h"
#include "core/DatabaseCapacity.h"
#include "core/DatabaseMerge.h"

#include <benchmark/benchmark.h>

#include <filesystem>
#include <fstream>
#include <stdexcept>
#include <unistd.h>

namespace hb {
namespace {

// Room left in the base for what the two copies add.
constexpr int kRoom = 600;
// What each computer does since the base: new punches, and every so many
// sessions one changed and one deleted (on sessions of its own, so that the
// merge has no conflicts).
constexpr int kNewSessions = 200;
constexpr int kEditEvery = 300;
constexpr int kDeleteEvery = 600;

std::unique_ptr<CDatabase> Clone(const CDatabase& database)
{
    return ReadDatabaseArchive(WriteDatabaseArchive(database));
}

// One computer's copy (side 0 or 1) since the base: new punches after the
// ten years, on project after project; about 110 descriptions changed and 55
// old sessions deleted, never a project's newest.
std::unique_ptr<CDatabase> Diverged(const CDatabase& base, int side)
{
    std::unique_ptr<CDatabase> copy = Clone(base);
    int n = 0;
    for (auto& project : copy->m_projects) {
        auto& sessions = project->m_sessions;
        for (auto session = sessions.begin(); session != sessions.end(); ++n) {
            const auto at = session++;
            if (at == sessions.begin())
                continue;
            if (n % kEditEvery == side * kEditEvery / 2)
                (*at)->m_description = "Changed on computer " + std::to_string(side);
            else if (n % kDeleteEvery == kDeleteEvery / 8 + side * kDeleteEvery / 2)
                sessions.erase(at);
        }
    }
    for (int i = 0; i < kNewSessions; ++i) {
        CProject& project = *copy->m_projects[static_cast<std::size_t>(i) % copy->m_projects.size()];
        auto session = std::make_unique<CSession>("New on computer " + std::to_string(side));
        session->m_timeIn = bench::kFullSizeEnd + (2 * i + side + 1) * 3600;
        session->m_timeOut = session->m_timeIn + 1800;
        project.AddSessionAtFront(std::move(session));
    }
    return copy;
}

struct MergeInputs {
    std::unique_ptr<CDatabase> base = bench::MakePunchableDatabase(kRoom);
    std::unique_ptr<CDatabase> mine = Diverged(*base, 0);
    std::unique_ptr<CDatabase> theirs = Diverged(*base, 1);
};

void Describe(benchmark::State& state, const MergeInputs& inputs, const MergePlan& plan)
{
    const MergeSummary summary = SummarizeMerge(plan);
    state.counters["mine_items"] = static_cast<double>(ArchiveItemCount(*inputs.mine));
    state.counters["theirs_items"] = static_cast<double>(ArchiveItemCount(*inputs.theirs));
    state.counters["added"] = static_cast<double>(summary.sessionsAdded);
    state.counters["changed"] = static_cast<double>(summary.sessionsChanged);
    state.counters["deleted"] = static_cast<double>(summary.sessionsDeleted);
    state.counters["conflicts"] = static_cast<double>(plan.conflicts.size());
    state.counters["base_used"] = plan.baseUsed;
}

// The plan alone: what the merge would do, as the window's dialog and
// hourbook-cli merge --dry-run need it.
void BM_PlanMergeOfFullSizeCopies(benchmark::State& state)
{
    const MergeInputs inputs;
    MergePlan plan;
    for (auto _ : state) {
        plan = PlanMerge(*inputs.mine, *inputs.theirs, inputs.base.get());
        benchmark::DoNotOptimize(plan);
    }
    Describe(state, inputs, plan);
}
BENCHMARK(BM_PlanMergeOfFullSizeCopies)->Unit(benchmark::kMillisecond);

// The whole merge in memory: the plan and its changes made in mine (a fresh
// copy of mine each time, made with the timing paused).
void BM_MergeFullSizeCopiesWithBase(benchmark::State& state)
{
    const MergeInputs inputs;
    MergePlan plan;
    for (auto _ : state) {
        state.PauseTiming();
        std::unique_ptr<CDatabase> mine = Clone(*inputs.mine);
        state.ResumeTiming();
        plan = PlanMerge(*mine, *inputs.theirs, inputs.base.get());
        if (ApplyMerge(*mine, plan) != MergeOutcome::Merged) {
            state.SkipWithError("the merge was refused");
            break;
        }
        state.PauseTiming();
        mine.reset();
        state.ResumeTiming();
    }
    Describe(state, inputs, plan);
}
BENCHMARK(BM_MergeFullSizeCopiesWithBase)->Unit(benchmark::kMillisecond);

// A database's folder with what usually lies beside it: its backup, other
// databases and their backups, reports; and no conflict copy.
class DatabaseFolder {
public:
    DatabaseFolder()
    {
        m_folder = (std::filesystem::temp_directory_path() / "hourbook-conflict-bench-XXXXXX").string();
        if (!::mkdtemp(m_folder.data()))
            throw std::runtime_error("cannot create a folder for the benchmark");
        for (const std::string name : {"work.tim", "work.BAK", "home.tim", "home.BAK", "workshop.tim",
                                       "report.txt", "invoice-2026-11.txt", "notes.md"})
            std::ofstream(m_folder + "/" + name) << "x";
        for (int i = 0; i < 20; ++i)
            std::ofstream(m_folder + "/old-" + std::to_string(i) + ".tim") << "x";
    }
    ~DatabaseFolder() { std::filesystem::remove_all(m_folder); }

    std::string Database() const { return m_folder + "/work.tim"; }

private:
    std::string m_folder;
};

void BM_ConflictCopiesWhenThereAreNone(benchmark::State& state)
{
    const DatabaseFolder folder;
    const std::string database = folder.Database();
    for (auto _ : state) {
        const std::vector<std::string> copies = ConflictCopiesOf(database);
        if (!copies.empty())
            state.SkipWithError("a conflict copy was found");
        benchmark::DoNotOptimize(copies);
    }
}
BENCHMARK(BM_ConflictCopiesWhenThereAreNone)->Unit(benchmark::kMicrosecond);

} // namespace
} // namespace hb
