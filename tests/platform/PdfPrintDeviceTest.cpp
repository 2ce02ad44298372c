// The printer page devices, printing into a PDF file offscreen: Qt's printer,
// and cairo from its module, which the print dialog's PDF files go through.

#include "platform/printing/PdfModule.h"
#include "platform/printing/PrintDeviceFor.h"
#include "platform/printing/QtPrintDevice.h"
#include "tests/support/BuiltPdfModule.h"
#include "tests/support/QtTestApplication.h"

#include <QApplication>
#include <QFile>
#include <QPrinter>
#include <QProcess>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>

namespace hb {
namespace {

struct DeviceCase {
    const char* name;
    std::function<std::unique_ptr<PrintDevice>(std::unique_ptr<QPrinter>)> make;
    bool keepsAnAbortedFile; // Qt's printer cannot take back what it wrote
};

const DeviceCase kQt{"Qt", [](std::unique_ptr<QPrinter> printer) -> std::unique_ptr<PrintDevice> {
                         return std::make_unique<QtPrintDevice>(std::move(printer));
                     },
                     true};
const DeviceCase kCairo{"Cairo",
                        [](std::unique_ptr<QPrinter> printer) { return test::BuiltPdfDevice(*printer); }, false};

// The printer the print dialog gives for a PDF file.
std::unique_ptr<QPrinter> PdfPrinter(const QString& file)
{
    auto printer = std::make_unique<QPrinter>();
    printer->setOutputFormat(QPrinter::PdfFormat);
    printer->setOutputFileName(file);
    return printer;
}

// What a poppler tool prints about a PDF file.
QString PdfTool(const QString& tool, const QStringList& arguments)
{
    QProcess process;
    process.start(tool, arguments);
    process.waitForFinished();
    return QString::fromUtf8(process.readAllStandardOutput());
}

class PdfPrintDeviceTest : public testing::TestWithParam<DeviceCase> {
protected:
    static void SetUpTestSuite() { test::EnsureQtApplication(); }

    std::unique_ptr<PrintDevice> PdfDevice() { return GetParam().make(PdfPrinter(Pdf())); }

    QString Pdf() const { return folder.filePath(QStringLiteral("report.pdf")); }

    // Pages of the written PDF, counted by their page objects.
    int PdfPages() const
    {
        QFile file(Pdf());
        if (!file.open(QIODevice::ReadOnly))
            return -1;
        const QByteArray bytes = file.readAll();
        return static_cast<int>(bytes.count("/Type /Page\n") + bytes.count("/Type /Page\r") +
                                bytes.count("/Type /Page/") + bytes.count("/Type /Page "));
    }

