#pragma once
// Sessions as CSV (RFC 4180 fields, UTF-8, LF line ends): a header row, then
// project, start and end in local time with the offset from UTC, hours with
// a dot and two decimals, description. An open session has an empty end and
// empty hours.

#include "ExportSelection.h"

#include <string>
#include <vector>

namespace hb {

std::string WriteCsvExport(const std::vector<ExportedSession>& sessions);

} // namespace hb
