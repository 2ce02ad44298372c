// The dump of the full-size database printed through Qt's printer into a PDF.

#include "FullSizeDatabase.h"
#include "CountingSink.h"

#include "platform/QtPrintDevice.h"
#include "reports/PrintReports.h"

#include <QGuiApplication>
#include <QPrinter>

#include <benchmark/benchmark.h>

#include <filesystem>

namespace hb {
namespace {

void PrintedDumpToPdf(benchmark::State& state)
{
    const std::unique_ptr<CDatabase> db = bench::MakeFullSizeDatabase();
    const std::string pdf = (std::filesystem::temp_directory_path() / "hourbook-print-bench.pdf").string();
    bench::CountingSink messages;
    for (auto _ : state) {
        // The resolution the print dialog of the program gives its printer.
        auto printer = std::make_unique<QPrinter>();
        printer->setOutputFormat(QPrinter::PdfFormat);
        printer->setOutputFileName(QString::fromStdString(pdf));
        QtPrintDevice device(std::move(printer));
        PrintReportKind(ReportKind::Dump, *db, device, messages);
    }
    state.counters["bytes"] = static_cast<double>(std::filesystem::file_size(pdf));
    std::filesystem::remove(pdf);
}
BENCHMARK(PrintedDumpToPdf)->Unit(benchmark::kMillisecond)->Iterations(3);

} // namespace
} // namespace hb

int main(int argc, char** argv)
{
    QGuiApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
