/*
 * Checks the CSV text WriteCsvExport builds from a list of exported sessions: a fixed header line,
 * then one row per session with project, start, end, hours and description. Parameterized cases
 * cover quoting, line ends, non-ASCII bytes, open sessions, clock changes and rounding. Separate
 * tests cover the hours under a German locale and an export with no sessions.
 */
#include "core/CsvExport.h"
#include "tests/core/ExportCases.h"

#include <gtest/gtest.h>

#include <clocale>

namespace hb {
namespace {

using namespace test;

struct CsvCase {
    const char* name;
    ExportedSession session;
    std::string row;
};

// Lets gtest print a failing case by its name instead of dumping the struct's bytes.
void PrintTo(const CsvCase& c, std::ostream* os) { *os << c.name; }

class CsvRowTest : public testing::TestWithParam<CsvCase> {};

TEST_P(CsvRowTest, WritesTheRowAfterTheHeader)
{
    EXPECT_EQ(WriteCsvExport({GetParam().session}), "project,start,end,hours,description\n" + GetParam().row)
        << GetParam().name;
}

// In "clocks put back", start and end both show 02:30, with offsets +02:00 and +01:00, yet hours
// is 1.00: hours come from the two instants, not from the printed wall times. In the last case, 20
// minutes is 20/60 = 0.333 hours, written as 0.33.
INSTANTIATE_TEST_SUITE_P(Cases, CsvRowTest, testing::Values(
    CsvCase{"plain", Closed("Alpha", kDecember1At0800Utc, kDecember1At1030Utc, "Docs"),
            "Alpha,2026-12-01T09:00:00+01:00,2026-12-01T11:30:00+01:00,2.50,Docs\n"},
    CsvCase{"comma quoted", Closed("Smith, Jones", kDecember1At0800Utc, kDecember1At1030Utc, "a,b"),
            "\"Smith, Jones\",2026-12-01T09:00:00+01:00,2026-12-01T11:30:00+01:00,2.50,\"a,b\"\n"},
    CsvCase{"quotes doubled", Closed("Alpha", kDecember1At0800Utc, kDecember1At1030Utc, "say \"hi\""),
            "Alpha,2026-12-01T09:00:00+01:00,2026-12-01T11:30:00+01:00,2.50,\"say \"\"hi\"\"\"\n"},
    CsvCase{"line ends kept inside quotes", Closed("Alpha", kDecember1At0800Utc, kDecember1At1030Utc, "one\ntwo\r\n"),
            "Alpha,2026-12-01T09:00:00+01:00,2026-12-01T11:30:00+01:00,2.50,\"one\ntwo\r\n\"\n"},
    CsvCase{"utf-8 as it is", Closed("Caf\xC3\xA9", kDecember1At0800Utc, kDecember1At1030Utc, "\xE2\x82\xAC"),
            "Caf\xC3\xA9,2026-12-01T09:00:00+01:00,2026-12-01T11:30:00+01:00,2.50,\xE2\x82\xAC\n"},
    CsvCase{"open session has no end and no hours", Open("Alpha", kDecember1At0800Utc, "Docs"),
            "Alpha,2026-12-01T09:00:00+01:00,,,Docs\n"},
    CsvCase{"clocks put forward", Closed("Alpha", kMarch29At0030Utc, kMarch29At0130Utc),
            "Alpha,2026-03-29T01:30:00+01:00,2026-03-29T03:30:00+02:00,1.00,\n"},
    CsvCase{"clocks put back", Closed("Alpha", kOctober25At0030Utc, kOctober25At0130Utc),
            "Alpha,2026-10-25T02:30:00+02:00,2026-10-25T02:30:00+01:00,1.00,\n"},
    CsvCase{"minutes rounded to two decimals", Closed("Alpha", kDecember1At0800Utc, kDecember1At0800Utc + 20 * 60),
            "Alpha,2026-12-01T09:00:00+01:00,2026-12-01T09:20:00+01:00,0.33,\n"}), CaseName());

TEST(CsvExportTest, HoursHaveADotInAGermanLocale)
{
    // Copied into a string because the pointer setlocale returns can be overwritten by the next
    // call.
    const std::string old = std::setlocale(LC_ALL, nullptr);
    ASSERT_NE(std::setlocale(LC_ALL, "de_DE.UTF-8"), nullptr);
    const std::string csv = WriteCsvExport({Closed("A", kDecember1At0800Utc, kDecember1At1030Utc)});
    // Restored before the check, so a failed expectation still leaves later tests in the old
    // locale.
    std::setlocale(LC_ALL, old.c_str());
    // A German locale uses a comma as its decimal separator, so finding ",2.50," shows the hours
    // ignore the locale.
    EXPECT_NE(csv.find(",2.50,"), std::string::npos) << csv;
}

TEST(CsvExportTest, NoSessionsIsTheHeaderAlone)
{
    EXPECT_EQ(WriteCsvExport({}), "project,start,end,hours,description\n");
}

} // namespace
} // namespace hb
