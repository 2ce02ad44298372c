/*
 * Parses hourbook-cli's arguments into CliOptions and reads local dates and times. Each option is
 * accepted only when the command's OptionSet allows it. OptionReader walks the arguments once,
 * splitting "--name=value" and otherwise taking a value from the next argument. ParseCliOptions
 * asks it for each option in turn and stops at the first error after writing why to err.
 * ParseCliDateTime accepts a date and time, a date alone (midnight) or a time alone (today), and
 * CheckedLocalTime then rejects bad fields, impossible dates, out-of-range years and times the
 * clock skips.
 */
#include "CliOptions.h"

#include <chrono>
#include <ostream>
#include <regex>

namespace hb::cli {
namespace {

// Whole-match patterns with fixed digit counts, so the stoi calls on their groups only ever see
// two or four digits.
const std::regex kDatePattern(R"(([0-9]{4})-([0-9]{2})-([0-9]{2}))");
const std::regex kTimePattern(R"(([0-9]{2}):([0-9]{2}))");

CliDateTime CheckedLocalTime(int year, int month, int day, int hour, int minute)
{
    // Hours and minutes cannot be negative after the patterns, so only values that are too large
    // are checked, as a fault of form.
    if (hour > 23 || minute > 59)
        return {.fault = DateTimeFault::NotTheForm};
    const std::chrono::year_month_day date{std::chrono::year(year), std::chrono::month(unsigned(month)),
                                           std::chrono::day(unsigned(day))};
    // Catches a month of 13 as well as a day like 2026-02-30, both reported as NoSuchDate.
    if (!date.ok())
        return {.fault = DateTimeFault::NoSuchDate};
    if (year < kFirstYear || year > kLastYear)
        return {.fault = DateTimeFault::YearOutOfRange};
    // mktime moves a time in the hour the clocks skip past it; read back, the
    // fields differ from the ones given.
    const Timestamp t = MakeLocalTime(year, month, day, hour, minute, 0);
    const std::tm fields = LocalFields(t);
    if (fields.tm_year + 1900 != year || fields.tm_mon + 1 != month || fields.tm_mday != day ||
        fields.tm_hour != hour || fields.tm_min != minute)
        return {.fault = DateTimeFault::SkippedByClock};
    return {.time = t};
}

} // namespace

CliDateTime ParseCliDateTime(const std::string& text)
{
    // The date and time may be split by a space or a "T"; a date alone and a time alone are tried
    // after this.
    static const std::regex pattern(R"(([0-9]{4})-([0-9]{2})-([0-9]{2})[ T]([0-9]{2}):([0-9]{2}))");
    std::smatch m;
    if (std::regex_match(text, m, pattern))
        return CheckedLocalTime(std::stoi(m[1]), std::stoi(m[2]), std::stoi(m[3]), std::stoi(m[4]), std::stoi(m[5]));
    if (std::regex_match(text, m, kDatePattern)) {
        CliDateTime midnight = CheckedLocalTime(std::stoi(m[1]), std::stoi(m[2]), std::stoi(m[3]), 0, 0);
        // Marks midnight as coming from a date alone, so an end of period can take the whole day
        // instead.
        midnight.dateOnly = true;
        return midnight;
    }
    if (std::regex_match(text, m, kTimePattern)) {
        // A time alone takes the date at the moment of parsing.
        const std::tm today = LocalFields(Now());
        return CheckedLocalTime(today.tm_year + 1900, today.tm_mon + 1, today.tm_mday, std::stoi(m[1]),
                                std::stoi(m[2]));
    }
    return {.fault = DateTimeFault::NotTheForm};
}

// Joins a date word followed by a time word into one argument, e.g. {"2026-12-01", "09:00", "x"}
// becomes {"2026-12-01 09:00", "x"}.
std::vector<std::string> JoinDatesAndTimes(const std::vector<std::string>& words)
{
    std::vector<std::string> joined;
    for (std::size_t i = 0; i < words.size(); ++i) {
        if (std::regex_match(words[i], kDatePattern) && i + 1 < words.size() &&
            std::regex_match(words[i + 1], kTimePattern)) {
            joined.push_back(words[i] + " " + words[i + 1]);
            // Skips the time that was just joined.
            ++i;
        } else {
            joined.push_back(words[i]);
        }
    }
    return joined;
}

namespace {

// Why the text of a date and time cannot be taken.
std::string DateTimeFaultText(const std::string& what, const std::string& text, DateTimeFault fault)
{
    switch (fault) {
    case DateTimeFault::NotTheForm:
        return "\"" + text + "\" is not a date and time like \"2026-12-01 09:00\"\nhourbook-cli: " + what +
               " takes local time as YYYY-MM-DD HH:MM, in one argument or two\nhourbook-cli: (a date alone is its "
               "midnight, HH:MM alone a time of today)";
    case DateTimeFault::NoSuchDate:
        // The first ten characters are the date, since only texts with a date can reach this
        // fault.
        return "the date " + text.substr(0, 10) + " does not exist";
    case DateTimeFault::YearOutOfRange:
        return "the year " + text.substr(0, 4) + " is out of range (" + std::to_string(kFirstYear) + " to " +
               std::to_string(kLastYear) + ")";
    case DateTimeFault::SkippedByClock:
        return text + " does not exist in local time (the clocks were put forward)";
    case DateTimeFault::None:
        // No text for None; callers pass only real faults.
        break;
    }
    return {};
}

// The arguments as the options read them, one at a time: "--name=value"
// gives its value with its name.
class OptionReader {
public:
    OptionReader(Args args, std::ostream& err) : m_args(args), m_err(err) {}

