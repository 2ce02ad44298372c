/*
 * Checks how SelectExportedSessions picks sessions and converts their text. It covers the order
 * across projects, the project filter and the choice by period. It also checks that Windows-1252
 * names and descriptions become UTF-8 in every export format, and that formats are looked up by
 * name. The fixture builds two projects holding four one-hour sessions that start at 08:00 UTC on
 * days 1 to 4 after 1 December 2026; the last of them is left open. Parameterised suites reuse
 * that fixture for period cases and for each format.
 */
#include "core/ExportFormat.h"
#include "core/TextBytes.h"
#include "tests/core/ArchiveTestData.h"
#include "tests/core/ExportCases.h"

#include <gtest/gtest.h>

namespace hb {
namespace {

using namespace test;

constexpr std::int32_t kHour = 3600;
constexpr std::int32_t kDay = 86400;

// Day 0 is 1 December 2026, 08:00 UTC.
constexpr std::int32_t Day(int n) { return kDecember1At0800Utc.Count() + n * kDay; }

// Alpha: days 1 and 3; "Caf\xE9" (Windows-1252): day 2 and an open session
// on day 4.
class ExportSelectionTest : public testing::Test {
protected:
    ExportSelectionTest()
    {
        auto alpha = std::make_unique<CProject>("Alpha");
        // AddSessionAtFront puts each new session first, so "third" ends up ahead of "first" in
        // Alpha's list.
        alpha->AddSessionAtFront(MakeSession(Day(1), Day(1) + kHour, "first"));
        alpha->AddSessionAtFront(MakeSession(Day(3), Day(3) + kHour, "third"));
        auto cafe = std::make_unique<CProject>("Caf\xE9");
        // 0x93 and 0x94 are the Windows-1252 curly quotes, which the export turns into E2 80 9C
        // and E2 80 9D.
        cafe->AddSessionAtFront(MakeSession(Day(2), Day(2) + kHour, "\x93quoted\x94"));
        cafe->AddSessionAtFront(MakeSession(Day(4), Day(4) + kHour, "running"));
        // front() is "running", since it was added to the front last.
        cafe->m_pOpenSession = cafe->m_sessions.front().get();
        db.m_projects.push_back(std::move(alpha));
        db.m_projects.push_back(std::move(cafe));
    }

    static std::vector<std::string> Descriptions(const std::vector<ExportedSession>& sessions)
    {
        std::vector<std::string> texts;
        for (const ExportedSession& session : sessions)
            texts.push_back(session.description);
        return texts;
    }

    CDatabase db;
};

TEST_F(ExportSelectionTest, EverythingInTheOrderTheSessionsBegan)
{
    // An empty selection means the whole period and every project.
    const std::vector<ExportedSession> sessions = SelectExportedSessions(db, {});
    // Sessions are merged across projects by start: day 1 Alpha, day 2 Café, day 3 Alpha, day 4
    // Café.
    EXPECT_EQ(Descriptions(sessions),
              (std::vector<std::string>{"first", "\xE2\x80\x9Cquoted\xE2\x80\x9D", "third", "running"}));
    EXPECT_EQ(sessions[1].project, "Caf\xC3\xA9");
    EXPECT_EQ(sessions[0].end, Timestamp(Day(1) + kHour));
    EXPECT_EQ(sessions[3].end, std::nullopt);
}

TEST_F(ExportSelectionTest, OneProjectByItsStoredName)
{
    EXPECT_EQ(Descriptions(SelectExportedSessions(db, {.from = DefaultPeriodStart(), .to = DefaultPeriodEnd(), .project = "Alpha"})),
              (std::vector<std::string>{"first", "third"}));
    // The project is matched against the stored Windows-1252 bytes, so the UTF-8 spelling of the
    // name finds nothing.
    EXPECT_TRUE(SelectExportedSessions(db, {.from = DefaultPeriodStart(), .to = DefaultPeriodEnd(), .project = "Caf\xC3\xA9"}).empty());
}

struct PeriodCase {
    const char* name;
    std::int32_t from;
    std::int32_t to;
    std::vector<std::string> descriptions;
};

// gtest then prints a case by its name rather than by its raw bytes.
void PrintTo(const PeriodCase& c, std::ostream* os) { *os << c.name; }

class ExportPeriodTest : public ExportSelectionTest, public testing::WithParamInterface<PeriodCase> {};

TEST_P(ExportPeriodTest, SessionsThatOverlapThePeriodWhole)
{
    const std::vector<ExportedSession> sessions =
        SelectExportedSessions(db, {.from = Timestamp(GetParam().from), .to = Timestamp(GetParam().to), .project = {}});
    EXPECT_EQ(Descriptions(sessions), GetParam().descriptions) << GetParam().name;
    // Selection never clips: each closed session keeps its full hour even when the period covers
    // only part of it.
    for (const ExportedSession& session : sessions)
        EXPECT_TRUE(!session.end || *session.end - session.start == kHour) << GetParam().name;
}

// A session is chosen when any part of it overlaps the period. "part of a session" takes ten
// minutes of day 1 and gets all of "first". The open session, having no end, overlaps every period
// after its start, such as days 10 to 11, but not one that ends before day 4.
INSTANTIATE_TEST_SUITE_P(Cases, ExportPeriodTest, testing::Values(
    PeriodCase{"days 2 and 3", Day(2), Day(3) + kHour, {"\xE2\x80\x9Cquoted\xE2\x80\x9D", "third"}},
    PeriodCase{"part of a session", Day(1) + 600, Day(1) + 1200, {"first"}},
    PeriodCase{"between sessions", Day(1) + 2 * kHour, Day(2) - 1, {}},
    PeriodCase{"the open session runs on", Day(10), Day(11), {"running"}},
    PeriodCase{"before the open session", Day(0), Day(1) + kHour, {"first"}}), CaseName());

class ExportFormatTextTest : public ExportSelectionTest, public testing::WithParamInterface<ExportFormatInfo> {};

// Names and descriptions stored in Windows-1252 come out as UTF-8 in every format.
TEST_P(ExportFormatTextTest, EightBitTextComesOutAsUtf8)
{
    // The fixed time is passed to WriteExport as its second time argument, which the iCalendar
    // test uses as the stamp.
    const std::string text = WriteExport(GetParam().format, SelectExportedSessions(db, {}), kDecember1At0800Utc);
    EXPECT_TRUE(IsValidUtf8(text)) << GetParam().name;
    EXPECT_NE(text.find("Caf\xC3\xA9"), std::string::npos) << GetParam().name;
    EXPECT_NE(text.find("\xE2\x80\x9Cquoted\xE2\x80\x9D"), std::string::npos) << GetParam().name;
}

INSTANTIATE_TEST_SUITE_P(Formats, ExportFormatTextTest, testing::ValuesIn(ExportFormats().begin(), ExportFormats().end()),
                         [](const auto& param) { return std::string(param.param.name); });

TEST(ExportFormatTest, FormatsByName)
{
    EXPECT_EQ(ExportFormatNamed("csv"), ExportFormat::Csv);
    EXPECT_EQ(ExportFormatNamed("json"), ExportFormat::Json);
    EXPECT_EQ(ExportFormatNamed("ical"), ExportFormat::ICalendar);
    EXPECT_EQ(ExportFormatNamed("timew"), ExportFormat::Timew);
    // Names are matched case-sensitively, and unknown ones give nullopt.
    EXPECT_EQ(ExportFormatNamed("CSV"), std::nullopt);
    EXPECT_EQ(ExportFormatNamed("xml"), std::nullopt);
}

} // namespace
} // namespace hb
