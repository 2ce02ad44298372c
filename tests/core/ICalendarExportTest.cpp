/*
 * Tests WriteICalendarExport, which turns exported sessions and a stamp time into one calendar
 * text with an event for each session. The checks cover the whole text for one closed session, the
 * missing end of an open session, and a UID that depends only on project and start. They also
 * check that long or special descriptions are escaped and folded into lines of at most 75 octets,
 * each of them whole UTF-8. Unfolded and Lines undo the folding and split the text, so the checks
 * can read past the line breaks.
 */
#include "core/ICalendarExport.h"
#include "core/TextBytes.h"
#include "tests/core/ExportCases.h"

#include <gtest/gtest.h>

namespace hb {
namespace {

using namespace test;

// One hour after the session used below ends; it comes out as the DTSTAMP.
constexpr Timestamp kStamp = kDecember1At1030Utc + 3600;

// Erases each CRLF followed by a space, which marks a fold, to join continued lines. The next
// search starts at the same position, so back-to-back folds are all joined.
std::string Unfolded(std::string text)
{
    for (std::size_t at = text.find("\r\n "); at != std::string::npos; at = text.find("\r\n ", at))
        text.erase(at, 3);
    return text;
}

// The physical lines, without their CRLF; a line end without CR fails the test.
std::vector<std::string> Lines(const std::string& text)
{
    std::vector<std::string> lines;
    std::size_t start = 0;
    for (std::size_t end = text.find('\n'); end != std::string::npos; end = text.find('\n', start)) {
        // end > start also fails an empty line that has no CR. The substr then drops the CR from
        // each line.
        EXPECT_TRUE(end > start && text[end - 1] == '\r') << "bare LF at " << end;
        lines.push_back(text.substr(start, end - start - 1));
        start = end + 1;
    }
    // Any bytes left after the last LF mean the text did not end with a line end.
    EXPECT_EQ(start, text.size()) << "text after the last line end";
    return lines;
}

TEST(ICalendarExportTest, WritesOneEventASession)
{
    EXPECT_EQ(WriteICalendarExport({Closed("Alpha", kDecember1At0800Utc, kDecember1At1030Utc, "Docs")}, kStamp),
              "BEGIN:VCALENDAR\r\n"
              "VERSION:2.0\r\n"
              "PRODID:-//Hourbook//Hourbook//EN\r\n"
              "CALSCALE:GREGORIAN\r\n"
              "BEGIN:VEVENT\r\n"
              "UID:20261201T080000Z-4fda04cbc245e18b@hourbook\r\n"
              "DTSTAMP:20261201T113000Z\r\n"
              "DTSTART:20261201T080000Z\r\n"
              "DTEND:20261201T103000Z\r\n"
              "SUMMARY:Alpha\r\n"
              "DESCRIPTION:Docs\r\n"
              "END:VEVENT\r\n"
              "END:VCALENDAR\r\n");
}

TEST(ICalendarExportTest, OpenSessionHasNoEnd)
{
    const std::string ical = WriteICalendarExport({Open("Alpha", kDecember1At0800Utc)}, kStamp);
    // SUMMARY straight after DTSTART shows that no DTEND was written between them.
    EXPECT_NE(ical.find("DTSTART:20261201T080000Z\r\nSUMMARY:Alpha\r\nEND:VEVENT\r\n"), std::string::npos) << ical;
}

// Skips to the value of UID number event, counting from zero, and returns it up to its CRLF. It
// expects at least event + 1 UIDs in the text.
std::string UidOf(const std::string& ical, std::size_t event)
{
    std::size_t at = 0;
    for (std::size_t i = 0; i <= event; ++i)
        at = ical.find("UID:", at) + 4;
    return ical.substr(at, ical.find("\r\n", at) - at);
}

TEST(ICalendarExportTest, UidComesFromProjectAndPunchInOnly)
{
    const ExportedSession session = Closed("Alpha", kDecember1At0800Utc, kDecember1At1030Utc, "Docs");
    const std::string alone = WriteICalendarExport({session}, kStamp);
    // Same project and start, but a later end, another description, another DTSTAMP and second
    // place in the list. Equal UIDs show that none of those enter it.
    ExportedSession edited = session;
    edited.end = kDecember1At1030Utc + 60;
    edited.description = "Other";
    const std::string later = WriteICalendarExport({Open("Beta", kMarch29At0030Utc), edited}, kStamp + 86400);
    EXPECT_EQ(UidOf(alone, 0), UidOf(later, 1));
    EXPECT_NE(UidOf(later, 0), UidOf(later, 1));

    // A different project at the same start, and the same project one second later, must each get
    // a UID unlike the original's.
    const std::string sameStart =
        WriteICalendarExport({Open("Beta", kDecember1At0800Utc), Open("Alpha", kDecember1At0800Utc + 1)}, kStamp);
    EXPECT_NE(UidOf(sameStart, 0), UidOf(alone, 0));
    EXPECT_NE(UidOf(sameStart, 1), UidOf(alone, 0));
}

struct TextCase {
    const char* name;
    std::string description;
    std::string property; // the DESCRIPTION line, unfolded
};

// Lets gtest show a failing case by its name instead of its bytes.
void PrintTo(const TextCase& c, std::ostream* os) { *os << c.name; }

class ICalendarTextTest : public testing::TestWithParam<TextCase> {};

// Every line fits 75 octets and is whole UTF-8; unfolded, the description
// reads as escaped TEXT.
TEST_P(ICalendarTextTest, EscapesAndFolds)
{
    const std::string ical =
        WriteICalendarExport({Closed("P", kDecember1At0800Utc, kDecember1At1030Utc, GetParam().description)}, kStamp);
    // Lines also fails the test on any bare LF in the output.
    for (const std::string& line : Lines(ical)) {
        EXPECT_LE(line.size(), 75u) << GetParam().name << ": " << line;
        EXPECT_TRUE(IsValidUtf8(line)) << GetParam().name << ": " << line;
    }
    EXPECT_NE(Unfolded(ical).find("\r\nDESCRIPTION:" + GetParam().property + "\r\nEND:VEVENT"), std::string::npos)
        << GetParam().name << "\n" << ical;
}

// Each expected property is the description as it reads after unfolding. Commas, semicolons and
// backslashes get a backslash, and every kind of line end becomes \n. A fold may fall only between
// whole characters and whole escape pairs; the last case puts the commas right at the 75-octet
// limit.
INSTANTIATE_TEST_SUITE_P(Cases, ICalendarTextTest, testing::Values(
    TextCase{"comma semicolon backslash", "a,b;c\\d", "a\\,b\\;c\\\\d"},
    TextCase{"line ends", "one\ntwo\r\nthree\rfour", "one\\ntwo\\nthree\\nfour"},
    TextCase{"controls left out, tab kept", "a\x01\tb\x7F", "a\tb"},
    TextCase{"long ascii", std::string(200, 'x'), std::string(200, 'x')},
    TextCase{"two-byte characters across a fold", [] { std::string s; for (int i = 0; i < 60; ++i) s += "\xC3\xA9"; return s; }(),
             [] { std::string s; for (int i = 0; i < 60; ++i) s += "\xC3\xA9"; return s; }()},
    TextCase{"four-byte characters across a fold", [] { std::string s = "x"; for (int i = 0; i < 40; ++i) s += "\xF0\x9F\x95\x90"; return s; }(),
             [] { std::string s = "x"; for (int i = 0; i < 40; ++i) s += "\xF0\x9F\x95\x90"; return s; }()},
    TextCase{"escape at the fold", std::string(62, 'x') + ",,,,", std::string(62, 'x') + "\\,\\,\\,\\,"}), CaseName());

TEST(ICalendarExportTest, FoldsAfter75Octets)
{
    const std::string ical =
        WriteICalendarExport({Closed("P", kDecember1At0800Utc, kDecember1At1030Utc, std::string(100, 'x'))}, kStamp);
    // DESCRIPTION: is 12 octets, so the first line holds 63 bytes of text to reach 75. The
    // continuation is a space followed by the remaining 37.
    EXPECT_NE(ical.find("DESCRIPTION:" + std::string(63, 'x') + "\r\n " + std::string(37, 'x') + "\r\nEND:VEVENT"),
              std::string::npos)
        << ical;
}

TEST(ICalendarExportTest, FoldsBeforeACharacterThatWouldNotFit)
{
    // "DESCRIPTION:" and 31 two-byte characters are 74 octets: the 32nd starts the next line.
    std::string description;
    for (int i = 0; i < 32; ++i)
        description += "\xC3\xA9";
    const std::string ical =
        WriteICalendarExport({Closed("P", kDecember1At0800Utc, kDecember1At1030Utc, description)}, kStamp);
    // The 62 bytes are 31 two-byte characters. The 32nd would make 76 octets, so it opens the
    // continuation line.
    EXPECT_NE(ical.find("DESCRIPTION:" + description.substr(0, 62) + "\r\n \xC3\xA9\r\n"), std::string::npos) << ical;
}

} // namespace
} // namespace hb
