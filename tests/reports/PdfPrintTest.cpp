// Real prints: reports drawn through Qt's printer and through the cairo
// device into PDF files and read back with pdftotext, which lays the text out
// in character columns.

#include "reports/PrintReports.h"

#include "ReportFixture.h"
#include "platform/printing/QtPrintDevice.h"
#include "reports/TextReports.h"
#include "tests/support/BuiltPdfModule.h"
#include "tests/core/ScriptedPrompts.h"
#include "tests/support/QtTestApplication.h"

#include <QPrinter>

#include <gtest/gtest.h>

#include <cstdio>
#include <filesystem>
#include <functional>
#include <memory>
#include <regex>
#include <sstream>
#include <string>
#include <tuple>
#include <vector>

#include <unistd.h>

namespace hb {
namespace {

using test::Local;

// What a poppler tool prints about a PDF file: pdfinfo, or pdftotext with its
// text sent to the output.
std::string PdfTool(const std::string& tool, const std::string& pdf)
{
    const std::string command = tool + " '" + pdf + (tool.rfind("pdftotext", 0) == 0 ? "' -" : "'");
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

std::string PdfText(const std::string& pdf) { return PdfTool("pdftotext -layout", pdf); }

std::vector<std::string> Lines(const std::string& text)
{
    std::vector<std::string> lines;
    std::istringstream in(text);
    for (std::string line; std::getline(in, line);) {
        if (!line.empty() && line.back() == '\r')
            line.pop_back();
        lines.push_back(line);
    }
    return lines;
}

// The column of a byte offset in a line of UTF-8 text: characters before it.
int Column(const std::string& line, std::size_t offset)
{
    int column = 0;
    for (std::size_t i = 0; i < offset && i < line.size(); ++i)
        column += (static_cast<unsigned char>(line[i]) & 0xC0) != 0x80;
    return column;
}

// A row of hours: a label (a project's name or the total's words) and the
// hours, with the columns where the label starts and the hours end.
struct HoursRow {
    std::string label;
    std::string hours;
    int labelColumn = 0;
    int hoursEnd = 0;
};

// Rows on paper: the label, spaces, the hours at the end of the line.
std::vector<HoursRow> PrintedRows(const std::string& text)
{
    static const std::regex row(R"(^( *)(\S.*?) +(\d+\.\d\d)$)");
    std::vector<HoursRow> rows;
    for (const std::string& line : Lines(text)) {
        std::smatch m;
        if (std::regex_match(line, m, row))
            rows.push_back({m.str(2), m.str(3), Column(line, static_cast<std::size_t>(m.position(2))),
                            Column(line, line.size())});
    }
    return rows;
}

// Rows of the text-file report: the hours, a tab, the label.
std::vector<HoursRow> FileRows(const std::string& text)
{
    static const std::regex row(R"(^ *(\d+\.\d\d)\t(.*)$)");
    std::vector<HoursRow> rows;
    for (const std::string& line : Lines(text)) {
        std::smatch m;
        if (std::regex_match(line, m, row))
            rows.push_back({m.str(2), m.str(1)});
    }
    return rows;
}

// The columns where the dates of "from" and "to" lines begin, one pair per
// line pair.
std::vector<std::pair<int, int>> DateColumns(const std::string& text)
{
    static const std::regex from(R"(^(.*\bfrom\s+)\d)");
    static const std::regex to(R"(^(\s*to\s+)\d)");
    std::vector<std::pair<int, int>> columns;
    const std::vector<std::string> lines = Lines(text);
    for (std::size_t i = 0; i + 1 < lines.size(); ++i) {
        std::smatch f;
        std::smatch t;
        if (std::regex_search(lines[i], f, from) && std::regex_search(lines[i + 1], t, to))
            columns.emplace_back(Column(lines[i], f.str(1).size()), Column(lines[i + 1], t.str(1).size()));
    }
    return columns;
}

// Names of different lengths, one with a letter of two bytes, hours of
// different widths over two days, and a name with a letter that the
// fixed-pitch font lacks (a capital sharp s); no row rounds to 0.00, so that
// the file and the paper show the same rows.
std::unique_ptr<CDatabase> MakeColumnsDatabase()
{
    auto db = std::make_unique<CDatabase>("Columns");
    CProject& a = test::AddProject(*db, "A");
    test::AddSession(a, Local(2026, 12, 1, 9, 0), Local(2026, 12, 1, 9, 30), "short");
    test::AddSession(a, Local(2026, 12, 2, 8, 0), Local(2026, 12, 2, 20, 15), "long");
    CProject& cafe = test::AddProject(*db, "Caf\xC3\xA9 au lait");
    test::AddSession(cafe, Local(2026, 12, 1, 10, 0), Local(2026, 12, 1, 11, 45), "tasting");
    test::AddProject(*db, "Idle");
    CProject& long_ = test::AddProject(*db, "A much longer project name");
    test::AddSession(long_, Local(2026, 12, 2, 6, 0), Local(2026, 12, 2, 7, 0), "early");
    CProject& gross = test::AddProject(*db, "GRO\xE1\xBA\x9E");
    test::AddSession(gross, Local(2026, 12, 2, 21, 0), Local(2026, 12, 2, 23, 6), "late");
    db->m_periodStart = Local(2026, 11, 1, 0, 0);
    db->m_periodEnd = Local(2026, 12, 31, 0, 0);
    return db;
}

// The two devices a report is printed into a PDF file through.
struct PdfDevice {
    const char* name;
    std::function<std::unique_ptr<PrintDevice>(std::unique_ptr<QPrinter>)> make;
};

const PdfDevice kQtPrinter{"Qt", [](std::unique_ptr<QPrinter> printer) -> std::unique_ptr<PrintDevice> {
                               return std::make_unique<QtPrintDevice>(std::move(printer));
                           }};
const PdfDevice kCairo{"Cairo", [](std::unique_ptr<QPrinter> printer) { return test::BuiltPdfDevice(*printer); }};

class PdfPrintTest : public ::testing::Test {
protected:
    static void SetUpTestSuite() { test::EnsureQtApplication(); }

    void SetUp() override { std::filesystem::create_directories(folder); }
    void TearDown() override { std::filesystem::remove_all(folder); }

    // The report printed into a PDF file through the device, with the
    // resolution of the printer the print dialog gives and the page the
    // setting up gives it.
    std::string PrintedFile(const PdfDevice& device, ReportKind kind, CDatabase& db,
                            const std::function<void(QPrinter&)>& setUp = [](QPrinter&) {})
    {
        const std::string pdf = (folder / (std::string(device.name) + ".pdf")).string();
        auto printer = std::make_unique<QPrinter>();
        printer->setOutputFormat(QPrinter::PdfFormat);
        printer->setOutputFileName(QString::fromStdString(pdf));
        setUp(*printer);
        EXPECT_TRUE(PrintReportKind(kind, db, *device.make(std::move(printer)), prompts));
        return pdf;
    }

    // The same, as pdftotext lays it out.
    std::string Printed(const PdfDevice& device, ReportKind kind, CDatabase& db)
    {
        return PdfText(PrintedFile(device, kind, db));
    }

    std::string Written(ReportKind kind, CDatabase& db)
    {
        StringSink sink;
        ReportText out(sink, TextMedium::File);
        EXPECT_TRUE(WriteReportBody(kind, db, out, prompts));
        return sink.Text();
    }

    std::filesystem::path folder = std::filesystem::path(::testing::TempDir()) /
                                   ("hourbook-pdf-" + std::to_string(::getpid()));
    test::ScriptedPrompts prompts;
};

class PdfDumpTest : public PdfPrintTest, public ::testing::WithParamInterface<PdfDevice> {};

TEST_P(PdfDumpTest, ReadsBack)
{
    auto db = test::MakeOfficeDatabase();
    const std::string text = Printed(GetParam(), ReportKind::Dump, *db);
    EXPECT_TRUE(prompts.messages.empty());
    // pdftotext lays words out with its own spacing: compare with single spaces.
    std::string squeezed;
    for (const char c : text)
        if (!(c == ' ' && !squeezed.empty() && squeezed.back() == ' '))
            squeezed += c;
    for (const char* line : {"Hourbook Database: Office", "Project Name: Alpha", "Session: Design",
                             "In : 09:00 on December 01, 2026", "Out : 12:30 on December 01, 2026",
                             "= 3.50 Hours", "Project Name: Idle", "Session: Overnight", "Page 1"}) {
        EXPECT_NE(squeezed.find(line), std::string::npos) << line << "\n" << text;
    }
}

std::string DeviceName(const ::testing::TestParamInfo<PdfDevice>& info) { return info.param.name; }

INSTANTIATE_TEST_SUITE_P(Devices, PdfDumpTest, ::testing::Values(kQtPrinter, kCairo), DeviceName);

// A PDF file written by cairo has the sheet and the lines that Qt's printer
// gives it, on the page the print dialog set: the same margins, line
// positions and font size. Each line starts in one place; shaped text within
// a line may differ, as each library expands a tab its own way. A tenth of a
// point allows for the rounding of the positions cairo writes.
struct PageCase {
    const char* name;
    std::function<void(QPrinter&)> setUp;
};

class PdfPageTest : public PdfPrintTest, public ::testing::WithParamInterface<PageCase> {};

TEST_P(PdfPageTest, CairoPrintsWhereQtsPrinterPrints)
{
    auto db = test::MakeOfficeDatabase();
    const std::string qt = PrintedFile(kQtPrinter, ReportKind::Dump, *db, GetParam().setUp);
    const std::string cairo = PrintedFile(kCairo, ReportKind::Dump, *db, GetParam().setUp);
    const std::regex size(R"(Page size: +([\d.]+) x ([\d.]+) pts)");
    std::smatch qtSize;
    std::smatch cairoSize;
    const std::string qtInfo = PdfTool("pdfinfo", qt);
    const std::string cairoInfo = PdfTool("pdfinfo", cairo);
    ASSERT_TRUE(std::regex_search(qtInfo, qtSize, size)) << qtInfo;
    ASSERT_TRUE(std::regex_search(cairoInfo, cairoSize, size)) << cairoInfo;
    EXPECT_NEAR(std::stod(cairoSize.str(1)), std::stod(qtSize.str(1)), 0.5);
    EXPECT_NEAR(std::stod(cairoSize.str(2)), std::stod(qtSize.str(2)), 0.5);

    // The first word of each line as pdftotext -bbox gives it: its text, its
    // left edge and its baseline (halfway down its box), in page order.
    struct FirstWord {
        std::string text;
        double left;
        double middle;
    };
    const auto firstWords = [](const std::string& pdf) {
        static const std::regex word(
            R"re(<word xMin="([\d.]+)" yMin="([\d.]+)" xMax="[\d.]+" yMax="([\d.]+)">([^<]*)</word>)re");
        const std::string boxes = PdfTool("pdftotext -bbox", pdf);
        std::vector<FirstWord> found;
        double lastTop = -1;
        for (std::sregex_iterator it(boxes.begin(), boxes.end(), word), end; it != end; ++it) {
            const double top = std::stod((*it).str(2));
            if (top != lastTop)
                found.push_back({(*it).str(4), std::stod((*it).str(1)), (top + std::stod((*it).str(3))) / 2});
            lastTop = top;
        }
        return found;
    };
    const std::vector<FirstWord> qtLines = firstWords(qt);
    const std::vector<FirstWord> cairoLines = firstWords(cairo);
    ASSERT_EQ(cairoLines.size(), qtLines.size());
    ASSERT_FALSE(qtLines.empty());
    for (std::size_t i = 0; i < qtLines.size(); ++i) {
        EXPECT_EQ(cairoLines[i].text, qtLines[i].text);
        EXPECT_NEAR(cairoLines[i].left, qtLines[i].left, 0.1) << qtLines[i].text;
        EXPECT_NEAR(cairoLines[i].middle, qtLines[i].middle, 0.1) << qtLines[i].text;
    }
}

INSTANTIATE_TEST_SUITE_P(
    Pages, PdfPageTest,
    ::testing::Values(PageCase{"DialogDefault", [](QPrinter&) {}},
                      PageCase{"LetterLandscapeWideMargins",
                               [](QPrinter& printer) {
                                   printer.setPageSize(QPageSize(QPageSize::Letter));
                                   printer.setPageOrientation(QPageLayout::Landscape);
                                   printer.setPageMargins(QMarginsF(20, 15, 10, 25), QPageLayout::Millimeter);
                               }},
                      PageCase{"HighResolution",
                               [](QPrinter& printer) { printer.setResolution(600); }}),
    [](const ::testing::TestParamInfo<PageCase>& page) { return std::string(page.param.name); });

// On paper the aggregate and daily reports line their columns up with spaces:
// read back in character columns they show the rows of the text file, the
// names in the column of the page model (3 or 0 widths of "M"), every number
// ending in one column, and the dates of "to" under those of "from".
struct ColumnsCase {
    ReportKind kind;
    const char* name;
    int nameColumn;
};

class PdfColumnsTest : public PdfPrintTest,
                       public ::testing::WithParamInterface<std::tuple<PdfDevice, ColumnsCase>> {};

TEST_P(PdfColumnsTest, KeepTheColumnsOfTheTextFile)
{
    const auto& [device, report] = GetParam();
    auto db = MakeColumnsDatabase();
    const std::string file = Written(report.kind, *db);
    const std::string paper = Printed(device, report.kind, *db);
    EXPECT_TRUE(prompts.messages.empty());

    const std::vector<HoursRow> fileRows = FileRows(file);
    const std::vector<HoursRow> paperRows = PrintedRows(paper);
    ASSERT_EQ(paperRows.size(), fileRows.size()) << paper << "\n" << file;
    ASSERT_FALSE(paperRows.empty());
    for (std::size_t i = 0; i < paperRows.size(); ++i) {
        const bool total = fileRows[i].label.rfind("Total ", 0) == 0;
        if (!total) {
            EXPECT_EQ(paperRows[i].label, fileRows[i].label) << paper;
        }
        EXPECT_EQ(paperRows[i].labelColumn, total ? 0 : report.nameColumn) << paperRows[i].label << "\n" << paper;
        EXPECT_EQ(paperRows[i].hours, fileRows[i].hours) << paperRows[i].label;
        EXPECT_EQ(paperRows[i].hoursEnd, paperRows[0].hoursEnd) << paperRows[i].label << "\n" << paper;
    }

    const std::vector<std::pair<int, int>> dates = DateColumns(paper);
    ASSERT_EQ(dates.size(), DateColumns(file).size()) << paper;
    for (const auto& [from, to] : dates)
        EXPECT_EQ(to, from) << paper;
}

std::string CaseName(const ::testing::TestParamInfo<std::tuple<PdfDevice, ColumnsCase>>& info)
{
    return std::string(std::get<0>(info.param).name) + std::get<1>(info.param).name;
}

INSTANTIATE_TEST_SUITE_P(Reports, PdfColumnsTest,
                         ::testing::Combine(::testing::Values(kQtPrinter, kCairo),
                                            ::testing::Values(ColumnsCase{ReportKind::Aggregate, "Aggregate", 3},
                                                              ColumnsCase{ReportKind::Daily, "Daily", 0})),
                         CaseName);

} // namespace
} // namespace hb
