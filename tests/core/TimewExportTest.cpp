/*
 * WriteTimewExport turns sessions into a JSON array with one interval object per line. Each object
 * has an id, UTC start and end in compact form, the project as its only tag, and the description
 * as an annotation. ExportCases supplies the session builders and fixed instants. The cases pin
 * which fields are left out and how text is escaped.
 */
#include "core/TimewExport.h"
#include "tests/core/ExportCases.h"

#include <gtest/gtest.h>

namespace hb {
namespace {

using namespace test;

struct TimewCase {
    const char* name;
    ExportedSession session;
    std::string interval;
};

void PrintTo(const TimewCase& c, std::ostream* os) { *os << c.name; }

class TimewIntervalTest : public testing::TestWithParam<TimewCase> {};

TEST_P(TimewIntervalTest, WritesTheInterval)
{
    // A single session always gets id 1, wrapped in "[\n" and "\n]\n".
    EXPECT_EQ(WriteTimewExport({GetParam().session}), "[\n" + GetParam().interval + "\n]\n") << GetParam().name;
}

// An open session has no end key, and an empty description has no annotation key. Quotes, newlines
// and backslashes are escaped as in JSON.
INSTANTIATE_TEST_SUITE_P(Cases, TimewIntervalTest, testing::Values(
    TimewCase{"project as tag, description as annotation", Closed("Alpha", kDecember1At0800Utc, kDecember1At1030Utc, "Docs"),
              R"({"id":1,"start":"20261201T080000Z","end":"20261201T103000Z","tags":["Alpha"],"annotation":"Docs"})"},
    TimewCase{"no annotation without a description", Closed("Alpha", kDecember1At0800Utc, kDecember1At1030Utc),
              R"({"id":1,"start":"20261201T080000Z","end":"20261201T103000Z","tags":["Alpha"]})"},
    TimewCase{"open session has no end", Open("Alpha", kDecember1At0800Utc, "Docs"),
              R"({"id":1,"start":"20261201T080000Z","tags":["Alpha"],"annotation":"Docs"})"},
    TimewCase{"escaped text", Closed("a \"b\" c", kMarch29At0030Utc, kMarch29At0130Utc, "x\ny\\"),
              R"({"id":1,"start":"20260329T003000Z","end":"20260329T013000Z","tags":["a \"b\" c"],"annotation":"x\ny\\"})"}), CaseName());

TEST(TimewExportTest, TheLatestIntervalIsNumberOne)
{
    // Ids count down through the list: the first of two sessions gets 2, and the last one, here
    // also the later start, gets 1.
    EXPECT_EQ(WriteTimewExport({Closed("A", kMarch29At0030Utc, kMarch29At0130Utc), Open("B", kDecember1At0800Utc)}),
              "[\n"
              R"({"id":2,"start":"20260329T003000Z","end":"20260329T013000Z","tags":["A"]})"
              ",\n"
              R"({"id":1,"start":"20261201T080000Z","tags":["B"]})"
              "\n]\n");
}

} // namespace
} // namespace hb
