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
    std::optional<std::string> message; // -m: the session's description
    std::optional<std::string> format;  // status --format, import --format, export --format
    bool json = false;
    bool follow = false;
    bool dryRun = false;               // merge and import --dry-run
    std::optional<std::string> keep;   // merge --keep
    std::vector<std::string> mapTags;  // import --map-tag TAG=PROJECT, in the order given
    std::optional<Timestamp> at;       // punch --at
    std::optional<Timestamp> before;   // purge --before
    std::optional<std::string> name;   // new --name
    bool names = false;                // projects --names
};

// Which options a subcommand takes.
struct OptionSet {
    bool period = false;
    bool report = false; // --tab, --clipboard-text, --project, -o
    bool message = false; // -m
    bool status = false;  // --format, --json, --follow
    bool merge = false;   // --dry-run, --keep
    bool import = false;  // --dry-run, --format, --map-tag
    bool exportSessions = false; // --format, --project, -o
    bool at = false;             // --at
    bool purge = false;          // --before, --project
    bool newDatabase = false;    // --name
    bool edit = false;           // --from, --to (the session's new times), -m
    bool names = false;          // --names
};

// Reads the arguments; on a fault writes the reason to err and gives nothing.
// An option's value is the argument after it, whatever it begins with, but
// never kEndOfOptions, or the text after "=" in "--option=value"; every
// argument after kEndOfOptions is positional. --today, --yesterday, --week
// and --month set the period of the options that take one.
std::optional<CliOptions> ParseCliOptions(Args args, const OptionSet& allowed, std::ostream& err);

// The years a date and time may name: from 1970, as in the program's own date
// fields (an earlier time does not read back from a database file), to 2037,
// the last whole year a 32-bit timestamp holds in every time zone.
inline constexpr int kFirstYear = 1970;
inline constexpr int kLastYear = 2037;

// Why a text is not a date and time the program can take.
enum class DateTimeFault {
    None,
    NotTheForm,     // not "YYYY-MM-DD HH:MM", or an hour or minute beyond 23:59
    NoSuchDate,     // 31 February, month 13
    YearOutOfRange, // outside kFirstYear to kLastYear
    SkippedByClock, // in the hour lost when the clocks are put forward
};

struct CliDateTime {
    Timestamp time{}; // when there is no fault
    DateTimeFault fault = DateTimeFault::None;
    bool dateOnly = false; // a date without a time: its midnight
};

// "YYYY-MM-DD HH:MM" (or with a "T" between) in local time, the same in every
// locale; "YYYY-MM-DD" alone is the day's midnight, "HH:MM" alone a time of
// today. A time that happens twice, when the clocks are put back, is the one
// mktime chooses.
CliDateTime ParseCliDateTime(const std::string& text);

// Joins each date followed by a time among words into one "DATE TIME" word,
// so that a date and time may be given as one argument or two.
std::vector<std::string> JoinDatesAndTimes(const std::vector<std::string>& words);

// Reads a date and time, writing why it cannot be taken (named after what)
// to err.
std::optional<Timestamp> ReadCliDateTime(const std::string& what, const std::string& text, std::ostream& err);

} // namespace hb::cli