    bool AtEnd() const { return m_next >= m_args.size(); }
    // The next argument; for "--name=value", "--name".
    const std::string& Take()
    {
        // Cleared on each take so that an earlier option's inline value is never used as this
        // option's value.
        m_inline.reset();
        m_current = m_args[m_next++];
        const std::size_t equals = m_current.find('=');
        // Only double-dash options are split, so "-m=x" stays whole and is later an unknown
        // option.
        if (m_current.starts_with("--") && m_current.size() > 2 && equals != std::string::npos) {
            m_inline = m_current.substr(equals + 1);
            m_current.resize(equals);
        }
        return m_current;
    }
    // Every argument not taken yet.
    std::vector<std::string> Rest() const { return {m_args.begin() + std::ptrdiff_t(m_next), m_args.end()}; }

    // An option that takes no value was given one.
    bool HasInlineValue() const { return m_inline.has_value(); }
    // The value of the option just taken.
    bool Value(std::string& value)
    {
        if (m_inline) {
            value = *m_inline;
            return true;
        }
        // The end-of-options marker is never a value, so "-m --" is an error, not an empty
        // message.
        if (AtEnd() || m_args[m_next] == kEndOfOptions) {
            m_err << "hourbook-cli: " << m_current << " needs a value\n";
            return false;
        }
        value = m_args[m_next++];
        return true;
    }
    // A date and time: the value, and the argument after a date when it is
    // a time.
    bool DateTime(std::optional<Timestamp>& value, bool endOfDay = false)
    {
        const std::string option = m_current;
        std::string text;
        if (!Value(text))
            return false;
        // Lets the date and time come as two arguments, as in "--from 2026-12-01 09:00" or
        // "--from=2026-12-01 09:00".
        if (std::regex_match(text, kDatePattern) && !AtEnd() && std::regex_match(m_args[m_next], kTimePattern))
            text += " " + m_args[m_next++];
        const CliDateTime parsed = ParseCliDateTime(text);
        if (parsed.fault != DateTimeFault::None) {
            m_err << "hourbook-cli: " << DateTimeFaultText(option, text, parsed.fault) << "\n";
            return false;
        }
        // A date alone ends a period at the end of the day.
        value = endOfDay && parsed.dateOnly ? LocalDayOf(parsed.time).end + 1 : parsed.time;
        return true;
    }

private:
    Args m_args;
    std::ostream& m_err;
    std::size_t m_next = 0;
    std::string m_current;
    std::optional<std::string> m_inline;
};

// The period of --today, --yesterday, --week (from Monday) or --month.
bool TakeNamedPeriod(const std::string& name, CliOptions& options)
{
    const std::tm now = LocalFields(Now());
    const int year = now.tm_year + 1900;
    const int month = now.tm_mon + 1;
    int first = now.tm_mday;
    int days = 1;
    if (name == "--yesterday") {
        // On the 1st this gives day 0, and --month in December gives month 13; MakeLocalTime gets
        // these fields unchanged.
        first -= 1;
    } else if (name == "--week") {
        // Days since Monday: Sunday (0) gives 6, Monday (1) gives 0 and Saturday (6) gives 5.
        first -= (now.tm_wday + 6) % 7;
        days = 7;
    } else if (name != "--today" && name != "--month") {
        return false;
    }
    if (name == "--month") {
        options.from = MakeLocalTime(year, month, 1, 0, 0, 0);
        options.to = MakeLocalTime(year, month + 1, 1, 0, 0, 0);
    } else {
        options.from = MakeLocalTime(year, month, first, 0, 0, 0);
        // The end is the midnight after the last day, one or seven days on.
        options.to = MakeLocalTime(year, month, first + days, 0, 0, 0);
    }
    return true;
}

} // namespace

// Reads a date and time outside the options, with the same messages and what names the argument.
std::optional<Timestamp> ReadCliDateTime(const std::string& what, const std::string& text, std::ostream& err)
{
    const CliDateTime parsed = ParseCliDateTime(text);
    if (parsed.fault == DateTimeFault::None)
        return parsed.time;
    err << "hourbook-cli: " << DateTimeFaultText(what, text, parsed.fault) << "\n";
    return std::nullopt;
}

std::optional<CliOptions> ParseCliOptions(Args args, const OptionSet& allowed, std::ostream& err)
{
    CliOptions options;
    OptionReader reader(args, err);
    while (!reader.AtEnd()) {
        const std::string arg = reader.Take();
        if (arg == kEndOfOptions) {
            // Everything after the marker is positional, even when it starts with "-".
            const std::vector<std::string> rest = reader.Rest();
            options.positional.insert(options.positional.end(), rest.begin(), rest.end());
            break;
        }
        bool ok = true;
        bool flag = false; // an option without a value
        if (arg == "--db") {
            // --db is accepted by every command.
            ok = reader.Value(options.db.emplace());
        } else if ((allowed.period || allowed.edit) && arg == "--from") {
            ok = reader.DateTime(options.from);
        } else if ((allowed.period || allowed.edit) && arg == "--to") {
            // Only a period stretches a date alone to the end of its day; for an edit it stays
            // midnight.
            ok = reader.DateTime(options.to, allowed.period);
        } else if (allowed.period && TakeNamedPeriod(arg, options)) {
            flag = true;
        } else if ((allowed.report || allowed.exportSessions || allowed.purge) && arg == "--project") {
            ok = reader.Value(options.project.emplace());
        } else if ((allowed.report || allowed.exportSessions) && arg == "-o") {
            ok = reader.Value(options.output.emplace());
        } else if (allowed.report && arg == "--tab") {
            options.tab = flag = true;
        } else if (allowed.report && arg == "--clipboard-text") {
            options.clipboardText = flag = true;
        } else if ((allowed.message || allowed.edit) && arg == "-m") {
            ok = reader.Value(options.message.emplace());
        } else if ((allowed.status || allowed.import || allowed.exportSessions) && arg == "--format") {
            ok = reader.Value(options.format.emplace());
        } else if (allowed.status && arg == "--json") {
            options.json = flag = true;
        } else if (allowed.status && arg == "--follow") {
            options.follow = flag = true;
        } else if ((allowed.merge || allowed.import) && arg == "--dry-run") {
            options.dryRun = flag = true;
        } else if (allowed.import && arg == "--map-tag") {
            // Repeated --map-tag options each add one entry, in order.
            ok = reader.Value(options.mapTags.emplace_back());
        } else if (allowed.merge && arg == "--keep") {
            ok = reader.Value(options.keep.emplace());
        } else if (allowed.at && arg == "--at") {
            ok = reader.DateTime(options.at);
        } else if (allowed.purge && arg == "--before") {
            ok = reader.DateTime(options.before);
        } else if (allowed.newDatabase && arg == "--name") {
            ok = reader.Value(options.name.emplace());
        } else if (allowed.names && arg == "--names") {
            options.names = flag = true;
        } else if (arg.starts_with("-") && arg.size() > 1) {
            err << "hourbook-cli: unknown option " << arg << "\n";
            ok = false;
        } else {
            options.positional.push_back(arg);
        }
        // A flag given "=value" fails even though it was already set, since the whole parse is
        // then dropped.
        if (flag && reader.HasInlineValue()) {
            err << "hourbook-cli: " << arg << " takes no value\n";
            ok = false;
        }
        // Stops at the first error; err already says why.
        if (!ok)
            return std::nullopt;
    }
    return options;
}

} // namespace hb::cli
