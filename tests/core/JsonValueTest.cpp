// The JSON reader on its own: values and escapes it takes, and the texts it
// refuses with their line.

#include "core/ImportTime.h"
#include "core/JsonValue.h"

#include <gtest/gtest.h>

namespace hb {
namespace {

// Each case is one text for ParseJson with either the text its first array item must have or a
// piece its error message must contain, never both.
struct JsonCase {
    const char* text;
    std::string firstString; // the first item's text when read
    std::string error;       // a part of the error; empty when read
};

class JsonValueTest : public ::testing::TestWithParam<JsonCase> {};

// A nonempty error picks the refusal path, which checks only for a substring, so the message may
// carry more words around the expected part.
TEST_P(JsonValueTest, ReadsOrRefusesWithTheLine)
{
    const JsonCase& c = GetParam();
    const JsonParse parse = ParseJson(c.text);
    if (!c.error.empty()) {
        EXPECT_NE(parse.error.find(c.error), std::string::npos) << parse.error;
        return;
    }
    // An accepted text must read as an array with at least one item, so every accepted case is
    // written as an array.
    ASSERT_EQ(parse.error, "");
    ASSERT_TRUE(parse.value.Is(JsonValue::Kind::Array));
    ASSERT_FALSE(parse.value.items.empty());
    EXPECT_EQ(parse.value.items[0].text, c.firstString);
}

INSTANTIATE_TEST_SUITE_P(
    Texts, JsonValueTest,
    ::testing::Values(JsonCase{"\xEF\xBB\xBF [\"a\\\"b\\\\c\\/\\n\\t\", 1]", "a\"b\\c/\n\t", ""},
                      JsonCase{"[\"\\u00e9\\u20ac\\ud834\\udd1e\"]", "\xC3\xA9\xE2\x82\xAC\xF0\x9D\x84\x9E", ""},
                      JsonCase{"[-1.5e3, true, false, null, {}, []]", "-1.5e3", ""},
                      JsonCase{"[1] x", "", "line 1: text after the end of the JSON value"},
                      JsonCase{"[\n\nnope]", "", "line 3: not a JSON value"},
                      JsonCase{"[\"a\tb\"]", "", "a control character inside a string"},
                      JsonCase{"[\"a\nb\"]", "", "line 1: a line break inside a string"},
                      JsonCase{"[\"\\udc00\"]", "", "a lone surrogate"},
                      JsonCase{"[\"\\x\"]", "", "an unknown escape \\x"},
                      JsonCase{"[\"\xC0\xAF\"]", "", "not valid UTF-8"},
                      JsonCase{"[\"\xED\xA0\x80\"]", "", "not valid UTF-8"},
                      JsonCase{"[{\"a\" 1}]", "", "expected ':'"},
                      JsonCase{"[1,\n", "", "line 2: the text ends inside a JSON value"}));

// Thirty-two nested arrays are read and thirty-three are refused, so the outer array counts toward
// the limit.
TEST(JsonValueTest, NestingIsBounded)
{
    EXPECT_EQ(ParseJson(std::string(32, '[') + std::string(32, ']')).error, "");
    EXPECT_NE(ParseJson(std::string(33, '[') + std::string(33, ']')).error.find("nested deeper than 32"),
              std::string::npos);
}

// seconds is nullopt where ParseIsoTime must refuse the text.
struct TimeCase {
    const char* text;
    std::optional<std::int64_t> seconds;
};

class IsoTimeTest : public ::testing::TestWithParam<TimeCase> {};

// The text is streamed after the check so a failure names its case.
TEST_P(IsoTimeTest, ReadsUtcAndOffsets)
{
    EXPECT_EQ(ParseIsoTime(GetParam().text), GetParam().seconds) << GetParam().text;
}

// The first three texts give one instant with Z, a "+01:00" offset and a "-0500" offset, so they
// share one expected value. One result is negative and one exceeds 2147483647, so ParseIsoTime is
// not limited to 32 bits. Refused are a day missing from that year, hour 24, a text without a zone
// and a one-digit offset.
INSTANTIATE_TEST_SUITE_P(
    Texts, IsoTimeTest,
    ::testing::Values(TimeCase{"2026-12-12T09:00:00Z", 1797066000}, TimeCase{"2026-12-12 10:00:00+01:00", 1797066000},
                      TimeCase{"2026-12-12T04:00-0500", 1797066000}, TimeCase{"1969-12-31T23:59:59Z", -1},
                      TimeCase{"2038-01-19T03:14:08Z", 2147483648LL}, TimeCase{"2024-02-29T00:00:00Z", 1709164800},
                      TimeCase{"2026-02-29T00:00:00Z", std::nullopt}, TimeCase{"2026-12-12T24:00:00Z", std::nullopt},
                      TimeCase{"2026-12-12T09:00:00", std::nullopt}, TimeCase{"2026-12-12T09:00:00+1", std::nullopt}));

// ParseCompactUtcTime takes only the form without separators and with a trailing Z. FitsTimestamp
// refuses -1 and 2147483648 but takes 2147483647, so an instant ParseIsoTime reads may still not
// fit.
TEST(IsoTimeTest, TimewFormIsCompactUtc)
{
    EXPECT_EQ(ParseCompactUtcTime("20261212T090000Z"), 1797066000);
    EXPECT_EQ(ParseCompactUtcTime("20261212T090000"), std::nullopt);
    EXPECT_EQ(ParseCompactUtcTime("2026-12-12T09:00:00Z"), std::nullopt);
    EXPECT_FALSE(FitsTimestamp(-1));
    EXPECT_TRUE(FitsTimestamp(2147483647));
    EXPECT_FALSE(FitsTimestamp(2147483648LL));
}

} // namespace
} // namespace hb
