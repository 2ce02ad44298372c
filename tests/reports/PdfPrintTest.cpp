// One real print: the dump of the office database through Qt's printer into
// a PDF file, read back with pdftotext.

#include "reports/PrintReports.h"

#include "ReportFixture.h"
#include "platform/QtPrintDevice.h"
#include "tests/core/ScriptedPrompts.h"

#include <QGuiApplication>
#include <QPrinter>

#include <gtest/gtest.h>

#include <cstdio>
#include <filesystem>
#include <memory>

namespace hb {
namespace {

std::string PdfText(const std::string& pdf)
{
    const std::string command = "pdftotext -layout '" + pdf + "' -";
    std::unique_ptr<FILE, int (*)(FILE*)> pipe(popen(command.c_str(), "r"), pclose);
    std::string text;
    if (!pipe)
        return text;
    char buffer[4096];
    std::size_t n = 0;
    while ((n = std::fread(buffer, 1, sizeof buffer, pipe.get())) > 0)
        text.append(buffer, n);
    return text;
}

TEST(PdfPrintTest, DumpPrintedToPdfReadsBack)
{
    int argc = 1;
    char name[] = "reports_pdf_test";
    char* argv[] = {name, nullptr};
    QGuiApplication app(argc, argv);

    const std::string pdf = (std::filesystem::path(::testing::TempDir()) / "hourbook-dump.pdf").string();
    std::filesystem::remove(pdf);
    auto printer = std::make_unique<QPrinter>(QPrinter::HighResolution);
    printer->setOutputFormat(QPrinter::PdfFormat);
    printer->setOutputFileName(QString::fromStdString(pdf));
    QtPrintDevice device(std::move(printer));

    auto db = test::MakeOfficeDatabase();
    test::ScriptedPrompts prompts;
    ASSERT_TRUE(PrintReportKind(ReportKind::Dump, *db, device, prompts));
    EXPECT_TRUE(prompts.messages.empty());

    const std::string text = PdfText(pdf);
    // pdftotext lays words out with its own spacing: compare with single spaces.
    std::string squeezed;
    for (const char c : text)
        if (!(c == ' ' && !squeezed.empty() && squeezed.back() == ' '))
            squeezed += c;
    // ("Office" is left out: the PDF's font may join its "ffi" into one glyph.)
    for (const char* line : {"Hourbook Database: O", "Project Name: Alpha", "Session: Design",
                             "In : 09:00 on December 01, 2026", "Out : 12:30 on December 01, 2026",
                             "= 3.50 Hours", "Project Name: Idle", "Session: Overnight", "Page 1"}) {
        EXPECT_NE(squeezed.find(line), std::string::npos) << line << "\n" << text;
    }
    std::filesystem::remove(pdf);
}

} // namespace
} // namespace hb
