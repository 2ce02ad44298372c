#pragma once
// Sessions as a JSON array of objects {"project", "start", "end",
// "description"}, times in UTC ("2026-12-01T08:00:00Z"); an open session's
// end is null. One object a line.

#include "ExportSelection.h"

#include <string>
#include <vector>

namespace hb {

std::string WriteJsonExport(const std::vector<ExportedSession>& sessions);

} // namespace hb
