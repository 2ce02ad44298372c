/*
 * Tests the text helpers behind the settings files on plain strings, with no file access.
 * FindProfileValue looks up a key in ini text, SetProfileValue returns new text with one key set,
 * ProfileDecimal turns text into an int, and FitProfileBuffer cuts a value to a buffer size. The
 * cases pin the format rules: case-blind names, trimmed values, the first same-named section
 * winning, and edits that keep every untouched byte and the file's line ends.
 */
#include "platform/settings/ProfileText.h"

#include <gtest/gtest.h>

#include <climits>
#include <string>

namespace hb {
namespace {

// Spaces around = and after a value, blank lines, a quoted value and an empty one show what a
// lookup trims and keeps.
const char* const kSample =
    "; settings\n"
    "[Files]\n"
    "DatabaseFile = /home/u/work.tim \n"
    "\n"
    "[WindowSize]\n"
    "Width=330\n"
    "Height=280\n"
    "\n"
    "[intl]\n"
    "sLongDate=dddd', 'MMMM' 'd', 'yyyy\n"
    "s1159=\"AM\"\n"
    "empty=\n";

TEST(FindProfileValue, FindsSectionsAndKeysWithoutRegardToCase)
{
    struct Case { const char* section; const char* key; std::optional<std::string> expected; };
    // A missing key or section gives nullopt, while a key present with nothing after = gives an
    // empty string. The line ; settings is a comment, not a section, and Width is found only in
    // its own section.
    const Case cases[] = {
        {"Files", "DatabaseFile", "/home/u/work.tim"},
        {"FILES", "databasefile", "/home/u/work.tim"},
        {"windowsize", "HEIGHT", "280"},
        {"intl", "sLongDate", "dddd', 'MMMM' 'd', 'yyyy"},
        {"intl", "s1159", "AM"},
        {"intl", "empty", ""},
        {"intl", "Width", std::nullopt},
        {"Nothing", "Width", std::nullopt},
        {"settings", "Width", std::nullopt},
    };
    for (const Case& c : cases)
        EXPECT_EQ(FindProfileValue(kSample, c.section, c.key), c.expected) << c.section << " " << c.key;
}

TEST(FindProfileValue, FirstSectionOfANameWinsAndCrLfAndByteOrderMarkAreRead)
{
    // [a] and [A] are one name, and the lookup stops in the first of them.
    EXPECT_EQ(FindProfileValue("[a]\nk=1\n[A]\nk=2\n", "a", "k"), "1");
    EXPECT_EQ(FindProfileValue("[a]\r\nk=1\r\n", "a", "k"), "1");
    EXPECT_EQ(FindProfileValue("\xEF\xBB\xBF[intl]\nsDate=.\n", "intl", "sDate"), ".");
    // Only the first = separates key from value.
    EXPECT_EQ(FindProfileValue("[a]\nk=x=y\n", "a", "k"), "x=y");
}

TEST(SetProfileValue, ReplacesOnlyTheKeysLineAndKeepsEveryOtherLine)
{
    const std::string out = SetProfileValue(kSample, "windowsize", "WIDTH", "400");
    std::string expected = kSample;
    // 9 is the length of Width=330. The key is rewritten in the caller's case and nothing else
    // moves.
    expected.replace(expected.find("Width=330"), 9, "WIDTH=400");
    EXPECT_EQ(out, expected);
}

TEST(SetProfileValue, AddsKeyAtEndOfSectionBeforeItsBlankLines)
{
    const std::string out = SetProfileValue(kSample, "Files", "Extra", "1");
    std::string expected = kSample;
    // The +1 keeps the newline that ends the last Files line, so Extra=1 lands after the last key
    // and before the blank line.
    const std::size_t at = expected.find("\n\n[WindowSize]") + 1;
    expected.insert(at, "Extra=1\n");
    EXPECT_EQ(out, expected);
    // A last line with no line end gets one before the new key is added.
    EXPECT_EQ(SetProfileValue("[a]", "a", "k", "v"), "[a]\nk=v\n");
    EXPECT_EQ(SetProfileValue("[a]\n", "a", "k", "v"), "[a]\nk=v\n");
}

TEST(SetProfileValue, AddsSectionAtEndWithTheFilesLineEnds)
{
    EXPECT_EQ(SetProfileValue("", "Files", "DatabaseFile", "x.tim"), "[Files]\nDatabaseFile=x.tim\n");
    // A CRLF file gets its new section with CRLF, and a file without a final newline gets one
    // before the new section.
    EXPECT_EQ(SetProfileValue("[a]\r\nk=1\r\n", "b", "k", "2"), "[a]\r\nk=1\r\n[b]\r\nk=2\r\n");
    EXPECT_EQ(SetProfileValue("[a]\nk=1", "b", "k", "2"), "[a]\nk=1\n[b]\nk=2\n");
    // A is matched to [a] and k to K, so k's line is replaced and written as K.
    EXPECT_EQ(SetProfileValue("[a]\r\nk=1\r\n", "A", "K", "3"), "[a]\r\nK=3\r\n");
}

TEST(ProfileDecimal, ConvertsLikeADecimalInteger)
{
    struct Case { const char* text; int expected; };
    // Leading blanks and one sign are skipped, and digits are read up to the first other
    // character. No digit at all, including a space after the sign, gives 0. Values past the int
    // range clamp to INT_MAX or INT_MIN.
    const Case cases[] = {
        {"330", 330},   {"  \t42x", 42}, {"-17", -17},        {"+8", 8},
        {"word", 0},    {"", 0},         {"- 5", 0},          {"12 34", 12},
        {"99999999999", INT_MAX},        {"-99999999999", INT_MIN},
        {"2147483647", INT_MAX},         {"-2147483648", INT_MIN},
    };
    for (const Case& c : cases)
        EXPECT_EQ(ProfileDecimal(c.text), c.expected) << '"' << c.text << '"';
}

TEST(FitProfileBuffer, KeepsAtMostOneByteLessThanTheBuffer)
{
    struct Case { const char* text; std::size_t size; const char* expected; };
    // The result is at most size - 1 bytes and never ends partway through a UTF-8 sequence. With
    // size 4, ab plus a two-byte character would need 5, so the character is dropped. Bytes that
    // do not form UTF-8 count one per character.
    const Case cases[] = {
        {"CHECKED", 32, "CHECKED"},
        {"CHECKED", 8, "CHECKED"},
        {"CHECKED", 7, "CHECKE"},
        {"CHECKED", 1, ""},
        {"CHECKED", 0, ""},
        {"ab\xC3\xA9", 4, "ab"},          // é would not fit whole
        {"ab\xC3\xA9", 5, "ab\xC3\xA9"},
        {"a\xE2\x82\xAC", 3, "a"},         // € cut after its first two bytes
        {"ab\xE9\xE9", 4, "ab\xE9"},       // Windows-1252 bytes are characters
    };
    for (const Case& c : cases)
        EXPECT_EQ(FitProfileBuffer(c.text, c.size), c.expected) << c.text << " " << c.size;
}

} // namespace
} // namespace hb
