#pragma once
// The formats sessions are exported to, by the name hourbook-cli takes and
// the suffix of their files.

#include "ExportSelection.h"

#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace hb {

enum class ExportFormat { Csv, Json, ICalendar, Timew };

struct ExportFormatInfo {
    ExportFormat format;
    std::string_view name;        // csv, json, ical, timew
    std::string_view description; // what a file chooser's filter calls it
    std::string_view suffix;      // without the dot
};

// Every format, in the order a file chooser offers them.
std::span<const ExportFormatInfo> ExportFormats();
std::optional<ExportFormat> ExportFormatNamed(std::string_view name);

// The sessions in the format; stamp is the time of the export (iCalendar's DTSTAMP).
std::string WriteExport(ExportFormat format, const std::vector<ExportedSession>& sessions, Timestamp stamp);

} // namespace hb