    QTemporaryDir folder;
};

TEST_P(PdfPrintDeviceTest, MetricsComeFromThePrinterAndItsFixedPitchFont)
{
    const auto device = PdfDevice();
    const auto printer = PdfPrinter(Pdf());
    EXPECT_EQ(device->PageWidth(), printer->width());
    EXPECT_EQ(device->PageHeight(), printer->height());
    const TextSize m = device->GetTextExtent("M");
    EXPECT_GT(m.cx, 0);
    EXPECT_GT(m.cy, 0);
    // Columns made of spaces line up only when every character is as wide as
    // "M"; the device draws on the grid of the page model, whose "M" is a
    // whole number of device units.
    for (const char* text : {"MMMM", "iiii", "    ", "1.50", "W.l:", "caf\xE9"}) {
        const TextSize size = device->GetTextExtent(text);
        EXPECT_EQ(size.cx, 4 * m.cx) << text;
        EXPECT_EQ(size.cy, m.cy) << text;
    }
}

TEST_P(PdfPrintDeviceTest, PrintsEveryPageOfTheDocument)
{
    const auto device = PdfDevice();
    int checks = 0;
    ASSERT_TRUE(device->SetAbortProc([&] { return ++checks > 0; }));
    ASSERT_GT(device->StartDoc("Aggregate Report"), 0);
    for (int page = 0; page < 3; ++page) {
        device->StartPage();
        device->SetTextAlign(TextAlignment::Left);
        device->TextOut(0, 0, "Hourbook Database: caf\xE9");
        device->SetTextAlign(TextAlignment::Right);
        device->TextOut(600, 40, "      12.50");
        device->MoveTo(0, 40);
        device->LineTo(600, 40);
        // Shaped: right-to-left script and a combining mark.
        device->TextOut(600, 80, "\xD7\xA9\xD7\x9C\xD7\x95\xD7\x9D e\xCC\x81");
        device->EndPage();
    }
    device->EndDoc();
    EXPECT_EQ(checks, 3);
    EXPECT_EQ(PdfPages(), 3);
}

// A description may hold line breaks and tabs from the file it was read from;
// on paper its line stays one line, above the next.
TEST_P(PdfPrintDeviceTest, ALineWithBreaksStaysOneLine)
{
    const auto device = PdfDevice();
    ASSERT_GT(device->StartDoc("Dump"), 0);
    device->StartPage();
    const int height = device->GetTextExtent("M").cy;
    device->TextOut(0, 0, "Session: first\r\nsecond\tthird");
    device->TextOut(0, height, "Session: next");
    device->EndPage();
    device->EndDoc();

    QStringList lines =
        PdfTool(QStringLiteral("pdftotext"), {QStringLiteral("-layout"), Pdf(), QStringLiteral("-")}).split(u'\n');
    lines.removeIf([](const QString& line) { return line.trimmed().isEmpty(); });
    ASSERT_EQ(lines.size(), 2) << lines.join(u'|').toStdString();
    EXPECT_TRUE(lines[0].contains(QStringLiteral("first")) && lines[0].contains(QStringLiteral("second")) &&
                lines[0].contains(QStringLiteral("third")))
        << lines[0].toStdString();
    EXPECT_TRUE(lines[1].contains(QStringLiteral("next"))) << lines[1].toStdString();
}

TEST_P(PdfPrintDeviceTest, AnAbortedJobDrawsNothingMoreAndAsksNoMore)
{
    const auto device = PdfDevice();
    int checks = 0;
    device->SetAbortProc([&] {
        ++checks;
        return false;
    });
    ASSERT_GT(device->StartDoc("Detailed Report"), 0);
    device->StartPage();
    device->TextOut(0, 0, "first page");
    device->EndPage();
    device->StartPage();
    device->TextOut(0, 0, "never printed");
    device->EndPage();
    device->EndDoc();
    EXPECT_EQ(checks, 1);
    EXPECT_EQ(QFile::exists(Pdf()), GetParam().keepsAnAbortedFile);
}

TEST_P(PdfPrintDeviceTest, ADocumentThatCannotStartGivesANegativeResult)
{
    const auto device = GetParam().make(PdfPrinter(folder.filePath(QStringLiteral("no/such/folder/report.pdf"))));
    EXPECT_LT(device->StartDoc("Daily Report"), 0);
    device->StartPage();
    device->TextOut(0, 0, "ignored");
    device->EndPage();
    device->EndDoc();
}

TEST_P(PdfPrintDeviceTest, ADocumentCanBePrintedAgain)
{
    const auto device = PdfDevice();
    for (const char* name : {"First", "Second"}) {
        ASSERT_GT(device->StartDoc(name), 0) << name;
        device->StartPage();
        device->TextOut(0, 0, name);
        device->EndPage();
        device->EndDoc();
        EXPECT_EQ(PdfPages(), 1) << name;
    }
}

std::string DeviceName(const testing::TestParamInfo<DeviceCase>& info) { return info.param.name; }

INSTANTIATE_TEST_SUITE_P(Devices, PdfPrintDeviceTest, testing::Values(kQt, kCairo), DeviceName);

// The module that prints PDF files, and the program without it.
class PdfModuleTest : public testing::Test {
protected:
    static void SetUpTestSuite() { test::EnsureQtApplication(); }

    QString Pdf() const { return folder.filePath(QStringLiteral("report.pdf")); }

    // Prints one page through the device.
    static void PrintOnePage(std::unique_ptr<PrintDevice> device)
    {
        ASSERT_GT(device->StartDoc("Aggregate Report"), 0);
        device->StartPage();
        device->TextOut(0, 0, "Hourbook Database");
        device->EndPage();
        device->EndDoc();
    }

    // What wrote the PDF file, as pdfinfo reads its document information.
    std::string Producer() const
    {
        for (const QString& line : PdfTool(QStringLiteral("pdfinfo"), {Pdf()}).split(u'\n')) {
            if (line.startsWith(QStringLiteral("Producer:")))
                return line.mid(9).trimmed().toStdString();
        }
        return {};
    }

    QTemporaryDir folder;
};

TEST_F(PdfModuleTest, TheModulePrintsAPdfFileThroughCairo)
{
    PrintOnePage(test::BuiltPdfDevice(*PdfPrinter(Pdf())));
    EXPECT_EQ(Producer().rfind("cairo", 0), 0u) << Producer();
}

TEST_F(PdfModuleTest, WithoutTheModuleAPdfFileIsPrintedThroughQt)
{
    EXPECT_EQ(LoadedPdfDevice(*PdfPrinter(Pdf()), folder.filePath(QStringLiteral("no-such-module.so")).toStdString()),
              nullptr);
    // A test program has no module beside it, as a program whose module was
    // not installed.
    PrintOnePage(PrintDeviceFor(PdfPrinter(Pdf())));
    EXPECT_EQ(Producer().rfind("Qt", 0), 0u) << Producer();
}

} // namespace
} // namespace hb
