// Cost of showing and reading back one moment when every call reads the
// regional settings afresh: from a win.ini file, and from the time locale.

#include "dialogs/ParseDateTime.h"
#include "dialogs/RegionalFormats.h"

#include "bench/CountingSink.h"
#include "tests/platform/ProfileTestFolder.h"

#include <benchmark/benchmark.h>

#include <cstdlib>

namespace hb {
namespace {

// Shows a moment in the short forms and reads it back, as a dialog does with
// each field pair it loads and accepts.
void ShowAndReadBack(benchmark::State& state, const char* winIni, const char* locale)
{
    test::ProfileTestFolder folder;
    if (winIni)
        folder.WriteFile("win.ini", winIni);
    setenv("LC_ALL", locale, 1);
    setenv("TZ", "EST5EDT,M3.2.0,M11.1.0", 1);
    tzset();
    bench::CountingSink sink;
    const Timestamp first = MakeLocalTime(1993, 12, 25, 15, 55, 0);
    int step = 0;
    for (auto _ : state) {
        // Moments a day and a minute apart, over about 27 years.
        const Timestamp t = first + (step++ % 10000) * (86400 + 60);
        const std::optional<Timestamp> back = ParseDateTime(FormatShortDate(t), FormatTimeOfDay(t), sink);
        benchmark::DoNotOptimize(back);
    }
    if (sink.shown != 0)
        state.SkipWithError("a moment did not read back");
    unsetenv("LC_ALL");
}

void BM_ShowAndReadBack_WinIni(benchmark::State& state)
{
    ShowAndReadBack(state, "[intl]\niDate=1\nsDate=.\niTime=1\nsShortDate=dd.MM.yyyy\n", "C");
}

void BM_ShowAndReadBack_Locale(benchmark::State& state) { ShowAndReadBack(state, nullptr, "de_DE.UTF-8"); }

void BM_ShowAndReadBack_Defaults(benchmark::State& state) { ShowAndReadBack(state, nullptr, "C"); }

BENCHMARK(BM_ShowAndReadBack_WinIni);
BENCHMARK(BM_ShowAndReadBack_Locale);
BENCHMARK(BM_ShowAndReadBack_Defaults);

} // namespace
} // namespace hb

BENCHMARK_MAIN();
