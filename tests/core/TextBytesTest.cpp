// Counting and cutting byte strings by characters, and reading them as UTF-8.

#include "core/TextBytes.h"
#include "core/Utf8Text.h"

#include <gtest/gtest.h>

#include <string>

namespace hb {
namespace {

struct Utf8Case {
    const char* name;
    std::string bytes;
    bool valid;
};

class Utf8ValidityTest : public testing::TestWithParam<Utf8Case> {};

TEST_P(Utf8ValidityTest, Classifies)
{
    EXPECT_EQ(IsValidUtf8(GetParam().bytes), GetParam().valid) << GetParam().name;
}

INSTANTIATE_TEST_SUITE_P(Cases, Utf8ValidityTest, testing::Values(
    Utf8Case{"empty", "", true},
    Utf8Case{"ascii", "Project A", true},
    Utf8Case{"two byte", "caf\xC3\xA9", true},
    Utf8Case{"three byte", "\xE2\x82\xAC", true},
    Utf8Case{"four byte", "\xF0\x9F\x95\x90", true},
    Utf8Case{"windows-1252 e acute", "caf\xE9", false},
    Utf8Case{"lone continuation", "\x80", false},
    Utf8Case{"truncated sequence", "\xE2\x82", false},
    Utf8Case{"overlong slash", "\xC0\xAF", false},
    Utf8Case{"overlong three byte", "\xE0\x80\xAF", false},
    Utf8Case{"surrogate", "\xED\xA0\x80", false},
    Utf8Case{"above U+10FFFF", "\xF4\x90\x80\x80", false}));

// Each euro sign is three bytes. The limit counts characters, so 2 keeps six bytes, a limit past
// the end keeps everything, and 0 keeps nothing.
TEST(LimitToCharactersTest, CutsUtf8BetweenCharacters)
{
    const std::string euros = "\xE2\x82\xAC\xE2\x82\xAC\xE2\x82\xAC"; // three euro signs
    EXPECT_EQ(LimitToCharacters(euros, 2), "\xE2\x82\xAC\xE2\x82\xAC");
    EXPECT_EQ(LimitToCharacters(euros, 3), euros);
    EXPECT_EQ(LimitToCharacters(euros, 10), euros);
    EXPECT_EQ(LimitToCharacters(euros, 0), "");
}

TEST(LimitToCharactersTest, CountsBytesOfOtherText)
{
    // The text is not valid UTF-8, so each byte counts as one character, and 4 keeps four bytes.
    EXPECT_EQ(LimitToCharacters("caf\xE9 au lait", 4), "caf\xE9");
}

// 300 two-byte characters make 600 bytes. Keeping 255 characters gives 510 bytes that are still
// valid UTF-8, so the cut never splits a pair.
TEST(LimitToCharactersTest, Keeps255CharactersOfALongerUtf8Text)
{
    std::string text;
    for (int i = 0; i < 300; ++i)
        text += "\xC3\xA9";
    const std::string cut = LimitToCharacters(text, 255);
    EXPECT_EQ(cut.size(), 510u);
    EXPECT_TRUE(IsValidUtf8(cut));
}

struct Utf8TextCase {
    const char* name;
    std::string bytes;
    std::string utf8;
};

// Names the parameter in test output instead of printing its raw bytes.
void PrintTo(const Utf8TextCase& c, std::ostream* os) { *os << c.name; }

class Utf8TextTest : public testing::TestWithParam<Utf8TextCase> {};

TEST_P(Utf8TextTest, ReadsOtherBytesAsWindows1252)
{
    const std::string utf8 = ToUtf8Text(GetParam().bytes);
    EXPECT_EQ(utf8, GetParam().utf8) << GetParam().name;
    EXPECT_TRUE(IsValidUtf8(utf8)) << GetParam().name;
}

// Valid UTF-8 passes through unchanged; otherwise every byte is read alone as Windows-1252. Bytes
// with no character of their own become the C1 control of the same value. In the last case the
// whole string is invalid, so even the three-byte prefix is converted one byte at a time.
INSTANTIATE_TEST_SUITE_P(Cases, Utf8TextTest, testing::Values(
    Utf8TextCase{"utf-8 unchanged", "caf\xC3\xA9 \xF0\x9F\x95\x90", "caf\xC3\xA9 \xF0\x9F\x95\x90"},
    Utf8TextCase{"latin-1 letter", "caf\xE9", "caf\xC3\xA9"},
    Utf8TextCase{"euro and quotes", "\x80 \x93x\x94", "\xE2\x82\xAC \xE2\x80\x9Cx\xE2\x80\x9D"},
    Utf8TextCase{"unassigned byte is its C1 control", "\x81\xE9", "\xC2\x81\xC3\xA9"},
    Utf8TextCase{"y diaeresis and a truncated sequence", "\xFF\xE2\x82", "\xC3\xBF\xC3\xA2\xE2\x80\x9A"}));

} // namespace
} // namespace hb
