#pragma once
// The formats an import reads, found from the file's content when the user
// names none, and the file read with the limits every format shares.

#include "ImportReaders.h"

#include <optional>
#include <string>
#include <string_view>

namespace hb {

enum class ImportFormat { Auto, HourbookJson, Csv, Timew, Watson, Hamster, ICalendar, KTimeTracker };

// "auto", "hourbook-json", "csv", "timew", "watson", "hamster", "ical",
// "ktimetracker"; nothing for another name.
std::optional<ImportFormat> ImportFormatNamed(std::string_view name);
// The names ImportFormatNamed takes, separated by "|".
std::string_view ImportFormatNames();

// Whether the bytes begin as an SQLite database file does, with the 16
// bytes "SQLite format 3" and a NUL: the form of a Hamster database.
bool IsSqliteDatabase(std::string_view bytes);
// Whether the file at the path begins so; false when it cannot be read.
bool IsSqliteDatabaseFile(const std::string& path);

// The format of the bytes by their first record: an SQLite database is a
// Hamster database; a JSON array of arrays is a frames file, of objects with
// "tags" or timew's times a timew export, of objects with "project" the
// program's own JSON; a first line with a comma is CSV. A text that begins
// with BEGIN:VCALENDAR is a KTimeTracker file when it holds a VTODO, a
// X-KDE-ktimetracker- property or a PRODID naming KTimeTracker, else
// iCalendar. Nothing when the bytes look like none of them.
std::optional<ImportFormat> DetectImportFormat(std::string_view bytes);

// The bytes read by the reader of the format (detected for Auto). Refused:
// a file with a NUL byte (not a text file), one that is no format's, and a
// Hamster database, which is read from its file through SQLite instead.
// Why a file of another format than a timew export is refused when tags
// are mapped to projects.
inline constexpr std::string_view kTagsMappedOnlyInTimew =
    "not a timew export, and only a timew export's tags are mapped to projects";

// Tags mapped to projects are for a timew export only: with any other
// format the file is refused.
ImportReading ReadImport(std::string_view bytes, ImportFormat format, const TagProjects& tagProjects = {});

struct ImportFile {
    std::string bytes;
    std::string error; // why the file cannot be read: missing, unreadable, too large
};
// The file's bytes, refused above kMaxImportBytes before any is read.
ImportFile ReadImportFile(const std::string& path);
// Why the file cannot be read (missing, unreadable, a folder), or "".
std::string ImportFileFault(const std::string& path);

} // namespace hb
