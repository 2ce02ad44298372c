// Import of 8,000, 16,000 and 32,000 sessions from a timew export into an empty
// database: reading the JSON, building the imported database, the merge's
// plan and its changes made, as hourbook-cli import does them in memory. The
// three sizes show how the time grows with the number of sessions.

#include "core/Clock.h"
#include "core/ImportFormat.h"
#include "core/ImportPlan.h"

#include <benchmark/benchmark.h>

#include <string>

namespace hb {
namespace {

constexpr int kProjects = 40;

// timew export's text: one interval an hour from 2016 on, 45 minutes each,
// tagged with a project and a second tag, half of them annotated.
std::string TimewExport(int sessions)
{
    std::string text = "[\n";
    for (int i = 0; i < sessions; ++i) {
        const std::time_t start = 1451606400 + std::time_t(i) * 3600;
        std::tm fields{};
        gmtime_r(&start, &fields);
        char in[20];
        std::strftime(in, sizeof in, "%Y%m%dT%H%M%SZ", &fields);
        const std::time_t stop = start + 2700;
        gmtime_r(&stop, &fields);
        char out[20];
        std::strftime(out, sizeof out, "%Y%m%dT%H%M%SZ", &fields);
        text += "{\"id\":" + std::to_string(sessions - i) + ",\"start\":\"" + in + "\",\"end\":\"" + out +
                "\",\"tags\":[\"Project " + std::to_string(i % kProjects) + "\",\"billable\"]" +
                (i % 2 ? ",\"annotation\":\"Session number " + std::to_string(i) + " of the import\"" : "") + "}" +
                (i + 1 < sessions ? ",\n" : "\n");
    }
    return text + "]\n";
}

void BM_ImportTimewExport(benchmark::State& state)
{
    const std::string bytes = TimewExport(static_cast<int>(state.range(0)));
    for (auto _ : state) {
        CDatabase mine;
        ImportedDatabase imported = ToImportedDatabase(ReadImport(bytes, ImportFormat::Auto));
        const ImportPlan plan = PlanImport(mine, imported);
        if (ApplyMerge(mine, plan.merge) != MergeOutcome::Merged || mine.m_projects.size() != kProjects)
            state.SkipWithError("the import did not go through");
        benchmark::DoNotOptimize(mine.m_projects.data());
    }
    state.SetLabel(std::to_string(bytes.size() / 1024) + " KB of JSON");
}
BENCHMARK(BM_ImportTimewExport)->ArgName("sessions")->Arg(8000)->Arg(16000)->Arg(32000)->Unit(benchmark::kMillisecond);

} // namespace
} // namespace hb
