// Sessions from CSV with a header row. The columns are found by name,
// without regard to case: "project", "description" (or "notes"), the start
// as "start" or as "start date" and "start time", the end as "end" or as
// "end date" and "end time", or else a "duration". Times with a UTC offset
// or "Z" are taken as written, others as local time; dates are ISO
// (2026-12-12) or in the locale's order. An empty end is a running session.

#include "CsvRows.h"
#include "ImportReaders.h"
#include "ImportTime.h"

#include "TextBytes.h"

#include <algorithm>
#include <cctype>
#include <charconv>
#include <clocale>
#include <ctime>
#include <initializer_list>
#include <locale.h>
#include <map>

namespace hb {
namespace {

constexpr std::string_view kFormat = "session CSV";

std::string Lower(std::string_view text)
{
    std::string lower;
    for (const char c : text)
        if (c != '"')
            lower += static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    while (!lower.empty() && lower.back() == ' ')
        lower.pop_back();
    return lower.substr(std::min(lower.find_first_not_of(' '), lower.size()));
}

struct Columns {
    int project = -1;
    int description = -1;
    int start = -1;
    int startDate = -1;
    int startTime = -1;
    int end = -1;
    int endDate = -1;
    int endTime = -1;
    int duration = -1;
};

Columns FindColumns(const std::vector<std::string>& header)
{
    const std::map<std::string, int Columns::*> names = {
        {"project", &Columns::project},       {"description", &Columns::description},
        {"notes", &Columns::description},     {"start", &Columns::start},
        {"start date", &Columns::startDate},  {"start time", &Columns::startTime},
        {"end", &Columns::end},               {"end date", &Columns::endDate},
        {"end time", &Columns::endTime},      {"duration", &Columns::duration},
        {"duration (h)", &Columns::duration},
    };
    Columns columns;
    for (std::size_t i = 0; i < header.size(); ++i)
        if (const auto found = names.find(Lower(header[i])); found != names.end() && columns.*found->second < 0)
            columns.*found->second = static_cast<int>(i);
    return columns;
}

// Why the header cannot be read as sessions, or "".
std::string HeaderFault(const Columns& c)
{
    if (c.project < 0)
        return "no \"project\" column";
    if (c.start < 0 && (c.startDate < 0 || c.startTime < 0))
        return "no \"start\" column (nor \"start date\" and \"start time\")";
    if (c.end < 0 && (c.endDate < 0 || c.endTime < 0) && c.duration < 0)
        return "no \"end\" column (nor \"end date\" and \"end time\", nor \"duration\")";
    return {};
}

// The user's time locale (LC_ALL, LC_TIME or LANG) in force on this thread
// while the CSV is read, so that "the locale's dates" are the user's even in
// a program that left its own locale at "C".
class UserTimeLocale {
public:
    UserTimeLocale() : m_locale(newlocale(LC_TIME_MASK, "", locale_t(0)))
    {
        if (m_locale)
            m_previous = uselocale(m_locale);
    }
    ~UserTimeLocale()
    {
        if (!m_locale)
            return;
        uselocale(m_previous);
        freelocale(m_locale);
    }
    UserTimeLocale(const UserTimeLocale&) = delete;
    UserTimeLocale& operator=(const UserTimeLocale&) = delete;

private:
    locale_t m_locale;
    locale_t m_previous = locale_t(0);
};

// The fields of the text read whole by the first of the patterns that reads
// it, or nothing.
std::optional<std::tm> ReadByPatterns(const std::string& text, std::initializer_list<const char*> patterns)
{
    for (const char* pattern : patterns) {
        std::tm parsed{};
        const char* end = strptime(text.c_str(), pattern, &parsed);
        if (end && *end == '\0')
            return parsed;
    }
    return std::nullopt;
}

// A date: ISO, or the locale's (%x).
bool ReadDate(const std::string& text, std::tm& fields)
{
    const std::optional<std::tm> parsed = ReadByPatterns(text, {"%Y-%m-%d", "%x"});
    if (!parsed)
        return false;
    fields.tm_year = parsed->tm_year;
    fields.tm_mon = parsed->tm_mon;
    fields.tm_mday = parsed->tm_mday;
    return true;
}

// A time of day, on a 24- or a 12-hour clock, the seconds optional.
bool ReadClock(const std::string& text, std::tm& fields)
{
    const std::optional<std::tm> parsed = ReadByPatterns(text, {"%H:%M:%S", "%H:%M", "%I:%M:%S %p", "%I:%M %p"});
    if (!parsed)
        return false;
    fields.tm_hour = parsed->tm_hour;
    fields.tm_min = parsed->tm_min;
    fields.tm_sec = parsed->tm_sec;
    return true;
}

// "2026-12-12T09:00:00+01:00" as written, or "2026-12-12 09:00" as local time.
std::optional<std::int64_t> ReadDateTime(const std::string& text)
{
    if (const std::optional<std::int64_t> zoned = ParseIsoTime(text))
        return zoned;
    const std::size_t split = text.find_first_of("T ");
    std::tm fields{};
    if (split == std::string::npos || !ReadDate(text.substr(0, split), fields) ||
        !ReadClock(text.substr(split + 1), fields))
        return std::nullopt;
    return LocalSeconds(fields);
}

std::optional<std::int64_t> ReadSplitDateTime(const std::string& date, const std::string& clock)
{
    std::tm fields{};
    if (!ReadDate(date, fields) || !ReadClock(clock, fields))
        return std::nullopt;
    return LocalSeconds(fields);
}

// "1:30:00", "1:30" or decimal hours "1.5", in seconds.
std::optional<std::int64_t> ReadDuration(const std::string& text)
{
    int hours = 0;
    int minutes = 0;
    int seconds = 0;
    char tail = 0;
    if (std::sscanf(text.c_str(), "%d:%2d:%2d%c", &hours, &minutes, &seconds, &tail) == 3 ||
        std::sscanf(text.c_str(), "%d:%2d%c", &hours, &minutes, &tail) == 2)
        return hours >= 0 && minutes < 60 && seconds < 60 ? std::optional<std::int64_t>(hours * 3600LL + minutes * 60 + seconds)
                                                          : std::nullopt;
    double decimal = 0;
    const auto [end, fault] = std::from_chars(text.data(), text.data() + text.size(), decimal);
    if (fault != std::errc() || end != text.data() + text.size() || decimal < 0 || decimal > 1e6)
        return std::nullopt;
    return static_cast<std::int64_t>(decimal * 3600.0 + 0.5);
}

const std::string& Field(const CsvRecord& record, int column)
{
    static const std::string kEmpty;
    return column < 0 ? kEmpty : record.fields[std::size_t(column)];
}

// The session of one record, or why the record is not one.
std::string ReadRecord(const CsvRecord& record, const Columns& c, ImportedSession& session)
{
    const std::optional<std::int64_t> start = c.start >= 0 ? ReadDateTime(Field(record, c.start))
                                                           : ReadSplitDateTime(Field(record, c.startDate),
                                                                               Field(record, c.startTime));
    if (!start)
        return "a start that is not a date and time";
    session.start = *start;
    const bool endGiven = c.end >= 0 ? !Field(record, c.end).empty()
                                     : (c.endDate >= 0 && c.endTime >= 0 && !Field(record, c.endTime).empty());
    if (endGiven) {
        session.end = c.end >= 0 ? ReadDateTime(Field(record, c.end))
                                 : ReadSplitDateTime(Field(record, c.endDate), Field(record, c.endTime));
        if (!session.end)
            return "an end that is not a date and time";
    } else if (c.duration >= 0 && !Field(record, c.duration).empty()) {
        const std::optional<std::int64_t> duration = ReadDuration(Field(record, c.duration));
        if (!duration)
            return "a duration that is not hours, h:mm or h:mm:ss";
        session.end = *start + *duration;
    }
    session.project = Field(record, c.project);
    session.description = Field(record, c.description);
    return {};
}

} // namespace

ImportReading ReadSessionsCsv(std::string_view bytes)
{
    const CsvRows rows = ParseCsv(bytes);
    const auto refuse = [](const std::string& why) {
        return ImportReading::Refuse("not " + std::string(kFormat) + ": " + why);
    };
    if (!rows.error.empty())
        return refuse(rows.error);
    if (rows.records.empty())
        return refuse("the file has no header row");
    const CsvRecord& header = rows.records.front();
    const Columns columns = FindColumns(header.fields);
    if (const std::string fault = HeaderFault(columns); !fault.empty())
        return refuse("line " + std::to_string(header.line) + ": the header has " + fault +
                      "; expected project,start,end,hours,description");
    const UserTimeLocale userDates;
    ImportReading reading;
    reading.sessions.reserve(rows.records.size() - 1);
    for (std::size_t i = 1; i < rows.records.size(); ++i) {
        const CsvRecord& record = rows.records[i];
        const std::string where = "line " + std::to_string(record.line);
        if (record.fields.size() != header.fields.size())
            return refuse(where + ": " + std::to_string(record.fields.size()) + " fields where the header has " +
                          std::to_string(header.fields.size()));
        for (const std::string& field : record.fields)
            if (!IsValidUtf8(field))
                return refuse(where + ": a field that is not valid UTF-8");
        ImportedSession session;
        session.where = where;
        if (const std::string fault = ReadRecord(record, columns, session); !fault.empty())
            return refuse(where + ": " + fault);
        reading.sessions.push_back(std::move(session));
    }
    return reading;
}

} // namespace hb
