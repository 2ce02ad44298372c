#pragma once
// hourbook-cli query: asks the running program, over the session bus, for a
// project's hours in its reporting period, after connecting with its topic.

#include "CliCommand.h"

namespace hb::cli {

// The running program could not be reached, or refused the topic or the
// request.
inline constexpr int kExitNoAnswer = 3;

int RunQueryCommand(Args args, CliIo& io);

} // namespace hb::cli
