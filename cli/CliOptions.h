#pragma once
// The options the subcommands share, read from the argument list.

#include "CliCommand.h"

#include "core/Timestamp.h"

#include <optional>
#include <string>
#include <vector>

namespace hb::cli {

struct CliOptions {
    std::vector<std::string> positional;
    std::optional<std::string> db;
    std::optional<std::string> output;
    std::optional<std::string> project;
    std::optional<Timestamp> from;
    std::optional<Timestamp> to;
    bool tab = false;
    bool clipboardText = false;
};

// Which options a subcommand takes.
struct OptionSet {
    bool period = false;
    bool report = false; // --tab, --clipboard-text, --project, -o
};

// Reads the arguments; on a fault writes the reason to err and gives nothing.
// An option's value is the argument after it, whatever it begins with, but
// never kEndOfOptions; every argument after that is positional.
std::optional<CliOptions> ParseCliOptions(Args args, const OptionSet& allowed, std::ostream& err);

// "YYYY-MM-DD HH:MM" in local time, the same in every locale; nothing for any
// other text or a date that does not exist.
std::optional<Timestamp> ParseCliDateTime(const std::string& text);

} // namespace hb::cli
