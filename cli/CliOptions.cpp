#include "CliOptions.h"

#include <ostream>
#include <regex>

namespace hb::cli {

std::optional<Timestamp> ParseCliDateTime(const std::string& text)
{
    static const std::regex pattern(R"(([0-9]{4})-([0-9]{2})-([0-9]{2})[ T]([0-9]{2}):([0-9]{2}))");
    std::smatch m;
    if (!std::regex_match(text, m, pattern))
        return std::nullopt;
    const int year = std::stoi(m[1]);
    const int month = std::stoi(m[2]);
    const int day = std::stoi(m[3]);
    const int hour = std::stoi(m[4]);
    const int minute = std::stoi(m[5]);
    if (month < 1 || month > 12 || day < 1 || day > 31 || hour > 23 || minute > 59)
        return std::nullopt;
    const Timestamp t = MakeLocalTime(year, month, day, hour, minute, 0);
    // mktime moves 31 February to March; such a date does not exist. Nor does
    // one outside the 32-bit range.
    const std::tm fields = LocalFields(t);
    if (fields.tm_year + 1900 != year || fields.tm_mon + 1 != month || fields.tm_mday != day)
        return std::nullopt;
    return t;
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

bool TakeDateTime(Args args, std::size_t& i, std::optional<Timestamp>& value, const char* refusal, std::ostream& err)
{
    std::string text;
    if (!TakeValue(args, i, text, err))
        return false;
    if (text.find(' ') == std::string::npos && i + 1 < args.size() && args[i + 1].rfind("-", 0) != 0)
        text += " " + args[++i];
    value = ParseCliDateTime(text);
    if (!value)
        err << "hourbook-cli: \"" << text << "\" is not a date and time like \"2026-12-01 09:00\"\n" << refusal << "\n";
    return value.has_value();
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
            ok = TakeDateTime(args, i, options.from, "The program can't parse your edited earliest date/time.", err);
        } else if (allowed.period && arg == "--to") {
            ok = TakeDateTime(args, i, options.to, "The program can't parse your edited latest date/time.", err);
        } else if (allowed.report && arg == "--project") {
            ok = TakeValue(args, i, options.project.emplace(), err);
        } else if (allowed.report && arg == "-o") {
            ok = TakeValue(args, i, options.output.emplace(), err);
        } else if (allowed.report && arg == "--tab") {
            options.tab = true;
        } else if (allowed.report && arg == "--clipboard-text") {
            options.clipboardText = true;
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
