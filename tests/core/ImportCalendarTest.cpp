// The iCalendar and KTimeTracker import readers on small calendars: the
// sessions they read, in UTC, floating local time and TZID zones, the events
// they leave out with the line, and the texts they refuse with the line.
// Each case runs with its own TZ.

#include "core/Clock.h"
#include "core/ImportFormat.h"
#include "core/ImportReading.h"
#include "tests/core/ImportedSessionLines.h"
#include "tests/core/ScopedVariable.h"

#include <gtest/gtest.h>

#include <ctime>
#include <fstream>
#include <iterator>
#include <map>
#include <optional>
#include <string>
#include <vector>

namespace hb {
namespace {

// TZ set and the C library's zone read again for the lifetime of this
// object, then both put back.
class ScopedZone {
public:
    // The ScopedVariable is built in place to set TZ. tzset then makes the C library read the new
    // zone before any local time is converted.
    explicit ScopedZone(const char* tz) : m_tz(std::in_place, "TZ", tz) { tzset(); }
    ~ScopedZone()
    {
        // Resetting first puts TZ back, and tzset then rereads it. The other order would leave the
        // library on the test's zone.
        m_tz.reset();
        tzset();
    }
    // Not copyable, so the zone is restored exactly once.
    ScopedZone(const ScopedZone&) = delete;
    ScopedZone& operator=(const ScopedZone&) = delete;

private:
    // Kept in an optional so the destructor can end the variable's scope before calling tzset.
    std::optional<test::ScopedVariable> m_tz;
};

// The lines joined with CRLF, so that a case's line numbers are its indexes plus one.
std::string Lines(const std::vector<std::string>& lines)
{
    std::string text;
    for (const std::string& line : lines)
        text += line + "\r\n";
    return text;
}

// A calendar of the lines, which begin on line 4.
std::string Calendar(const std::vector<std::string>& body)
{
    std::vector<std::string> lines = {"BEGIN:VCALENDAR", "VERSION:2.0", "PRODID:-//Test//Test//EN"};
    lines.insert(lines.end(), body.begin(), body.end());
    lines.push_back("END:VCALENDAR");
    return Lines(lines);
}

// New York's zone as calendars write it: summer time from the second Sunday
// of March to the first Sunday of November.
std::vector<std::string> NewYorkZone()
{
    // Each rule gives fixed offsets and a yearly change by month and nth Sunday, and its DTSTART
    // holds the local time of the change.
    return {"BEGIN:VTIMEZONE", "TZID:America/New_York",
            "BEGIN:DAYLIGHT", "TZOFFSETFROM:-0500", "TZOFFSETTO:-0400", "DTSTART:20070311T020000",
            "RRULE:FREQ=YEARLY;BYMONTH=3;BYDAY=2SU", "END:DAYLIGHT",
            "BEGIN:STANDARD", "TZOFFSETFROM:-0400", "TZOFFSETTO:-0500", "DTSTART:20071104T020000",
            "RRULE:FREQ=YEARLY;BYMONTH=11;BYDAY=1SU", "END:STANDARD", "END:VTIMEZONE"};
}

// Concatenates the parts in order, so a case can combine zones, tasks and events while its line
// numbers still add up across the parts.
std::vector<std::string> Joined(std::vector<std::vector<std::string>> parts)
{
    std::vector<std::string> lines;
    for (const auto& part : parts)
        lines.insert(lines.end(), part.begin(), part.end());
    return lines;
}

// One read: the format and TZ it runs under, the bytes, and what must come out, either session
// lines and skipped-line prefixes or a refusal.
struct CalendarCase {
    const char* name;
    // The reader is chosen directly here; DetectCalendarTest covers choosing it from the bytes.
    ImportFormat format;
    const char* tz; // TZ while the case is read
    std::string bytes;
    std::vector<std::string> sessions; // SessionLines of the result
    std::vector<std::string> skipped;  // each a beginning of a skipped line, in order
    std::string error;                 // a part of the refusal; empty when read
};

// Lets gtest show a failing case by its name instead of its bytes.
void PrintTo(const CalendarCase& c, std::ostream* out) { *out << c.name; }

class CalendarReadTest : public ::testing::TestWithParam<CalendarCase> {
protected:
    ScopedManualClock clock{Timestamp(1'900'000'000)};
};

TEST_P(CalendarReadTest, ReadsSessionsLeavesOutOrRefuses)
{
    const CalendarCase& c = GetParam();
    // The zone is set before reading, since floating times and a TZID of the user's own zone are
    // converted with it.
    const ScopedZone zone(c.tz);
    const ImportedDatabase imported = ToImportedDatabase(ReadImport(c.bytes, c.format));
    // Every refusing case below gives empty sessions and skipped lists, and every reading case
    // gives an empty error.
    test::ExpectImported(imported, c.sessions, c.skipped, c.error);
}

// No offset and no summer time, so any shift in a UTC case comes from the file's own VTIMEZONE.
constexpr const char* kUtc = "UTC";
// A POSIX TZ string: one hour east, with summer time from the last Sunday of March at 02:00 to the
// last Sunday of October at 03:00. It needs no zone files on the machine.
constexpr const char* kCentralEurope = "CET-1CEST,M3.5.0,M10.5.0/3";

// Worked numbers: floating 09:00 is 07:00Z in summer (UTC+2) and 08:00Z in winter (UTC+1), and P1W
// adds seven days. Berlin's 01:30 before the autumn change is 23:30Z the day before; 03:15 after
// it is 02:15Z. New York's 01:30 before the spring change is 06:30Z and 03:30 after it 07:30Z. The
// repeated autumn 01:30 reads as the daylight one, 05:30Z. India's +0530 turns 10:00 into 04:30Z.
// Where both DTEND and DURATION appear, the second case expects DTEND's time.
INSTANTIATE_TEST_SUITE_P(
    ICalendar, CalendarReadTest,
    ::testing::Values(
        CalendarCase{"EscapesFoldsDurationAndRunning", ImportFormat::ICalendar, kUtc,
                     Calendar({"BEGIN:VEVENT", "UID:1", "DTSTART:20261212T090000Z", "DTEND:20261212T120000Z",
                               "SUMMARY:Work", "DESCRIPTION:Drafting\\, final\\; a\\\\b\\nsecond", "  line",
                               "END:VEVENT",
                               "BEGIN:VEVENT", "DTSTART:20261212T130000Z", "DURATION:PT1H30M", "SUMMARY:Caf\xC3",
                               " \xA9", "END:VEVENT",
                               "BEGIN:VEVENT", "DTSTART:20261213T080000Z", "SUMMARY:Garden", "END:VEVENT",
                               "BEGIN:VTODO", "SUMMARY:Buy seeds", "END:VTODO"}),
                     {"Work 2026-12-12T09:00:00Z..2026-12-12T12:00:00Z Drafting, final; a\\b\nsecond line",
                      "Caf\xC3\xA9 2026-12-12T13:00:00Z..2026-12-12T14:30:00Z ",
                      "Garden 2026-12-13T08:00:00Z..running "},
                     {},
                     {}},
        CalendarCase{"LineFeedsTabFoldsAndLowerCaseNames", ImportFormat::ICalendar, kUtc,
                     "begin:vcalendar\nbegin:vevent\ndtstart:20261212T090000Z\ndtend:20261212\n\tT100000Z\n"
                     "summary:Work\nduration:P1D\nend:vevent\nend:vcalendar\n",
                     {"Work 2026-12-12T09:00:00Z..2026-12-12T10:00:00Z "},
                     {},
                     {}},
        CalendarCase{"FloatingTimesAreLocal", ImportFormat::ICalendar, kCentralEurope,
                     Calendar({"BEGIN:VEVENT", "DTSTART:20260701T090000", "DTEND:20260701T100000", "SUMMARY:Work",
                               "END:VEVENT", "BEGIN:VEVENT", "DTSTART:20261201T090000", "DURATION:P1W",
                               "SUMMARY:Work", "END:VEVENT"}),
                     {"Work 2026-07-01T07:00:00Z..2026-07-01T08:00:00Z ",
                      "Work 2026-12-01T08:00:00Z..2026-12-08T08:00:00Z "},
                     {},
                     {}},
        // No VTIMEZONE: the zone is the user's own, read with the system's rules.
        CalendarCase{"TzidOfTheUsersZoneAcrossTheAutumnChange", ImportFormat::ICalendar, "Europe/Berlin",
                     Calendar({"BEGIN:VEVENT", "DTSTART;TZID=Europe/Berlin:20261025T013000",
                               "DTEND;TZID=\"Europe/Berlin\":20261025T031500", "SUMMARY:Work", "END:VEVENT"}),
                     {"Work 2026-10-24T23:30:00Z..2026-10-25T02:15:00Z "},
                     {},
                     {}},
        CalendarCase{"TzidByTheFilesZoneAcrossBothChanges", ImportFormat::ICalendar, kUtc,
                     Calendar(Joined({NewYorkZone(),
                                      {"BEGIN:VTIMEZONE", "TZID:India Standard Time", "BEGIN:STANDARD",
                                       "DTSTART:16010101T000000", "TZOFFSETFROM:+0530", "TZOFFSETTO:+0530",
                                       "END:STANDARD", "END:VTIMEZONE"},
                                      {"BEGIN:VEVENT", "DTSTART;TZID=America/New_York:20260308T013000",
                                       "DTEND;TZID=America/New_York:20260308T033000", "SUMMARY:Spring", "END:VEVENT",
                                       "BEGIN:VEVENT", "DTSTART;TZID=America/New_York:20261101T013000",
                                       "DTEND;TZID=America/New_York:20261101T023000", "SUMMARY:Autumn", "END:VEVENT",
                                       "BEGIN:VEVENT", "DTSTART;TZID=America/New_York:20260701T090000",
                                       "DTEND:20260701T140000Z", "SUMMARY:Summer", "END:VEVENT",
                                       "BEGIN:VEVENT", "DTSTART;TZID=India Standard Time:20261212T100000",
                                       "DURATION:PT45M", "SUMMARY:Call", "END:VEVENT"}})),
                     {"Spring 2026-03-08T06:30:00Z..2026-03-08T07:30:00Z ",
                      "Autumn 2026-11-01T05:30:00Z..2026-11-01T07:30:00Z ",
                      "Summer 2026-07-01T13:00:00Z..2026-07-01T14:00:00Z ",
                      "Call 2026-12-12T04:30:00Z..2026-12-12T05:15:00Z "},
                     {},
                     {}},
        CalendarCase{"EventsThatAreNoSessions", ImportFormat::ICalendar, kUtc,
                     Calendar(Joined({{"BEGIN:VTIMEZONE", "TZID:Odd", "BEGIN:STANDARD", "DTSTART:19700101T000000",
                                       "TZOFFSETFROM:+0100", "TZOFFSETTO:+0100",
                                       "RRULE:FREQ=YEARLY;BYMONTH=4;BYMONTHDAY=8,9,10,11,12,13,14;BYDAY=SU",
                                       "END:STANDARD", "END:VTIMEZONE"},
                                      {"BEGIN:VEVENT", "DTSTART;VALUE=DATE:20261212", "SUMMARY:Holiday",
                                       "END:VEVENT"},
                                      {"BEGIN:VEVENT", "DTSTART:20261212T090000Z", "DTEND:20261213",
                                       "SUMMARY:Trip", "END:VEVENT"},
                                      {"BEGIN:VEVENT", "DTSTART:20261212T090000Z", "DTEND:20261212T100000Z",
                                       "RRULE:FREQ=WEEKLY", "SUMMARY:Standup", "END:VEVENT"},
                                      {"BEGIN:VEVENT", "DTSTART:20261212T090000Z", "END:VEVENT"},
                                      {"BEGIN:VEVENT", "DTSTART;TZID=Mars/Olympus:20261212T090000",
                                       "SUMMARY:Far", "END:VEVENT"},
                                      {"BEGIN:VEVENT", "DTSTART:20261212T090000Z",
                                       "DTEND;TZID=Odd:20261212T100000", "SUMMARY:Odd", "END:VEVENT"},
                                      {"BEGIN:VEVENT", "DTSTART:20261214T090000Z", "DTEND:20261214T100000Z",
                                       "SUMMARY:Kept", "END:VEVENT"}})),
                     {"Kept 2026-12-14T09:00:00Z..2026-12-14T10:00:00Z "},
                     {"line 13: left out, an all-day event",
                      "line 17: left out, an all-day event",
                      "line 22: left out, a repeating event (RRULE",
                      "line 28: left out, no SUMMARY to name its project",
                      "line 31: left out, the time zone \"Mars/Olympus\" has no VTIMEZONE in the file (DTSTART, line 32)",
                      "line 35: left out, the time zone \"Odd\" cannot be read: its RRULE of line 10 is not a yearly "
                      "rule by month and weekday"},
                     {}},
        CalendarCase{"EndWithoutBegin", ImportFormat::ICalendar, kUtc,
                     Calendar({"SUMMARY:x", "END:VEVENT"}), {}, {},
                     "not an iCalendar file: line 5: END:VEVENT with no BEGIN:VEVENT before it"},
        CalendarCase{"ComponentNeverClosed", ImportFormat::ICalendar, kUtc,
                     Lines({"BEGIN:VCALENDAR", "BEGIN:VEVENT", "DTSTART:20261212T090000Z", "SUMMARY:Work"}), {}, {},
                     "line 2: BEGIN:VEVENT is never closed by END:VEVENT"},
        CalendarCase{"EndOfAnotherComponent", ImportFormat::ICalendar, kUtc,
                     Calendar({"BEGIN:VEVENT", "SUMMARY:Work"}), {}, {},
                     "line 6: END:VCALENDAR where BEGIN:VEVENT of line 4 is open"},
        CalendarCase{"LineWithoutColon", ImportFormat::ICalendar, kUtc,
                     Calendar({"BEGIN:VEVENT", "DTSTART:20261212T090000Z", "SUMMARY Work", "END:VEVENT"}), {}, {},
                     "line 6: a line without a colon"},
        CalendarCase{"NotAPropertyName", ImportFormat::ICalendar, kUtc,
                     Calendar({"BEGIN:VEVENT", "DT START:20261212T090000Z", "END:VEVENT"}), {}, {},
                     "line 5: \"DT START\" is not a property name"},
        CalendarCase{"QuoteNeverClosed", ImportFormat::ICalendar, kUtc,
                     Calendar({"BEGIN:VEVENT", "DTSTART;TZID=\"Europe/Berlin:20261212T090000", "END:VEVENT"}), {},
                     {}, "line 5: a parameter value of DTSTART with a quote out of place"},
        CalendarCase{"FoldedFirstLine", ImportFormat::ICalendar, kUtc, " BEGIN:VCALENDAR\r\n", {}, {},
                     "line 1: a folded line with no line before it"},
        CalendarCase{"OutsideACalendar", ImportFormat::ICalendar, kUtc,
                     Lines({"BEGIN:VEVENT", "END:VEVENT"}), {}, {}, "line 1: BEGIN:VEVENT outside a VCALENDAR"},
        CalendarCase{"NestedTooDeep", ImportFormat::ICalendar, kUtc,
                     Calendar(std::vector<std::string>(20, "BEGIN:X-DEEP")), {}, {},
                     "line 19: components nested deeper than 16 levels"},
        CalendarCase{"InvalidUtf8", ImportFormat::ICalendar, kUtc,
                     Calendar({"BEGIN:VEVENT", "DTSTART:20261212T090000Z", "SUMMARY:W\xFFrk", "END:VEVENT"}), {},
                     {}, "line 6: a line that is not valid UTF-8"},
        CalendarCase{"StartThatIsNoTime", ImportFormat::ICalendar, kUtc,
                     Calendar({"BEGIN:VEVENT", "SUMMARY:Work", "DTSTART:2026-12-12T09:00:00Z", "END:VEVENT"}), {},
                     {}, "line 6: DTSTART is not a date and time as 20261212T090000Z"},
        CalendarCase{"DurationThatIsNone", ImportFormat::ICalendar, kUtc,
                     Calendar({"BEGIN:VEVENT", "SUMMARY:Work", "DTSTART:20261212T090000Z", "DURATION:PT", "END:VEVENT"}),
                     {}, {}, "line 7: DURATION is not a duration as PT1H30M"},
        CalendarCase{"NoCalendarAtAll", ImportFormat::ICalendar, kUtc, "\r\n\r\n", {}, {},
                     "not an iCalendar file: the text has no BEGIN:VCALENDAR"}),
    [](const ::testing::TestParamInfo<CalendarCase>& param) { return std::string(param.param.name); });

// Tasks Clients > Acme > Design (lines 4, 8, 13), a circle X <-> Y (lines 18,
// 23) and a task with no name (line 28); the events begin on line 32.
const std::vector<std::string> kTasks = {
    "BEGIN:VTODO", "UID:a", "SUMMARY:Clients", "END:VTODO",
    "BEGIN:VTODO", "UID:b", "RELATED-TO:a", "SUMMARY:Acme", "END:VTODO",
    "BEGIN:VTODO", "UID:c", "SUMMARY:Design", "RELATED-TO;RELTYPE=PARENT:b", "END:VTODO",
    "BEGIN:VTODO", "UID:x", "SUMMARY:X", "RELATED-TO:y", "END:VTODO",
    "BEGIN:VTODO", "UID:y", "SUMMARY:Y", "RELATED-TO:x", "END:VTODO",
    "BEGIN:VTODO", "UID:n", "RELATED-TO:a", "END:VTODO"};

// Five lines, with related placed just before END:VEVENT. The event ends at 23:59:59Z on its
// start's day, since the first nine characters of the start are its eight-digit date and the T.
std::vector<std::string> TaskEvent(const std::string& related, const std::string& start)
{
    return {"BEGIN:VEVENT", "DTSTART:" + start, "DTEND:" + start.substr(0, 9) + "235959Z", related, "END:VEVENT"};
}

INSTANTIATE_TEST_SUITE_P(
    KTimeTracker, CalendarReadTest,
    ::testing::Values(
        CalendarCase{"TaskPathsAndEventsLeftOut", ImportFormat::KTimeTracker, kUtc,
                     Calendar(Joined({kTasks,
                                      TaskEvent("RELATED-TO:c", "20261212T090000Z"),    // line 32
                                      TaskEvent("RELATED-TO:b", "20261213T090000Z"),    // 37
                                      TaskEvent("RELATED-TO:a", "20261214T090000Z"),    // 42
                                      TaskEvent("RELATED-TO:gone", "20261215T090000Z"), // 47
                                      TaskEvent("RELATED-TO:x", "20261216T090000Z"),    // 52
                                      TaskEvent("RELATED-TO:y", "20261217T090000Z"),    // 57
                                      TaskEvent("RELATED-TO:n", "20261218T090000Z"),    // 62
                                      TaskEvent("X-KDE-ktimetracker-duration:60", "20261219T090000Z")})),
                     {"Clients/Acme/Design 2026-12-12T09:00:00Z..2026-12-12T23:59:59Z ",
                      "Clients/Acme 2026-12-13T09:00:00Z..2026-12-13T23:59:59Z ",
                      "Clients 2026-12-14T09:00:00Z..2026-12-14T23:59:59Z "},
                     {"line 47: left out, its task \"gone\" (RELATED-TO, line 50) is not in the file",
                      "line 52: left out, its task's parents (RELATED-TO) go round in a circle through the task of "
                      "line 18",
                      "line 57: left out, its task's parents (RELATED-TO) go round in a circle through the task of "
                      "line 18",
                      "line 62: left out, its task of line 28 has no SUMMARY",
                      "line 67: left out, no RELATED-TO naming its task"},
                     {}},
        CalendarCase{"MalformedLikeAnyCalendar", ImportFormat::KTimeTracker, kUtc,
                     Calendar({"BEGIN:VTODO", "UID a", "END:VTODO"}), {}, {},
                     "not a KTimeTracker file: line 5: a line without a colon"}),
    [](const ::testing::TestParamInfo<CalendarCase>& param) { return std::string(param.param.name); });

// The fixture's tasks Clients > Acme > Design and Internal, with events in
// UTC and in Europe/Berlin (one across the autumn clock change), read alike
// by the file's VTIMEZONE and, where Europe/Berlin is the user's zone, by
// the system's rules.
class KTimeTrackerFixtureTest : public ::testing::TestWithParam<const char*> {};

// Reads the whole fixture file into a string under the instantiation's zone. It checks
// DetectImportFormat on the bytes, then reads with ImportFormat::Auto.
TEST_P(KTimeTrackerFixtureTest, HoursOfEachTaskPath)
{
    const ScopedZone zone(GetParam());
    std::ifstream in(HOURBOOK_TEST_DATA_DIR "/ktimetracker-tasks.ics", std::ios::binary);
    const std::string bytes{std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
    // An empty read stops the test here, before detection is asked about nothing.
    ASSERT_FALSE(bytes.empty());
    ASSERT_EQ(DetectImportFormat(bytes), ImportFormat::KTimeTracker);
    const ImportedDatabase imported = ToImportedDatabase(ReadImport(bytes, ImportFormat::Auto));
    // When no database comes back, the reader's error text is printed.
    ASSERT_NE(imported.database, nullptr) << imported.error;

    std::map<std::string, std::int64_t> seconds;
    // Sums end minus start in seconds under each project name, so sessions of projects with the
    // same name add into one total.
    for (const auto& project : imported.database->m_projects)
        for (const auto& session : project->m_sessions)
            seconds[project->m_name] += session->m_timeOut.Count() - session->m_timeIn.Count();
    // Design: 2:45 on 25 October (01:30 summer time to 03:15 winter time),
    // 1:30 on 1 December and 2:15 on 1 July: 6:30.
    const std::map<std::string, std::int64_t> expected = {
        {"Clients/Acme/Design", 6 * 3600 + 30 * 60}, {"Clients/Acme", 3600}, {"Internal", 30 * 60}};
    // Comparing whole maps also fails on any extra project, such as one that the skipped event
    // might have produced.
    EXPECT_EQ(seconds, expected);
    EXPECT_EQ(imported.skipped, std::vector<std::string>{"line 129: left out, its task \"a3c1e0f2-0099\" "
                                                         "(RELATED-TO, line 137) is not in the file"});
    // Checks the exact UTC ends of the session across the clock change, which a shifted session of
    // the same length would pass in the totals.
    EXPECT_EQ(test::SessionLines(*imported.database)[0],
              "Clients/Acme/Design 2026-10-24T23:30:00Z..2026-10-25T02:15:00Z ");
}

INSTANTIATE_TEST_SUITE_P(Zones, KTimeTrackerFixtureTest, ::testing::Values("UTC", "Europe/Berlin"),
                         [](const ::testing::TestParamInfo<const char*>& param) {
                             // Named by index: under UTC, Europe/Berlin times come from the file's
                             // VTIMEZONE; under Europe/Berlin, it is the user's zone.
                             return std::string(param.index == 0 ? "ByTheFilesZone" : "ByTheUsersZone");
                         });

// format is nullopt when the bytes are no calendar at all.
struct DetectCase {
    const char* name;
    std::string bytes;
    std::optional<ImportFormat> format;
};

void PrintTo(const DetectCase& c, std::ostream* out) { *out << c.name; }

class DetectCalendarTest : public ::testing::TestWithParam<DetectCase> {};

TEST_P(DetectCalendarTest, TellsACalendarFromKTimeTrackersFile)
{
    EXPECT_EQ(DetectImportFormat(GetParam().bytes), GetParam().format);
}

// Detection looks past a byte order mark, a line holding a space, and lower-case names. VTODO
// components, a KTimeTracker property or a KTimeTracker PRODID mean KTimeTracker, but the name
// inside a DESCRIPTION does not. A VCARD gives no format.
INSTANTIATE_TEST_SUITE_P(
    Calendars, DetectCalendarTest,
    ::testing::Values(
        DetectCase{"Events", Calendar({"BEGIN:VEVENT", "END:VEVENT"}), ImportFormat::ICalendar},
        DetectCase{"AfterByteOrderMarkAndSpace", "\xEF\xBB\xBF \r\nbegin:vcalendar\r\nend:vcalendar\r\n",
                   ImportFormat::ICalendar},
        DetectCase{"Tasks", Calendar({"BEGIN:VTODO", "END:VTODO"}), ImportFormat::KTimeTracker},
        DetectCase{"KTimeTrackersProperty", Calendar({"BEGIN:VEVENT", "x-kde-ktimetracker-duration:60", "END:VEVENT"}),
                   ImportFormat::KTimeTracker},
        DetectCase{"KTimeTrackersProductId",
                   "BEGIN:VCALENDAR\nPRODID:-//K Desktop Environment//NONSGML KTimeTracker 5.0.1//EN\nEND:VCALENDAR\n",
                   ImportFormat::KTimeTracker},
        DetectCase{"AnotherProductNamedInADescription",
                   Calendar({"BEGIN:VEVENT", "DESCRIPTION:moved from KTimeTracker", "END:VEVENT"}),
                   ImportFormat::ICalendar},
        DetectCase{"NotACalendar", "BEGIN:VCARD\r\nEND:VCARD\r\n", std::nullopt}),
    [](const ::testing::TestParamInfo<DetectCase>& param) { return std::string(param.param.name); });

} // namespace
} // namespace hb
