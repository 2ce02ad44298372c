// The dump of the full-size database printed into a PDF file: through the
// device the program prints PDF files with (cairo), and through Qt's printer.

#include "FullSizeDatabase.h"
#include "CountingSink.h"

#include "platform/printing/PrintDeviceFor.h"
#include "platform/printing/QtPrintDevice.h"
#include "reports/PrintReports.h"

#include <QGuiApplication>
#include <QPrinter>

#include <benchmark/benchmark.h>

#include <filesystem>

namespace hb {
namespace {

using MakeDevice = std::unique_ptr<PrintDevice> (*)(std::unique_ptr<QPrinter>);

std::unique_ptr<PrintDevice> QtPrinter(std::unique_ptr<QPrinter> printer)
{
    return std::make_unique<QtPrintDevice>(std::move(printer));
}

void PrintedDumpToPdf(benchmark::State& state, MakeDevice makeDevice)
{
    const std::unique_ptr<CDatabase> db = bench::MakeFullSizeDatabase();
    const std::string pdf = (std::filesystem::temp_directory_path() / "hourbook-print-bench.pdf").string();
    bench::CountingSink messages;
    for (auto _ : state) {
        // The resolution the print dialog of the program gives its printer.
        auto printer = std::make_unique<QPrinter>();
        printer->setOutputFormat(QPrinter::PdfFormat);
        printer->setOutputFileName(QString::fromStdString(pdf));
        const std::unique_ptr<PrintDevice> device = makeDevice(std::move(printer));
        PrintReportKind(ReportKind::Dump, *db, *device, messages);
    }
    state.counters["bytes"] = static_cast<double>(std::filesystem::file_size(pdf));
    std::filesystem::remove(pdf);
}
BENCHMARK_CAPTURE(PrintedDumpToPdf, Program, &PrintDeviceFor)->Unit(benchmark::kMillisecond)->Iterations(3);
BENCHMARK_CAPTURE(PrintedDumpToPdf, QtPrinter, &QtPrinter)->Unit(benchmark::kMillisecond)->Iterations(3);

} // namespace
} // namespace hb

int main(int argc, char** argv)
{
    // The benchmark prints to PDF files and shows nothing: it runs without a
    // display unless a platform is named.
    if (!qEnvironmentVariableIsSet("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
