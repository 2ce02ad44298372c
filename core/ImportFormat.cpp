/*
 * Maps format names to ImportFormat, guesses a format from the first bytes of a file, and hands
 * the bytes to that format's reader. ReadImport refuses an SQLite database and any text holding a
 * NUL before it detects anything, so detection and every reader see text only. Once the format is
 * settled, a tag-to-project map is refused unless the format is timew. ReadImportFile and
 * ImportFileFault share OpenFault, and ReadImportFile checks the file's size from stat before it
 * reads a byte. Detection looks first at the SQLite header, then at the first non-space character
 * after an optional UTF-8 byte-order mark.
 */
#include "ImportFormat.h"

#include "ImportReaders.h"

#include <algorithm>
#include <array>
#include <cctype>
#include <cerrno>
#include <cstring>
#include <fstream>
#include <sys/stat.h>

namespace hb {
namespace {

struct FormatName {
    ImportFormat format;
    std::string_view name;
};

// ImportFormatNamed searches this table, while ImportFormatNames spells the same names out by
// hand, so a name added here must be added there as well.
constexpr std::array<FormatName, 8> kNames = {{
    {ImportFormat::Auto, "auto"},
    {ImportFormat::HourbookJson, "hourbook-json"},
    {ImportFormat::Csv, "csv"},
    {ImportFormat::Timew, "timew"},
    {ImportFormat::Watson, "watson"},
    {ImportFormat::Hamster, "hamster"},
    {ImportFormat::ICalendar, "ical"},
    {ImportFormat::KTimeTracker, "ktimetracker"},
}};

// The explicit length keeps the trailing NUL; built from the literal alone, the view would stop at
// the NUL and hold 15 bytes.
constexpr std::string_view kSqliteHeader{"SQLite format 3\0", 16};

std::string_view SkipSpace(std::string_view text)
{
    // Drops only one UTF-8 byte-order mark, and only at the very start, before skipping blank
    // characters.
    if (text.substr(0, 3) == "\xEF\xBB\xBF")
        text.remove_prefix(3);
    const std::size_t first = text.find_first_not_of(" \t\r\n");
    return first == std::string_view::npos ? std::string_view() : text.substr(first);
}

// The JSON format of an array whose first record begins at text.
std::optional<ImportFormat> JsonFormat(std::string_view text)
{
    // substr(1) steps past the '[' the caller found. "[ ]" leaves "]" and counts as the program's
    // own JSON, and "[[" is a frames file.
    text = SkipSpace(text.substr(1));
    if (text.empty() || text[0] == ']')
        return ImportFormat::HourbookJson;
    if (text[0] == '[')
        return ImportFormat::Watson;
    if (text[0] != '{')
        return std::nullopt;
    // Without a '}', find gives npos and the rest of the text is searched. "project" is tested
    // first, so a record that also has "tags" is still the program's own JSON.
    const std::string_view record = text.substr(0, text.find('}'));
    if (record.find("\"project\"") != std::string_view::npos)
        return ImportFormat::HourbookJson;
    if (record.find("\"tags\"") != std::string_view::npos || record.find("\"start\"") != std::string_view::npos)
        return ImportFormat::Timew;
    return std::nullopt;
}

// The file opened for reading and its status, or why it cannot be read:
// missing, unreadable, a folder.
std::string OpenFault(const std::string& path, std::ifstream& in, struct stat& status)
{
    in.open(path, std::ios::binary);
    // The short-circuit means stat runs only on a path that opened. A folder can still get past
    // this check, which is why the next line tests the mode.
    if (!in || ::stat(path.c_str(), &status) != 0)
        return "cannot read " + path + ": " + std::strerror(errno);
    if (S_ISDIR(status.st_mode))
        return "cannot read " + path + ": it is a folder";
    return {};
}

bool StartsWithNoCase(std::string_view text, std::string_view prefix)
{
    return text.size() >= prefix.size() &&
           std::equal(prefix.begin(), prefix.end(), text.begin(), [](char a, char b) {
               return std::toupper(static_cast<unsigned char>(a)) == std::toupper(static_cast<unsigned char>(b));
           });
}

bool ContainsNoCase(std::string_view text, std::string_view part)
{
    return std::search(text.begin(), text.end(), part.begin(), part.end(), [](char a, char b) {
               return std::toupper(static_cast<unsigned char>(a)) == std::toupper(static_cast<unsigned char>(b));
           }) != text.end();
}

// A calendar is KTimeTracker's when it has tasks, the program's own
// properties or its PRODID.
ImportFormat CalendarFormat(std::string_view text)
{
    // Both markers count only right after a newline, so only at the start of a line, and they
    // match in any case.
    if (ContainsNoCase(text, "\nBEGIN:VTODO") || ContainsNoCase(text, "\nX-KDE-ktimetracker-"))
        return ImportFormat::KTimeTracker;
    // Line by line, so PRODID must begin a line and KTimeTracker must appear somewhere on that
    // same line.
    for (std::size_t at = 0; at < text.size();) {
        const std::size_t end = std::min(text.find('\n', at), text.size());
        const std::string_view line = text.substr(at, end - at);
        if (StartsWithNoCase(line, "PRODID") && ContainsNoCase(line, "KTimeTracker"))
            return ImportFormat::KTimeTracker;
        at = end + 1;
    }
    return ImportFormat::ICalendar;
}

} // namespace

std::optional<ImportFormat> ImportFormatNamed(std::string_view name)
{
    for (const FormatName& entry : kNames)
        if (entry.name == name)
            return entry.format;
    return std::nullopt;
}

std::string_view ImportFormatNames()
{
    return "auto|hourbook-json|csv|timew|watson|hamster|ical|ktimetracker";
}

bool IsSqliteDatabase(std::string_view bytes)
{
    // With fewer than 16 bytes the prefix is shorter than the header, so the result is false.
    return bytes.substr(0, kSqliteHeader.size()) == kSqliteHeader;
}

bool IsSqliteDatabaseFile(const std::string& path)
{
    std::ifstream in(path, std::ios::binary);
    std::string header(kSqliteHeader.size(), '\0');
    // A file shorter than the header fails the read and gives false.
    return in.read(header.data(), std::streamsize(header.size())) && IsSqliteDatabase(header);
}

std::optional<ImportFormat> DetectImportFormat(std::string_view bytes)
{
    if (IsSqliteDatabase(bytes))
        return ImportFormat::Hamster;
    const std::string_view text = SkipSpace(bytes);
    if (text.empty())
        return std::nullopt;
    if (text[0] == '[')
        return JsonFormat(text);
    if (StartsWithNoCase(text, "BEGIN:VCALENDAR"))
        return CalendarFormat(text);
    const std::string_view firstLine = text.substr(0, text.find('\n'));
    // Any comma on the first line is enough, so this is the loosest test and comes last.
    if (firstLine.find(',') != std::string_view::npos)
        return ImportFormat::Csv;
    return std::nullopt;
}

ImportReading ReadImport(std::string_view bytes, ImportFormat format, const TagProjects& tagProjects)
{
    // Tested before the NUL check: the SQLite header ends in a NUL, so with the order swapped a
    // database would be refused as "not a text file".
    if (format == ImportFormat::Hamster || (format == ImportFormat::Auto && IsSqliteDatabase(bytes)))
        return ImportReading::Refuse("a Hamster database, which an import reads from its file rather than its bytes");
    if (const std::size_t nul = bytes.find('\0'); nul != std::string_view::npos)
        return ImportReading::Refuse("not a text file: a NUL byte at offset " + std::to_string(nul));
    if (format == ImportFormat::Auto) {
        const std::optional<ImportFormat> detected = DetectImportFormat(bytes);
        if (!detected)
            return ImportReading::Refuse(
                "not a format Hourbook imports (a timew export, a frames file, Hourbook JSON, session CSV, "
                "a Hamster database, iCalendar or a KTimeTracker file); name one with --format");
        format = *detected;
    }
    // Tested after detection, so an Auto file that turns out to be a timew export keeps its tag
    // map.
    if (!tagProjects.empty() && format != ImportFormat::Timew)
        return ImportReading::Refuse(std::string(kTagsMappedOnlyInTimew));
    switch (format) {
    case ImportFormat::HourbookJson:
        return ReadHourbookJson(bytes);
    case ImportFormat::Csv:
        return ReadSessionsCsv(bytes);
    case ImportFormat::Timew:
        return ReadTimewExport(bytes, tagProjects);
    case ImportFormat::Watson:
        return ReadWatsonFrames(bytes);
    case ImportFormat::ICalendar:
        return ReadICalendarEvents(bytes);
    case ImportFormat::KTimeTracker:
        return ReadKTimeTrackerFile(bytes);
    // Neither value reaches here, since Hamster is refused above and Auto has been replaced, but
    // listing them keeps the switch complete.
    case ImportFormat::Hamster:
    case ImportFormat::Auto:
        break;
    }
    return ImportReading::Refuse("no format to read the file with");
}

std::string ImportFileFault(const std::string& path)
{
    std::ifstream in;
    struct stat status {};
    return OpenFault(path, in, status);
}

ImportFile ReadImportFile(const std::string& path)
{
    ImportFile file;
    std::ifstream in;
    struct stat status {};
    file.error = OpenFault(path, in, status);
    if (!file.error.empty())
        return file;
    if (static_cast<std::size_t>(status.st_size) > kMaxImportBytes) {
        // Integer division rounds down, so 40,000,000 bytes reads as 38 MB.
        file.error = path + " is " + std::to_string(status.st_size / (1024 * 1024)) +
                     " MB; an import reads files of up to 32 MB";
        return file;
    }
    file.bytes.assign(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
    // Reaching the end of the file sets only eof and fail, so only bad() marks a real read error.
    if (in.bad())
        file.error = "cannot read " + path;
    return file;
}

} // namespace hb
