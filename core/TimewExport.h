#pragma once
// Sessions as the JSON that Timewarrior's export prints and its import reads:
// intervals in the order they began, numbered so that the latest is 1, the
// project as the one tag and the description as the annotation (left out
// when empty). An open session has no end.

#include "ExportSelection.h"

#include <string>
#include <vector>

namespace hb {

std::string WriteTimewExport(const std::vector<ExportedSession>& sessions);

} // namespace hb
