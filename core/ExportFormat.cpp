/*
 * Lists the export formats in one table of name, filter description and suffix, finds a format by
 * its name and hands sessions to the writer of the chosen format.
 */
#include "core/ExportFormat.h"

#include "core/CsvExport.h"
#include "core/ICalendarExport.h"
#include "core/JsonExport.h"
#include "core/TimewExport.h"

namespace hb {

namespace {

// The names are distinct, so a name finds one format; the suffixes are not, since JSON and
// Timewarrior both use "json".
constexpr ExportFormatInfo kFormats[] = {
    {ExportFormat::Csv, "csv", "CSV Files", "csv"},
    {ExportFormat::Json, "json", "JSON Files", "json"},
    {ExportFormat::ICalendar, "ical", "iCalendar Files", "ics"},
    {ExportFormat::Timew, "timew", "Timewarrior JSON Files", "json"},
};

} // namespace

std::span<const ExportFormatInfo> ExportFormats() { return kFormats; }

std::optional<ExportFormat> ExportFormatNamed(std::string_view name)
{
    for (const ExportFormatInfo& info : kFormats)
        if (info.name == name)
            return info.format;
    return std::nullopt;
}

std::string WriteExport(ExportFormat format, const std::vector<ExportedSession>& sessions, Timestamp stamp)
{
    switch (format) {
    case ExportFormat::Csv: return WriteCsvExport(sessions);
    case ExportFormat::Json: return WriteJsonExport(sessions);
    case ExportFormat::ICalendar: return WriteICalendarExport(sessions, stamp);
    case ExportFormat::Timew: return WriteTimewExport(sessions);
    }
    // Reached only for a value outside the enumeration; the export is then empty.
    return {};
}

} // namespace hb
