// The import readers on small files of each format: what each makes of
// good files, what it leaves out and why, and the files it refuses with the
// line or record that shows the fault. Runs in UTC, so that local times in
// CSV and in Hamster's facts read as written.

#include "core/Clock.h"
#include "tests/core/ImportedSessionLines.h"
#include "tests/core/ScopedVariable.h"
#include "core/ImportFormat.h"
#include "core/ImportReaders.h"
#include "core/ImportReading.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace hb {
namespace {

using test::SessionLines;

// One row of the format table. When error is set, ExpectImported checks only the refusal and
// ignores sessions and skipped.
struct ReadCase {
    const char* name;
    ImportFormat format;
    std::string bytes;
    std::vector<std::string> sessions; // SessionLines of the result
    std::vector<std::string> skipped;  // each a beginning of a skipped line, in order
    std::string error;                 // a part of the refusal; empty when read
    TagProjects tagProjects = {};      // a timew export's tags mapped to projects
};

// Lets gtest print a failing parameter by its name instead of its bytes.
void PrintTo(const ReadCase& c, std::ostream* out) { *out << c.name; }

class ImportReadTest : public ::testing::TestWithParam<ReadCase> {
protected:
    // Every row runs against the same fixed instant of the clock.
    ScopedManualClock clock{Timestamp(1'900'000'000)};
};

TEST_P(ImportReadTest, ReadsSessionsSkipsOrRefuses)
{
    // Watson frames give start and stop as whole seconds, the project third, and a tag list that
    // is joined with a comma and a space as the description. Under Auto, SQLite database bytes are
    // refused with a pointer to reading Hamster from its file. A NUL byte is refused as not text,
    // with its offset, and other text is refused as no known format.
    const ReadCase& c = GetParam();
    // Every format goes through the same ReadImport and then ToImportedDatabase path. tagProjects
    // is empty except in the timew mapping rows.
    const ImportedDatabase imported = ToImportedDatabase(ReadImport(c.bytes, c.format, c.tagProjects));
    test::ExpectImported(imported, c.sessions, c.skipped, c.error);
}

const std::string kTimew =
    "[\n"
    "{\"id\":3,\"start\":\"20261212T090000Z\",\"end\":\"20261212T120000Z\",\"tags\":[\"Work\",\"client\"],"
    "\"annotation\":\"Drafting\"},\n"
    "{\"id\":2,\"start\":\"20261212T130000Z\",\"end\":\"20261212T133000Z\"},\n"
    "{\"id\":1,\"start\":\"20261213T080000Z\",\"tags\":[\"Garden\"]}\n"
    "]\n";

const std::string kOwnJson =
    "[{\"project\":\"Work\",\"start\":\"2026-12-12T09:00:00Z\",\"end\":\"2026-12-12T12:00:00Z\","
    "\"description\":\"Caf\\u00e9 \\ud83d\\ude00\"},\n"
    " {\"project\":\"Work\",\"start\":\"2026-12-11T09:00:00Z\",\"end\":\"2026-12-11T10:00:00Z\",\"description\":\"\"},\n"
    " {\"project\":\"Home\",\"start\":\"2026-12-13T07:00:00Z\",\"end\":null,\"description\":\"Open\"}]";

// Own CSV with CRLF endings, a quoted description holding a comma, doubled quotes and a newline,
// and UTC offsets: 10:00+01:00 reads as 09:00Z and 02:00-05:00 as 07:00Z. An empty end and hours
// leave Home running. The CSV rows after it also read split date and time columns, times with or
// without seconds, a night crossing midnight, and a duration such as 1:15:00 or 0.5 hours in place
// of an end.
const std::string kOwnCsv =
    "project,start,end,hours,description\r\n"
    "Work,2026-12-12T10:00:00+01:00,2026-12-12T13:00:00+01:00,3.00,\"Drafting, \"\"final\"\"\nsecond line\"\r\n"
    "Home,2026-12-13T02:00:00-05:00,,,\r\n";

std::string Json(const std::string& project, const std::string& start, const std::string& end,
                 const std::string& description = "")
{
    return "{\"project\":\"" + project + "\",\"start\":\"" + start + "\",\"end\":\"" + end +
           "\",\"description\":\"" + description + "\"}";
}

// Unmapped, a timew record's first tag names the project. A mapped tag wins over that, and among
// mapped tags the first in the record's list wins. Tag mappings with any other format are refused.
// Times must lie from 1970 through 2038-01-19T03:14:07Z, the last second a signed 32-bit count
// holds, so Edge is kept at both ends. A repeated project and start keeps the first record, and of
// two running sessions the later is kept.
INSTANTIATE_TEST_SUITE_P(
    Formats, ImportReadTest,
    ::testing::Values(
        ReadCase{"TimewTagsAnnotationAndRunning", ImportFormat::Timew, kTimew,
                 {"Work 2026-12-12T09:00:00Z..2026-12-12T12:00:00Z Drafting",
                  "Garden 2026-12-13T08:00:00Z..running "},
                 {"record 2 (line 3): left out, no tag to name its project"},
                 {}},
        ReadCase{"TimewDetected", ImportFormat::Auto, kTimew,
                 {"Work 2026-12-12T09:00:00Z..2026-12-12T12:00:00Z Drafting",
                  "Garden 2026-12-13T08:00:00Z..running "},
                 {"record 2 (line 3)"},
                 {}},
        ReadCase{"TimewMappedTagNamesTheProject", ImportFormat::Timew, kTimew,
                 {"Acme 2026-12-12T09:00:00Z..2026-12-12T12:00:00Z Drafting",
                  "Garden 2026-12-13T08:00:00Z..running "},
                 {"record 2 (line 3)"},
                 {},
                 {{"client", "Acme"}}},
        ReadCase{"TimewFirstMappedTagOfTheListWins", ImportFormat::Auto, kTimew,
                 {"Office 2026-12-12T09:00:00Z..2026-12-12T12:00:00Z Drafting",
                  "Garden 2026-12-13T08:00:00Z..running "},
                 {"record 2 (line 3)"},
                 {},
                 {{"client", "Acme"}, {"Work", "Office"}}},
        ReadCase{"MappedTagsRefuseAnotherFormat", ImportFormat::Auto, kOwnJson, {}, {},
                 std::string(kTagsMappedOnlyInTimew), {{"client", "Acme"}}},
        ReadCase{"OwnJsonNamedAsTimewIsRefused", ImportFormat::Timew, kOwnJson, {}, {},
                 "not a timew export: record 1 (line 1) has no \"start\" as 20261212T090000Z"},
        ReadCase{"OwnJsonEscapesAndNullEnd", ImportFormat::HourbookJson, kOwnJson,
                 {"Work 2026-12-11T09:00:00Z..2026-12-11T10:00:00Z ",
                  "Work 2026-12-12T09:00:00Z..2026-12-12T12:00:00Z Caf\xC3\xA9 \xF0\x9F\x98\x80",
                  "Home 2026-12-13T07:00:00Z..running Open"},
                 {},
                 {}},
        ReadCase{"OwnJsonDetected", ImportFormat::Auto, kOwnJson,
                 {"Work 2026-12-11T09:00:00Z..2026-12-11T10:00:00Z ",
                  "Work 2026-12-12T09:00:00Z..2026-12-12T12:00:00Z Caf\xC3\xA9 \xF0\x9F\x98\x80",
                  "Home 2026-12-13T07:00:00Z..running Open"},
                 {},
                 {}},
        ReadCase{"TimewNamedAsOwnJsonIsRefused", ImportFormat::HourbookJson, kTimew, {}, {},
                 "not Hourbook JSON: record 1 (line 2) has no \"project\" text"},
        ReadCase{"TimesTheDatabaseCannotHold", ImportFormat::HourbookJson,
                 "[" + Json("Old", "1969-12-31T23:59:59Z", "1970-01-01T01:00:00Z") + ",\n" +
                     Json("Late", "2038-01-19T03:00:00Z", "2038-02-01T00:00:00Z") + ",\n" +
                     Json("Edge", "1970-01-01T00:00:00Z", "2038-01-19T03:14:07Z") + ",\n" +
                     Json("Back", "2026-12-12T10:00:00Z", "2026-12-12T09:00:00Z") + "]",
                 {"Edge 1970-01-01T00:00:00Z..2038-01-19T03:14:07Z "},
                 {"record 1 (line 1): left out, a time before 1970",
                  "record 2 (line 2): left out, a time after January 2038",
                  "record 4 (line 4): left out, it ends before it starts"},
                 {}},
        ReadCase{"SameProjectAndStartTwiceAndTwoRunning", ImportFormat::HourbookJson,
                 "[" + Json("Work", "2026-12-12T09:00:00Z", "2026-12-12T10:00:00Z", "a") + ",\n" +
                     Json("Work", "2026-12-12T09:00:00Z", "2026-12-12T11:00:00Z", "b") + ",\n" +
                     Json("Work", "2026-12-13T09:00:00Z", "") + ",\n" + Json("Home", "2026-12-13T10:00:00Z", "") +
                     "]",
                 {"Work 2026-12-12T09:00:00Z..2026-12-12T10:00:00Z a", "Home 2026-12-13T10:00:00Z..running "},
                 {"record 2 (line 2): left out, the same project and start as record 1 (line 1)",
                  "record 3 (line 3): left out, still running beside a later running session (record 4 (line 4))"},
                 {}},
        ReadCase{"TextLongerThanAFileHolds", ImportFormat::HourbookJson,
                 "[" + Json("Work", "2026-12-12T09:00:00Z", "2026-12-12T10:00:00Z", std::string(65536, 'x')) + ",\n" +
                     Json(std::string(65535, 'P'), "2026-12-12T09:00:00Z", "2026-12-12T10:00:00Z") + "]",
                 {std::string(65535, 'P') + " 2026-12-12T09:00:00Z..2026-12-12T10:00:00Z "},
                 {"record 1 (line 1): left out, a description longer than 65,535 bytes"},
                 {}},
        ReadCase{"MalformedJsonNamesItsLine", ImportFormat::Auto,
                 "[{\"project\":\"Work\",\n\"start\":\"2026-12-12T09:00:00Z\",\n\"end\" \"x\"}]", {}, {},
                 "not Hourbook JSON: line 3: expected ':'"},
        ReadCase{"JsonCutShort", ImportFormat::Timew, "[{\"start\":\"20261212T090000Z\",", {}, {},
                 "line 1: the text ends inside a JSON value"},
        ReadCase{"JsonNestedTooDeep", ImportFormat::Watson, std::string(40, '[') + std::string(40, ']'), {}, {},
                 "nested deeper than 32 levels"},
        ReadCase{"JsonInvalidUtf8", ImportFormat::Timew,
                 "[\n{\"start\":\"20261212T090000Z\",\"tags\":[\"W\xC3\x28\"]}]", {}, {},
                 "line 2: a string that is not valid UTF-8"},
        ReadCase{"JsonLoneSurrogate", ImportFormat::HourbookJson,
                 "[" + Json("Work", "2026-12-12T09:00:00Z", "2026-12-12T10:00:00Z", "\\ud83d") + "]", {}, {},
                 "a lone surrogate"},
        ReadCase{"JsonNotAnArray", ImportFormat::Timew, "{\"start\":\"20261212T090000Z\"}", {}, {},
                 "the file is not a JSON array of records"},
        ReadCase{"OwnCsvOffsetsQuotesAndOpenEnd", ImportFormat::Csv, kOwnCsv,
                 {"Work 2026-12-12T09:00:00Z..2026-12-12T12:00:00Z Drafting, \"final\"\nsecond line",
                  "Home 2026-12-13T07:00:00Z..running "},
                 {},
                 {}},
        ReadCase{"OwnCsvDetected", ImportFormat::Auto, kOwnCsv,
                 {"Work 2026-12-12T09:00:00Z..2026-12-12T12:00:00Z Drafting, \"final\"\nsecond line",
                  "Home 2026-12-13T07:00:00Z..running "},
                 {},
                 {}},
        ReadCase{"CsvWrongColumnNames", ImportFormat::Csv, "name,begin,finish\nWork,2026-12-12 09:00,\n", {}, {},
                 "line 1: the header has no \"project\" column"},
        ReadCase{"CsvNoEndNorDuration", ImportFormat::Csv, "project,start,description\nWork,2026-12-12 09:00,x\n",
                 {}, {}, "no \"end\" column"},
        ReadCase{"CsvQuoteNeverClosed", ImportFormat::Csv,
                 "project,start,end\nWork,2026-12-12 09:00,2026-12-12 10:00\n\"Home,2026-12-12 11:00,\n", {}, {},
                 "line 3: a quoted field that is never closed"},
        ReadCase{"CsvFieldsMissing", ImportFormat::Csv, "project,start,end\nWork,2026-12-12 09:00\n", {}, {},
                 "line 2: 2 fields where the header has 3"},
        ReadCase{"CsvInvalidUtf8", ImportFormat::Csv, "project,start,end\nW\xFFrk,2026-12-12 09:00,\n", {}, {},
                 "line 2: a field that is not valid UTF-8"},
        ReadCase{"CsvBadTime", ImportFormat::Csv, "project,start,end\nWork,2026-12-12 09:00,\nWork,yesterday,\n",
                 {}, {}, "line 3: a start that is not a date and time"},
        ReadCase{"CsvOfOnlineTrackerSplitDatesAndTimes", ImportFormat::Auto,
                 "Project,Client,Description,Task,Start Date,Start Time,End Date,End Time,Duration (h)\n"
                 "Site,Acme,Header fix,,2026-12-12,09:00:00,2026-12-12,10:30:00,01:30:00\n"
                 "Site,Acme,Night,,2026-12-12,23:00,2026-12-13,01:00,02:00\n",
                 {"Site 2026-12-12T09:00:00Z..2026-12-12T10:30:00Z Header fix",
                  "Site 2026-12-12T23:00:00Z..2026-12-13T01:00:00Z Night"},
                 {},
                 {}},
        ReadCase{"CsvDurationInPlaceOfAnEnd", ImportFormat::Csv,
                 "Project,Description,Start date,Start time,Duration\n"
                 "Site,Call,2026-12-12,09:00:00,1:15:00\nSite,Mail,2026-12-12,11:00,0.5\n",
                 {"Site 2026-12-12T09:00:00Z..2026-12-12T10:15:00Z Call",
                  "Site 2026-12-12T11:00:00Z..2026-12-12T11:30:00Z Mail"},
                 {},
                 {}},
        ReadCase{"WatsonFramesTagsAsDescription", ImportFormat::Auto,
                 "[\n [1797066000, 1797076800, \"Work\", \"a1b2\", [\"draft\", \"client\"], 1797076900],\n"
                 " [1797080400, 1797082200, \"Home\", \"c3d4\", [], 1797082300]\n]",
                 {"Work 2026-12-12T09:00:00Z..2026-12-12T12:00:00Z draft, client",
                  "Home 2026-12-12T13:00:00Z..2026-12-12T13:30:00Z "},
                 {},
                 {}},
        ReadCase{"WatsonFrameOfWrongShape", ImportFormat::Watson, "[\n [1797066000, \"x\", \"Work\"]\n]", {}, {},
                 "record 1 (line 2) has a start or stop that is not a number of seconds"},
        ReadCase{"SqliteDatabaseBytes", ImportFormat::Auto, std::string("SQLite format 3\0\x10\0\x01\x01", 20), {}, {},
                 "a Hamster database, which an import reads from its file"},
        ReadCase{"BinaryFile", ImportFormat::Auto, std::string("\x7F" "ELF\x02\x01\x01\0\0\0", 10), {}, {},
                 "not a text file: a NUL byte at offset 7"},
        ReadCase{"NoFormatItIsOf", ImportFormat::Auto, "hello\nworld\n", {}, {},
                 "not a format Hourbook imports"}),
    [](const ::testing::TestParamInfo<ReadCase>& param) { return std::string(param.param.name); });

// Starts from facts already taken out of a Hamster database, so only how each fact becomes a
// session is checked. Skip reasons name the fact by its id.
struct HamsterCase {
    const char* name;
    std::vector<HamsterFact> facts;
    std::vector<std::string> sessions; // SessionLines of the result
    std::vector<std::string> skipped;  // each a beginning of a skipped line, in order
};

void PrintTo(const HamsterCase& c, std::ostream* out) { *out << c.name; }

class ImportHamsterTest : public ::testing::TestWithParam<HamsterCase> {
protected:
    ScopedManualClock clock{Timestamp(1'900'000'000)};
};

TEST_P(ImportHamsterTest, ReadsFactsOrLeavesThemOut)
{
    const HamsterCase& c = GetParam();
    // Every row expects a database, so an unreadable fact is left out without refusing the facts
    // around it.
    test::ExpectImported(ToImportedDatabase(ReadHamsterFacts(c.facts)), c.sessions, c.skipped, {});
}

// Going by the expected lines, a fact is id, start, end, activity, category and description. A
// category is joined to the activity as Work@Client, and an empty category leaves the activity
// alone.
const HamsterFact kHamsterWork{1, "2026-12-12 09:00:00", "2026-12-12 12:00:00", "Work", "Client", "Drafting"};

// A fraction of a second is dropped, and a time without seconds reads as :00. A non-date, 30
// February, a UTC offset, a trailing dot, an empty start, an empty activity, invalid UTF-8 text
// and an end before the start are each left out. The valid fact beside them is still read, and the
// reasons follow the input order.
INSTANTIATE_TEST_SUITE_P(
    Facts, ImportHamsterTest,
    ::testing::Values(
        HamsterCase{"ActivityAtCategoryUnsortedAndRunning",
                    {kHamsterWork,
                     {4, "2026-12-12 13:00:00", "2026-12-12 13:30:00", "Work", "", ""},
                     {7, "2026-12-13 08:00:00", std::nullopt, "Garden", "Home", "Weeding"}},
                    {"Work@Client 2026-12-12T09:00:00Z..2026-12-12T12:00:00Z Drafting",
                     "Work 2026-12-12T13:00:00Z..2026-12-12T13:30:00Z ",
                     "Garden@Home 2026-12-13T08:00:00Z..running Weeding"},
                    {}},
        HamsterCase{"FractionsOfASecondAndNoSeconds",
                    {{2, "2026-12-12 09:00:00.250000", "2026-12-12 10:00", "Work", "", ""}},
                    {"Work 2026-12-12T09:00:00Z..2026-12-12T10:00:00Z "},
                    {}},
        HamsterCase{"FactsThatCannotBeReadAreLeftOut",
                    {{2, "yesterday", "2026-12-12 10:00:00", "Work", "", ""},
                     {3, "2026-12-12 09:00:00", "2026-02-30 10:00:00", "Work", "", ""},
                     {5, "2026-12-12 09:00:00+01:00", "2026-12-12 10:00:00", "Work", "", ""},
                     {6, "2026-12-12 09:00:00.", "2026-12-12 10:00:00", "Work", "", ""},
                     {8, "", "2026-12-12 10:00:00", "Work", "", ""},
                     {9, "2026-12-12 09:00:00", "2026-12-12 10:00:00", "", "Client", ""},
                     {10, "2026-12-12 09:00:00", "2026-12-12 10:00:00", "W\xC3\x28rk", "", ""},
                     {11, "2026-12-12 09:00:00", "2026-12-12 10:00:00", "Work", "", "\xFF"},
                     {12, "2026-12-12 11:00:00", "2026-12-12 10:00:00", "Work", "", ""},
                     kHamsterWork},
                    {"Work@Client 2026-12-12T09:00:00Z..2026-12-12T12:00:00Z Drafting"},
                    {"fact 2: left out, a start that is not a date and time",
                     "fact 3: left out, an end that is not a date and time",
                     "fact 5: left out, a start that is not", "fact 6: left out, a start that is not",
                     "fact 8: left out, a start that is not", "fact 9: left out, no activity to name its project",
                     "fact 10: left out, a name or description that is not valid UTF-8",
                     "fact 11: left out, a name or description that is not valid UTF-8",
                     "fact 12: left out, it ends before it starts"}},
        HamsterCase{"NoFacts", {}, {}, {}}),
    [](const ::testing::TestParamInfo<HamsterCase>& param) { return std::string(param.param.name); });

// Hamster's times are local: read through the zone's rules, so that a fact
// over the spring clock change lasts the hour that passed.
TEST(ImportHamsterLocalTimeTest, FactsAreReadInTheLocalZone)
{
    // EST5EDT moves clocks forward at 02:00 on the second Sunday of March, which is 8 March 2026.
    // So 01:30 EST is 06:30Z and 03:30 EDT is 07:30Z, one hour apart, while December's 09:00 EST
    // is 14:00Z.
    const test::ScopedVariable eastern("TZ", "EST5EDT,M3.2.0,M11.1.0");
    const ImportedDatabase imported = ToImportedDatabase(ReadHamsterFacts({
        {1, "2026-03-08 01:30:00", "2026-03-08 03:30:00", "Night", "", ""},
        {2, "2026-12-12 09:00:00", "2026-12-12 12:00:00", "Work", "", ""},
    }));
    ASSERT_NE(imported.database, nullptr) << imported.error;
    EXPECT_EQ(SessionLines(*imported.database),
              (std::vector<std::string>{"Night 2026-03-08T06:30:00Z..2026-03-08T07:30:00Z ",
                                        "Work 2026-12-12T14:00:00Z..2026-12-12T17:00:00Z "}));
}

// Dates in the order of the user's locale, here German (day.month.year),
// though the program's own locale is "C".
TEST(ImportCsvLocaleTest, DatesInTheUsersLocaleOrder)
{
    // In day.month.year order, 02.01.2027 reads as 2 January 2027, not 1 February.
    const test::ScopedVariable german("LC_ALL", "de_DE.UTF-8");
    const ImportedDatabase imported = ToImportedDatabase(ReadImport(
        "Project,Description,Start date,Start time,End date,End time\nSite,Call,02.01.2027,09:00,02.01.2027,10:00\n",
        ImportFormat::Csv));
    ASSERT_NE(imported.database, nullptr) << imported.error;
    EXPECT_EQ(SessionLines(*imported.database), std::vector<std::string>{"Site 2027-01-02T09:00:00Z..2027-01-02T10:00:00Z Call"});
}

TEST(ImportLimitTest, MoreSessionsThanAFileHoldsAreRefusedWholePointingToPurge)
{
    ImportReading reading;
    // Starts a minute apart with 30-second spans, so no two share a start or overlap and none is
    // left out before the count is checked. These 32765 are refused whole, with tooManyItems set.
    for (std::int64_t i = 0; i < 32765; ++i)
        reading.sessions.push_back({"Work", 1'000'000 + i * 60, 1'000'000 + i * 60 + 30, "", "line 1"});
    const ImportedDatabase imported = ToImportedDatabase(std::move(reading));
    EXPECT_EQ(imported.database, nullptr);
    EXPECT_NE(imported.error.find("32765 sessions in 1 projects"), std::string::npos) << imported.error;
    EXPECT_NE(imported.error.find("Purge"), std::string::npos);
    EXPECT_TRUE(imported.tooManyItems);
}

TEST(ImportLimitTest, TheLargestImportAFileHoldsIsRead)
{
    ImportReading reading;
    // The same spacing as above, five sessions fewer, and all of them land in the single project
    // m_projects[0].
    for (std::int64_t i = 0; i < 32760; ++i)
        reading.sessions.push_back({"Work", 1'000'000 + i * 60, 1'000'000 + i * 60 + 30, "", "line 1"});
    const ImportedDatabase imported = ToImportedDatabase(std::move(reading));
    ASSERT_NE(imported.database, nullptr) << imported.error;
    EXPECT_EQ(imported.database->m_projects[0]->m_sessions.size(), 32760u);
}

} // namespace
} // namespace hb
