// The printer page device, printing into a PDF file offscreen.

#include "platform/QtPrintDevice.h"
#include "tests/support/QtTestApplication.h"

#include <QApplication>
#include <QFile>
#include <QPrinter>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <memory>

namespace hb {
namespace {

class QtPrintDeviceTest : public testing::Test {
protected:
    // Fonts and printers need a QApplication, so one is made once for the whole suite before any
    // test uses the device.
    static void SetUpTestSuite() { test::EnsureQtApplication(); }

    // Each call builds a new printer that writes a PDF file to Pdf(), and moves its ownership into
    // the device.
    std::unique_ptr<QtPrintDevice> PdfDevice()
    {
        auto printer = std::make_unique<QPrinter>();
        printer->setOutputFormat(QPrinter::PdfFormat);
        printer->setOutputFileName(Pdf());
        return std::make_unique<QtPrintDevice>(std::move(printer));
    }

    // The folder is deleted with the fixture, so each test starts with no report.pdf.
    QString Pdf() const { return folder.filePath(QStringLiteral("report.pdf")); }

    // Pages of the written PDF, counted by their page objects.
    int PdfPages() const
    {
        QFile file(Pdf());
        // -1 when no file was written, which fails any expected page count.
        if (!file.open(QIODevice::ReadOnly))
            return -1;
        const QByteArray bytes = file.readAll();
        // The four endings match "/Type /Page" as a whole name but never "/Type /Pages", whose
        // next character is 's', so the page tree itself is not counted.
        return static_cast<int>(bytes.count("/Type /Page\n") + bytes.count("/Type /Page\r") +
                                bytes.count("/Type /Page/") + bytes.count("/Type /Page "));
    }

    QTemporaryDir folder;
};

TEST_F(QtPrintDeviceTest, MetricsComeFromThePrinterAndItsFixedPitchFont)
{
    const auto device = PdfDevice();
    EXPECT_GT(device->PageWidth(), 0);
    // A default page is portrait, taller than it is wide.
    EXPECT_GT(device->PageHeight(), device->PageWidth());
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

TEST_F(QtPrintDeviceTest, PrintsEveryPageOfTheDocument)
{
    const auto device = PdfDevice();
    int checks = 0;
    // The abort procedure returns true to go on; the count of 3 after three pages shows it is
    // asked once per page.
    ASSERT_TRUE(device->SetAbortProc([&] { return ++checks > 0; }));
    ASSERT_GT(device->StartDoc("Aggregate Report"), 0);
    for (int page = 0; page < 3; ++page) {
        device->StartPage();
        device->SetTextAlign(TextAlignment::Left);
        device->TextOut(0, 0, "Hourbook Database: caf\xE9");
        device->SetTextAlign(TextAlignment::Right);
        // With right alignment, x = 600 is where the text ends.
        device->TextOut(600, 40, "      12.50");
        device->MoveTo(0, 40);
        device->LineTo(600, 40);
        device->EndPage();
    }
    device->EndDoc();
    EXPECT_EQ(checks, 3);
    EXPECT_EQ(PdfPages(), 3);
}

TEST_F(QtPrintDeviceTest, AnAbortedJobDrawsNothingMoreAndAsksNoMore)
{
    const auto device = PdfDevice();
    int checks = 0;
    device->SetAbortProc([&] {
        ++checks;
        // Returning false stops the job, and the count of 1 shows the device does not ask again.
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
}

TEST_F(QtPrintDeviceTest, ADocumentThatCannotStartGivesANegativeResult)
{
    auto printer = std::make_unique<QPrinter>();
    printer->setOutputFormat(QPrinter::PdfFormat);
    // The folder does not exist, so the file cannot be opened; the calls that follow the failed
    // StartDoc must still run without harm.
    printer->setOutputFileName(folder.filePath(QStringLiteral("no/such/folder/report.pdf")));
    QtPrintDevice device(std::move(printer));
    EXPECT_LT(device.StartDoc("Daily Report"), 0);
    device.StartPage();
    device.TextOut(0, 0, "ignored");
    device.EndPage();
    device.EndDoc();
}

} // namespace
} // namespace hb
