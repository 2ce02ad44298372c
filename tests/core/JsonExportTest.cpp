/*
 * Checks WriteJsonExport's text byte for byte: an array with each session as one object on its own
 * line, objects joined by a comma and a newline, and the closing bracket on its own line. An empty
 * list therefore gives the two brackets on two lines. Each object holds project, start, end and
 * description in that order, with times in UTC ending in Z and an open session's end written as
 * null.
 */
#include "core/JsonExport.h"
#include "tests/core/ExportCases.h"

#include <gtest/gtest.h>

namespace hb {
namespace {

using namespace test;

struct JsonCase {
    const char* name;
    ExportedSession session;
    std::string object;
};

// Names a failing case by its name instead of its fields.
void PrintTo(const JsonCase& c, std::ostream* os) { *os << c.name; }

class JsonObjectTest : public testing::TestWithParam<JsonCase> {};

TEST_P(JsonObjectTest, WritesTheObject)
{
    EXPECT_EQ(WriteJsonExport({GetParam().session}), "[\n" + GetParam().object + "\n]\n") << GetParam().name;
}

INSTANTIATE_TEST_SUITE_P(Cases, JsonObjectTest, testing::Values(
    JsonCase{"plain, in UTC", Closed("Alpha", kDecember1At0800Utc, kDecember1At1030Utc, "Docs"),
             R"({"project":"Alpha","start":"2026-12-01T08:00:00Z","end":"2026-12-01T10:30:00Z","description":"Docs"})"},
    JsonCase{"quotes and backslashes", Closed("a \"b\"", kDecember1At0800Utc, kDecember1At1030Utc, "c:\\d"),
             R"({"project":"a \"b\"","start":"2026-12-01T08:00:00Z","end":"2026-12-01T10:30:00Z","description":"c:\\d"})"},
    JsonCase{"control characters", Closed("A", kDecember1At0800Utc, kDecember1At1030Utc, std::string("\x01\t\n\r\b\f\x1F\0", 8)),
             R"({"project":"A","start":"2026-12-01T08:00:00Z","end":"2026-12-01T10:30:00Z","description":"\u0001\t\n\r\b\f\u001f\u0000"})"},
    JsonCase{"utf-8 and slash as they are", Closed("Caf\xC3\xA9/x", kDecember1At0800Utc, kDecember1At1030Utc, "\xF0\x9F\x95\x90\x7F"),
             "{\"project\":\"Caf\xC3\xA9/x\",\"start\":\"2026-12-01T08:00:00Z\",\"end\":\"2026-12-01T10:30:00Z\",\"description\":\"\xF0\x9F\x95\x90\x7F\"}"},
    JsonCase{"open session ends in null", Open("Alpha", kDecember1At0800Utc),
             R"({"project":"Alpha","start":"2026-12-01T08:00:00Z","end":null,"description":""})"},
    JsonCase{"across the clock change", Closed("A", kMarch29At0030Utc, kMarch29At0130Utc),
             R"({"project":"A","start":"2026-03-29T00:30:00Z","end":"2026-03-29T01:30:00Z","description":""})"}), CaseName());

TEST(JsonExportTest, ObjectsAreSeparatedByCommas)
{
    EXPECT_EQ(WriteJsonExport({Open("A", kDecember1At0800Utc), Open("B", kDecember1At1030Utc)}),
              "[\n"
              R"({"project":"A","start":"2026-12-01T08:00:00Z","end":null,"description":""})"
              ",\n"
              R"({"project":"B","start":"2026-12-01T10:30:00Z","end":null,"description":""})"
              "\n]\n");
}

TEST(JsonExportTest, NoSessionsIsAnEmptyArray)
{
    EXPECT_EQ(WriteJsonExport({}), "[\n]\n");
}

} // namespace
} // namespace hb
