// Exports read back by other programs' parsers: Python's csv module and the
// icalendar package.

#include "core/CsvExport.h"
#include "core/ICalendarExport.h"
#include "core/JsonExport.h"
#include "tests/core/ChildProcess.h"
#include "tests/core/ExportCases.h"
#include "tests/core/TempFolder.h"

#include <gtest/gtest.h>

namespace hb {
namespace {

using namespace test;

// The third program also needs the icalendar package importable by this interpreter.
constexpr const char* kPython = "/usr/bin/python3";

// Sessions whose text needs every kind of quoting, escaping and folding.
std::vector<ExportedSession> AwkwardSessions()
{
    // 50 times seven bytes make a 350-byte description, far beyond one iCalendar line, so the
    // writer must fold it. Each é gives a fold a two-byte UTF-8 sequence it must not split.
    std::string longText;
    for (int i = 0; i < 50; ++i)
        longText += "caf\xC3\xA9, ";
    // The three sessions cross the spring clock change, cross the autumn one, and stay open.
    return {
        Closed("Smith, Jones", kMarch29At0030Utc, kMarch29At0130Utc, "say \"hi\"; then\nleave\\"),
        Closed("Caf\xC3\xA9 \xE2\x82\xAC", kOctober25At0030Utc, kOctober25At0130Utc, longText),
        Open("Alpha", kDecember1At0800Utc, "\xF0\x9F\x95\x90 running"),
    };
}

// Runs the Python program on the file; its output, fields separated by 0x1F
// and records by 0x1E.
std::string RunPython(const std::string& program, const std::string& bytes)
{
    // The folder and the file written into it live only for this call.
    TempFolder folder;
    const std::string file = (folder.Path() / "export").string();
    WriteBytes(file, bytes);
    // Python gets the program through -c and the export's path as sys.argv[1].
    const ChildRun run = RunChild({kPython, "-c", program, file}, (folder.Path() / "out").string());
    // EXPECT rather than ASSERT, so the output is still returned for comparison and the input
    // bytes are printed on failure.
    EXPECT_TRUE(run.Exited(0)) << "python failed on:\n" << bytes;
    return run.out;
}

// Frames expected fields exactly as the Python programs write them, so fields holding commas,
// quotes or new lines compare without ambiguity.
std::string Record(std::initializer_list<std::string> fields)
{
    std::string record;
    for (const std::string& field : fields)
        record += field + "\x1F";
    return record + "\x1E";
}

TEST(ExportReadBackTest, PythonCsvReadsEveryField)
{
    // strict=True and errors='strict' make Python raise on bad quoting or invalid UTF-8, which
    // fails the exit check in RunPython.
    const std::string program = R"(
import csv, sys
with open(sys.argv[1], newline='', encoding='utf-8', errors='strict') as f:
    for row in csv.reader(f, strict=True):
        sys.stdout.buffer.write(''.join(field + '\x1f' for field in row).encode() + b'\x1e')
)";
    const std::vector<ExportedSession> sessions = AwkwardSessions();
    // CSV gives local times with their offset: 00:30Z becomes 01:30+01:00 and 01:30Z becomes
    // 03:30+02:00. The hours stay 1.00 though the wall clock moved two. The open session's end and
    // hours are empty.
    EXPECT_EQ(RunPython(program, WriteCsvExport(sessions)),
              Record({"project", "start", "end", "hours", "description"}) +
                  Record({"Smith, Jones", "2026-03-29T01:30:00+01:00", "2026-03-29T03:30:00+02:00", "1.00",
                          "say \"hi\"; then\nleave\\"}) +
                  Record({"Caf\xC3\xA9 \xE2\x82\xAC", "2026-10-25T02:30:00+02:00", "2026-10-25T02:30:00+01:00", "1.00",
                          sessions[1].description}) +
                  Record({"Alpha", "2026-12-01T09:00:00+01:00", "", "", "\xF0\x9F\x95\x90 running"}));
}

TEST(ExportReadBackTest, PythonJsonReadsEveryObject)
{
    const std::string program = R"(
import json, sys
with open(sys.argv[1], encoding='utf-8', errors='strict') as f:
    for item in json.load(f):
        fields = [item['project'], item['start'], item['end'] or '-', item['description']]
        sys.stdout.buffer.write(''.join(field + '\x1f' for field in fields).encode() + b'\x1e')
)";
    const std::vector<ExportedSession> sessions = AwkwardSessions();
    // JSON gives UTC with a Z suffix; the open session's null end is printed as "-".
    EXPECT_EQ(RunPython(program, WriteJsonExport(sessions)),
              Record({"Smith, Jones", "2026-03-29T00:30:00Z", "2026-03-29T01:30:00Z", "say \"hi\"; then\nleave\\"}) +
                  Record({"Caf\xC3\xA9 \xE2\x82\xAC", "2026-10-25T00:30:00Z", "2026-10-25T01:30:00Z",
                          sessions[1].description}) +
                  Record({"Alpha", "2026-12-01T08:00:00Z", "-", "\xF0\x9F\x95\x90 running"}));
}

TEST(ExportReadBackTest, PythonICalendarReadsEveryEvent)
{
    const std::string program = R"(
import sys
from icalendar import Calendar
with open(sys.argv[1], 'rb') as f:
    calendar = Calendar.from_ical(f.read())
assert calendar['VERSION'] == '2.0' and calendar['PRODID']
for event in calendar.walk('VEVENT'):
    end = event.get('DTEND')
    fields = [str(event['UID']), event.decoded('DTSTAMP').isoformat(), event.decoded('DTSTART').isoformat(),
              end.dt.isoformat() if end else '-', str(event['SUMMARY']), str(event.get('DESCRIPTION', ''))]
    sys.stdout.buffer.write(''.join(field + '\x1f' for field in fields).encode() + b'\x1e')
)";
    const std::vector<ExportedSession> sessions = AwkwardSessions();
    // The second argument becomes every event's DTSTAMP, 10:30 UTC, which Python prints as
    // 2026-12-01T10:30:00+00:00.
    const std::string ical = WriteICalendarExport(sessions, kDecember1At1030Utc);
    const std::string output = RunPython(program, ical);
    const std::string stamp = "2026-12-01T10:30:00+00:00";
    // The UIDs are taken from the written file rather than predicted: the n-th call skips to the
    // (n+1)-th "UID:" and takes the text up to its CRLF.
    const auto uid = [&](std::size_t n) {
        std::size_t at = 0;
        for (std::size_t i = 0; i <= n; ++i)
            at = ical.find("UID:", at) + 4;
        return ical.substr(at, ical.find("\r\n", at) - at);
    };
    // Python reads every time back in UTC, and the open session has no DTEND, so it gives "-".
    EXPECT_EQ(output,
              Record({uid(0), stamp, "2026-03-29T00:30:00+00:00", "2026-03-29T01:30:00+00:00", "Smith, Jones",
                      "say \"hi\"; then\nleave\\"}) +
                  Record({uid(1), stamp, "2026-10-25T00:30:00+00:00", "2026-10-25T01:30:00+00:00",
                          "Caf\xC3\xA9 \xE2\x82\xAC", sessions[1].description}) +
                  Record({uid(2), stamp, "2026-12-01T08:00:00+00:00", "-", "Alpha", "\xF0\x9F\x95\x90 running"}));
}

} // namespace
} // namespace hb
