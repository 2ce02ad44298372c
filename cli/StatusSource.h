#pragma once
// The tracker status of the database of the options: from the window when it
// runs on that database (its selection may not be saved yet), else from the
// file.

#include "CliCommand.h"
#include "CliOptions.h"

#include "core/TrackerStatus.h"

#include <optional>

namespace hb::cli {

// Nothing (after a message) when the file cannot be read; exitCode says why.
std::optional<TrackerStatus> ReadCliStatus(const CliOptions& options, CliIo& io, int& exitCode);

// The status from the file alone: from its status snapshot while that is of
// the file at the path, else read from the file (and the snapshot made
// again).
std::optional<TrackerStatus> ReadFileStatus(const CliOptions& options, CliIo& io, int& exitCode);

} // namespace hb::cli
