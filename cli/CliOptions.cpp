#include "CliOptions.h"

#include <chrono>
#include <ostream>
#include <regex>

namespace hb::cli {

CliDateTime ParseCliDateTime(const std::string& text)
{
    static const std::regex pattern(R"(([0-9]{4})-([0-9]{2})-([0-9]{2})[ T]([0-9]{2}):([0-9]{2}))");
    std::smatch m;
    if (!std::regex_match(text, m, pattern))
        return {.fault = DateTimeFault::NotTheForm};
    const int year = std::stoi(m[1]);
    const int month = std::stoi(m[2]);
    const int day = std::stoi(m[3]);
    const int hour = std::stoi(m[4]);
    const int minute = std::stoi(m[5]);
    if (hour > 23 || minute > 59)
        return {.fault = DateTimeFault::NotTheForm};
    const std::chrono::year_month_day date{std::chrono::year(year), std::chrono::month(unsigned(month)),
                                           std::chrono::day(unsigned(day))};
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

namespace {

// The value of an option: the next argument, or the next two for a date and
// time given as two arguments.
bool TakeValue(Args args, std::size_t& i, std::string& value, std::ostream& err)
{
    if (i + 1 >= args.size() || args[i + 1] == kEndOfOptions) {
        err << "hourbook-cli: " << args[i] << " needs a value\n";
        return false;
    }
    value = args[++i];
    return true;
}

// Why the text of a date and time option cannot be taken.
std::string DateTimeFaultText(const std::string& option, const std::string& text, DateTimeFault fault)
{
    switch (fault) {
    case DateTimeFault::NotTheForm:
        return "\"" + text + "\" is not a date and time like \"2026-12-01 09:00\"\nhourbook-cli: " + option +
               " takes local time as YYYY-MM-DD HH:MM, in one argument or two";
    case DateTimeFault::NoSuchDate:
        return "the date " + text.substr(0, 10) + " does not exist";
    case DateTimeFault::YearOutOfRange:
        return "the year " + text.substr(0, 4) + " is out of range (" + std::to_string(kFirstYear) + " to " +
               std::to_string(kLastYear) + ")";
    case DateTimeFault::SkippedByClock:
        return text + " does not exist in local time (the clocks were put forward)";
    case DateTimeFault::None:
        break;
    }
    return {};
}

bool TakeDateTime(Args args, std::size_t& i, std::optional<Timestamp>& value, std::ostream& err)
{
    const std::string option = args[i];
    std::string text;
    if (!TakeValue(args, i, text, err))
        return false;
    if (text.find(' ') == std::string::npos && i + 1 < args.size() && args[i + 1].rfind("-", 0) != 0)
        text += " " + args[++i];
    const CliDateTime parsed = ParseCliDateTime(text);
    if (parsed.fault != DateTimeFault::None) {
        err << "hourbook-cli: " << DateTimeFaultText(option, text, parsed.fault) << "\n";
        return false;
    }
    value = parsed.time;
    return true;
}

} // namespace

std::optional<CliOptions> ParseCliOptions(Args args, const OptionSet& allowed, std::ostream& err)
{
    CliOptions options;
    for (std::size_t i = 0; i < args.size(); ++i) {
        const std::string& arg = args[i];
        if (arg == kEndOfOptions) {
            options.positional.insert(options.positional.end(), args.begin() + std::ptrdiff_t(i) + 1, args.end());
            break;
        }
        bool ok = true;
        if (arg == "--db") {
            ok = TakeValue(args, i, options.db.emplace(), err);
        } else if (allowed.period && arg == "--from") {
            ok = TakeDateTime(args, i, options.from, err);
        } else if (allowed.period && arg == "--to") {
            ok = TakeDateTime(args, i, options.to, err);
        } else if ((allowed.report || allowed.exportSessions) && arg == "--project") {
            ok = TakeValue(args, i, options.project.emplace(), err);
        } else if ((allowed.report || allowed.exportSessions) && arg == "-o") {
            ok = TakeValue(args, i, options.output.emplace(), err);
        } else if (allowed.report && arg == "--tab") {
            options.tab = true;
        } else if (allowed.report && arg == "--clipboard-text") {
            options.clipboardText = true;
        } else if (allowed.message && arg == "-m") {
            ok = TakeValue(args, i, options.message.emplace(), err);
        } else if ((allowed.status || allowed.import || allowed.exportSessions) && arg == "--format") {
            ok = TakeValue(args, i, options.format.emplace(), err);
        } else if (allowed.status && arg == "--json") {
            options.json = true;
        } else if (allowed.status && arg == "--follow") {
            options.follow = true;
        } else if ((allowed.merge || allowed.import) && arg == "--dry-run") {
            options.dryRun = true;
        } else if (allowed.import && arg == "--map-tag") {
            ok = TakeValue(args, i, options.mapTags.emplace_back(), err);
        } else if (allowed.merge && arg == "--keep") {
            ok = TakeValue(args, i, options.keep.emplace(), err);
        } else if (arg.rfind("-", 0) == 0 && arg.size() > 1) {
            err << "hourbook-cli: unknown option " << arg << "\n";
            ok = false;
        } else {
            options.positional.push_back(arg);
        }
        if (!ok)
            return std::nullopt;
    }
    return options;
}

} // namespace hb::cli
