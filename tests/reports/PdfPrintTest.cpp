// Real prints: reports drawn through Qt's printer into PDF files and read back
// with pdftotext, which lays the text out in character columns.

#include "reports/PrintReports.h"

#include "ReportFixture.h"
#include "platform/QtPrintDevice.h"
#include "reports/TextReports.h"
#include "tests/core/ScriptedPrompts.h"
#include "tests/support/QtTestApplication.h"

#include <QPrinter>

#include <gtest/gtest.h>

#include <cstdio>
#include <filesystem>
#include <memory>
#include <regex>
#include <sstream>
#include <string>
#include <vector>

#include <unistd.h>

namespace hb {
namespace {

using test::Local;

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

class PdfPrintTest : public ::testing::Test {
protected:
    static void SetUpTestSuite() { test::EnsureQtApplication(); }

    void SetUp() override { std::filesystem::create_directories(folder); }
    void TearDown() override { std::filesystem::remove_all(folder); }

    // The report printed into a PDF file, as pdftotext lays it out.
    std::string Printed(ReportKind kind, CDatabase& db)
    {
        const std::string pdf = (folder / "report.pdf").string();
        {
            // The resolution of the printer the print dialog gives.
            auto printer = std::make_unique<QPrinter>();
            printer->setOutputFormat(QPrinter::PdfFormat);
            printer->setOutputFileName(QString::fromStdString(pdf));
            QtPrintDevice device(std::move(printer));
            EXPECT_TRUE(PrintReportKind(kind, db, device, prompts));
        }
        return PdfText(pdf);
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

TEST_F(PdfPrintTest, DumpReadsBack)
{
    auto db = test::MakeOfficeDatabase();
    const std::string text = Printed(ReportKind::Dump, *db);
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

// On paper the aggregate and daily reports line their columns up with spaces:
// read back in character columns they show the rows of the text file, the
// names in the column of the page model (3 or 0 widths of "M"), every number
// ending in one column, and the dates of "to" under those of "from".
struct ColumnsCase {
    ReportKind kind;
    const char* name;
    int nameColumn;
};

class PdfColumnsTest : public PdfPrintTest, public ::testing::WithParamInterface<ColumnsCase> {};

TEST_P(PdfColumnsTest, KeepTheColumnsOfTheTextFile)
{
    auto db = MakeColumnsDatabase();
    const std::string file = Written(GetParam().kind, *db);
    const std::string paper = Printed(GetParam().kind, *db);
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
        EXPECT_EQ(paperRows[i].labelColumn, total ? 0 : GetParam().nameColumn) << paperRows[i].label << "\n" << paper;
        EXPECT_EQ(paperRows[i].hours, fileRows[i].hours) << paperRows[i].label;
        EXPECT_EQ(paperRows[i].hoursEnd, paperRows[0].hoursEnd) << paperRows[i].label << "\n" << paper;
    }

    const std::vector<std::pair<int, int>> dates = DateColumns(paper);
    ASSERT_EQ(dates.size(), DateColumns(file).size()) << paper;
    for (const auto& [from, to] : dates)
        EXPECT_EQ(to, from) << paper;
}

std::string CaseName(const ::testing::TestParamInfo<ColumnsCase>& info) { return info.param.name; }

INSTANTIATE_TEST_SUITE_P(Reports, PdfColumnsTest,
                         ::testing::Values(ColumnsCase{ReportKind::Aggregate, "Aggregate", 3},
                                           ColumnsCase{ReportKind::Daily, "Daily", 0}),
                         CaseName);

} // namespace
} // namespace hb
