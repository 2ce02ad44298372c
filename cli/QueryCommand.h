#pragma once
// hourbook-cli query: asks the running program, over the session bus, for a
// project's hours in its reporting period.

#include "CliCommand.h"

namespace hb::cli {

// The running program refused the request or could not be reached.
inline constexpr int kExitNoAnswer = 3;

int RunQueryCommand(Args args, CliIo& io);

} // namespace hb::cli
